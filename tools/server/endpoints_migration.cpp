// "migration.php": moving a player's data to another device by a code. "start" keeps the body and
// answers a new code; "read" answers the data; "state" 1 while it waits, else 0; "complete" and
// "cancel" end it (1, or 0 for an unknown code); "check" answers the user id that started it, or 0.
// "notification.php": "regist" keeps a device's push id, "send" a message for another player.

#include <random>

#include "routes.h"

namespace server {
namespace {

constexpr int kCodeDigits = 8;

std::string NewCode() {
  static std::mt19937_64 generator{std::random_device{}()};
  std::uniform_int_distribution<int> digit(0, 9);
  std::string code;
  for (int i = 0; i < kCodeDigits; ++i) code += static_cast<char>('0' + digit(generator));
  return code;
}

std::string Migration(const Call& call) {
  const std::string mode = call.Param("mode");
  const std::scoped_lock lock(call.store.Lock());
  if (mode == "start") {
    const std::string code = NewCode();
    call.store.Run("INSERT INTO migrations (pw, userid, data) VALUES (?, ?, ?)",
                   {code, call.ParamOr("userid", ""), Blob{call.body.value_or("")}});
    return OkReply(code);
  }
  const std::string pw = call.Param("pw");
  const auto rows = call.store.Run("SELECT userid, data FROM migrations WHERE pw = ?", {pw});
  if (mode == "read") return OkReply(rows.empty() ? "" : rows[0][1].value_or(""));
  if (mode == "state") return OkReply(rows.empty() ? "0" : "1");
  if (mode == "check") return OkReply(rows.empty() ? "0" : rows[0][0].value_or("0"));
  if (mode == "complete" || mode == "cancel") {
    call.store.Run("DELETE FROM migrations WHERE pw = ?", {pw});
    return OkReply(rows.empty() ? "0" : "1");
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
      "CREATE TABLE IF NOT EXISTS migrations (pw TEXT PRIMARY KEY, userid TEXT, data BLOB);"
      "CREATE TABLE IF NOT EXISTS push_ids (friendid TEXT PRIMARY KEY, gcmid TEXT);"
      "CREATE TABLE IF NOT EXISTS push_messages (friendid TEXT, to_friendid TEXT, key TEXT, "
      "text TEXT)");
  routes.Game("migration.php", Migration);
  routes.Game("notification.php", Notification);
}

}  // namespace server
