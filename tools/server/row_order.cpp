/*
 * Keeps sorted lists of table rows in step with the table and reads ranges, places and nearest
 * keys from them. A RowOrder holds its rows twice: sorted in a vector, and by id in a map whose
 * key tells where to find the row in the vector, so the two must change together. RowOrders fills
 * an order under the exclusive lock at its first use, shares it among readers, and on Update asks
 * each order's keyer where the changed rows now belong.
 */
#include "row_order.h"

#include <algorithm>
#include <limits>
#include <mutex>

namespace server {
namespace {

constexpr size_t kMostOrders = 32;  // more would be asked for by conditions no game sends

// Subtracts as unsigned, since the signed difference of two far keys can overflow: from INT64_MIN
// to INT64_MAX it is 2^64 - 1, which still fits here.
uint64_t Distance(int64_t a, int64_t b) {
  return a >= b ? static_cast<uint64_t>(a) - static_cast<uint64_t>(b)
                : static_cast<uint64_t>(b) - static_cast<uint64_t>(a);
}

}  // namespace

bool RowOrder::Before(const OrderedRow& a, const OrderedRow& b) const {
  if (a.key != b.key) return descending_ ? a.key > b.key : a.key < b.key;
  // Ids ascend in both directions. With ids unique, no two rows compare equal, so PlaceOf finds
  // exactly one place for a row.
  return a.id < b.id;
}

size_t RowOrder::PlaceOf(const OrderedRow& row) const {
  const auto at =
      std::lower_bound(rows_.begin(), rows_.end(), row,
                       [this](const OrderedRow& a, const OrderedRow& b) { return Before(a, b); });
  return static_cast<size_t>(at - rows_.begin());
}

void RowOrder::Fill(std::vector<OrderedRow> rows) {
  std::ranges::sort(rows,
                    [this](const OrderedRow& a, const OrderedRow& b) { return Before(a, b); });
  rows_ = std::move(rows);
  members_.clear();
  for (const OrderedRow& row : rows_) members_[row.id] = row.key;
}

void RowOrder::Put(const RowId& row, std::optional<int64_t> key) {
  const auto member = members_.find(row);
  if (member != members_.end()) {
    // The row still stands under its old key, so the place is searched with the key from the map,
    // before that entry goes.
    rows_.erase(rows_.begin() + static_cast<ptrdiff_t>(PlaceOf({row, member->second})));
    members_.erase(member);
  }
  if (!key) return;
  const OrderedRow placed{row, *key};
  rows_.insert(rows_.begin() + static_cast<ptrdiff_t>(PlaceOf(placed)), placed);
  members_[row] = *key;
}

std::vector<OrderedRow> RowOrder::Range(size_t first, size_t count) const {
  if (first >= rows_.size()) return {};
  // Capping the count by what is left, rather than capping the sum, keeps a huge count from
  // overflowing: of 10 rows, first 8 and count 5 end at 10.
  const size_t end = first + std::min(count, rows_.size() - first);
  return {rows_.begin() + static_cast<ptrdiff_t>(first),
          rows_.begin() + static_cast<ptrdiff_t>(end)};
}

std::vector<std::pair<OrderedRow, size_t>> RowOrder::OfFriend(int32_t friendId) const {
  std::vector<std::pair<OrderedRow, size_t>> found;
  // The lowest possible number sorts before all of the friend's other rows, so lower_bound lands
  // on the first of them.
  const RowId firstOfFriend{friendId, std::numeric_limits<int32_t>::min()};
  for (auto member = members_.lower_bound(firstOfFriend);
       member != members_.end() && member->first.friendId == friendId; ++member) {
    const OrderedRow row{member->first, member->second};
    found.emplace_back(row, PlaceOf(row));
  }
  // The map yields the rows by number; callers get them by place.
  std::ranges::sort(found, {}, &std::pair<OrderedRow, size_t>::second);
  return found;
}

// The nearest rows are among the `count` next above `value` and the `count` next below it; below,
// the rows of the farthest key taken come all, since the nearest of them by id may lie further on.
std::vector<OrderedRow> RowOrder::Nearest(int64_t value, size_t count) const {
  // The probe's id is at the low end, so split is the first row whose key is at least `value`;
  // rows of exactly that key count as above.
  const size_t split = PlaceOf({{std::numeric_limits<int32_t>::min(), 0}, value});
  const size_t aboveEnd = split + std::min(count, rows_.size() - split);
  // With keys 1, 3, 3, 5, 9, value 4 and count 1, split is 3 and this gives 2; the loop then steps
  // back to 1 to take in the other 3. All three candidates lie 1 away, and the lowest id wins.
  size_t belowStart = split - std::min(count, split);
  while (belowStart > 0 && rows_[belowStart - 1].key == rows_[belowStart].key) --belowStart;
  std::vector<OrderedRow> candidates(rows_.begin() + static_cast<ptrdiff_t>(belowStart),
                                     rows_.begin() + static_cast<ptrdiff_t>(aboveEnd));
  std::ranges::sort(candidates, [value](const OrderedRow& a, const OrderedRow& b) {
    const uint64_t x = Distance(a.key, value);
    const uint64_t y = Distance(b.key, value);
    return x != y ? x < y : a.id < b.id;
  });
  if (candidates.size() > count) candidates.resize(count);
  return candidates;
}

std::unique_ptr<RowOrder> RowOrders::Filled(bool descending, const Filler& fill) {
  std::vector<OrderedRow> rows;
  fill([&rows](const RowId& row, int64_t key) { rows.push_back({row, key}); });
  auto order = std::make_unique<RowOrder>(descending);
  order->Fill(std::move(rows));
  return order;
}

void RowOrders::Read(const std::string& name, bool descending, bool keep, const Keyer& keyer,
                     const Filler& fill, const std::function<void(const RowOrder&)>& read) {
  // `read` gets a reference that holds only during the call. For a kept order it also runs with
  // the lock held, so it must not call Read or Update on the same object.
  if (!keep) return read(*Filled(descending, fill));
  {
    const std::shared_lock lock(mutex_);
    const auto kept = orders_.find(name);
    if (kept != orders_.end()) return read(*kept->second.order);
  }
  {
    const std::unique_lock lock(mutex_);
    // Looked up again, because another thread may have filled the order between the two locks.
    auto kept = orders_.find(name);
    if (kept == orders_.end() && orders_.size() < kMostOrders) {
      // Filling under the exclusive lock makes an Update wait until the order is in the map, so
      // the rows it brings are not missed. A filler that throws leaves no entry behind.
      kept = orders_.emplace(name, Kept{Filled(descending, fill), keyer}).first;
    }
    if (kept != orders_.end()) return read(*kept->second.order);
  }
  // Past the most that are kept, made outside the lock, so that no other reader waits for it.
  read(*Filled(descending, fill));
}

void RowOrders::Update(const std::vector<RowId>& rows) {
  const std::unique_lock lock(mutex_);
  for (auto& [name, kept] : orders_) {
    // A row named twice does no harm, as Put first takes out the old entry. A keyer that gives
    // nothing removes the row.
    for (const RowId& row : rows) kept.order->Put(row, kept.keyer(row));
  }
}

}  // namespace server
