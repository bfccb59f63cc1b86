#pragma once

#include "game/core/data/table.h"
#include "game/store/script.h"

namespace game::Script {

// A line that is too short for its kind, or that names something which does not exist.
class MalformedLine : public Exception {
 public:
  MalformedLine(const Line& line, const String& fault) : Exception(Describe(line, fault)) {}

 private:
  static String Describe(const Line& line, const String& fault) {
    String text = fault + " in script line";
    for (const int element : line) text += String(" ") + element;
    return text;
  }
};

// Checked access to a line's arguments, counted from 1. Every fault throws `MalformedLine`.
class LineReader {
 public:
  explicit LineReader(const Line& line) : line_(line) {}

  Type Kind() const { return static_cast<Type>((*this)[0]); }
  bool Has(int position) const { return line_.HasIndex(position); }

  int operator[](int position) const {
    if (!Has(position)) throw MalformedLine(line_, "missing argument");
    return line_[position];
  }

  // The record that an argument names.
  template <typename Record>
  Record& Named(Table<Record> table, int position = 1) const {
    Record* record = table.Find((*this)[position]);
    if (!record) throw MalformedLine(line_, "unknown record");
    return *record;
  }

 private:
  const Line& line_;
};

// Gives what `action` returns; a malformed line is logged and gives false.
template <typename Action>
auto SkippingMalformedLine(Action&& action) -> decltype(action()) {
  try {
    return action();
  } catch (const MalformedLine& error) {
    Swallow("ScriptEvent", error);
    return {};
  }
}

}  // namespace game::Script
