// "migration.php": moving a player's data to another device by a code. "start" keeps the body and
// answers a new code; "read" answers the data while it waits, and refuses an unknown or finished
// code; "complete" marks it taken (1, or 0 for an unknown code); "state" answers 0 while it waits,
// 1 once taken and -1 for an unknown code; "cancel" ends it and answers -1, for the user who
// started it only; "check" answers the time in seconds at which the data was kept, when
// back_userid is the user who kept it, else 0. A code is twelve random characters, as many as the
// code panel of the game takes; codes that name nothing slow their sender down (WrongCodeLimit).
// "notification.php": "regist" keeps a device's push id, "send" a message for another player.
// "external_pelmogame/pelmogame_migration.php" (below any folder, the account server's): "start"
// links the caller's own waiting code pw to the web account whose object id is the body, "read"
// answers "userid,code,seconds" of the account's latest link, or "-99".

#include <algorithm>
#include <cctype>
#include <memory>
#include <string_view>

#include "random_codes.h"
#include "routes.h"
#include "wrong_code_limit.h"

namespace server {
namespace {

// Digits and capitals that a player cannot take for one another (no 0, 1, I or O), without M and
// W, which are wider than the letter by which the code panel measures its twelve characters.
constexpr std::string_view kCodeAlphabet = "23456789ABCDEFGHJKLNPQRSTUVXYZ";
constexpr size_t kCodeLength = 12;
constexpr int kMillisPerSecond = 1000;
constexpr const char* kWaiting = "0";
constexpr const char* kTaken = "1";
constexpr const char* kNoMigration = "-1";
constexpr const char* kNoLink = "-99";
constexpr const char* kNotTheCallers = "no waiting code of the caller's";

int64_t Seconds(const Call& call) { return call.nowMillis / kMillisPerSecond; }

std::string Caller(const Call& call) { return call.ParamOr("userid", ""); }

// A code as the server gave it: a player may type it in small letters.
std::string CodeOf(const Call& call) {
  std::string code = call.Param("pw");
  std::ranges::transform(code, code.begin(),
                         [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return code;
}

std::string StartMigration(const Call& call) {
  if (!CallerFriendId(call)) throw ProtocolError{ERROR_PARAM_NG, "unknown user"};
  const std::string code = RandomCode(kCodeAlphabet, kCodeLength);
  call.store.Run("INSERT INTO migrations (pw, userid, data, kept, state) VALUES (?, ?, ?, ?, ?)",
                 {code, Caller(call), Blob{call.body.value_or("")}, Seconds(call), kWaiting});
  return OkReply(code);
}

struct Migration {
  std::string userId;
  std::string data;
  std::string kept;
  std::string state;
};

std::optional<Migration> Find(const Call& call, const std::string& code) {
  const auto rows =
      call.store.Run("SELECT userid, data, kept, state FROM migrations WHERE pw = ?", {code});
  if (rows.empty()) return std::nullopt;
  return Migration{rows[0][0].value_or(""), rows[0][1].value_or(""), rows[0][2].value_or("0"),
                   rows[0][3].value_or(kNoMigration)};
}

// The migration of the request's code; a code that names none counts as a wrong guess.
std::optional<Migration> Guessed(const Call& call, WrongCodeLimit& wrongCodes) {
  const std::string code = CodeOf(call);
  wrongCodes.Spend(Caller(call));
  std::optional<Migration> found = Find(call, code);
  if (found) wrongCodes.Refund(Caller(call));
  return found;
}

std::string Answer(const Call& call, const std::string& mode,
                   const std::optional<Migration>& found) {
  const bool waiting = found && found->state == kWaiting;
  if (mode == "read") {
    if (!waiting) throw ProtocolError{ERROR_PARAM_NG, "no data waits under this code"};
    return OkReply(found->data);
  }
  if (mode == "state") return OkReply(found ? found->state : kNoMigration);
  if (mode == "check") {
    const bool sameUser = found && found->userId == call.ParamOr("back_userid", "");
    return OkReply(sameUser ? found->kept : "0");
  }
  if (mode == "complete") {
    call.store.Run("UPDATE migrations SET state = ? WHERE pw = ?", {kTaken, CodeOf(call)});
    return OkReply(waiting ? "1" : "0");
  }
  if (mode == "cancel") {
    if (found && found->userId != Caller(call)) {
      throw ProtocolError{ERROR_PARAM_NG, "only who started a migration cancels it"};
    }
    call.store.Run("DELETE FROM migrations WHERE pw = ?", {CodeOf(call)});
    return OkReply(kNoMigration);
  }
  throw ProtocolError{ERROR_PARAM_NG, "unknown mode " + mode};
}

std::string MigrationCall(const Call& call, WrongCodeLimit& wrongCodes) {
  const std::string mode = call.Param("mode");
  const std::scoped_lock lock(call.store.Lock());
  if (mode == "start") return StartMigration(call);
  return Answer(call, mode, Guessed(call, wrongCodes));
}

bool IsAccount(const Call& call, const std::string& account) {
  return !call.store.Run("SELECT 1 FROM accounts WHERE objid = ?", {account}).empty();
}

// Links a code of the caller's own that still waits, so that the link names only real data.
std::string LinkCode(const Call& call, const std::string& account, WrongCodeLimit& wrongCodes) {
  const std::optional<Migration> found = Guessed(call, wrongCodes);
  if (!found || found->state != kWaiting || found->userId != Caller(call)) {
    throw ProtocolError{ERROR_PARAM_NG, kNotTheCallers};
  }
  call.store.Run(
      "INSERT INTO migration_links (account, userid, pw, kept) VALUES (?, ?, ?, ?) "
      "ON CONFLICT (account) DO UPDATE SET userid = excluded.userid, pw = excluded.pw, "
      "kept = excluded.kept",
      {account, Caller(call), CodeOf(call), Seconds(call)});
  return OkReply("1");
}

std::string LinkOf(const Call& call, const std::string& account) {
  const auto rows = call.store.Run(
      "SELECT l.userid, l.pw, m.kept FROM migration_links l JOIN migrations m ON m.pw = l.pw "
      "WHERE l.account = ? AND m.state = ?",
      {account, kWaiting});
  if (rows.empty()) return OkReply(kNoLink);
  return OkReply(rows[0][0].value_or("") + "," + rows[0][1].value_or("") + "," +
                 rows[0][2].value_or(""));
}

// The account's link: the latest code that one of its installations sent. The body is the
// account's object id, which only its linked installations know.
std::string AccountLink(const Call& call, WrongCodeLimit& wrongCodes) {
  const std::string mode = call.Param("mode");
  const std::string account = call.body.value_or("");
  if (account.empty()) throw ProtocolError{ERROR_PARAM_MISSING, "no web account"};
  const std::scoped_lock lock(call.store.Lock());
  const bool known = IsAccount(call, account);
  if (mode == "start") {
    if (!known) throw ProtocolError{ERROR_PARAM_NG, "no such web account"};
    return LinkCode(call, account, wrongCodes);
  }
  if (mode == "read") return known ? LinkOf(call, account) : OkReply(kNoLink);
  throw ProtocolError{ERROR_PARAM_NG, "unknown mode " + mode};
}

// A device registers its own push id and sends as itself. A request may leave its friend id out
// (the client names it before its first login), and then it is the caller's.
std::string OwnFriendId(const Call& call) {
  const std::optional<int64_t> caller = CallerFriendId(call);
  if (!caller) throw ProtocolError{ERROR_PARAM_NG, "unknown user"};
  const std::string own = std::to_string(*caller);
  if (call.ParamOr("friendid", own) != own) {
    throw ProtocolError{ERROR_PARAM_NG, "friendid is not the caller's"};
  }
  return own;
}

std::string Notification(const Call& call) {
  const std::string mode = call.Param("mode");
  const std::scoped_lock lock(call.store.Lock());
  const std::string sender = OwnFriendId(call);
  if (mode == "regist") {
    call.store.Run(
        "INSERT INTO push_ids (friendid, gcmid) VALUES (?, ?) "
        "ON CONFLICT (friendid) DO UPDATE SET gcmid = excluded.gcmid",
        {sender, call.Param("gcmid")});
  } else if (mode == "send") {
    call.store.Run(
        "INSERT INTO push_messages (friendid, to_friendid, key, text) VALUES (?, ?, ?, ?)",
        {sender, call.Param("to_friendid"), call.ParamOr("key", ""), call.body.value_or("")});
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
  const auto wrongCodes = std::make_shared<WrongCodeLimit>();
  routes.Game("migration.php",
              [wrongCodes](const Call& call) { return MigrationCall(call, *wrongCodes); });
  routes.Game("notification.php", Notification);
  routes.Scrambled("/external_pelmogame/pelmogame_migration.php",
                   [wrongCodes](const Call& call) { return AccountLink(call, *wrongCodes); });
}

}  // namespace server
