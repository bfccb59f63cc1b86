// "gamedata.php": the generic table of player rows. A row is a friend id and a record number with
// named columns; every column is kept as text or bytes in the table gamedata, one line each.
// Modes: "set", "upd" and "get" (in any combination, the body holding one group of records per
// mode, each group an int count and records), "num" (the numbers of the caller's own rows),
// "search" and "rank". Also the protocol's
// "regist_score.php", "get_score.php", "ranking.php" and "gift.php" (--option gift.CODE=a|b).
//
// A record in a body: int user id, int friend id, int number, int n, n x (int name length, name,
// int value length or -1, value). Values come in their database form: a text column quoted with
// its quotes doubled (or CURRENT_TIMESTAMP()), a binary column behind a flag byte, an integer as
// decimal text. The table keeps texts plain and the rest as they came.

#include <algorithm>
#include <map>
#include <sstream>

#include "routes.h"
#include "wire.h"

namespace server {
namespace {

using Columns = std::map<std::string, std::optional<std::string>>;

constexpr int kDefaultTop = 10;
// Friend ids, record numbers, ranks and counts are 32-bit numbers on the client.
constexpr int64_t kLargest = INT32_MAX;
// A score of the protocol's own ranking is a count that fits a signed 64-bit integer.
constexpr int64_t kHighestScore = INT64_MAX;
constexpr const char* kNoUser = "unknown user";

struct RowKey {
  int32_t friendId = 0;
  int32_t number = 0;
  auto operator<=>(const RowKey&) const = default;
};

bool IsTextColumn(const std::string& name) {
  for (const char* text : {"country", "ins_date", "login", "upload"}) {
    if (name == text) return true;
  }
  const std::string prefix = name.substr(0, name.find('_'));
  if (prefix == "s" || prefix == "str") return true;
  return prefix.size() > 1 && prefix[0] == 's' &&
         std::all_of(prefix.begin() + 1, prefix.end(), ::isdigit);
}

// What a quoted text stands for.
std::string Unquoted(const std::string& value, int64_t nowMillis) {
  std::string trimmed = value;
  trimmed.erase(0, trimmed.find_first_not_of(' '));
  trimmed.erase(trimmed.find_last_not_of(' ') + 1);
  if (trimmed == "CURRENT_TIMESTAMP()") return std::to_string(nowMillis / 1000);
  if (trimmed.size() < 2 || trimmed.front() != '\'' || trimmed.back() != '\'') {
    throw ProtocolError{ERROR_PARAM_NG, "an unquoted text"};
  }
  std::string plain;
  for (size_t i = 1; i + 1 < trimmed.size(); ++i) {
    plain += trimmed[i];
    if (trimmed[i] == '\'') ++i;
  }
  return plain;
}

struct Record {
  int32_t userId = 0;
  RowKey key;
  std::vector<std::pair<std::string, std::optional<std::string>>> entries;
};

Record ReadRecord(WireReader& in) {
  Record record;
  record.userId = in.Int();
  record.key.friendId = in.Int();
  record.key.number = in.Int();
  const int32_t count = in.Int();
  for (int32_t i = 0; i < count; ++i) {
    std::optional<std::string> name = in.Block();
    if (!name) throw ProtocolError{ERROR_PARAM_NG, "an entry without a name"};
    record.entries.emplace_back(std::move(*name), in.Block());
  }
  return record;
}

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> pieces;
  std::stringstream stream(text);
  for (std::string piece; std::getline(stream, piece, separator);) pieces.push_back(piece);
  return pieces;
}

int64_t Decimal(const std::string& name, const std::string& text, int64_t low, int64_t high) {
  const std::optional<int64_t> number = DecimalIn(text, low, high);
  if (!number) throw ProtocolError{ERROR_PARAM_NG, name + " holds no number in its range"};
  return *number;
}

size_t RowCount(const std::string& text) {
  return static_cast<size_t>(Decimal("count", text, 0, kLargest));
}

Columns ReadRow(Store& store, const RowKey& key) {
  Columns columns;
  for (const Row& row :
       store.Run("SELECT name, value FROM gamedata WHERE friendid = ? AND number = ?",
                 {int64_t{key.friendId}, int64_t{key.number}})) {
    columns[*row[0]] = row[1];
  }
  return columns;
}

bool RowExists(Store& store, const RowKey& key) {
  return !store
              .Run("SELECT 1 FROM gamedata_rows WHERE friendid = ? AND number = ?",
                   {int64_t{key.friendId}, int64_t{key.number}})
              .empty();
}

// The calling user's friend id, when the request names a user who logged in.
std::optional<int64_t> CallerFriendId(const Call& call) {
  const std::optional<int64_t> userId = DecimalIn(call.ParamOr("userid", ""), 0, INT64_MAX);
  if (!userId) return std::nullopt;
  const auto rows = call.store.Run("SELECT friendid FROM users WHERE userid = ?", {*userId});
  if (rows.empty() || !rows[0][0]) return std::nullopt;
  return DecimalIn(*rows[0][0], 0, INT64_MAX);
}

// A player writes only the rows of his own friend id; anyone may read them.
int64_t RequireOwnRow(const Call& call, const RowKey& key) {
  const std::optional<int64_t> caller = CallerFriendId(call);
  if (!caller) throw ProtocolError{ERROR_PARAM_NG, kNoUser};
  if (*caller != key.friendId) throw ProtocolError{ERROR_PARAM_NG, "not the caller's row"};
  return *caller;
}

void StoreValues(const Call& call, const Record& record, bool insert) {
  RequireOwnRow(call, record.key);
  const std::string pid = call.ParamOr("pid", "");
  if (insert) {
    call.store.Run(
        "INSERT OR IGNORE INTO gamedata_rows (friendid, number, userid, pid) VALUES "
        "(?, ?, ?, ?)",
        {int64_t{record.key.friendId}, int64_t{record.key.number}, call.Param("userid"), pid});
  } else if (!RowExists(call.store, record.key)) {
    throw ProtocolError{ERROR_PARAM_NG, "no such row to update"};
  }
  for (const auto& [name, value] : record.entries) {
    Value stored = nullptr;
    if (value)
      stored = IsTextColumn(name) ? Value(Unquoted(*value, call.nowMillis)) : Value(Blob{*value});
    call.store.Run(
        "INSERT INTO gamedata (friendid, number, name, value) VALUES (?, ?, ?, ?) "
        "ON CONFLICT (friendid, number, name) DO UPDATE SET value = excluded.value",
        {int64_t{record.key.friendId}, int64_t{record.key.number}, name, stored});
  }
}

// What the server knows of a row's player: the friend name and the login's country.
void AddPlayerColumns(Store& store, const RowKey& key, Columns& columns) {
  const Value friendId = int64_t{key.friendId};
  const auto name = store.Run("SELECT name FROM friend_players WHERE friendid = ?", {friendId});
  if (!name.empty()) columns["t_user.name"] = name[0][0];
  const auto country = store.Run("SELECT country FROM users WHERE friendid = ?", {friendId});
  if (!country.empty()) columns["country"] = country[0][0];
}

// The implicit columns of every row, beside what was stored.
Columns AllColumns(Store& store, const RowKey& key) {
  Columns columns = {{"friendid", std::to_string(key.friendId)},
                     {"number", std::to_string(key.number)},
                     {"ban", "0"},
                     {"is_alive", "1"},
                     {"reg_friend", "1"}};
  const auto meta = store.Run("SELECT pid FROM gamedata_rows WHERE friendid = ? AND number = ?",
                              {int64_t{key.friendId}, int64_t{key.number}});
  if (!meta.empty()) columns["pid"] = meta[0][0];
  AddPlayerColumns(store, key, columns);
  for (auto& [name, value] : ReadRow(store, key)) columns[name] = value;
  return columns;
}

std::string FetchedRow(Store& store, const Record& record) {
  const Columns columns = AllColumns(store, record.key);
  std::string part = Int32(record.userId) + Int32(record.key.friendId) + Int32(record.key.number);
  std::string entries;
  int32_t count = 0;
  for (const auto& [name, unused] : record.entries) {
    const auto found = columns.find(name);
    if (found == columns.end()) continue;
    entries += Block(name) + Block(found->second);
    ++count;
  }
  return part + Int32(count) + entries;
}

// The groups of one request are one change: a record refused anywhere leaves nothing stored.
std::string Modes(const Call& call) {
  Store::Transaction change(call.store);
  WireReader in(call.body.value_or(""));
  std::vector<std::string> parts;
  for (const std::string& mode : Split(call.Param("mode"), ',')) {
    const int32_t count = in.Int();
    for (int32_t i = 0; i < count; ++i) {
      const Record record = ReadRecord(in);
      if (mode == "set" || mode == "upd") {
        StoreValues(call, record, mode == "set");
      } else if (mode == "get") {
        if (RowExists(call.store, record.key)) parts.push_back(FetchedRow(call.store, record));
      } else {
        throw ProtocolError{ERROR_PARAM_NG, "unknown mode " + mode};
      }
    }
  }
  change.Commit();
  return ChunkReply(parts);
}

struct Condition {
  std::string column;
  std::string op;
  std::string value;
};

Condition ReadCondition(const std::string& text) {
  for (const char* op : {"<=>", "<>", "!=", "="}) {
    const size_t at = text.find(op);
    if (at != std::string::npos && at > 0) {
      std::string value = text.substr(at + std::string(op).size());
      if (value.size() >= 2 && value.front() == '\'') value = Unquoted(value, 0);
      return {text.substr(0, at), op, value};
    }
  }
  throw ProtocolError{ERROR_PARAM_NG, "bad condition " + text};
}

bool Holds(const Columns& columns, const Condition& condition) {
  const auto found = columns.find(condition.column);
  const std::optional<std::string> value = found == columns.end() ? std::nullopt : found->second;
  const bool equal = value && *value == condition.value;
  return condition.op == "=" || condition.op == "<=>" ? equal : !equal;
}

int64_t NumberOf(const Columns& columns, const std::string& name) {
  const auto found = columns.find(name);
  if (found == columns.end() || !found->second) return 0;
  try {
    return std::stoll(*found->second);
  } catch (const std::exception&) {
    return 0;
  }
}

std::vector<std::pair<RowKey, Columns>> Matching(Store& store, const std::string& where) {
  std::vector<Condition> conditions;
  for (const std::string& piece : Split(where, ',')) conditions.push_back(ReadCondition(piece));
  std::vector<std::pair<RowKey, Columns>> rows;
  for (const Row& row :
       store.Run("SELECT friendid, number FROM gamedata_rows ORDER BY friendid, number")) {
    const RowKey key{static_cast<int32_t>(std::stoll(*row[0])),
                     static_cast<int32_t>(std::stoll(*row[1]))};
    Columns columns = AllColumns(store, key);
    const bool all = std::all_of(conditions.begin(), conditions.end(),
                                 [&](const Condition& c) { return Holds(columns, c); });
    if (all) rows.emplace_back(key, std::move(columns));
  }
  return rows;
}

std::string RowValues(const Columns& columns, const std::vector<std::string>& names) {
  std::string bytes;
  for (const std::string& name : names) {
    const auto found = columns.find(name);
    bytes += Block(found == columns.end() ? std::nullopt : found->second);
  }
  return bytes;
}

std::string Search(const Call& call) {
  const std::scoped_lock lock(call.store.Lock());
  auto rows = Matching(call.store, call.ParamOr("where", ""));
  const std::vector<std::string> names = Split(call.Param("get"), ',');
  const std::vector<std::string> target = Split(call.ParamOr("value", ""), ',');
  if (!target.empty()) {
    const std::string column = target[0];
    const bool near = target.size() > 1;
    const int64_t wanted = near ? Decimal("value", target[1], INT64_MIN, INT64_MAX) : 0;
    const bool descending = call.ParamOr("order", "ASC") == "DESC";
    std::stable_sort(rows.begin(), rows.end(), [&](const auto& a, const auto& b) {
      const int64_t x = NumberOf(a.second, column);
      const int64_t y = NumberOf(b.second, column);
      if (near) return std::llabs(x - wanted) < std::llabs(y - wanted);
      return descending ? x > y : x < y;
    });
  }
  // "skip,limit"; around a value, "below,above" ask for that many rows on each side of it,
  // which the nearest rows stand in for.
  const std::vector<std::string> count = Split(call.ParamOr("count", ""), ',');
  const bool aroundValue = target.size() > 1 && count.size() > 1;
  const size_t skip = count.size() > 1 && !aroundValue ? RowCount(count[0]) : 0;
  size_t limit = count.empty() ? rows.size() : RowCount(count.back());
  if (aroundValue) limit += RowCount(count[0]);
  std::vector<std::string> parts;
  for (size_t i = skip; i < rows.size() && parts.size() < limit; ++i) {
    parts.push_back(Int32(rows[i].first.friendId) + Int32(rows[i].first.number) +
                    RowValues(rows[i].second, names));
  }
  return ChunkReply(parts);
}

std::string RankedRows(const std::vector<std::pair<RowKey, Columns>>& rows,
                       const std::vector<size_t>& chosen, const std::vector<std::string>& names) {
  std::string part = Int32(static_cast<int32_t>(chosen.size()));
  for (const size_t index : chosen) {
    part += Int32(rows[index].first.friendId) + Int32(rows[index].first.number) +
            Int32(static_cast<int32_t>(index + 1)) + RowValues(rows[index].second, names);
  }
  return part;
}

std::string Rank(const Call& call) {
  const std::scoped_lock lock(call.store.Lock());
  auto rows = Matching(call.store, call.ParamOr("where", ""));
  const std::vector<std::string> names = Split(call.Param("get"), ',');
  const std::string column = call.ParamOr("column", "v0");
  const bool descending = call.ParamOr("order", "DESC") == "DESC";
  std::stable_sort(rows.begin(), rows.end(), [&](const auto& a, const auto& b) {
    const int64_t x = NumberOf(a.second, column);
    const int64_t y = NumberOf(b.second, column);
    return descending ? x > y : x < y;
  });
  const int64_t top = call.NumberOr("top", 0, 0, kLargest);
  const size_t shown = std::min(rows.size(), static_cast<size_t>(top > 0 ? top : kDefaultTop));
  std::vector<size_t> best(shown);
  for (size_t i = 0; i < shown; ++i) best[i] = i;
  std::vector<std::string> parts{RankedRows(rows, best, names)};
  if (call.ParamOr("self", "0") == "1") {
    std::vector<size_t> own;
    const std::string friendId = call.ParamOr("friendid", "");
    for (size_t i = 0; i < rows.size(); ++i) {
      if (std::to_string(rows[i].first.friendId) == friendId) own.push_back(i);
    }
    parts.push_back(RankedRows(rows, own, names));
  }
  return ChunkReply(parts);
}

std::string Numbers(const Call& call) {
  const std::scoped_lock lock(call.store.Lock());
  const std::optional<int64_t> caller = CallerFriendId(call);
  if (!caller) return OkReply("");
  std::string numbers;
  for (const Row& row : call.store.Run(
           "SELECT number FROM gamedata_rows WHERE friendid = ? ORDER BY number", {*caller})) {
    numbers += (numbers.empty() ? "" : ",") + *row[0];
  }
  return OkReply(numbers);
}

std::string GameData(const Call& call) {
  const std::string mode = call.Param("mode");
  if (mode == "num") return Numbers(call);
  if (mode == "search") return Search(call);
  if (mode == "rank") return Rank(call);
  return Modes(call);
}

}  // namespace

void RegisterGroup_game_data(Routes& routes) {
  routes.store.Script(
      "CREATE TABLE IF NOT EXISTS gamedata_rows (friendid INTEGER NOT NULL, number INTEGER NOT "
      "NULL, userid INTEGER, pid TEXT, PRIMARY KEY (friendid, number));"
      "CREATE TABLE IF NOT EXISTS gamedata (friendid INTEGER NOT NULL, number INTEGER NOT NULL, "
      "name TEXT NOT NULL, value BLOB, PRIMARY KEY (friendid, number, name));"
      "CREATE TABLE IF NOT EXISTS game_scores (m TEXT, s TEXT, r TEXT, userid TEXT, at INTEGER)");
  routes.Game("gamedata.php", GameData);
  // The ranking lists "place,score,name" lines, so a name holds neither separator.
  routes.Game("regist_score.php", [](const Call& call) {
    const std::string name = call.ParamOr("r", "");
    RequireListField("r", name);
    call.store.Run("INSERT INTO game_scores (m, s, r, userid, at) VALUES (?, ?, ?, ?, ?)",
                   {call.Param("m"), call.NumberOr("s", 0, 0, kHighestScore), name,
                    call.ParamOr("userid", ""), call.nowMillis});
    return OkReply("");
  });
  routes.Game("get_score.php", [](const Call&) { return OkReply("0,0"); });
  routes.Game("ranking.php", [](const Call& call) {
    std::string lines;
    int rank = 0;
    for (const Row& row : call.store.Run(
             "SELECT s, r FROM game_scores WHERE m = ? ORDER BY CAST(s AS INTEGER) DESC LIMIT 10",
             {call.Param("m")})) {
      lines +=
          std::to_string(++rank) + "," + row[0].value_or("") + "," + row[1].value_or("") + "\n";
    }
    return OkReply(lines);
  });
  std::map<std::string, std::string> gifts;
  for (const auto& [key, value] : routes.options) {
    if (key.starts_with("gift.")) gifts[key.substr(5)] = value;
  }
  routes.Game("gift.php", [gifts](const Call& call) {
    const auto found = gifts.find(call.Param("pw"));
    if (found == gifts.end()) throw ProtocolError{210, "no gift for this code"};
    std::string lines = found->second;
    std::replace(lines.begin(), lines.end(), '|', '\n');
    return OkReply(lines);
  });
}

}  // namespace server
