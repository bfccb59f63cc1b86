#pragma once

#include <vector>

#include "framework/media/media_fwd.h"
#include "game/core/draw_layers.h"
#include "game/core/prelude.h"

namespace game {

// The pictures that the cells hand in during one pass of the store view. They are drawn afterwards
// by depth, and within a depth in the order of their arrival.
class ZSortList {
 public:
  static constexpr int kCapacity = 556;
  static constexpr int ZSORT_PADDING = 120;  // the depths begin at its negative
  static constexpr int kDepths = 560;
  static constexpr int MAX_Z_PARALLEL = 10;

  ZSortList() { pool_.reserve(kCapacity); }

  // A full depth spills into the next one. What finds no room is dropped.
  void Insert(GameObject object);
  void Clear();
  void Draw(Graphics& g) const;

 private:
  struct Bucket {
    int count = 0;
    FixedArray<int16_t, MAX_Z_PARALLEL> objects;  // indexes of the pool
  };

  std::vector<GameObject> pool_;
  FixedArray<Bucket, kDepths> buckets_;
};

}  // namespace game
