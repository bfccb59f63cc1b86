// The game-data rows that a ranking or a search puts in order, kept sorted between requests. A
// ranking of twenty thousand stores then costs a look-up rather than a read of every row: each
// order is filled once from the whole table, and every row that a request writes is put in its
// place again, from what the table holds once the write is committed.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <shared_mutex>
#include <string>
#include <vector>

namespace server {

struct RowId {
  int32_t friendId = 0;
  int32_t number = 0;
  auto operator<=>(const RowId&) const = default;
};

struct OrderedRow {
  RowId id;
  int64_t key = 0;
};

// The rows that belong to one order, by key, ascending or descending; rows of equal key by id.
class RowOrder {
 public:
  explicit RowOrder(bool descending) : descending_(descending) {}

  // All the rows at once, in any order.
  void Fill(std::vector<OrderedRow> rows);
  // Where `row` stands now: nothing when it no longer belongs.
  void Put(const RowId& row, std::optional<int64_t> key);

  size_t Size() const { return rows_.size(); }
  // From `first` on, at most `count`.
  std::vector<OrderedRow> Range(size_t first, size_t count) const;
  // The rows of one friend id, each with its place from 0.
  std::vector<std::pair<OrderedRow, size_t>> OfFriend(int32_t friendId) const;
  // In an ascending order, the `count` rows whose keys lie nearest `value`; rows as near as each
  // other by id.
  std::vector<OrderedRow> Nearest(int64_t value, size_t count) const;

 private:
  bool Before(const OrderedRow& a, const OrderedRow& b) const;
  size_t PlaceOf(const OrderedRow& row) const;

  bool descending_;
  std::vector<OrderedRow> rows_;      // in order
  std::map<RowId, int64_t> members_;  // each row's key
};

// The orders asked for so far, by a name of what they hold ("the conditions, the column and the
// direction"), each filled at its first use. Readers share them; a fill or a change of rows has
// them alone.
class RowOrders {
 public:
  // A row's key in an order, or nothing when the row does not belong to it.
  using Keyer = std::function<std::optional<int64_t>(const RowId& row)>;
  // Hands every row of the table that belongs to `put`, with its key.
  using Put = std::function<void(const RowId& row, int64_t key)>;
  using Filler = std::function<void(const Put& put)>;

  // Runs `read` on the order named `name`, which `fill` fills at its first use and `keyer` keeps
  // up to date. An order that is not to be kept (it depends on more than the rows), or one past
  // the most that are kept, is made for this call alone.
  void Read(const std::string& name, bool descending, bool keep, const Keyer& keyer,
            const Filler& fill, const std::function<void(const RowOrder&)>& read);
  // Puts `rows` in their places again in every order kept.
  void Update(const std::vector<RowId>& rows);

 private:
  struct Kept {
    std::unique_ptr<RowOrder> order;
    Keyer keyer;
  };

  static std::unique_ptr<RowOrder> Filled(bool descending, const Filler& fill);

  std::shared_mutex mutex_;
  std::map<std::string, Kept> orders_;
};

}  // namespace server
