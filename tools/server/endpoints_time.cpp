// "time.php": the server's time in milliseconds since 1970, as decimal text. "version.php": the
// newest version of the application (--option version.latest=N, else 115).

#include "routes.h"

namespace server {

void RegisterGroup_time(Routes& routes) {
  routes.Game("time.php", [](const Call& call) { return OkReply(std::to_string(call.nowMillis)); });
  const std::string latest = routes.options.contains("version.latest")
                                 ? routes.options.at("version.latest")
                                 : std::string("115");
  routes.Game("version.php", [latest](const Call&) { return OkReply(latest); });
}

}  // namespace server
