// One row of the server's game-data table as the client sees it: named entries that are either
// values to store ("set") or columns to fetch ("get"), which an exchange fills in. A record is a
// plain value; an exchange returns new records and leaves the caller's alone.
#pragma once

#include <optional>
#include <vector>

#include "framework/base/types.h"
#include "framework/codec/streams.h"

namespace fw {

class GameDataRecord {
 public:
  struct Data {
    String name_;
    std::optional<Bytes> value_;
    bool toset_ = false;
    bool acquired_ = false;
  };

  static constexpr const char* kTable = "t_gamedata";

  GameDataRecord() = default;
  GameDataRecord(int friendId, int number, bool insert);
  // Owned by this installation: its friend id, which must be a number.
  GameDataRecord(int number, bool insert);
  GameDataRecord(int number, const String& list, bool insert);
  GameDataRecord(int friendId, int number, const String& list, bool insert);

  // "a, b=1, c=": a get entry a, set entries b and c.
  void AddList(const String& list);
  void Add(const String& name);
  void Add(const String& name, const std::optional<Bytes>& value);
  void Add(const String& name, const String& value);
  void Add(const String& name, int64_t value);
  void Acquire(const String& name, const std::optional<Bytes>& value);
  bool Contains(const String& name) const;

  std::optional<Bytes> GetData(const String& name) const;
  // The int and long minima when absent.
  int GetInteger(const String& name) const;
  int64_t GetValue(const String& name) const;
  String GetString(const String& name) const;
  bool TryGetData(const String& name, std::optional<Bytes>& to,
                  const std::optional<Bytes>& def) const;
  bool TryGetInteger(const String& name, int& to, int def) const;
  bool TryGetValue(const String& name, int64_t& to, int64_t def) const;
  bool TryGetString(const String& name, String& to, const String& def) const;

  int GetUserId() const { return userId_; }
  int GetFriendId() const { return friendId_; }
  int GetNumber() const { return number_; }
  bool Exist() const { return exist_; }
  void SetExist(bool exist) { exist_ = exist; }
  bool IsInsert() const { return isInsert_; }
  std::vector<String> GetNames() const;
  const std::vector<Data>& Entries() const { return dataSet_; }

  // With `toSet` the set entries of plain names, else every get entry.
  GameDataRecord Copy(bool toSet) const;
  GameDataRecord Copy() const;
  GameDataRecord Clone() const { return Copy(); }

  // The request form: ids, number, and each entry with its value in the database form.
  void Pack(OutputStream& stream) const;
  // The kept form; the insert flag is not part of it.
  void Serialize(OutputStream& stream) const;
  void Deserialize(InputStream& stream);
  String ToString() const;

 private:
  Data* FindEntry(const String& name, bool toSet);
  const Data* FindEntry(const String& name, bool toSet) const;
  const Data* FindReadable(const String& name) const;
  GameDataRecord WithoutEntries() const;

  int userId_ = -1;
  int friendId_ = -1;
  int number_ = 0;
  std::vector<Data> dataSet_;
  bool exist_ = true;
  bool isInsert_ = true;
};

}  // namespace fw
