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
#include "row_order.h"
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

using RowKey = RowId;

// The columns that a ranking or a search cannot keep in order, since another table holds them.
constexpr const char* kPlayerColumns[] = {"t_user.name", "country"};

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

// A player writes only the rows of his own friend id; anyone may read them.
int64_t RequireOwnRow(const Call& call, const RowKey& key) {
  const std::optional<int64_t> caller = CallerFriendId(call);
  if (!caller) throw ProtocolError{ERROR_PARAM_NG, kNoUser};
  if (*caller != key.friendId) throw ProtocolError{ERROR_PARAM_NG, "not the caller's row"};
  return *caller;
}

// The row's key and the columns joined in from other tables are the server's to answer: a value
// stored under one of them would let a player name himself as another in every search and ranking.
bool IsServersColumn(const std::string& name) {
  constexpr char kJoinedTableMark = '.';
  return name == "friendid" || name == "number" || name.find(kJoinedTableMark) != std::string::npos;
}

void StoreValues(const Call& call, const Record& record, bool insert) {
  RequireOwnRow(call, record.key);
  for (const auto& [name, unused] : record.entries) {
    if (IsServersColumn(name)) throw ProtocolError{ERROR_PARAM_NG, name + " is not stored"};
  }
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

// Rows with what the server knows of their players: the friend name and the login's country.
constexpr const char* kRowsWithPlayers =
    "SELECT rows.friendid, rows.number, rows.pid, players.friendid, players.name, users.userid, "
    "users.country FROM gamedata_rows AS rows "
    "LEFT JOIN friend_players AS players ON players.friendid = rows.friendid "
    "LEFT JOIN users ON users.friendid = rows.friendid";

RowKey KeyOfRow(const Row& row) {
  return {static_cast<int32_t>(std::stoll(*row[0])), static_cast<int32_t>(std::stoll(*row[1]))};
}

// The columns of a row of kRowsWithPlayers; a player column only where there is a player.
void AddRowColumns(const Row& row, Columns& columns) {
  columns["pid"] = row[2];
  if (row[3]) columns["t_user.name"] = row[4];
  if (row[5]) columns["country"] = row[6];
}

// The implicit columns of every row, beside what was stored.
Columns ImplicitColumns(const RowKey& key) {
  return {{"friendid", std::to_string(key.friendId)},
          {"number", std::to_string(key.number)},
          {"ban", "0"},
          {"is_alive", "1"},
          {"reg_friend", "1"}};
}

Columns AllColumns(Store& store, const RowKey& key) {
  Columns columns = ImplicitColumns(key);
  const auto rows =
      store.Run(std::string(kRowsWithPlayers) + " WHERE rows.friendid = ? AND rows.number = ?",
                {int64_t{key.friendId}, int64_t{key.number}});
  if (!rows.empty()) AddRowColumns(rows[0], columns);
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

// The groups of one request are one change: a record refused anywhere leaves nothing stored. The
// rows written take their places in the orders once the change is committed.
std::string Modes(const Call& call, RowOrders& orders) {
  Store::Transaction change(call.store);
  WireReader in(call.body.value_or(""));
  std::vector<std::string> parts;
  std::vector<RowKey> written;
  for (const std::string& mode : Split(call.Param("mode"), ',')) {
    const int32_t count = in.Int();
    for (int32_t i = 0; i < count; ++i) {
      const Record record = ReadRecord(in);
      if (mode == "set" || mode == "upd") {
        StoreValues(call, record, mode == "set");
        written.push_back(record.key);
      } else if (mode == "get") {
        if (RowExists(call.store, record.key)) parts.push_back(FetchedRow(call.store, record));
      } else {
        throw ProtocolError{ERROR_PARAM_NG, "unknown mode " + mode};
      }
    }
  }
  if (!written.empty()) call.store.AfterCommit([&orders, written] { orders.Update(written); });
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

// What puts rows in an order: the conditions a row must meet, and the column whose number is its
// key; without a column, rows go by their ids.
struct OrderSpec {
  std::vector<Condition> conditions;
  std::optional<std::string> column;
  bool descending = false;

  std::string Name() const {
    std::string name = column.value_or("") + (descending ? " DESC" : " ASC");
    for (const Condition& condition : conditions) {
      name += "\n" + condition.column + condition.op + condition.value;
    }
    return name;
  }
  bool NamesPlayerColumns() const {
    for (const char* player : kPlayerColumns) {
      if (column == player) return true;
      for (const Condition& condition : conditions) {
        if (condition.column == player) return true;
      }
    }
    return false;
  }
  std::optional<int64_t> KeyOf(const Columns& columns) const {
    for (const Condition& condition : conditions) {
      if (!Holds(columns, condition)) return std::nullopt;
    }
    return column ? NumberOf(columns, *column) : 0;
  }
};

std::vector<Condition> ReadConditions(const std::string& where) {
  std::vector<Condition> conditions;
  for (const std::string& piece : Split(where, ',')) conditions.push_back(ReadCondition(piece));
  return conditions;
}

// Every row with its columns, as AllColumns gives them one at a time, in two statements.
std::map<RowKey, Columns> EveryRow(Store& store) {
  std::map<RowKey, Columns> rows;
  for (const Row& row : store.Run(kRowsWithPlayers)) {
    const RowKey key = KeyOfRow(row);
    auto [entry, added] = rows.try_emplace(key, ImplicitColumns(key));
    // A second user of one friend id: the first one counts, as for a single row.
    if (added) AddRowColumns(row, entry->second);
  }
  for (const Row& row : store.Run("SELECT friendid, number, name, value FROM gamedata")) {
    const auto found = rows.find(KeyOfRow(row));
    if (found != rows.end()) found->second[*row[2]] = row[3];
  }
  return rows;
}

// Runs `read` on the rows of `spec` in order.
void ReadOrder(Store& store, RowOrders& orders, const OrderSpec& spec,
               const std::function<void(const RowOrder&)>& read) {
  const auto keyer = [&store, spec](const RowKey& row) -> std::optional<int64_t> {
    if (!RowExists(store, row)) return std::nullopt;
    return spec.KeyOf(AllColumns(store, row));
  };
  const auto fill = [&store, &spec](const RowOrders::Put& put) {
    for (const auto& [row, columns] : EveryRow(store)) {
      if (const std::optional<int64_t> key = spec.KeyOf(columns)) put(row, *key);
    }
  };
  orders.Read(spec.Name(), spec.descending, !spec.NamesPlayerColumns(), keyer, fill, read);
}

std::string RowValues(const Columns& columns, const std::vector<std::string>& names) {
  std::string bytes;
  for (const std::string& name : names) {
    const auto found = columns.find(name);
    bytes += Block(found == columns.end() ? std::nullopt : found->second);
  }
  return bytes;
}

std::string Search(const Call& call, RowOrders& orders) {
  const std::vector<std::string> names = Split(call.Param("get"), ',');
  const std::vector<std::string> target = Split(call.ParamOr("value", ""), ',');
  const bool near = target.size() > 1;
  const int64_t wanted = near ? Decimal("value", target[1], INT64_MIN, INT64_MAX) : 0;
  OrderSpec spec{.conditions = ReadConditions(call.ParamOr("where", ""))};
  if (!target.empty()) spec.column = target[0];
  spec.descending = !near && call.ParamOr("order", "ASC") == "DESC";
  // "skip,limit"; around a value, "below,above" ask for that many rows on each side of it,
  // which the nearest rows stand in for.
  const std::vector<std::string> count = Split(call.ParamOr("count", ""), ',');
  const bool aroundValue = near && count.size() > 1;
  const size_t skip = count.size() > 1 && !aroundValue ? RowCount(count[0]) : 0;
  std::optional<size_t> limit;
  if (!count.empty()) limit = RowCount(count.back()) + (aroundValue ? RowCount(count[0]) : 0);
  std::vector<RowKey> found;
  ReadOrder(call.store, orders, spec, [&](const RowOrder& order) {
    const size_t taken = limit.value_or(order.Size());
    const std::vector<OrderedRow> rows =
        near ? order.Nearest(wanted, skip + taken) : order.Range(skip, taken);
    for (size_t i = near ? skip : 0; i < rows.size(); ++i) found.push_back(rows[i].id);
  });
  const Store::Reading snapshot(call.store);
  std::vector<std::string> parts;
  for (const RowKey& row : found) {
    parts.push_back(Int32(row.friendId) + Int32(row.number) +
                    RowValues(AllColumns(call.store, row), names));
  }
  return ChunkReply(parts);
}

// A list of the ranking: the count, then each row with its place from 1.
std::string RankedRows(Store& store, const std::vector<std::pair<RowKey, size_t>>& rows,
                       const std::vector<std::string>& names) {
  std::string part = Int32(static_cast<int32_t>(rows.size()));
  for (const auto& [row, place] : rows) {
    part += Int32(row.friendId) + Int32(row.number) + Int32(static_cast<int32_t>(place + 1)) +
            RowValues(AllColumns(store, row), names);
  }
  return part;
}

// The friend id whose rows the ranking shows beside its best, as the client writes it.
std::optional<int32_t> SelfFriendId(const Call& call) {
  const std::string text = call.ParamOr("friendid", "");
  const std::optional<int64_t> friendId = DecimalIn(text, INT32_MIN, INT32_MAX);
  if (!friendId || std::to_string(*friendId) != text) return std::nullopt;
  return static_cast<int32_t>(*friendId);
}

std::string Rank(const Call& call, RowOrders& orders) {
  const std::vector<std::string> names = Split(call.Param("get"), ',');
  const OrderSpec spec{.conditions = ReadConditions(call.ParamOr("where", "")),
                       .column = call.ParamOr("column", "v0"),
                       .descending = call.ParamOr("order", "DESC") == "DESC"};
  const int64_t top = call.NumberOr("top", 0, 0, kLargest);
  const size_t shown = static_cast<size_t>(top > 0 ? top : kDefaultTop);
  const bool withSelf = call.ParamOr("self", "0") == "1";
  const std::optional<int32_t> self = SelfFriendId(call);
  std::vector<std::pair<RowKey, size_t>> best;
  std::vector<std::pair<RowKey, size_t>> own;
  ReadOrder(call.store, orders, spec, [&](const RowOrder& order) {
    const std::vector<OrderedRow> rows = order.Range(0, shown);
    for (size_t place = 0; place < rows.size(); ++place) best.emplace_back(rows[place].id, place);
    if (!withSelf || !self) return;
    for (const auto& [row, place] : order.OfFriend(*self)) own.emplace_back(row.id, place);
  });
  const Store::Reading snapshot(call.store);
  std::vector<std::string> parts{RankedRows(call.store, best, names)};
  if (withSelf) parts.push_back(RankedRows(call.store, own, names));
  return ChunkReply(parts);
}

std::string Numbers(const Call& call) {
  const Store::Reading snapshot(call.store);
  const std::optional<int64_t> caller = CallerFriendId(call);
  if (!caller) return OkReply("");
  std::string numbers;
  for (const Row& row : call.store.Run(
           "SELECT number FROM gamedata_rows WHERE friendid = ? ORDER BY number", {*caller})) {
    numbers += (numbers.empty() ? "" : ",") + *row[0];
  }
  return OkReply(numbers);
}

std::string GameData(const Call& call, RowOrders& orders) {
  const std::string mode = call.Param("mode");
  if (mode == "num") return Numbers(call);
  if (mode == "search") return Search(call, orders);
  if (mode == "rank") return Rank(call, orders);
  return Modes(call, orders);
}

}  // namespace

void RegisterGroup_game_data(Routes& routes) {
  routes.store.Script(
      "CREATE TABLE IF NOT EXISTS gamedata_rows (friendid INTEGER NOT NULL, number INTEGER NOT "
      "NULL, userid INTEGER, pid TEXT, PRIMARY KEY (friendid, number));"
      "CREATE TABLE IF NOT EXISTS gamedata (friendid INTEGER NOT NULL, number INTEGER NOT NULL, "
      "name TEXT NOT NULL, value BLOB, PRIMARY KEY (friendid, number, name));"
      "CREATE TABLE IF NOT EXISTS game_scores (m TEXT, s TEXT, r TEXT, userid TEXT, at INTEGER);"
      // The ranking's best scores of a mode, read from the top without a sort.
      "CREATE INDEX IF NOT EXISTS game_scores_by_score ON game_scores (m, CAST(s AS INTEGER) "
      "DESC)");
  auto orders = std::make_shared<RowOrders>();
  routes.Game("gamedata.php", [orders](const Call& call) { return GameData(call, *orders); });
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
