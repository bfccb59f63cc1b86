#include "server.h"

#include <httplib.h>

#include <chrono>
#include <iostream>
#include <regex>
#include <thread>

namespace server {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr const char* kContentType = "application/octet-stream";
constexpr const char* kPageType = "text/html; charset=utf-8";
constexpr int kStatusBytes = 3;  // "OK" and its separator
constexpr char kGarbleMask = static_cast<char>(0xA5);
constexpr int kInternalError = 500;

int64_t DeviceMillis() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// A reply without a status line, such as a page's one word, is scrambled whole.
std::string Garbled(std::string reply) {
  const bool hasStatus = reply.size() >= kStatusBytes && reply[kStatusBytes - 1] == '\n';
  const size_t kept = hasStatus ? kStatusBytes : 0;
  for (size_t i = kept; i < reply.size(); ++i) reply[i] = static_cast<char>(reply[i] ^ kGarbleMask);
  return reply;
}

// Promises the whole reply and sends its first half; the connection then closes.
void SendHalf(const std::string& reply, httplib::Response& response) {
  const std::string half = reply.substr(0, reply.size() / 2);
  response.set_content_provider(
      reply.size(), kContentType,
      [half](size_t /*offset*/, size_t /*length*/, httplib::DataSink& sink) {
        sink.write(half.data(), half.size());
        return false;
      });
}

std::string HexDecoded(const std::string& hex) {
  std::string bytes;
  for (size_t i = 0; i + 1 < hex.size(); i += 2) {
    bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
  }
  return bytes;
}

// The game scrambles the query of every request it makes; a browser sends a plain one.
constexpr const char* kScrambledQuery = "_1";

Params OuterParams(const httplib::Request& request) {
  Params params;
  for (const auto& [key, value] : request.params) params.emplace(key, value);
  return params;
}

}  // namespace

Server::Server(const Options& options)
    : options_(options),
      keys_(options.settingsFile.empty() ? Keys() : ReadKeys(options.settingsFile)),
      store_(options.database),
      routes_(store_, options_.groupOptions, options_.testControls),
      startMillis_(DeviceMillis()),
      http_(std::make_unique<httplib::Server>()) {
  for (const auto& [pathEnd, failure] : options.failures) failures_.Set(pathEnd, failure);
  routes_.answerUrl = [this](const std::string& url, const std::optional<std::string>& body) {
    return AnswerUrl(url, body);
  };
#define ENDPOINT_GROUP(name) RegisterGroup_##name(routes_);
#include "endpoint_groups.inc"
#undef ENDPOINT_GROUP
  for (const Routes::Route& route : routes_.All()) AddRoute(route);
  if (options.testControls) AddControl();
}

Server::~Server() = default;

int64_t Server::NowMillis() const {
  const int64_t device = DeviceMillis();
  return options_.clockMillis ? *options_.clockMillis + (device - startMillis_) : device;
}

void Server::AddRoute(const Routes::Route& route) {
  const Routes::Route page{.pattern = route.pattern, .handler = route.page, .html = true};
  const auto serve = [this, route, page](const httplib::Request& request,
                                         httplib::Response& response) {
    const bool fromBrowser = route.page && !request.has_param(kScrambledQuery);
    Serve(fromBrowser ? page : route, request, response);
  };
  http_->Get(route.pattern, serve);
  http_->Post(route.pattern, serve);
}

// Test controls: "/_control/fail?path=time.php&mode=stall" sets a failure ("mode=none" lifts it),
// "/_control/clear" lifts all, "/_control/ping" answers "pong".
void Server::AddControl() {
  const auto fail = [this](const httplib::Request& request, httplib::Response& response) {
    const std::optional<Failure> failure = FailureNamed(request.get_param_value("mode"));
    const std::string path = request.get_param_value("path");
    if (!failure || path.empty()) {
      response.status = 400;
      response.set_content("path= and mode=none|stall|short|error|http_error|garble|slow",
                           "text/plain");
      return;
    }
    failures_.Set(path, *failure);
    response.set_content("ok", "text/plain");
  };
  http_->Get("/_control/fail", fail);
  http_->Post("/_control/fail", fail);
  http_->Post("/_control/clear", [this](const httplib::Request&, httplib::Response& response) {
    failures_.Clear();
    response.set_content("ok", "text/plain");
  });
  // "/_control/echo?hex=4f4b" answers exactly those bytes, and a POST to "/_control/body" its
  // own body as it arrived, so that a test can hold any reply against the client.
  http_->Get("/_control/echo", [](const httplib::Request& request, httplib::Response& response) {
    response.set_content(HexDecoded(request.get_param_value("hex")), kContentType);
  });
  http_->Post("/_control/body", [](const httplib::Request& request, httplib::Response& response) {
    response.set_content(request.body, kContentType);
  });
  http_->Get("/_control/ping", [](const httplib::Request&, httplib::Response& response) {
    response.set_content("pong", "text/plain");
  });
}

std::string Server::Answer(const Routes::Route& route, const httplib::Request& request) {
  try {
    std::optional<std::string> body;
    if (request.method == "POST") body = WithoutPostMark(request.body, keys_);
    const Params outer = OuterParams(request);
    const Params params = route.scrambled ? ReadScrambledParams(outer, body, keys_) : outer;
    const Call call{.path = request.path,
                    .params = params,
                    .body = body,
                    .store = store_,
                    .keys = keys_,
                    .nowMillis = NowMillis()};
    return route.handler(call);
  } catch (const ProtocolError& error) {
    return ErrorReply(error.code, error.text);
  } catch (const std::exception& error) {
    std::cerr << request.path << ": " << error.what() << std::endl;
    return ErrorReply(ERROR_DB_QUERY, error.what());
  }
}

std::string Server::AnswerUrl(const std::string& url, const std::optional<std::string>& body) {
  const size_t scheme = url.find("://");
  const size_t pathStart = url.find('/', scheme == std::string::npos ? 0 : scheme + 3);
  const size_t queryStart = url.find('?', pathStart);
  httplib::Request request;
  request.method = body ? "POST" : "GET";
  request.path = url.substr(pathStart, queryStart - pathStart);
  if (queryStart != std::string::npos) {
    httplib::detail::parse_query_text(url.substr(queryStart + 1), request.params);
  }
  if (body) request.body = *body;
  for (const Routes::Route& route : routes_.All()) {
    if (std::regex_match(request.path, std::regex(route.pattern))) return Answer(route, request);
  }
  return ErrorReply(ERROR_PARAM_NG, "no endpoint answers " + request.path);
}

void Server::Serve(const Routes::Route& route, const httplib::Request& request,
                   httplib::Response& response) {
  switch (failures_.For(request.path, OuterParams(request))) {
    case Failure::None:
      response.set_content(Answer(route, request), route.html ? kPageType : kContentType);
      return;
    case Failure::Stall:
      std::this_thread::sleep_for(std::chrono::milliseconds(options_.stallMillis));
      response.set_content(OkReply("late"), kContentType);
      return;
    case Failure::Short:
      SendHalf(Answer(route, request), response);
      return;
    case Failure::Error:
      response.set_content(ErrorReply(ERROR_NG, "failure set for this path"), kContentType);
      return;
    case Failure::HttpError:
      response.status = kInternalError;
      response.set_content("failure set for this path", "text/plain");
      return;
    case Failure::Slow:
      std::this_thread::sleep_for(std::chrono::milliseconds(options_.stallMillis));
      response.set_content(Answer(route, request), kContentType);
      return;
    case Failure::Garble:
      response.set_content(Garbled(Answer(route, request)), kContentType);
      return;
  }
}

int Server::Run() {
  const int port = options_.port == 0
                       ? http_->bind_to_any_port(kLoopback)
                       : (http_->bind_to_port(kLoopback, options_.port) ? options_.port : -1);
  if (port <= 0) {
    std::cerr << "vendoria-server: cannot listen on " << kLoopback << ":" << options_.port
              << std::endl;
    return 1;
  }
  std::cout << "vendoria-server listening on http://" << kLoopback << ":" << port << "/"
            << std::endl;
  return http_->listen_after_bind() ? 0 : 1;
}

}  // namespace server
