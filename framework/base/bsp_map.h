// A broad phase for objects with a rectangular extent on a plane: the plane is cut into equal
// buckets, each object is listed in every bucket its rectangle touches, and a query returns each
// object listed in the buckets that the query touches, once. The caller tests what comes back.
#pragma once

#include <algorithm>
#include <memory>
#include <span>
#include <vector>

#include "framework/base/array.h"
#include "framework/base/geometry.h"

namespace fw {

// An inclusive range of bucket columns X1 to X2 and rows Y1 to Y2.
struct BspRange {
  int X1 = 0;
  int Y1 = 0;
  int X2 = 0;
  int Y2 = 0;

  bool Contains(int column, int row) const {
    return column >= X1 && column <= X2 && row >= Y1 && row <= Y2;
  }
  friend bool operator==(const BspRange&, const BspRange&) = default;
};

class IBspObject;

// The map's record of one object.
struct BspContents {
  IBspObject* contents_ = nullptr;
  BspRange range_;
  bool check_ = false;  // set only during a query
};

// The handle that a map gives an object; it leads back to the object's record.
struct BspKey {
  std::shared_ptr<BspContents> contents_;
};

// What an object of a map provides.
class IBspObject {
 public:
  virtual ~IBspObject() = default;
  // False when the object has no extent now: it is then neither added nor moved.
  virtual bool GetBspRect(RectF& rect) = 0;
  virtual std::shared_ptr<BspKey> GetBspKey() = 0;
  virtual void SetBspKey(std::shared_ptr<BspKey> key) = 0;
};

// One bucket: its records in the order of insertion.
struct BspNode {
  std::vector<std::shared_ptr<BspContents>> list_;

  void Remove(const BspContents* record) {
    const auto found = std::find_if(list_.begin(), list_.end(), [record](const auto& listed) {
      return listed.get() == record;
    });
    if (found != list_.end()) list_.erase(found);
  }
};

// T derives from IBspObject. The map does not own its objects, which stay alive while they are
// in it.
template <typename T>
class BspMap {
 public:
  // Buckets of width x height plane units; both must be above 0.
  BspMap(int width, int height) : bspWidth_(width), bspHeight_(height) {}

  // Does not check whether the object is already in the map.
  void Add(T& contents);
  // Takes the object out of its buckets and of the list, and clears its key, so that a later
  // Update adds it anew. Nothing happens to an object without a key.
  void Remove(T& contents);
  // Adds an object without a key; otherwise moves it to the buckets of its current rectangle.
  void Update(T& contents);

  // The number n of objects listed in the buckets that the rectangle touches. `list` is the map's
  // own buffer, whose first n entries are those objects; the next query overwrites it.
  int GetRange(float x, float y, float width, float height, std::span<T* const>& list);
  std::vector<T*> GetRange(float x, float y, float width, float height);

  BspRange GetBspPoints(const RectF& rect) const;
  // Grows the grid so that the range lies inside it. It never shrinks.
  void Expand(const BspRange& range);

  int Count() const { return static_cast<int>(list_.size()); }
  T& operator[](int index) { return *list_.at(index); }

 private:
  static constexpr int kFirstScratchLength = 10;

  int Rows() const { return nodes_.Length(); }
  int Columns() const { return nodes_[0].Length(); }
  BspRange InsideTheGrid(const BspRange& range) const;
  BspNode* NodeAt(int column, int row);
  static int Bucket(float value, int size);
  void ListIn(const BspRange& range, const std::shared_ptr<BspContents>& record,
              const BspRange* except);
  void UnlistFrom(const BspRange& range, const BspContents* record, const BspRange* except);

  int offsetX_ = 0;
  int offsetY_ = 0;
  int bspWidth_ = 0;
  int bspHeight_ = 0;
  Array<Array<BspNode>> nodes_{Array<BspNode>(1)};
  std::vector<T*> list_;
  std::vector<BspContents*> bspList_ = std::vector<BspContents*>(kFirstScratchLength);
  std::vector<T*> bspResult_ = std::vector<T*>(kFirstScratchLength);
};

// ---- Implementation ----

template <typename T>
int BspMap<T>::Bucket(float value, int size) {
  const int v = static_cast<int>(value);  // toward zero
  if (v >= 0) return v / size;
  return -(-v / size) - 1;
}

template <typename T>
BspRange BspMap<T>::GetBspPoints(const RectF& rect) const {
  const float x2 = rect.X + rect.Width - 1;
  const float y2 = rect.Y + rect.Height - 1;
  return {Bucket(rect.X, bspWidth_), Bucket(rect.Y, bspHeight_), Bucket(x2, bspWidth_),
          Bucket(y2, bspHeight_)};
}

template <typename T>
void BspMap<T>::Expand(const BspRange& range) {
  const int newOffsetY = std::max(offsetY_, -range.Y1);
  const int newRows = std::max(Rows() + newOffsetY - offsetY_, range.Y2 + newOffsetY + 1);
  const int newOffsetX = std::max(offsetX_, -range.X1);
  const int newColumns = std::max(Columns() + newOffsetX - offsetX_, range.X2 + newOffsetX + 1);
  const bool unchanged = newRows == Rows() && newColumns == Columns() && newOffsetX == offsetX_ &&
                         newOffsetY == offsetY_;
  if (unchanged) return;

  Array<Array<BspNode>> grown(newRows, Array<BspNode>(newColumns));
  for (int row = 0; row < newRows; ++row) {
    const int oldRow = offsetY_ + row - newOffsetY;
    if (oldRow < 0 || oldRow >= Rows()) continue;
    for (int column = 0; column < newColumns; ++column) {
      const int oldColumn = offsetX_ + column - newOffsetX;
      if (oldColumn < 0 || oldColumn >= Columns()) continue;
      grown[row][column] = std::move(nodes_[oldRow][oldColumn]);
    }
  }
  nodes_ = std::move(grown);
  offsetX_ = newOffsetX;
  offsetY_ = newOffsetY;
}

// Only the buckets that exist can list anything, so a query as wide as the plane visits no more
// than the grid.
template <typename T>
BspRange BspMap<T>::InsideTheGrid(const BspRange& range) const {
  return {std::max(range.X1, -offsetX_), std::max(range.Y1, -offsetY_),
          std::min(range.X2, Columns() - offsetX_ - 1), std::min(range.Y2, Rows() - offsetY_ - 1)};
}

template <typename T>
BspNode* BspMap<T>::NodeAt(int column, int row) {
  const int x = column + offsetX_;
  const int y = row + offsetY_;
  if (y < 0 || y >= Rows() || x < 0 || x >= Columns()) return nullptr;
  return &nodes_[y][x];
}

// Row by row, skipping the buckets of `except` when it is given.
template <typename T>
void BspMap<T>::ListIn(const BspRange& range, const std::shared_ptr<BspContents>& record,
                       const BspRange* except) {
  for (int row = range.Y1; row <= range.Y2; ++row) {
    for (int column = range.X1; column <= range.X2; ++column) {
      if (except && except->Contains(column, row)) continue;
      NodeAt(column, row)->list_.push_back(record);
    }
  }
}

template <typename T>
void BspMap<T>::UnlistFrom(const BspRange& range, const BspContents* record,
                           const BspRange* except) {
  for (int row = range.Y1; row <= range.Y2; ++row) {
    for (int column = range.X1; column <= range.X2; ++column) {
      if (except && except->Contains(column, row)) continue;
      if (BspNode* node = NodeAt(column, row)) node->Remove(record);
    }
  }
}

template <typename T>
void BspMap<T>::Add(T& contents) {
  RectF rect;
  if (!contents.GetBspRect(rect)) return;
  const BspRange range = GetBspPoints(rect);
  Expand(range);
  auto record = std::make_shared<BspContents>(BspContents{.contents_ = &contents, .range_ = range});
  contents.SetBspKey(std::make_shared<BspKey>(BspKey{record}));
  ListIn(range, record, nullptr);
  list_.push_back(&contents);
}

template <typename T>
void BspMap<T>::Remove(T& contents) {
  const std::shared_ptr<BspKey> key = contents.GetBspKey();
  if (!key) return;
  UnlistFrom(key->contents_->range_, key->contents_.get(), nullptr);
  const auto found = std::find(list_.begin(), list_.end(), &contents);
  if (found != list_.end()) list_.erase(found);
  contents.SetBspKey(nullptr);
}

template <typename T>
void BspMap<T>::Update(T& contents) {
  const std::shared_ptr<BspKey> key = contents.GetBspKey();
  if (!key) {
    Add(contents);
    return;
  }
  RectF rect;
  if (!contents.GetBspRect(rect)) return;
  const BspRange range = GetBspPoints(rect);
  BspContents& record = *key->contents_;
  if (range == record.range_) return;
  Expand(range);
  const BspRange old = record.range_;
  UnlistFrom(old, &record, &range);
  ListIn(range, key->contents_, &old);
  record.range_ = range;
}

template <typename T>
int BspMap<T>::GetRange(float x, float y, float width, float height, std::span<T* const>& list) {
  const BspRange range = InsideTheGrid(GetBspPoints(RectF(x, y, width, height)));
  int count = 0;
  for (int row = range.Y1; row <= range.Y2; ++row) {
    for (int column = range.X1; column <= range.X2; ++column) {
      const BspNode* node = NodeAt(column, row);
      for (const auto& record : node->list_) {
        if (record->check_) continue;
        record->check_ = true;
        if (count == static_cast<int>(bspList_.size())) bspList_.resize(bspList_.size() * 2);
        bspList_[count++] = record.get();
      }
    }
  }
  if (static_cast<int>(bspResult_.size()) < count) bspResult_.assign(count, nullptr);
  for (int i = 0; i < count; ++i) {
    bspList_[i]->check_ = false;
    bspResult_[i] = static_cast<T*>(bspList_[i]->contents_);
  }
  list = bspResult_;
  return count;
}

template <typename T>
std::vector<T*> BspMap<T>::GetRange(float x, float y, float width, float height) {
  std::span<T* const> list;
  const int count = GetRange(x, y, width, height, list);
  return std::vector<T*>(list.begin(), list.begin() + count);
}

}  // namespace fw
