/*
 * Answers the game's HTTP requests on the loopback address and can spoil replies on demand for
 * tests. Dispatch chooses a test control, a route or a route's browser page; Serve applies any
 * failure set for the path; Answer unscrambles the parameters, runs the handler and turns
 * exceptions into error replies. AnswerUrl enters at Answer, so batch commands meet neither
 * controls nor set failures. The constructor registers all routes before it compiles their
 * patterns, because the two lists share their indexes and remembered paths point into the route
 * list.
 */
#include "server.h"

#include <sys/socket.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <thread>

#include "http_transport.h"

namespace server {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr const char* kContentType = "application/octet-stream";
constexpr const char* kPageType = "text/html; charset=utf-8";
constexpr const char* kTextType = "text/plain";
constexpr int kStatusBytes = 3;  // "OK" and its separator
constexpr char kGarbleMask = static_cast<char>(0xA5);
constexpr int kBadRequest = 400;
constexpr int kNotFound = 404;
constexpr int kMethodNotAllowed = 405;
constexpr int kInternalError = 500;

// What the game sends at most is a migration or a support upload: five saves, of which a store
// played to its end takes well under a megabyte. Sixteen leaves room for a store far larger.
constexpr size_t kLongestBody = 16 << 20;
constexpr size_t kLongestHead = 64 << 10;
// Limits for the transport; the time allowed for a request comes from the options instead.
constexpr std::chrono::seconds kIdleTime{30};
constexpr std::chrono::seconds kWriteTime{10};
constexpr int kLeastWorkers = 8;
constexpr size_t kMostConnections = 4096;
// A cap on memory, since unknown paths are remembered too and a client can ask for any number of
// them.
constexpr size_t kMostRememberedPaths = 4096;
// The game's paths take well under a hundred characters. A longer path names no endpoint and is
// never matched: the patterns' matcher recurses once for each character, and a path as long as the
// head allows would overflow a worker's stack.
constexpr size_t kLongestPath = 2048;

int64_t DeviceMillis() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// A reply without a status line, such as a page's one word, is scrambled whole.
std::string Garbled(std::string reply) {
  // "OK\nabc" keeps its first three bytes and has only "abc" changed, so the reply still looks
  // successful while its payload is wrong.
  const bool hasStatus = reply.size() >= kStatusBytes && reply[kStatusBytes - 1] == '\n';
  const size_t kept = hasStatus ? kStatusBytes : 0;
  for (size_t i = kept; i < reply.size(); ++i) reply[i] = static_cast<char>(reply[i] ^ kGarbleMask);
  return reply;
}

// "4f4b" gives "OK". A last digit without a partner is dropped, so "4f4" gives "O".
std::string HexDecoded(const std::string& hex) {
  std::string bytes;
  for (size_t i = 0; i + 1 < hex.size(); i += 2) {
    bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
  }
  return bytes;
}

std::string ParamOf(const HttpRequest& request, const std::string& key) {
  const auto found = request.params.find(key);
  return found == request.params.end() ? "" : found->second;
}

HttpReply Plain(const std::string& text, int status = 200) {
  return {.status = status, .contentType = kTextType, .body = text};
}

HttpReply Bytes(std::string bytes, const char* type = kContentType) {
  return {.contentType = type, .body = std::move(bytes)};
}

int Workers() {
  // hardware_concurrency may return 0 when the number is unknown; the minimum covers that too.
  return std::max(kLeastWorkers, static_cast<int>(std::thread::hardware_concurrency()));
}

// The game scrambles the query of every request it makes; a browser sends a plain one.
constexpr const char* kScrambledQuery = "_1";

}  // namespace

Server::Server(const Options& options)
    : options_(options),
      keys_(options.settingsFile.empty() ? Keys() : ReadKeys(options.settingsFile)),
      store_(options.database),
      routes_(store_, options_.groupOptions, options_.testControls),
      startMillis_(DeviceMillis()) {
  for (const auto& [pathEnd, failure] : options.failures) failures_.Set(pathEnd, failure);
  // The callback holds this object's address, so the Server must stay where it was built for as
  // long as the routes are used.
  routes_.answerUrl = [this](const std::string& url, const std::optional<std::string>& body) {
    return AnswerUrl(url, body);
  };
// Each name in the list becomes one registering call, so the order of the list is also the order
// in which groups' patterns are tried.
#define ENDPOINT_GROUP(name) RegisterGroup_##name(routes_);
#include "endpoint_groups.inc"
#undef ENDPOINT_GROUP
  // Pattern i belongs to route i. A route added after this would have no pattern, and could move
  // the routes that RouteFor's pointers refer to.
  for (const Routes::Route& route : routes_.All()) patterns_.emplace_back(route.pattern);
  if (options.testControls) AddControl();
}

Server::~Server() = default;

int64_t Server::NowMillis() const {
  const int64_t device = DeviceMillis();
  // A set clock starts at the given time and runs on at the device's pace: with clockMillis
  // 1000000, a request 250 ms after the start sees 1000250.
  return options_.clockMillis ? *options_.clockMillis + (device - startMillis_) : device;
}

// Test controls: "/_control/fail?path=time.php&mode=stall" sets a failure ("mode=none" lifts it),
// "/_control/clear" lifts all, "/_control/ping" answers "pong".
void Server::AddControl() {
  // Controls are found by exact path and before any route, so they take precedence over an
  // endpoint of the same path.
  controls_["/_control/fail"] = [this](const HttpRequest& request) {
    const std::optional<Failure> failure = FailureNamed(ParamOf(request, "mode"));
    const std::string path = ParamOf(request, "path");
    if (!failure || path.empty()) {
      return Plain("path= and mode=none|stall|short|error|http_error|garble|slow", kBadRequest);
    }
    failures_.Set(path, *failure);
    return Plain("ok");
  };
  controls_["/_control/clear"] = [this](const HttpRequest&) {
    failures_.Clear();
    return Plain("ok");
  };
  // "/_control/echo?hex=4f4b" answers exactly those bytes, and a POST to "/_control/body" its
  // own body as it arrived, so that a test can hold any reply against the client.
  controls_["/_control/echo"] = [](const HttpRequest& request) {
    return Bytes(HexDecoded(ParamOf(request, "hex")));
  };
  controls_["/_control/body"] = [](const HttpRequest& request) { return Bytes(request.body); };
  controls_["/_control/ping"] = [](const HttpRequest&) { return Plain("pong"); };
}

const Routes::Route* Server::RouteFor(const std::string& path) {
  if (path.size() > kLongestPath) return nullptr;
  {
    const std::shared_lock lock(routeOfPathMutex_);
    const auto found = routeOfPath_.find(path);
    // A remembered nullptr is an answer as well: the path is known to match nothing, and the
    // patterns are not tried again.
    if (found != routeOfPath_.end()) return found->second;
  }
  const Routes::Route* route = nullptr;
  // Matching runs without the lock, so slow patterns hold up no other request. Two threads may
  // match the same path at once, but both reach the same route, and emplace keeps the first entry.
  for (size_t i = 0; i < patterns_.size() && route == nullptr; ++i) {
    if (std::regex_match(path, patterns_[i])) route = &routes_.All()[i];
  }
  const std::scoped_lock lock(routeOfPathMutex_);
  // Nothing is ever evicted; once the map is full, new paths are still answered but matched afresh
  // each time.
  if (routeOfPath_.size() < kMostRememberedPaths) routeOfPath_.emplace(path, route);
  return route;
}

std::string Server::Answer(const Routes::Route& route, const HttpRequest& request) {
  try {
    std::optional<std::string> body;
    // A POST with an empty body has a body, an empty one, while GET and HEAD have none; handlers
    // and the digest check can tell the two apart.
    if (request.method == "POST") body = WithoutPostMark(request.body, keys_);
    // Stays inside the try, since a wrong digest throws ProtocolError and must reach the client as
    // an error reply. The body is passed with the post mark already removed.
    const Params params =
        route.scrambled ? ReadScrambledParams(request.params, body, keys_) : request.params;
    // The clock is read once here, so a handler sees one unchanging time throughout its request.
    const Call call{.path = request.path,
                    .params = params,
                    .body = body,
                    .store = store_,
                    .keys = keys_,
                    .nowMillis = NowMillis()};
    return route.handler(call);
  } catch (const ProtocolError& error) {
    // ProtocolError does not derive from std::exception, so the catch below would not take it.
    return ErrorReply(error.code, error.text);
  } catch (const std::exception& error) {
    std::cerr << request.path << ": " << error.what() << std::endl;
    // Whatever else a handler throws is logged with its path and answered with this one code, so a
    // failing request does not end the worker.
    return ErrorReply(ERROR_DB_QUERY, error.what());
  }
}

std::string Server::AnswerUrl(const std::string& url, const std::optional<std::string>& body) {
  const size_t scheme = url.find("://");
  const size_t pathStart = url.find('/', scheme == std::string::npos ? 0 : scheme + 3);
  const size_t queryStart = url.find('?', pathStart);
  HttpRequest request;
  request.method = body ? "POST" : "GET";
  // Without a '?', queryStart is npos and the length is far too large, which substr cuts to the
  // rest of the text.
  request.path = url.substr(pathStart, queryStart - pathStart);
  if (queryStart != std::string::npos) request.params = ParsePairs(url.substr(queryStart + 1));
  if (body) request.body = *body;
  const Routes::Route* route = RouteFor(request.path);
  if (route == nullptr) return ErrorReply(ERROR_PARAM_NG, "no endpoint answers " + request.path);
  return Answer(*route, request);
}

HttpReply Server::Dispatch(const HttpRequest& request) {
  if (request.method != "GET" && request.method != "POST" && request.method != "HEAD") {
    return Plain("GET or POST", kMethodNotAllowed);
  }
  const auto control = controls_.find(request.path);
  if (control != controls_.end()) return control->second(request);
  const Routes::Route* route = RouteFor(request.path);
  if (route == nullptr) return Plain("no endpoint answers " + request.path, kNotFound);
  // Only the outer parameters are looked at here; nothing has been unscrambled yet.
  if (route->page && !request.params.contains(kScrambledQuery)) {
    // The temporary route leaves `scrambled` false, so Answer passes the parameters on as they
    // came, and `html` gives the reply the page type. It must outlive the Serve call, which takes
    // it by reference.
    const Routes::Route page{.pattern = route->pattern, .handler = route->page, .html = true};
    return Serve(page, request);
  }
  return Serve(*route, request);
}

HttpReply Server::Serve(const Routes::Route& route, const HttpRequest& request) {
  // Failures are looked up with the parameters as sent, so for a scrambled route they are still
  // scrambled.
  switch (failures_.For(request.path, request.params)) {
    case Failure::None:
      return Bytes(Answer(route, request), route.html ? kPageType : kContentType);
    // The handler is not run, so a stalled request changes nothing in the store; Slow below runs
    // it at once and only holds back the reply.
    case Failure::Stall: {
      HttpReply late = Bytes(OkReply("late"));
      late.delayMillis = options_.stallMillis;
      return late;
    }
    case Failure::Short: {
      // Promises the whole reply and sends its first half; the connection then closes.
      HttpReply half = Bytes(Answer(route, request));
      // Rounds down: of 7 bytes 3 are sent, and of a single byte none.
      half.bodyBytesSent = half.body.size() / 2;
      return half;
    }
    case Failure::Error:
      return Bytes(ErrorReply(ERROR_NG, "failure set for this path"));
    case Failure::HttpError:
      return Plain("failure set for this path", kInternalError);
    case Failure::Slow: {
      HttpReply slow = Bytes(Answer(route, request));
      slow.delayMillis = options_.stallMillis;
      return slow;
    }
    case Failure::Garble:
      return Bytes(Garbled(Answer(route, request)));
  }
  return Plain("unknown failure", kInternalError);
}

int Server::Run() {
  const TransportSettings settings{
      .limits = {.headBytes = kLongestHead, .bodyBytes = kLongestBody},
      .requestTime = std::chrono::milliseconds(options_.requestMillis),
      .idleTime = kIdleTime,
      .writeTime = kWriteTime,
      .workers = Workers(),
      .backlog = SOMAXCONN,
      .mostConnections = kMostConnections,
  };
  // The handler captures this Server, which must outlive the transport; being local to Run, the
  // transport is gone before the Server can be.
  Transport transport(settings, [this](const HttpRequest& request) { return Dispatch(request); });
  const int port = transport.Listen(kLoopback, options_.port);
  // Prints the port that Listen returned rather than the option, and flushes at once, so that a
  // program waiting for this line can connect.
  std::cout << "vendoria-server listening on http://" << kLoopback << ":" << port << "/"
            << std::endl;
  transport.Serve();
  return 0;
}

}  // namespace server
