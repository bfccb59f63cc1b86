// Private to the SDL window.
#pragma once

namespace platform {

// From now on, once the connection to the X server is lost, the process says so in a line and
// ends at once, as a killed one does. Xlib would call exit(), whose handlers would tear the game
// down from under the frame that it was drawing.
void EndAtOnceWhenTheDisplayGoes();

}  // namespace platform
