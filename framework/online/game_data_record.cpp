/*
 * Holds a row as a list of named byte values, in which get and set entries live side by side, so
 * one name may occur once as each. The Add methods build the list, Acquire fills get entries with
 * fetched values, and the readers go through FindReadable, which prefers a fetched value to one
 * waiting to be stored. Numbers and texts are kept as UTF-8 text and parsed when read. Pack writes
 * the request form, while Serialize and Deserialize are a pair whose field order must stay the
 * same.
 */
#include "framework/online/game_data_record.h"

#include <limits>

#include "framework/base/boxed_values.h"
#include "framework/base/scope_exit.h"
#include "framework/base/string_util.h"
#include "framework/codec/stored_text.h"
#include "framework/codec/stream_util.h"
#include "framework/online/pelmo_base.h"

namespace fw {
namespace {

// These stand for "no value" in GetInteger and GetValue, so a stored minimum looks the same as an
// absent one. The TryGet methods tell the two apart.
constexpr int kIntAbsent = std::numeric_limits<int>::min();
constexpr int64_t kLongAbsent = std::numeric_limits<int64_t>::min();

String TextOf(const std::optional<Bytes>& value) {
  return value ? Utf8Text(*value) : String(nullptr);
}

void WriteValue(OutputStream& stream, const std::optional<Bytes>& value) {
  if (!value) {
    StreamUtil::WriteInt(stream, StreamUtil::kAbsent);
    return;
  }
  // A value of no bytes is written with length 0 and so stays distinct from an absent one, which
  // ReadValue knows by a negative length.
  StreamUtil::WriteInt(stream, value->Length());
  StreamUtil::Write(stream, *value);
}

std::optional<Bytes> ReadValue(InputStream& stream) {
  const int length = StreamUtil::ReadInt(stream);
  if (length < 0) return std::nullopt;
  return StreamUtil::Read(stream, length);
}

// A typed read of an entry that exists must find a value.
const std::optional<Bytes>& Present(const std::optional<Bytes>& value) {
  if (!value) ThrowNullReference();
  return value;
}

}  // namespace

GameDataRecord::GameDataRecord(int friendId, int number, bool insert)
    : friendId_(friendId), number_(number), isInsert_(insert) {}

GameDataRecord::GameDataRecord(int number, bool insert)
    : GameDataRecord(JInteger::ParseInt(PelmoBase::GetInstance().GetFriendId()), number, insert) {}

GameDataRecord::GameDataRecord(int number, const String& list, bool insert)
    : GameDataRecord(number, insert) {
  AddList(list);
}

GameDataRecord::GameDataRecord(int friendId, int number, const String& list, bool insert)
    : GameDataRecord(friendId, number, insert) {
  AddList(list);
}

void GameDataRecord::AddList(const String& list) {
  for (const String& piece : StringUtil::Split(list, ",", /*trim=*/true, false, false)) {
    // The first equals sign divides, so "b=x=y" stores "x=y" under b. The name is trimmed again
    // but the value is not: "b = 1" stores " 1". A value cannot contain a comma, because the list
    // is split there first.
    const int equals = piece.IndexOf(u'=');
    if (equals < 0) {
      Add(piece);
    } else {
      Add(piece.Substring(0, equals).Trim(), piece.Substring(equals + 1));
    }
  }
}

void GameDataRecord::Add(const String& name) {
  // A repeated get is ignored, which keeps a value already acquired. A set entry of the same name
  // does not count as a repeat.
  if (!FindEntry(name, /*toSet=*/false)) dataSet_.push_back({.name_ = name});
}

void GameDataRecord::Add(const String& name, const std::optional<Bytes>& value) {
  // A second set of a name replaces the value in its old place, so set names stay unique and the
  // order of entries does not change.
  if (Data* entry = FindEntry(name, /*toSet=*/true)) {
    entry->value_ = value;
    return;
  }
  dataSet_.push_back({.name_ = name, .value_ = value, .toset_ = true});
}

void GameDataRecord::Add(const String& name, const String& value) {
  // A null text becomes an entry without a value, while an empty text becomes a value of no bytes.
  Add(name, value.IsNull() ? std::optional<Bytes>() : Utf8Bytes(value));
}

void GameDataRecord::Add(const String& name, int64_t value) { Add(name, String::ValueOf(value)); }

void GameDataRecord::Acquire(const String& name, const std::optional<Bytes>& value) {
  Data* entry = FindEntry(name, /*toSet=*/false);
  // A column that was not asked for is dropped.
  if (!entry) return;
  entry->value_ = value;
  // Marked even when the value is absent, so a fetched null counts as an answer and hides a set
  // entry of the same name.
  entry->acquired_ = true;
}

bool GameDataRecord::Contains(const String& name) const { return FindReadable(name) != nullptr; }

std::optional<Bytes> GameDataRecord::GetData(const String& name) const {
  const Data* entry = FindReadable(name);
  // Gives nothing both for a missing entry and for one without a value; Contains or TryGetData
  // tells which it was.
  return entry ? entry->value_ : std::nullopt;
}

int GameDataRecord::GetInteger(const String& name) const {
  const std::optional<Bytes> value = GetData(name);
  // Text that is not a number makes the parse throw; only an absent value gives the sentinel.
  return value ? JInteger::ParseInt(Utf8Text(*value)) : kIntAbsent;
}

int64_t GameDataRecord::GetValue(const String& name) const {
  const std::optional<Bytes> value = GetData(name);
  return value ? JLong::ParseLong(Utf8Text(*value)) : kLongAbsent;
}

String GameDataRecord::GetString(const String& name) const { return TextOf(GetData(name)); }

bool GameDataRecord::TryGetData(const String& name, std::optional<Bytes>& to,
                                const std::optional<Bytes>& def) const {
  // Assigned first, so the default stands when false is returned. An entry without a value answers
  // true and replaces the default with nothing.
  to = def;
  const Data* entry = FindReadable(name);
  if (!entry) return false;
  to = entry->value_;
  return true;
}

bool GameDataRecord::TryGetInteger(const String& name, int& to, int def) const {
  to = def;
  const Data* entry = FindReadable(name);
  if (!entry) return false;
  // Unlike GetInteger, this throws for a readable entry without a value; the default is then
  // already in place.
  to = JInteger::ParseInt(Utf8Text(*Present(entry->value_)));
  return true;
}

bool GameDataRecord::TryGetValue(const String& name, int64_t& to, int64_t def) const {
  to = def;
  const Data* entry = FindReadable(name);
  if (!entry) return false;
  to = JLong::ParseLong(Utf8Text(*Present(entry->value_)));
  return true;
}

bool GameDataRecord::TryGetString(const String& name, String& to, const String& def) const {
  to = def;
  const Data* entry = FindReadable(name);
  if (!entry) return false;
  to = Utf8Text(*Present(entry->value_));
  return true;
}

std::vector<String> GameDataRecord::GetNames() const {
  std::vector<String> names;
  for (const Data& entry : dataSet_) {
    // A name present as both get and set is listed once, at its first position.
    if (std::find(names.begin(), names.end(), entry.name_) == names.end()) {
      names.push_back(entry.name_);
    }
  }
  return names;
}

GameDataRecord GameDataRecord::Copy(bool toSet) const {
  GameDataRecord copy = WithoutEntries();
  for (const Data& entry : dataSet_) {
    // The dot test applies to set entries alone; a get entry with a dotted name is still copied.
    const bool wanted = toSet ? entry.toset_ && !entry.name_.Contains(u'.') : !entry.toset_;
    if (wanted) copy.dataSet_.push_back(entry);
  }
  return copy;
}

GameDataRecord GameDataRecord::Copy() const {
  GameDataRecord copy = WithoutEntries();
  copy.dataSet_ = dataSet_;
  return copy;
}

void GameDataRecord::Pack(OutputStream& stream) const {
  StreamUtil::TranslateEnable = false;
  // The switch is shared by all users of StreamUtil and must come back on even when a column type
  // or conversion throws below.
  ScopeExit restore([] { StreamUtil::TranslateEnable = true; });
  StreamUtil::WriteInt(stream, userId_);
  StreamUtil::WriteInt(stream, friendId_);
  StreamUtil::WriteInt(stream, number_);
  StreamUtil::WriteInt(stream, static_cast<int>(dataSet_.size()));
  for (const Data& entry : dataSet_) {
    StreamUtil::WriteString(stream, entry.name_);
    // A set entry must have a name that can be typed; a get entry without a value has none.
    if (entry.toset_) PelmoBase::GetColumnType(kTable, entry.name_);
    WriteValue(stream, PelmoBase::ToDBValue(kTable, entry.name_, entry.value_));
  }
}

void GameDataRecord::Serialize(OutputStream& stream) const {
  StreamUtil::WriteInt(stream, userId_);
  StreamUtil::WriteInt(stream, friendId_);
  StreamUtil::WriteInt(stream, number_);
  StreamUtil::WriteBoolean(stream, exist_);
  StreamUtil::WriteInt(stream, static_cast<int>(dataSet_.size()));
  for (const Data& entry : dataSet_) {
    StreamUtil::WriteString(stream, entry.name_);
    WriteValue(stream, entry.value_);
    StreamUtil::WriteBoolean(stream, entry.toset_);
    StreamUtil::WriteBoolean(stream, entry.acquired_);
  }
}

void GameDataRecord::Deserialize(InputStream& stream) {
  userId_ = StreamUtil::ReadInt(stream);
  friendId_ = StreamUtil::ReadInt(stream);
  number_ = StreamUtil::ReadInt(stream);
  exist_ = StreamUtil::ReadBoolean(stream);
  const int count = StreamUtil::ReadInt(stream);
  // Entries are collected aside, so a read that throws leaves the old list whole, though the ids
  // read before it are already replaced.
  std::vector<Data> entries;
  for (int i = 0; i < count; ++i) {
    Data entry{.name_ = StreamUtil::ReadString(stream)};
    entry.value_ = ReadValue(stream);
    entry.toset_ = StreamUtil::ReadBoolean(stream);
    entry.acquired_ = StreamUtil::ReadBoolean(stream);
    entries.push_back(std::move(entry));
  }
  dataSet_ = std::move(entries);
}

String GameDataRecord::ToString() const {
  String text =
      String("userId [") + userId_ + "] friendId [" + friendId_ + "] number [" + number_ + "]";
  for (const Data& entry : dataSet_) {
    const String value = entry.value_ ? Utf8Text(*entry.value_) : String("null");
    text += String("\n") + (entry.toset_ ? "set" : "get") + ":" + entry.name_ + ":" + value;
  }
  return text;
}

GameDataRecord::Data* GameDataRecord::FindEntry(const String& name, bool toSet) {
  for (Data& entry : dataSet_) {
    // The pointer goes into the vector and holds only until the next entry is added.
    if (entry.toset_ == toSet && entry.name_ == name) return &entry;
  }
  return nullptr;
}

const GameDataRecord::Data* GameDataRecord::FindEntry(const String& name, bool toSet) const {
  // The cast is sound because the other overload changes nothing itself, and the result becomes
  // const again.
  return const_cast<GameDataRecord*>(this)->FindEntry(name, toSet);
}

// An acquired get entry comes first; an unacquired one is no value.
const GameDataRecord::Data* GameDataRecord::FindReadable(const String& name) const {
  const Data* got = FindEntry(name, /*toSet=*/false);
  if (got && got->acquired_) return got;
  return FindEntry(name, /*toSet=*/true);
}

GameDataRecord GameDataRecord::WithoutEntries() const {
  // The exist flag is not carried over, so a copy starts with it true whatever this record says.
  GameDataRecord copy(friendId_, number_, isInsert_);
  copy.userId_ = userId_;
  return copy;
}

}  // namespace fw
