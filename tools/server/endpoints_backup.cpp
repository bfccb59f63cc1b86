// The save servers of the backup, scrambled like the game server's requests:
// "cgi/server.php" answers the host that keeps a user's data (--option backup.host=..., else
// none, and the master keeps it); "cgi/savedata.php?mode=set" keeps the body for the user.

#include "routes.h"

namespace server {

void RegisterGroup_backup(Routes& routes) {
  routes.store.Script(
      "CREATE TABLE IF NOT EXISTS backups (userid TEXT PRIMARY KEY, pkg TEXT, data BLOB, at "
      "INTEGER)");
  const std::string host =
      routes.options.contains("backup.host") ? routes.options.at("backup.host") : std::string();
  routes.Scrambled("/cgi/server.php", [host](const Call& call) {
    call.Param("userid");
    return OkReply(host);
  });
  routes.Scrambled("/cgi/savedata.php", [](const Call& call) {
    if (call.Param("mode") != "set") throw ProtocolError{ERROR_PARAM_NG, "unknown mode"};
    call.store.Run(
        "INSERT INTO backups (userid, pkg, data, at) VALUES (?, ?, ?, ?) ON CONFLICT (userid) DO "
        "UPDATE SET pkg = excluded.pkg, data = excluded.data, at = excluded.at",
        {call.Param("userid"), call.ParamOr("pkg", ""), Blob{call.body.value_or("")},
         call.nowMillis});
    return OkReply("");
  });
}

}  // namespace server
