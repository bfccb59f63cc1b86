// What the program asks of a software renderer, where a machine has no GPU that draws for it.
#pragma once

namespace platform {

// The number of threads that Mesa's software renderer fills pixels with, unless the user has
// chosen one in its own variable. Call it before the first GL context is made, while the program
// runs no other thread.
inline constexpr int kSoftwareRasterThreads = 2;
void LimitSoftwareRasterThreads();

}  // namespace platform
