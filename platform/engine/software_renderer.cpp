#include "platform/engine/software_renderer.h"

#include <cstdlib>
#include <string>

namespace platform {
namespace {

// Read once, when the renderer starts; a hardware driver ignores it.
constexpr const char* kRasterThreadsVariable = "LP_NUM_THREADS";

}  // namespace

// The renderer's own default is a thread for every processor. Our frames are small: past two
// threads, each one more costs more processor time than the frame gains, and two still draw a
// full store in a wide window within a frame's time.
void LimitSoftwareRasterThreads() {
  constexpr bool kKeepTheUsersChoice = false;
  setenv(kRasterThreadsVariable, std::to_string(kSoftwareRasterThreads).c_str(),
         kKeepTheUsersChoice);
}

}  // namespace platform
