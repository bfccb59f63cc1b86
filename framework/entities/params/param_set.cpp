/*
 * Keeps stats in a table that pairs a map for lookup with a list of ids for order. Lookups,
 * listings and saving go through that table, which copies of a set share, so a stat changed
 * through one copy shows in the others. Loading builds a new table instead of changing the shared
 * one.
 */
#include "framework/entities/params/param_set.h"

#include "framework/base/errors.h"
#include "framework/codec/stream_util.h"

namespace ecs {

Parameter* ParamSet::Table::Find(int id) {
  const auto found = byId_.find(id);
  return found == byId_.end() ? nullptr : &found->second;
}

Parameter& ParamSet::Table::Insert(int id, const Parameter& parameter) {
  const auto [entry, added] = byId_.emplace(id, parameter);
  // A duplicate throws before the id is listed, so the list and the map keep holding the same ids.
  if (!added)
    throw fw::ArgumentException("ParamSet: the stat " + std::to_string(id) + " is already present");
  ids_.push_back(id);
  return entry->second;
}

ParamSet::ParamSetBuilder& ParamSet::ParamSetBuilder::Add(int id, int value, int maxValue,
                                                          int level, int maxLevel, int exp,
                                                          int maxExp) {
  // Insert would throw on a repeated number, so it is checked first and the later stat is dropped.
  if (!parameters_->Contains(id)) {
    parameters_->Insert(id, Parameter(id, value, maxValue, level, maxLevel, exp, maxExp));
  }
  return *this;
}

ParamSet::Table& ParamSet::table() const { return fw::Deref(parameters_); }

Parameter* ParamSet::Get(int id) { return table().Find(id); }

Parameter& ParamSet::operator[](int id) {
  Parameter* parameter = table().Find(id);
  if (parameter == nullptr) {
    throw fw::ArgumentException("ParamSet: no stat " + std::to_string(id));
  }
  return *parameter;
}

bool ParamSet::ContainsId(int id) const { return table().Contains(id); }

int ParamSet::count() const { return static_cast<int>(table().Ids().size()); }

std::vector<int> ParamSet::keys() const { return table().Ids(); }

std::vector<Parameter*> ParamSet::values() {
  std::vector<Parameter*> parameters;
  // The pointers lead into the table itself, so writing through them changes the set.
  for (const int id : table().Ids()) parameters.push_back(table().Find(id));
  return parameters;
}

void ParamSet::Serialize(fw::OutputStream& stream) const {
  using namespace fw::StreamUtil;
  WriteBoolean(stream, parameters_ != nullptr);
  if (!parameters_) return;
  WriteByte(stream, count());
  for (const int id : parameters_->Ids()) {
    // The id is written here as the key and again inside the stat's own form, so a stat takes 26
    // bytes.
    WriteByte(stream, id);
    parameters_->Find(id)->Serialize(stream);
  }
}

void ParamSet::Deserialize(fw::InputStream& stream) {
  using namespace fw::StreamUtil;
  if (!ReadBoolean(stream)) return;
  auto loaded = std::make_shared<Table>();
  const int count = ReadByte(stream);
  for (int index = 0; index < count; ++index) {
    const int id = ReadByte(stream);
    Parameter parameter;
    parameter.Deserialize(stream);
    loaded->Insert(id, parameter);
  }
  // The table is replaced only after the last stat was read, so an exception on the way leaves the
  // old stats in place. Sets that shared the old table keep it.
  parameters_ = std::move(loaded);
}

}  // namespace ecs
