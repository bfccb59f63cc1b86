#pragma once

namespace fw::ApplicationManager {

// Whether the host application runs, rather than another game booted in its place.
// TODO(tools): Boot, which starts such a game; until then only the host can run.
inline bool IsRootApplication() { return true; }

}  // namespace fw::ApplicationManager
