// A character's stats keyed by stat number, in the order in which they were added. A set made by
// a builder shares the builder's table, so later additions through the builder show in the set.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "framework/entities/params/parameter.h"

namespace ecs {

class ParamSet {
 public:
  // The stats in insertion order. Entries never move, so references to them stay valid.
  class Table {
   public:
    bool Contains(int id) const { return byId_.contains(id); }
    Parameter* Find(int id);
    // Throws on a number that is already present.
    Parameter& Insert(int id, const Parameter& parameter);
    const std::vector<int>& Ids() const { return ids_; }

   private:
    std::vector<int> ids_;
    std::unordered_map<int, Parameter> byId_;
  };

  class ParamSetBuilder {
   public:
    // Keeps the first stat of each number.
    ParamSetBuilder& Add(int id, int value, int maxValue, int level, int maxLevel, int exp,
                         int maxExp);
    ParamSet Build() const { return ParamSet(*this); }

   private:
    friend class ParamSet;
    std::shared_ptr<Table> parameters_ = std::make_shared<Table>();
  };

  // A set without a table: only Serialize works on it.
  ParamSet() = default;
  explicit ParamSet(const ParamSetBuilder& builder) : parameters_(builder.parameters_) {}

  static ParamSetBuilder Builder() { return ParamSetBuilder(); }

  Parameter* Get(int id);         // null for an absent number
  Parameter& operator[](int id);  // throws for an absent number
  bool ContainsId(int id) const;
  int count() const;
  std::vector<int> keys() const;
  std::vector<Parameter*> values();

  // A presence byte; then the count as a byte and each stat as its number (a byte) and its form.
  void Serialize(fw::OutputStream& stream) const;
  // A false presence byte leaves the set as it was.
  void Deserialize(fw::InputStream& stream);

 private:
  Table& table() const;

  std::shared_ptr<Table> parameters_;
};

}  // namespace ecs
