// What an endpoint group sees: the calls it answers and the ways to register them. A group is a
// file endpoints_<group>.cpp that defines RegisterGroup_<group>.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "protocol.h"
#include "store.h"

namespace server {

// One request as an endpoint sees it.
struct Call {
  std::string path;                 // as requested, without the query
  Params params;                    // plain: unscrambled and URL-decoded
  std::optional<std::string> body;  // without the post mark; nothing for a GET
  Store& store;
  const Keys& keys;
  int64_t nowMillis = 0;  // the server's clock

  // The value of a parameter; ProtocolError(ERROR_PARAM_MISSING) when there is none.
  const std::string& Param(const std::string& key) const;
  std::string ParamOr(const std::string& key, const std::string& fallback) const;
  // The parameter as a decimal integer within [low, high]; ProtocolError(ERROR_PARAM_NG) when it
  // is not one, ERROR_PARAM_MISSING when there is none. NumberOr gives `fallback` for none.
  int64_t Number(const std::string& key, int64_t low, int64_t high) const;
  int64_t NumberOr(const std::string& key, int64_t fallback, int64_t low, int64_t high) const;
};

// The friend id of the user whom the request's "userid" names, once he has logged in; nothing
// for a request without one or with a user id the server never gave.
std::optional<int64_t> CallerFriendId(const Call& call);

// A handler returns the whole reply body, usually made by OkReply, ChunkReply or ErrorReply, and
// may throw ProtocolError.
using Handler = std::function<std::string(const Call&)>;

class Routes {
 public:
  Routes(Store& store, const Params& options, bool testControls)
      : store(store), options(options), testControls(testControls) {}

  // An endpoint of the game server: "time.php" answers ".../<platform>/gm<pid>/cgi/time.php", and
  // "friend/friend_get.php" the path below cgi/ likewise. Parameters are scrambled.
  void Game(const std::string& endpoint, Handler handler);
  // An endpoint of the common server: "langpack.php" answers "/com/cgi/langpack.php".
  void Common(const std::string& endpoint, Handler handler);
  // The same, where a browser opens the address too: a request that carries no scrambled query,
  // as the game's requests always do, gets the page, with plain parameters.
  void Common(const std::string& endpoint, Handler handler, Handler page);
  // Any other path, exactly as given ("/support/save.php"), with plain query parameters.
  void Plain(const std::string& path, Handler handler);
  // An endpoint beside the game's package, with plain parameters: "regist.php" answers
  // ".../gm<pid>/regist.php".
  void PackageFolder(const std::string& endpoint, Handler handler);
  // Paths that end as given, with plain parameters: "/Wq5nKd2e/save.php" below any folder.
  void PlainEnding(const std::string& pathEnd, Handler handler);
  // Paths that end as given, with scrambled parameters: the save servers' "/cgi/server.php".
  void Scrambled(const std::string& pathEnd, Handler handler);
  // A page that a browser shows, exactly at `path`, with plain parameters: its reply is HTML.
  void Page(const std::string& path, Handler handler);

  struct Route {
    std::string pattern;  // a regular expression of the path
    bool scrambled = false;
    Handler handler;
    bool html = false;
    Handler page;  // what a browser gets at the same path, when there is one
  };
  const std::vector<Route>& All() const { return routes_; }

  Store& store;
  const Params& options;    // the server's --option key=value pairs, for a group's own settings
  const bool testControls;  // --test-controls: a group may serve the pages that only tests use
  // The whole reply that the server gives a request for `url` with `body`, as if it had come on
  // its own: the batch endpoint's way to answer its commands.
  std::function<std::string(const std::string& url, const std::optional<std::string>& body)>
      answerUrl;

 private:
  std::vector<Route> routes_;
};

}  // namespace server

// Each group's registration, declared from the list of group files.
#define ENDPOINT_GROUP(name)                 \
  namespace server {                         \
  void RegisterGroup_##name(Routes& routes); \
  }
#include "endpoint_groups.inc"
#undef ENDPOINT_GROUP
