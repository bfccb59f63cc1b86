// The boot's requests, plain queries outside the scrambled protocol:
// - "/boot/userid.php": a new numeric user id for an installation. The body proves the caller:
//   "key" is the Base64 of a 4-byte mask, the body the Base64 of the shared eleven letters XORed
//   with that mask. Answers "OK", a line feed and the id.
// - "/boot/counter.php": counts "type" (first_boot, boot) for "userid", with the same proof.
// - "gm<pid>/regist.php" beside the package: the game's sign-up; "regist_score.php" and
//   "ranking.php" there: its scores
//   (m the mode, s the score, r the name) and their ranking, as "rank,score,name" lines.

#include "routes.h"

namespace server {
namespace {

constexpr int kMaskBytes = 4;
constexpr int kRankingRows = 10;
constexpr int64_t kHighestScore = INT64_MAX;
constexpr int64_t kLatestVersion = INT32_MAX;  // the game's version is a 32-bit number

bool ProvesTheKey(const Call& call) {
  const std::optional<std::string> mask = Base64Decode(call.ParamOr("key", ""));
  const std::optional<std::string> proof = Base64Decode(call.body.value_or(""));
  if (!mask || !proof || mask->size() != kMaskBytes) return false;
  return XorWith(*proof, *mask) == call.keys.bootKeyCode;
}

void RequireTheKey(const Call& call) {
  if (!ProvesTheKey(call)) throw ProtocolError{ERROR_CHECK_SUM, "the key does not fit"};
}

}  // namespace

void RegisterGroup_boot(Routes& routes) {
  routes.store.Script(
      "CREATE TABLE IF NOT EXISTS boot_users (userid INTEGER PRIMARY KEY AUTOINCREMENT, "
      "pkg TEXT, country TEXT, created INTEGER);"
      "CREATE TABLE IF NOT EXISTS boot_counts (type TEXT NOT NULL, userid TEXT NOT NULL, "
      "timezone TEXT, count INTEGER NOT NULL, PRIMARY KEY (type, userid));"
      "CREATE TABLE IF NOT EXISTS registrations (cm TEXT, r TEXT, ver TEXT, at INTEGER);"
      "CREATE TABLE IF NOT EXISTS scores (m TEXT, s INTEGER, r TEXT, at INTEGER)");

  routes.Plain("/boot/userid.php", [](const Call& call) {
    RequireTheKey(call);
    const std::scoped_lock lock(call.store.Lock());
    call.store.Run("INSERT INTO boot_users (pkg, country, created) VALUES (?, ?, ?)",
                   {call.ParamOr("pkg", ""), call.ParamOr("c", ""), call.nowMillis});
    return OkReply(std::to_string(call.store.LastInsertId()));
  });
  routes.Plain("/boot/counter.php", [](const Call& call) {
    RequireTheKey(call);
    call.store.Run(
        "INSERT INTO boot_counts (type, userid, timezone, count) VALUES (?, ?, ?, 1) "
        "ON CONFLICT (type, userid) DO UPDATE SET count = count + 1, timezone = excluded.timezone",
        {call.Param("type"), call.ParamOr("userid", ""), call.ParamOr("timezone", "")});
    return OkReply("");
  });

  routes.PackageFolder("regist.php", [](const Call& call) {
    call.store.Run("INSERT INTO registrations (cm, r, ver, at) VALUES (?, ?, ?, ?)",
                   {call.ParamOr("cm", ""), call.ParamOr("r", ""),
                    call.NumberOr("ver", 0, 0, kLatestVersion), call.nowMillis});
    return OkReply("");
  });
  // The ranking lists "place,score,name" lines, so a name holds neither separator.
  routes.PackageFolder("regist_score.php", [](const Call& call) {
    const std::string name = call.ParamOr("r", "");
    RequireListField("r", name);
    call.store.Run("INSERT INTO scores (m, s, r, at) VALUES (?, ?, ?, ?)",
                   {call.Param("m"), call.Number("s", 0, kHighestScore), name, call.nowMillis});
    return OkReply("");
  });
  routes.PackageFolder("ranking.php", [](const Call& call) {
    const auto rows =
        call.store.Run("SELECT s, r FROM scores WHERE m = ? ORDER BY s DESC, at LIMIT ?",
                       {call.Param("m"), int64_t{kRankingRows}});
    std::string lines;
    for (size_t i = 0; i < rows.size(); ++i) {
      lines += std::to_string(i + 1) + "," + rows[i][0].value_or("") + "," +
               rows[i][1].value_or("") + "\n";
    }
    return OkReply(lines);
  });
}

}  // namespace server
