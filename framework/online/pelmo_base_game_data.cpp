// The game-data table's endpoints, and the score, ranking and gift requests.
//
// A stored or fetched row travels as: int user id, int friend id, int number, int n, then
// n x (text name, int length or -1, value bytes in the database form). A searched row lacks the
// user id and the names, which follow the requested column list; a ranked row adds its rank.

#include <algorithm>
#include <limits>
#include <regex>

#include "framework/base/boxed_values.h"
#include "framework/base/config.h"
#include "framework/base/string_util.h"
#include "framework/codec/stream_util.h"
#include "framework/online/game_data_record.h"
#include "framework/online/pelmo_base.h"

namespace fw {
namespace {

// Stores, updates and fetches game-data records through one endpoint, and makes the search,
// ranking, score and gift requests. Records are sorted and packed into up to three groups, and the
// rows that come back are matched to copies of the caller's records. Search and ranking check
// their columns, conditions and order before sending, then read each row's values by the same
// column list that was sent. Overloads without a table pass null on to the full ones. Offline, no
// request is made, and the caller gets an empty result or its own records back.
constexpr const char* kGameData = "gamedata.php";
constexpr const char* kDefaultColumns = "friendid,number,v0";
// The lowest 64-bit number stands for "no value given", so that 0 and ordinary negative numbers
// remain usable as values.
constexpr int64_t kValueUnset = std::numeric_limits<int64_t>::min();
constexpr int kFriendKeyFactor = 1000;
constexpr int kRankingParts = 2;
// The order matters: "=" must come last because it is also part of "<=>" and "!=". Tried first, it
// would cut "v0!=3" into the column "v0!" and the value 3.
const char* const kOperators[] = {"<=>", "<>", "!=", "="};

String DefaultSearchConditions() {
  return String("pid=") + Config::PID + ",ban=0,is_alive=1,reg_friend=1";
}

String DefaultRankingConditions() { return String("pid=") + Config::PID + ",ban=0,is_alive=1"; }

// regex_match has to cover the whole text, so the patterns need no anchors and a valid beginning
// is not enough.
bool FullMatch(const String& text, const char* pattern) {
  return std::regex_match(text.Utf8(), std::regex(pattern));
}

void Require(bool valid, const String& what) {
  if (!valid) throw ArgumentException("refused before sending: " + what);
}

// Allows one prefix with a dot: "v0" and "t.v0" pass, while "a.b.c", an empty name or one with a
// blank is refused.
void CheckColumnName(const String& name) {
  Require(FullMatch(name, "([A-Za-z0-9_]+\\.)?[A-Za-z0-9_]+"), "column " + name);
}

// Callers split the result again to name the values of each row, so the list that is sent and the
// list that is read cannot differ.
String NormalisedColumns(const String& columns) {
  String joined = "";
  for (const String& piece : StringUtil::Split(columns, ",", true, false, false)) {
    CheckColumnName(piece);
    StringUtil::JoinTo(joined, ",", piece);
  }
  return joined;
}

// One condition cut at its operator. The column is trimmed but the value keeps its blanks, since
// they count in a text; CorrectCondition trims numbers itself.
struct Condition {
  String column;
  String op;
  String value;
};

// The first operator that lies after the first character and is not the last one.
std::optional<Condition> SplitCondition(const String& piece, const char* op) {
  const int at = piece.IndexOf(op, 1);
  const String opText = op;
  // Both sides need at least one character. In "v0=5" the operator is at 2 and the value starts at
  // 3 of 4, so it splits; in "v0=" the value would start at 3 of 3, so it does not.
  if (at < 1 || at + opText.Length() >= piece.Length()) return std::nullopt;
  return Condition{piece.Substring(0, at).Trim(), opText, piece.Substring(at + opText.Length())};
}

// A value compared with a text column travels quoted; any other must be a whole number.
String CorrectCondition(const String& piece) {
  std::optional<Condition> first;
  for (const char* op : kOperators) {
    const std::optional<Condition> found = SplitCondition(piece, op);
    if (!found) continue;
    // The first match is kept for the case that no operator yields a text column. For "v0!=3" that
    // is v0, != and 3, and the later match of "=" with the column "v0!" does not replace it.
    if (!first) first = found;
    const int type = PelmoBase::GetColumnType(GameDataRecord::kTable, found->column);
    // The search goes on because an operator may belong to the value. In "name=a<>b" the first
    // match is "<>" with the column "name=a"; if name is a text column, the later "=" finds it and
    // "a<>b" becomes the value.
    if (type != PelmoBase::COLUMN_STRING) continue;
    CheckColumnName(found->column);
    const std::optional<Bytes> quoted =
        PelmoBase::ToDBValue(GameDataRecord::kTable, found->column, Utf8Bytes(found->value));
    return found->column + found->op + Utf8Text(*quoted);
  }
  Require(first.has_value(), "condition " + piece);
  CheckColumnName(first->column);
  // Checked and sent without blanks around it: " 5" goes out as "5", while "1.5" and "abc" are
  // refused.
  Require(FullMatch(first->value.Trim(), "[+-]?[0-9]+"), "value of " + piece);
  return first->column + first->op + first->value.Trim();
}

String CorrectWhereGameData(const String& where) {
  String joined = "";
  // Each comma ends a condition, so a value cannot contain one, not even in a text column.
  for (const String& piece : StringUtil::Split(where, ",", true, false, false)) {
    StringUtil::JoinTo(joined, ",", CorrectCondition(piece));
  }
  return joined;
}

void CheckTable(const String& table) {
  // Null is allowed and means that no table name is sent, because MakeQuery drops null values. An
  // empty name is not allowed: the pattern needs at least one character.
  if (!table.IsNull()) Require(FullMatch(table, "[A-Za-z0-9_]+"), "table " + table);
}

void CheckOrder(const String& order) {
  // Only the exact capitals pass. Null and empty pass as well, and each caller decides what they
  // mean.
  if (!order.IsNull() && !order.IsEmpty()) Require(order == "DESC" || order == "ASC", "order");
}

void CheckCount(const String& count) {
  if (!count.IsNull() && !count.IsEmpty()) {
    // One number or several with single commas: "10" and "10,20" pass, "10," and "-1" do not.
    Require(FullMatch(count, "[0-9]+(,[0-9]+)*"), "count " + count);
  }
}

std::optional<Bytes> ReadValue(InputStream& stream) {
  const int length = StreamUtil::ReadInt(stream);
  // A negative length means that there is no value, which is different from length 0, an empty
  // value.
  if (length < 0) return std::nullopt;
  return StreamUtil::Read(stream, length);
}

Bytes PackedGroup(const std::vector<GameDataRecord>& group) {
  ByteArrayOutputStream stream;
  // The count goes first because the groups lie one after another in the body, with nothing else
  // written between them.
  StreamUtil::WriteInt(stream, static_cast<int>(group.size()));
  for (const GameDataRecord& record : group) record.Pack(stream);
  return stream.ToByteArray();
}

void FillFromRow(std::vector<GameDataRecord>& results, const Bytes& part) {
  ByteArrayInputStream stream(part);
  const int userId = StreamUtil::ReadInt(stream);
  const int friendId = StreamUtil::ReadInt(stream);
  const int number = StreamUtil::ReadInt(stream);
  // A record of another player knows no user id (-1), and one's own may know no friend id yet:
  // only an id that is known tells whose row it is.
  const auto owner = std::find_if(results.begin(), results.end(), [&](const GameDataRecord& r) {
    // The test for >= 0 keeps two unknown ids from matching each other: -1 in the record and -1 in
    // the row would otherwise look like the same player.
    const bool sameFriend = r.GetFriendId() >= 0 && r.GetFriendId() == friendId;
    const bool sameUser = r.GetUserId() >= 0 && r.GetUserId() == userId;
    return r.GetNumber() == number && (sameFriend || sameUser);
  });
  // If several records share the ids and the number, the first one gets the row. A row that fits
  // none ends the whole call.
  if (owner == results.end()) throw IOException("a game-data row that nobody asked for");
  owner->SetExist(true);
  const int count = StreamUtil::ReadInt(stream);
  for (int i = 0; i < count; ++i) {
    const String name = StreamUtil::ReadString(stream);
    const std::optional<Bytes> value = ReadValue(stream);
    // Values arrive in the database form and are turned back by the type of their column before
    // the record takes them.
    owner->Acquire(name, PelmoBase::FromDBValue(GameDataRecord::kTable, name, value));
  }
}

// The reads must follow the order of the row: friend id, number, the rank if there is one, then
// one value for each column. With the default columns three values follow, and friendid and number
// are then among them a second time.
GameDataRecord RowRecord(InputStream& stream, const Array<String>& columns, bool ranked) {
  const int friendId = StreamUtil::ReadInt(stream);
  const int number = StreamUtil::ReadInt(stream);
  GameDataRecord record(friendId, number, /*insert=*/true);
  // The rank is not one of the requested columns, so it is added under its own name, ahead of
  // them.
  if (ranked) record.Add("_rank", String::ValueOf(StreamUtil::ReadInt(stream)));
  for (const String& column : columns) record.Add(column, ReadValue(stream));
  return record;
}

Array<Bytes> SplitReply(const std::optional<Array<Bytes>>& reply, const char* what) {
  // No reply is an error, but a reply without parts passes and gives an empty result.
  if (!reply) throw IOException(String("no reply to ") + what);
  return *reply;
}

}  // namespace

GameDataRecord PelmoBase::ConnectGameData(const GameDataRecord& record) {
  return ConnectGameData(nullptr, record);
}

GameDataRecord PelmoBase::ConnectGameData(const String& table, const GameDataRecord& record) {
  // One record in gives one record out on every path of the full overload, so front() has an
  // element to return.
  return ConnectGameData(table, std::vector<GameDataRecord>{record}).front();
}

std::vector<GameDataRecord> PelmoBase::ConnectGameData(const std::vector<GameDataRecord>& records) {
  return ConnectGameData(nullptr, records);
}

std::vector<GameDataRecord> PelmoBase::ConnectGameData(const String& table,
                                                       const std::vector<GameDataRecord>& records) {
  if (records.empty() || OfflineMode()) return records;
  CheckTable(table);
  // Sorting pointers leaves the caller's list as it is; the results later follow that list and not
  // the sorted order.
  std::vector<const GameDataRecord*> ordered;
  for (const GameDataRecord& record : records) ordered.push_back(&record);
  std::stable_sort(ordered.begin(), ordered.end(), [](const auto* a, const auto* b) {
    const auto key = [](const GameDataRecord& r) {
      // The cast comes before the multiplication, since a friend id of 3000000 times 1000 no
      // longer fits into 32 bits. Friend 7 with number 12 gets the key 7012, so records go by
      // friend and then by number as long as numbers stay from 0 to 999.
      return static_cast<int64_t>(r.GetFriendId()) * kFriendKeyFactor + r.GetNumber();
    };
    return key(*a) < key(*b);
  });

  // Group 0 holds values to insert, 1 values to update and 2 values to fetch. The indexes must
  // agree with the names below. A record with both kinds of entries goes into two groups.
  std::vector<GameDataRecord> groups[3];
  for (const GameDataRecord* record : ordered) {
    GameDataRecord values = record->Copy(/*toSet=*/true);
    if (!values.Entries().empty()) groups[record->IsInsert() ? 0 : 1].push_back(std::move(values));
    GameDataRecord wanted = record->Copy(/*toSet=*/false);
    if (!wanted.Entries().empty()) groups[2].push_back(std::move(wanted));
  }
  const char* const names[] = {"set", "upd", "get"};
  String mode = "";
  ByteArrayOutputStream body;
  for (int group = 0; group < 3; ++group) {
    if (groups[group].empty()) continue;
    // The mode lists the groups in the order in which their bytes follow in the body. With inserts
    // and fetches but no updates it is "set,get", and the body holds just those two groups.
    StringUtil::JoinTo(mode, ",", names[group]);
    StreamUtil::Write(body, PackedGroup(groups[group]));
  }
  // No record had an entry to store or to fetch, so there is nothing to ask.
  if (mode.IsEmpty()) return records;

  const String cgi = kGameData + MakeQuery("mode", mode) + MakeQuery("tbname", table);
  const std::optional<Array<Bytes>> reply = Connect(cgi, body.ToByteArray(), true, true);
  // Without a reply the caller gets its records back with their exist marks untouched; search and
  // ranking throw in this case.
  if (!reply) return records;
  std::vector<GameDataRecord> results;
  for (const GameDataRecord& record : records) {
    results.push_back(record.Clone());
    // Cleared first, then set by FillFromRow, so a record for which no row came ends up marked as
    // not existing.
    results.back().SetExist(false);
  }
  for (const Bytes& part : *reply) {
    if (!part.IsEmpty()) FillFromRow(results, part);
  }
  return results;
}

std::vector<int> PelmoBase::ConnectGameDataNumbers(const String& table) {
  if (OfflineMode()) return {};
  CheckTable(table);
  const std::optional<Bytes> reply =
      Connect(kGameData + MakeQuery("mode", "num") + MakeQuery("tbname", table));
  if (!reply) throw IOException("no reply to the record numbers");
  const String text = Utf8Text(*reply);
  std::vector<int> numbers;
  // Tested before the split, so that an empty reply means no records and no empty piece reaches
  // ParseInt.
  if (text.IsEmpty()) return numbers;
  for (const String& piece : StringUtil::Split(text, ",")) {
    numbers.push_back(JInteger::ParseInt(piece));
  }
  return numbers;
}

std::vector<GameDataRecord> PelmoBase::ConnectGameDataSearch(const String& get, const String& where,
                                                             const String& order,
                                                             const String& count, int logic) {
  return ConnectGameDataSearch(nullptr, get, where, order, count, logic);
}

std::vector<GameDataRecord> PelmoBase::ConnectGameDataSearch(const String& table, const String& get,
                                                             const String& where,
                                                             const String& order,
                                                             const String& count, int logic) {
  // With a null column, the value and the range of 0 to 0 are only fillers: the full overload
  // sends them only together with a column.
  return ConnectGameDataSearch(table, get, where, order, nullptr, kValueUnset, 0, 0, count, logic);
}

std::vector<GameDataRecord> PelmoBase::ConnectGameDataSearch(const String& get, const String& where,
                                                             const String& order,
                                                             const String& column, int64_t value,
                                                             int64_t low, int64_t high,
                                                             const String& count, int logic) {
  return ConnectGameDataSearch(nullptr, get, where, order, column, value, low, high, count, logic);
}

std::vector<GameDataRecord> PelmoBase::ConnectGameDataSearch(const String& table, const String& get,
                                                             const String& where,
                                                             const String& order,
                                                             const String& column, int64_t value,
                                                             int64_t low, int64_t high,
                                                             const String& count, int logic) {
  if (OfflineMode()) return {};
  CheckTable(table);
  CheckOrder(order);
  CheckCount(count);
  const bool hasColumn = !column.IsNull() && !column.IsEmpty();
  if (hasColumn) CheckColumnName(column);
  const String columns = NormalisedColumns(get.IsNull() || get.IsEmpty() ? kDefaultColumns : get);
  // The default conditions take the same way through the correction as the caller's own.
  const String conditions =
      CorrectWhereGameData(where.IsNull() || where.IsEmpty() ? DefaultSearchConditions() : where);
  const bool ranged = hasColumn && (logic == 1 || logic == 2) && high > low;
  // With no value given, a range is searched from its middle: low 10 and high 21 give 10 + 11 / 2
  // = 15. Without a valid range the value stays unset, and only the column name is sent.
  if (value == kValueUnset && ranged) value = low + (high - low) / 2;

  String cgi = kGameData + MakeQuery("tbname", table) + MakeQuery("mode", "search") +
               MakeQuery("get", columns) + MakeQuery("where", conditions) +
               MakeQuery("order", order);
  if (hasColumn) {
    // Column and value share one parameter: "v0,15" with a value, "v0" without.
    const String target = value == kValueUnset ? column : column + "," + String::ValueOf(value);
    cgi += MakeQuery("value", target) + MakeQuery("low", low) + MakeQuery("high", high);
  }
  // A negative logic is sent as 0.
  cgi += MakeQuery("count", count) + MakeQuery("logic", std::max(logic, 0));

  const Array<String> names = columns.Split(u',');
  std::vector<GameDataRecord> rows;
  // Here each part of the reply is a single row, whereas a part of a ranking is a whole list that
  // starts with its count.
  for (const Bytes& part : SplitReply(Connect(cgi, true), "the search")) {
    ByteArrayInputStream stream(part);
    rows.push_back(RowRecord(stream, names, /*ranked=*/false));
  }
  return rows;
}

PelmoBase::RankingLists PelmoBase::ConnectGameDataRanking(const String& friendId, const String& get,
                                                          const String& where, const String& column,
                                                          const String& top, bool self,
                                                          const String& order) {
  return ConnectGameDataRanking(nullptr, friendId, get, where, column, top, self, order);
}

PelmoBase::RankingLists PelmoBase::ConnectGameDataRanking(const String& table,
                                                          const String& friendId, const String& get,
                                                          const String& where, const String& column,
                                                          const String& top, bool self,
                                                          const String& order) {
  if (OfflineMode()) return {std::vector<GameDataRecord>{}, std::vector<GameDataRecord>{}};
  CheckTable(table);
  // Missing settings get a definite text, "0" for top and DESC for the order; the search leaves a
  // missing order out of its address instead.
  const String topText = top.IsNull() || top.IsEmpty() ? String("0") : top;
  const String orderText = order.IsNull() || order.IsEmpty() ? String("DESC") : order;
  Require(FullMatch(topText, "[0-9]+"), "top " + topText);
  CheckOrder(orderText);
  if (!column.IsNull() && !column.IsEmpty()) CheckColumnName(column);
  const String columns = NormalisedColumns(get.IsNull() || get.IsEmpty() ? kDefaultColumns : get);
  const String conditions =
      CorrectWhereGameData(where.IsNull() || where.IsEmpty() ? DefaultRankingConditions() : where);

  const String cgi = kGameData + MakeQuery("tbname", table) + MakeQuery("mode", "rank") +
                     MakeQuery("friendid", friendId) + MakeQuery("get", columns) +
                     MakeQuery("where", conditions) + MakeQuery("column", column) +
                     MakeQuery("top", topText) + MakeQuery("self", self ? "1" : "0") +
                     MakeQuery("order", orderText);
  const Array<Bytes> parts = SplitReply(Connect(cgi, true), "the ranking");
  // Checked before reading, because the loop below puts each part after the first into the second
  // list, where a third would replace it.
  if (parts.Length() > kRankingParts) throw IOException("a ranking of more than two lists");

  const Array<String> names = columns.Split(u',');
  RankingLists lists;
  // If fewer than two parts come, the list without a part keeps the state it was created in.
  for (int index = 0; index < parts.Length(); ++index) {
    ByteArrayInputStream stream(parts[index]);
    std::vector<GameDataRecord> rows;
    const int count = StreamUtil::ReadInt(stream);
    for (int i = 0; i < count; ++i) rows.push_back(RowRecord(stream, names, /*ranked=*/true));
    (index == 0 ? lists.first : lists.second) = std::move(rows);
  }
  return lists;
}

std::optional<Bytes> PelmoBase::ConnectRegistScore(const String& m, const String& s,
                                                   const String& r, const String& all) {
  if (OfflineMode()) return std::nullopt;
  // MakeQuery leaves out a parameter that is null or empty, and the reply goes back as bytes,
  // unread.
  return Connect("regist_score.php" + MakeQuery("m", m) + MakeQuery("s", s) + MakeQuery("r", r) +
                 MakeQuery("all", all));
}

std::optional<Bytes> PelmoBase::ConnectGetScore(const String& m) {
  if (OfflineMode()) return std::nullopt;
  return Connect("get_score.php" + MakeQuery("m", m));
}

std::optional<Bytes> PelmoBase::ConnectRanking(const String& m, const String& r, const String& p) {
  if (OfflineMode()) return std::nullopt;
  return Connect("ranking.php" + MakeQuery("m", m) + MakeQuery("r", r) + MakeQuery("p", p));
}

std::vector<String> PelmoBase::ConnectGift(const String& pw) {
  if (OfflineMode()) return {};
  const std::optional<Bytes> reply = Connect("gift.php" + MakeQuery("pw", pw));
  // Offline gives an empty list but a missing reply throws, so the caller can tell a failed
  // request from one that was not made.
  if (!reply) throw IOException("no reply to the gift");
  std::vector<String> lines;
  for (const String& line : StringUtil::Split(Utf8Text(*reply), "\n", /*zeroSkip=*/true)) {
    lines.push_back(line);
  }
  return lines;
}

}  // namespace fw
