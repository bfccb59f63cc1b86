// Values kept by 64-bit digests for as long as frames ask for them: a value that no frame has asked
// for since the one before is forgotten, and its slot taken again. A table of open addressing,
// since a frame asks thousands of times and keeps most of what it asks for.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

namespace platform {

template <typename Value>
class KeptByDigest {
 public:
  // The value kept for the digest, which this frame then counts as having asked for; null when
  // none is.
  const Value* Find(uint64_t digest) {
    if (slots_.empty()) return nullptr;
    const size_t mask = slots_.size() - 1;
    for (size_t slot = FirstSlot(digest);; slot = (slot + 1) & mask) {
      Slot& entry = slots_[slot];
      if (entry.frame == kNeverUsed) return nullptr;
      if (entry.digest == digest && IsLive(entry)) {
        entry.frame = frame_;
        return &entry.value;
      }
    }
  }
  // Of a digest that `Find` did not find.
  void Keep(uint64_t digest, const Value& value) {
    if ((used_ + 1) * kSlotsPerUsed > slots_.size()) Rebuild();
    Place({.digest = digest, .value = value, .frame = frame_});
  }
  void NextFrame() { ++frame_; }

 private:
  struct Slot {
    uint64_t digest = 0;
    Value value{};
    uint32_t frame = 0;  // the last that asked for it
  };
  static constexpr uint32_t kNeverUsed = 0;
  static constexpr size_t kSlotsPerUsed = 2;  // at most half the slots are used
  static constexpr size_t kSlotsPerLive = 4;  // as the table is rebuilt
  static constexpr size_t kFewestSlots = 64;

  bool IsLive(const Slot& slot) const { return slot.frame + 1 >= frame_; }

  // A slot that is no longer live is taken again; the slots after it stay in reach, since a search
  // goes on past every slot once used.
  void Place(const Slot& kept) {
    const size_t mask = slots_.size() - 1;
    for (size_t slot = FirstSlot(kept.digest);; slot = (slot + 1) & mask) {
      Slot& entry = slots_[slot];
      if (entry.frame != kNeverUsed && IsLive(entry)) continue;
      if (entry.frame == kNeverUsed) ++used_;
      entry = kept;
      return;
    }
  }

  // Into a table with room for the live values, and no others.
  void Rebuild() {
    std::vector<Slot> live;
    for (const Slot& slot : slots_) {
      if (slot.frame != kNeverUsed && IsLive(slot)) live.push_back(slot);
    }
    bits_ = std::bit_width(std::max((live.size() + 1) * kSlotsPerLive, kFewestSlots) - 1);
    slots_.assign(size_t{1} << bits_, Slot{});
    used_ = 0;
    for (const Slot& slot : live) Place(slot);
  }

  // Fibonacci hashing: the digest times 2^64 over the golden ratio, its top bits.
  size_t FirstSlot(uint64_t digest) const {
    constexpr uint64_t kGoldenMultiplier = 0x9E37'79B9'7F4A'7C15;
    return static_cast<size_t>((digest * kGoldenMultiplier) >> (64 - bits_));
  }

  uint32_t frame_ = 1;
  int bits_ = 0;
  std::vector<Slot> slots_;
  size_t used_ = 0;  // slots used since the last rebuild, live or not
};

}  // namespace platform
