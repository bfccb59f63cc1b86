#pragma once

#include "game/core/prelude.h"

namespace game {

// A forward-only cursor over the fields of one line of master data. A list is a count followed by
// its items; a negative outermost count means that there is no list. Every fault throws.
class StringArrayStream {
 public:
  explicit StringArrayStream(const String& line, const String& separator = "\t");

  void Init(const String& line, const String& separator);
  void skip() { ++pos_; }
  void Close();

  String GetString();
  int GetInt();
  int16_t GetShort();
  int64_t GetLong();
  // The low 8 bits of an int.
  int8_t GetByte();
  // The tables write true as 0.
  bool GetBool() { return GetByte() == 0; }

  std::optional<Bytes> GetByteArray();
  std::optional<Array<int>> GetIntArray();
  std::optional<Array<int16_t>> GetShortArray();
  std::optional<Array<String>> GetStringArray();
  std::optional<Array<Array<int>>> GetIntDoubleArray();
  std::optional<Array<Array<int16_t>>> GetShortDoubleArray();
  std::optional<Array<Array<int64_t>>> GetLongDoubleArray();
  std::optional<Array<Array<Array<int>>>> GetIntTripleArray();

  // Reads columns from left to right, each by the type of its variable. An absent list reads as
  // an empty one.
  template <typename... Columns>
  void Read(Columns&... columns) {
    (ReadColumn(columns), ...);
  }

 private:
  void ReadColumn(int& column) { column = GetInt(); }
  void ReadColumn(bool& column) { column = GetBool(); }
  void ReadColumn(String& column) { column = GetString(); }
  void ReadColumn(Array<int>& column);
  void ReadColumn(Array<String>& column);
  void ReadColumn(Array<Array<int>>& column);

  template <typename T>
  T GetItem();
  template <typename T>
  std::optional<Array<T>> GetList();

  Array<String> stream_;
  int pos_ = 0;
};

}  // namespace game
