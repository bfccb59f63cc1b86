// A figure from 0 to 100 that a worker raises and a screen reads.
#pragma once

#include <atomic>

namespace fw {

struct Progress {
  std::atomic<int> Value = 0;
};

}  // namespace fw
