/*
 * Turns a loaded list of records into slots indexed by id, plus a compact list of the occupied
 * ones. The slots own the records, and the compact list only points to them.
 */
#include "game/core/data/table.h"

#include <algorithm>

namespace game {

void TableBase::AdjustData(std::vector<std::unique_ptr<BaseData>> records) {
  // Starting at 0 gives an empty list one empty slot.
  int largestId = 0;
  for (const auto& record : records) largestId = std::max(largestId, record->id_);

  std::vector<std::unique_ptr<BaseData>> slots(static_cast<size_t>(largestId) + 1);
  for (auto& record : records) {
    const int id = record->id_;
    // The size already covers the largest id, so this can only catch a negative one.
    CheckIndex(id, slots.size());
    slots[id] = std::move(record);
  }

  slots_ = std::move(slots);
  // Rebuilt from the slots, which gives id order and leaves out replaced duplicates.
  records_.clear();
  for (const auto& slot : slots_) {
    if (slot) records_.push_back(slot.get());
  }
}

}  // namespace game
