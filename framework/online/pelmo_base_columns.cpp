// How the values of game-data columns travel: the column's type decides between text, numbers
// and compressed bytes.

#include "framework/base/boxed_values.h"
#include "framework/codec/compressor.h"
#include "framework/online/pelmo_base.h"

namespace fw {
namespace {

constexpr const char* kGameData = "t_gamedata";
constexpr const char* kUsers = "t_user";
constexpr const char* kCurrentTime = "CURRENT_TIMESTAMP()";
constexpr uint8_t kStoredPlain = 0;
constexpr uint8_t kStoredCompressed = 1;

bool IsDecimal(const String& text) {
  return !text.IsEmpty() && std::all_of(text.begin(), text.end(),
                                        [](char16_t unit) { return unit >= u'0' && unit <= u'9'; });
}

// "s", "str" or "s0"; "d", "dat" or "d1".
bool HasPrefix(const String& prefix, const char* letter, const char* word) {
  if (prefix == letter || prefix == word) return true;
  return prefix.StartsWith(letter) && IsDecimal(prefix.Substring(1));
}

Bytes Joined(uint8_t flag, const Bytes& rest) {
  Bytes joined(rest.Length() + 1);
  joined[0] = flag;
  std::copy(rest.begin(), rest.end(), joined.begin() + 1);
  return joined;
}

Bytes Packed(const Bytes& value) {
  try {
    const Bytes compressed = Compressor::Compress(value);
    if (compressed.Length() < value.Length()) return Joined(kStoredCompressed, compressed);
  } catch (const std::exception&) {
    // Stored as it is.
  }
  return Joined(kStoredPlain, value);
}

String Quoted(const String& text) { return "'" + text.Replace("'", "''") + "'"; }

}  // namespace

int PelmoBase::GetColumnType(const String& table, const String& column) {
  if (table.IsNull() || column.IsNull()) return COLUMN_UNDETERMINED;
  const String name = column.Trim();
  if (name.IsEmpty()) throw ArgumentException("a column needs a name");
  if (table == kUsers) return name == "name" ? COLUMN_STRING : COLUMN_UNDETERMINED;
  if (table != kGameData) return COLUMN_UNDETERMINED;
  for (const char* text : {"country", "ins_date", "login", "upload"}) {
    if (name == text) return COLUMN_STRING;
  }
  const int underscore = name.IndexOf(u'_');
  const String prefix = underscore < 0 ? name : name.Substring(0, underscore);
  if (HasPrefix(prefix, "s", "str")) return COLUMN_STRING;
  if (HasPrefix(prefix, "d", "dat")) return COLUMN_BINARY;
  return COLUMN_INTEGER;
}

std::optional<Bytes> PelmoBase::ToDBValue(const String& table, const String& name,
                                          const std::optional<Bytes>& value) {
  if (!value) return std::nullopt;
  switch (GetColumnType(table, name)) {
    case COLUMN_BINARY:
      return Packed(*value);
    case COLUMN_STRING: {
      const String text = Utf8Text(*value);
      if (text.Trim() == kCurrentTime) return Utf8Bytes(text);
      return Utf8Bytes(Quoted(text.Trim()));
    }
    default:
      return value;
  }
}

std::optional<Bytes> PelmoBase::FromDBValue(const String& table, const String& name,
                                            const std::optional<Bytes>& value) {
  if (!value) return std::nullopt;
  switch (GetColumnType(table, name)) {
    case COLUMN_BINARY: {
      if (value->IsEmpty()) return value;
      const Bytes rest(value->begin() + 1, value->end());
      return (*value)[0] == kStoredCompressed ? Compressor::Expand(rest) : rest;
    }
    case COLUMN_STRING:
      return Utf8Bytes(Utf8Text(*value));
    default:
      return value;
  }
}

}  // namespace fw
