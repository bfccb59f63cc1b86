#pragma once

namespace fw {

// Ends the tallies of draw calls and of meshes, where one was started, and logs them.
void PrintDrawingLogs();

}  // namespace fw
