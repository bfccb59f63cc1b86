// The loopback server: it listens on 127.0.0.1 only, answers the routes of every endpoint group
// from one SQLite file, and shows the failures that it is told to, per path.
#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "failures.h"
#include "routes.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace server {

struct Options {
  int port = 0;  // 0 chooses a free one
  std::string database = "vendoria-server.sqlite";
  std::string settingsFile;  // the game's settings, for the keys; none keeps the program's own
  int stallMillis = 70'000;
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

  // Binds, prints the address on the standard output, and serves until stopped.
  int Run();

 private:
  void AddRoute(const Routes::Route& route);
  void AddControl();
  void Serve(const Routes::Route& route, const httplib::Request& request,
             httplib::Response& response);
  std::string Answer(const Routes::Route& route, const httplib::Request& request);
  std::string AnswerUrl(const std::string& url, const std::optional<std::string>& body);
  int64_t NowMillis() const;

  Options options_;
  Keys keys_;
  Store store_;
  Routes routes_;
  Failures failures_;
  int64_t startMillis_ = 0;
  std::unique_ptr<httplib::Server> http_;
};

}  // namespace server
