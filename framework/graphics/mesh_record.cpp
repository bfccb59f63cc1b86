#include "framework/graphics/mesh_record.h"

#include <algorithm>

#include "framework/graphics/mesh_manager.h"

namespace fw {
namespace {

// For each position, and for the end, how many of the positions before it are kept.
std::vector<uint32_t> PositionsAfterRemoval(const std::vector<bool>& removed) {
  std::vector<uint32_t> positions = {0};
  for (const bool goes : removed) positions.push_back(positions.back() + (goes ? 0 : 1));
  return positions;
}

template <typename Element>
void EraseMarked(std::vector<Element>& elements, const std::vector<bool>& removed) {
  size_t kept = 0;
  for (size_t i = 0; i < elements.size(); ++i) {
    if (!removed[i]) elements[kept++] = elements[i];
  }
  elements.resize(kept);
}

// A range that went becomes empty, so that deleting its record again removes nothing else.
void RenumberRanges(const MeshBuilder::Group& group, std::span<const MeshRecordPtr> records,
                    const std::vector<bool>& removedIndices) {
  std::vector<MeshRecord::Range*> ranges;
  for (const MeshRecordPtr& record : records) {
    for (const auto& range : record->GetRanges()) {
      if (range->group.lock().get() == &group) ranges.push_back(range.get());
    }
  }
  std::ranges::sort(ranges);
  ranges.erase(std::unique(ranges.begin(), ranges.end()), ranges.end());

  const std::vector<uint32_t> moved = PositionsAfterRemoval(removedIndices);
  for (MeshRecord::Range* range : ranges) {
    const int end = moved.at(range->first + range->count);
    range->first = moved.at(range->first);
    range->count = end - range->first;
  }
}

}  // namespace

MeshRecordPtr MeshRecord::Combine(MeshRecordPtr record1, const MeshRecordPtr& record2) {
  if (!record1) return record2;
  if (record2) record1->Combine(*record2);
  return record1;
}

void MeshRecord::Add(const std::shared_ptr<MeshBuilder::Group>& group, int index, int length) {
  if (!isDisposed_) ranges_.push_back(std::make_shared<Range>(Range{group, index, length}));
}

void MeshRecord::Combine(const MeshRecord& record) {
  isDisposed_ = false;
  if (&record != this) ranges_.insert(ranges_.end(), record.ranges_.begin(), record.ranges_.end());
}

bool MeshRecord::Delete() {
  for (const auto& range : ranges_) {
    const auto group = range->group.lock();
    if (!group) continue;
    for (int i = 0; i < range->count; ++i) group->RemoveIndex(range->first + i);
  }
  return !isDisposed_;
}

void MeshRecord::Dispose() {
  ranges_.clear();
  isDisposed_ = true;
}

void MeshBuilder::Group::RemoveIndex(int index) {
  removeIndicies_.push_back(index);
  change = true;
  meshMan_->AlterStaticMesh = true;
}

void MeshBuilder::Group::UpdateRemoveMesh(std::span<const MeshRecordPtr> records) {
  if (removeIndicies_.empty()) return;
  std::vector<bool> removedIndices(indicies_.size());
  std::vector<bool> removedVertices(verticies_.size());
  for (const size_t position : removeIndicies_) {
    if (position >= indicies_.size()) continue;
    removedIndices[position] = true;
    removedVertices.at(indicies_[position]) = true;
  }
  removeIndicies_.clear();

  RenumberRanges(*this, records, removedIndices);
  EraseMarked(verticies_, removedVertices);
  EraseMarked(indicies_, removedIndices);
  const std::vector<uint32_t> movedVertices = PositionsAfterRemoval(removedVertices);
  for (uint32_t& index : indicies_) index = movedVertices.at(index);
  Changed();
}

}  // namespace fw
