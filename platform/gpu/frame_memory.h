// What was found of the things of the last frame and of this one, by a key that names each: most of
// a scene comes again unchanged, and what was found of what did not come again is forgotten.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <utility>

namespace platform {

template <typename Found>
class FrameMemory {
 public:
  // What is known of it, or else a new value to fill.
  Found& Of(uint64_t key) {
    if (const auto found = thisFrame_.find(key); found != thisFrame_.end()) return found->second;
    auto kept = lastFrame_.extract(key);
    if (kept.empty()) return thisFrame_[key];
    return thisFrame_.insert(std::move(kept)).position->second;
  }

  void EndFrame() {
    std::swap(lastFrame_, thisFrame_);
    thisFrame_.clear();
  }

  void Forget() {
    lastFrame_.clear();
    thisFrame_.clear();
  }

 private:
  std::unordered_map<uint64_t, Found> lastFrame_;
  std::unordered_map<uint64_t, Found> thisFrame_;
};

}  // namespace platform
