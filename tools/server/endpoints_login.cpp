// "login.php": signs an installation up on its first login (an empty or unknown user id gets a new
// one) and answers, one per line: the newest version, the server's time in milliseconds, the user
// id, the friend id, the package id, an unused line, and the launch arguments
// (--option login.arguments=5,0x1F; --option login.lines=N cuts the reply to its first N lines).
// "com/cgi/appli.php": the maker's app list, when it is newer
// than the date the client has.

#include "routes.h"
#include "wire.h"

namespace server {
namespace {

constexpr int64_t kFriendIdBase = 100000;
constexpr int32_t kAppListDate = 20261201;
constexpr const char* kAppList =
    "0,1,2,10,11,12,20,21,22,23\n"
    "201,ja,デパートの星,net.vendoria.star,0,20260105,,0,-1,\n"
    "202,en,Shop Tower,net.vendoria.tower,0,20260310,9001,0,20260310,net.vendoria.tower";

std::string Option(const Routes& routes, const std::string& key, const std::string& fallback) {
  const auto found = routes.options.find(key);
  return found == routes.options.end() ? fallback : found->second;
}

std::string FirstLines(const std::string& text, size_t count) {
  size_t end = 0;
  for (size_t line = 0; line < count; ++line) {
    end = text.find('\n', line == 0 ? 0 : end + 1);
    if (end == std::string::npos) return text;
  }
  return text.substr(0, end);
}

// The row of a known user id, or a new one; within the login's change.
std::pair<int64_t, int64_t> SignedUp(const Call& call) {
  const std::optional<int64_t> given = DecimalIn(call.ParamOr("userid", ""), 1, INT64_MAX);
  if (given) {
    const auto rows =
        call.store.Run("SELECT userid, friendid FROM users WHERE userid = ?", {*given});
    if (!rows.empty()) return {std::stoll(*rows[0][0]), std::stoll(*rows[0][1])};
  }
  call.store.Run("INSERT INTO users (friendid, country, pkg, created) VALUES (0, ?, ?, ?)",
                 {call.ParamOr("c", ""), call.ParamOr("pkg", ""), call.nowMillis});
  const int64_t userId = call.store.LastInsertId();
  const int64_t friendId = kFriendIdBase + userId;
  call.store.Run("UPDATE users SET friendid = ? WHERE userid = ?", {friendId, userId});
  return {userId, friendId};
}

}  // namespace

void RegisterGroup_login(Routes& routes) {
  routes.store.Script(
      "CREATE TABLE IF NOT EXISTS users (userid INTEGER PRIMARY KEY AUTOINCREMENT, "
      "friendid INTEGER NOT NULL, country TEXT, pkg TEXT, created INTEGER, logins INTEGER "
      "NOT NULL DEFAULT 0);"
      // Rankings and friend lists find a player's country and user by his friend id.
      "CREATE INDEX IF NOT EXISTS users_by_friend ON users (friendid)");
  const std::string latest = Option(routes, "version.latest", "115");
  const std::string arguments = Option(routes, "login.arguments", "");
  const size_t lineCount = std::stoul(Option(routes, "login.lines", "7"));
  routes.Game("login.php", [latest, arguments, lineCount](const Call& call) {
    const std::scoped_lock change(call.store.Lock());
    const auto [userId, friendId] = SignedUp(call);
    call.store.Run("UPDATE users SET logins = logins + 1 WHERE userid = ?", {userId});
    std::string lines = latest + "\n" + std::to_string(call.nowMillis) + "\n" +
                        std::to_string(userId) + "\n" + std::to_string(friendId) + "\n1\n";
    if (!arguments.empty()) lines += "\n" + arguments;
    return OkReply(FirstLines(lines, lineCount));
  });
  routes.Common("appli.php", [](const Call& call) {
    if (call.Param("mode") != "update") throw ProtocolError{ERROR_PARAM_NG, "unknown mode"};
    if (call.NumberOr("date", 0, 0, INT32_MAX) >= kAppListDate) return OkReply("");
    return OkReply(Int32(kAppListDate) + Block(std::string(kAppList)));
  });
}

}  // namespace server
