// "/langpacks/?file=NAME": the newest text uploaded to "langpack.php" under that name, as a plain
// download, so that a player can load it as a custom language pack.

#include "routes.h"

namespace server {
namespace {

constexpr int ERROR_READ_FILE = 10;

}  // namespace

void RegisterGroup_langpack_files(Routes& routes) {
  routes.Plain("/langpacks/", [](const Call& call) {
    const auto rows =
        call.store.Run("SELECT data FROM langpacks WHERE file = ? ORDER BY rowid DESC LIMIT 1",
                       {call.Param("file")});
    if (rows.empty() || !rows[0][0]) throw ProtocolError{ERROR_READ_FILE, "no such pack"};
    return *rows[0][0];
  });
}

}  // namespace server
