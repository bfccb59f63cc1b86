// "/collect": the analytics service's collect address. Each page view of the measurement protocol
// becomes a row of `page_views`; the reply is empty, as the client reads nothing of it.

#include "routes.h"

namespace server {

void RegisterGroup_analytics(Routes& routes) {
  routes.store.Script(
      "CREATE TABLE IF NOT EXISTS page_views (v TEXT, tid TEXT, cid TEXT, t TEXT, dl TEXT, "
      "an TEXT, dp TEXT, z TEXT, at INTEGER)");

  routes.Plain("/collect", [](const Call& call) {
    call.store.Run(
        "INSERT INTO page_views (v, tid, cid, t, dl, an, dp, z, at) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {call.Param("v"), call.Param("tid"), call.Param("cid"), call.Param("t"),
         call.ParamOr("dl", ""), call.ParamOr("an", ""), call.Param("dp"), call.ParamOr("z", ""),
         call.nowMillis});
    return std::string();
  });
}

}  // namespace server
