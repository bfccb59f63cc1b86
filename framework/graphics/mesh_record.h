#pragma once

#include <memory>
#include <span>
#include <vector>

#include "framework/graphics/mesh_builder.h"

namespace fw {

using MeshRecordPtr = std::shared_ptr<MeshRecord>;

// Remembers which triangles one piece of drawing produced, so that it can be taken out of a kept
// mesh without drawing the rest again. It is disposed when its manager begins a new repaint.
class MeshRecord {
 public:
  // Combined records share their ranges, so all of them see a range move.
  struct Range {
    std::weak_ptr<MeshBuilder::Group> group;
    int first = 0;  // position among the group's indices
    int count = 0;
  };

  // Either may be null.
  static MeshRecordPtr Combine(MeshRecordPtr record1, const MeshRecordPtr& record2);

  void Add(const std::shared_ptr<MeshBuilder::Group>& group, int index, int length);
  void Combine(const MeshRecord& record);
  // Marks the ranges for the next alter pass. False for a disposed record.
  bool Delete();
  void Dispose();
  std::span<const std::shared_ptr<Range>> GetRanges() const { return ranges_; }

 private:
  std::vector<std::shared_ptr<Range>> ranges_;
  bool isDisposed_ = false;
};

}  // namespace fw
