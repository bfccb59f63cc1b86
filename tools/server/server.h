// The loopback server: it listens on 127.0.0.1 only, answers the routes of every endpoint group
// from one SQLite file, and shows the failures that it is told to, per path.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <regex>
#include <shared_mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "failures.h"
#include "http_request.h"
#include "routes.h"

namespace server {

struct Options {
  int port = 0;  // 0 chooses a free one
  std::string database = "vendoria-server.sqlite";
  std::string settingsFile;  // the game's settings, for the keys; none keeps the program's own
  int stallMillis = 70'000;
  int requestMillis = 10'000;          // for a request to arrive whole, from its first byte
  std::optional<int64_t> clockMillis;  // the server's time at start; the device's when not given
  std::vector<std::pair<std::string, Failure>> failures;
  Params groupOptions;
  // Serves the test controls (/_control/..., /_support/publish), which only tests may ask for.
  bool testControls = false;
};

class Server {
 public:
  explicit Server(const Options& options);
  ~Server();

  // Binds, prints the address on the standard output, and serves until stopped. Throws
  // std::runtime_error when it cannot listen, a port in use among the causes.
  int Run();

 private:
  using Control = std::function<HttpReply(const HttpRequest&)>;

  HttpReply Dispatch(const HttpRequest& request);
  const Routes::Route* RouteFor(const std::string& path);
  void AddControl();
  HttpReply Serve(const Routes::Route& route, const HttpRequest& request);
  std::string Answer(const Routes::Route& route, const HttpRequest& request);
  std::string AnswerUrl(const std::string& url, const std::optional<std::string>& body);
  int64_t NowMillis() const;

  Options options_;
  Keys keys_;
  Store store_;
  Routes routes_;
  std::vector<std::regex> patterns_;  // of routes_, in their order
  // The route of each path asked for so far: a regular expression is slow to match.
  std::shared_mutex routeOfPathMutex_;
  std::unordered_map<std::string, const Routes::Route*> routeOfPath_;
  std::map<std::string, Control> controls_;
  Failures failures_;
  int64_t startMillis_ = 0;
};

}  // namespace server
