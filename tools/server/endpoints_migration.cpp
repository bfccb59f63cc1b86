// "migration.php": moving a player's data to another device by a code. "start" keeps the body and
// answers a new code; "read" answers the data while it waits, and refuses an unknown or finished
// code; "complete" marks it taken (1, or 0 for an unknown code); "state" answers 0 while it waits,
// 1 once taken and -1 for an unknown code; "cancel" ends it and answers -1; "check" answers the
// time in seconds at which the data was kept, when back_userid is the user who kept it, else 0.
// "notification.php": "regist" keeps a device's push id, "send" a message for another player.
// "external_pelmogame/pelmogame_migration.php" (below any folder, the account server's): "start"
// links the code pw to the web account whose object id is the body, "read" answers
// "userid,code,seconds" of the account's latest link, or "-99".

#include <random>

#include "routes.h"

namespace server {
namespace {

constexpr int kCodeDigits = 8;
constexpr int kMillisPerSecond = 1000;
constexpr const char* kWaiting = "0";
constexpr const char* kTaken = "1";
constexpr const char* kNoMigration = "-1";
constexpr const char* kNoLink = "-99";

std::string NewCode() {
  static std::mt19937_64 generator{std::random_device{}()};
  std::uniform_int_distribution<int> digit(0, 9);
  std::string code;
  for (int i = 0; i < kCodeDigits; ++i) code += static_cast<char>('0' + digit(generator));
  return code;
}

int64_t Seconds(const Call& call) { return call.nowMillis / kMillisPerSecond; }

std::string StartMigration(const Call& call) {
  const std::string code = NewCode();
  call.store.Run(
      "INSERT INTO migrations (pw, userid, data, kept, state) VALUES (?, ?, ?, ?, ?)",
      {code, call.ParamOr("userid", ""), Blob{call.body.value_or("")}, Seconds(call), kWaiting});
  return OkReply(code);
}

std::string Migration(const Call& call) {
  const std::string mode = call.Param("mode");
  const std::scoped_lock lock(call.store.Lock());
  if (mode == "start") return StartMigration(call);
  const std::string pw = call.Param("pw");
  const auto rows =
      call.store.Run("SELECT userid, data, kept, state FROM migrations WHERE pw = ?", {pw});
  const bool known = !rows.empty();
  const bool waiting = known && rows[0][3].value_or("") == kWaiting;
  if (mode == "read") {
    if (!waiting) throw ProtocolError{ERROR_PARAM_NG, "no data waits under this code"};
    return OkReply(rows[0][1].value_or(""));
  }
  if (mode == "state") return OkReply(known ? rows[0][3].value_or(kNoMigration) : kNoMigration);
  if (mode == "check") {
    const bool sameUser = known && rows[0][0].value_or("") == call.ParamOr("back_userid", "");
    return OkReply(sameUser ? rows[0][2].value_or("0") : "0");
  }
  if (mode == "complete") {
    call.store.Run("UPDATE migrations SET state = ? WHERE pw = ?", {kTaken, pw});
    return OkReply(waiting ? "1" : "0");
  }
  if (mode == "cancel") {
    call.store.Run("DELETE FROM migrations WHERE pw = ?", {pw});
    return OkReply(kNoMigration);
  }
  throw ProtocolError{ERROR_PARAM_NG, "unknown mode " + mode};
}

// The account's link: the latest code that one of its installations sent.
std::string AccountLink(const Call& call) {
  const std::string mode = call.Param("mode");
  const std::string account = call.body.value_or("");
  if (account.empty()) throw ProtocolError{ERROR_PARAM_MISSING, "no web account"};
  const std::scoped_lock lock(call.store.Lock());
  if (mode == "start") {
    call.store.Run(
        "INSERT INTO migration_links (account, userid, pw, kept) VALUES (?, ?, ?, ?) "
        "ON CONFLICT (account) DO UPDATE SET userid = excluded.userid, pw = excluded.pw, "
        "kept = excluded.kept",
        {account, call.ParamOr("userid", ""), call.Param("pw"), Seconds(call)});
    return OkReply("1");
  }
  if (mode == "read") {
    const auto rows = call.store.Run(
        "SELECT l.userid, l.pw, m.kept FROM migration_links l JOIN migrations m ON m.pw = l.pw "
        "WHERE l.account = ? AND m.state = ?",
        {account, kWaiting});
    if (rows.empty()) return OkReply(kNoLink);
    return OkReply(rows[0][0].value_or("") + "," + rows[0][1].value_or("") + "," +
                   rows[0][2].value_or(""));
  }
  throw ProtocolError{ERROR_PARAM_NG, "unknown mode " + mode};
}

std::string Notification(const Call& call) {
  const std::string mode = call.Param("mode");
  if (mode == "regist") {
    call.store.Run(
        "INSERT INTO push_ids (friendid, gcmid) VALUES (?, ?) "
        "ON CONFLICT (friendid) DO UPDATE SET gcmid = excluded.gcmid",
        {call.ParamOr("friendid", ""), call.Param("gcmid")});
  } else if (mode == "send") {
    call.store.Run(
        "INSERT INTO push_messages (friendid, to_friendid, key, text) VALUES (?, ?, ?, ?)",
        {call.ParamOr("friendid", ""), call.Param("to_friendid"), call.ParamOr("key", ""),
         call.body.value_or("")});
  } else {
    throw ProtocolError{ERROR_PARAM_NG, "unknown mode " + mode};
  }
  return OkReply("");
}

}  // namespace

void RegisterGroup_migration(Routes& routes) {
  routes.store.Script(
      "CREATE TABLE IF NOT EXISTS migrations (pw TEXT PRIMARY KEY, userid TEXT, data BLOB, "
      "kept INTEGER, state TEXT);"
      "CREATE TABLE IF NOT EXISTS migration_links (account TEXT PRIMARY KEY, userid TEXT, "
      "pw TEXT, kept INTEGER);"
      "CREATE TABLE IF NOT EXISTS push_ids (friendid TEXT PRIMARY KEY, gcmid TEXT);"
      "CREATE TABLE IF NOT EXISTS push_messages (friendid TEXT, to_friendid TEXT, key TEXT, "
      "text TEXT)");
  routes.Game("migration.php", Migration);
  routes.Game("notification.php", Notification);
  routes.Scrambled("/external_pelmogame/pelmogame_migration.php", AccountLink);
}

}  // namespace server
