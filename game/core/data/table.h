#pragma once

#include <memory>
#include <vector>

#include "game/core/data/base_data.h"

namespace game {

// The records of one master-data table. An id that no line uses leaves an empty slot.
class TableBase {
 public:
  // Stores each record at its id; of two with the same id the later one stays.
  void AdjustData(std::vector<std::unique_ptr<BaseData>> records);

  // The largest id plus 1.
  int Length() const { return static_cast<int>(slots_.size()); }
  // Null for an empty slot or an id outside the table.
  BaseData* Find(int id) const { return id >= 0 && id < Length() ? slots_[id].get() : nullptr; }
  // Throws for an empty slot or an id outside the table.
  BaseData& At(int id) const {
    CheckIndex(id, slots_.size());
    return Deref(slots_[id]);
  }
  // The records that exist, in id order.
  const std::vector<BaseData*>& Records() const { return records_; }

 private:
  std::vector<std::unique_ptr<BaseData>> slots_;
  std::vector<BaseData*> records_;
};

// A typed view of a table, cheap to copy. A range-for visits the records and skips empty slots.
template <typename Record>
class Table {
 public:
  class Iterator {
   public:
    using value_type = Record;
    using difference_type = std::ptrdiff_t;

    Iterator() = default;
    explicit Iterator(BaseData* const* position) : position_(position) {}

    Record& operator*() const { return static_cast<Record&>(**position_); }
    Iterator& operator++() {
      ++position_;
      return *this;
    }
    Iterator operator++(int) { return Iterator(position_++); }
    bool operator==(const Iterator&) const = default;

   private:
    BaseData* const* position_ = nullptr;
  };

  explicit Table(const TableBase& table) : table_(&table) {}

  // The largest id plus 1.
  int Length() const { return table_->Length(); }
  // Throws for an empty slot or an id outside the table.
  Record& operator[](int id) const { return static_cast<Record&>(table_->At(id)); }
  // Null for an empty slot or an id outside the table.
  Record* Find(int id) const { return static_cast<Record*>(table_->Find(id)); }

  Iterator begin() const { return Iterator(table_->Records().data()); }
  Iterator end() const { return Iterator(table_->Records().data() + table_->Records().size()); }

 private:
  const TableBase* table_;
};

}  // namespace game
