/*
 * Collects draw records by type and sorts each type by depth with a quicksort. Inserts overwrite
 * the stored records from the front, so a frame clears, inserts, sorts and then reads. The counts,
 * not the list sizes, tell which records belong to the current frame.
 */
#include "framework/entities/util/zsort_buffer.h"

#include <utility>

#include "framework/base/errors.h"

namespace ecs {

ZSortBuffer::ZSortBuffer() {
  for (auto& list : zsortObjects_) list.resize(kBlock, Record{});
}

void ZSortBuffer::ClearZSortObjects() { zsortObjectSizes_.fill(0); }

std::vector<ZSortBuffer::Record>& ZSortBuffer::records(int type) {
  fw::CheckIndex(type, kTypes);
  return zsortObjects_[type];
}

void ZSortBuffer::InsertZSortObject(int id, int res, int depth, int seb, int frame, int x, int y,
                                    int w, int h, int sx, int sy, int swidth, int sheight,
                                    int layer, int alpha, int color, int angle, int imgRes,
                                    int skew, int type) {
  std::vector<Record>& list = records(type);
  int& count = zsortObjectSizes_[type];
  // The 129th insert takes a list from 128 to 256 records. Growing may move the list, so a
  // reference from record() must not be held across an insert.
  if (count == static_cast<int>(list.size())) list.resize(list.size() + kBlock, Record{});
  list[count] = {id, res,    depth,   seb,   frame, x,     y,     w,      h,   sx,
                 sy, swidth, sheight, layer, alpha, color, angle, imgRes, skew};
  ++count;
}

void ZSortBuffer::Zsort() {
  for (int type = 0; type < kTypes; ++type) Zsort(type);
}

void ZSortBuffer::Zsort(int type) {
  std::vector<Record>& list = records(type);
  const int count = zsortObjectSizes_[type];
  if (count > 0) Sort(list, 0, count - 1);
}

// The larger of the first two different depths of the range; none when all are equal.
bool ZSortBuffer::FindPivot(const std::vector<Record>& list, int i, int j, int& pivot) const {
  const int first = list[i][kDepth];
  for (int k = i + 1; k <= j; ++k) {
    const int depth = list[k][kDepth];
    if (depth != first) {
      // Taking the larger depth leaves at least one record below the pivot and one not below it,
      // so both parts are non-empty and Sort always gets shorter ranges.
      pivot = first < depth ? depth : first;
      return true;
    }
  }
  return false;
}

// Answers the first place of the records whose depth is not below the pivot.
int ZSortBuffer::PartitionAround(std::vector<Record>& list, int i, int j, int pivot) {
  int l = i;
  int r = j;
  while (l <= r) {
    while (l <= j && list[l][kDepth] < pivot) ++l;
    while (r >= i && list[r][kDepth] >= pivot) --r;
    if (l > r) break;
    std::swap(list[l], list[r]);
    ++l;
    --r;
  }
  return l;
}

void ZSortBuffer::Sort(std::vector<Record>& list, int i, int j) {
  while (i != j) {
    int pivot = 0;
    if (!FindPivot(list, i, j, pivot)) return;
    const int k = PartitionAround(list, i, j, pivot);
    // Recurses into the lower part and loops on the upper one; a range of equal depths ends at
    // FindPivot.
    Sort(list, i, k - 1);
    i = k;
  }
}

int ZSortBuffer::size(int type) const {
  fw::CheckIndex(type, kTypes);
  return zsortObjectSizes_[type];
}

int ZSortBuffer::capacity(int type) const {
  fw::CheckIndex(type, kTypes);
  return static_cast<int>(zsortObjects_[type].size());
}

const ZSortBuffer::Record& ZSortBuffer::record(int type, int index) const {
  // Checked against the count, not the capacity, so records left from earlier frames cannot be
  // read.
  fw::CheckIndex(index, size(type));
  return zsortObjects_[type][index];
}

}  // namespace ecs
