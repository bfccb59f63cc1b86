// Draw records sorted by depth, for the render pass of the entity framework. Records are kept and
// reused frame after frame: clearing resets only the counts, and a type's list grows by blocks.
#pragma once

#include <array>
#include <vector>

namespace ecs {

class ZSortBuffer {
 public:
  // The fields of a record, in order.
  enum Field : int {
    kId,
    kRes,
    kDepth,
    kSeb,
    kFrame,
    kX,
    kY,
    kW,
    kH,
    kSx,
    kSy,
    kSwidth,
    kSheight,
    kLayer,
    kAlpha,
    kColor,
    kAngle,
    kImgRes,
    kSkew,
    kFieldCount
  };
  using Record = std::array<int, kFieldCount>;

  static constexpr int kTypes = 2;
  static constexpr int kBlock = 128;

  ZSortBuffer();

  void ClearZSortObjects();
  void InsertZSortObject(int id, int res, int depth, int seb, int frame, int x, int y, int w, int h,
                         int sx, int sy, int swidth, int sheight, int layer, int alpha, int color,
                         int angle, int imgRes, int skew, int type);
  void Zsort();
  // By depth, ascending; equal depths keep no particular order.
  void Zsort(int type);

  int size(int type) const;
  int capacity(int type) const;
  const Record& record(int type, int index) const;

 private:
  std::vector<Record>& records(int type);
  int PartitionAround(std::vector<Record>& list, int i, int j, int pivot);
  bool FindPivot(const std::vector<Record>& list, int i, int j, int& pivot) const;
  void Sort(std::vector<Record>& list, int i, int j);

  std::array<int, kTypes> zsortObjectSizes_ = {};
  std::array<std::vector<Record>, kTypes> zsortObjects_;
};

}  // namespace ecs
