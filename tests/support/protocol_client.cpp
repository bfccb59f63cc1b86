/*
 * Builds requests in the game's protocol and sends them to the server on the loopback address. As
 * adds the user id and calls Game, which picks the path and calls Scrambled, which turns the
 * parameters into a query for Plain, where the HTTP request is made. The free functions take
 * replies apart, and SignUp uses Payload to read a login. The object holds only the port, so calls
 * do not depend on each other.
 */
#include "tests/support/protocol_client.h"

#include <httplib.h>

#include <stdexcept>

#include "framework/codec/base64.h"
#include "framework/codec/md5.h"

namespace test {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr const char* kGamePath = "/android/gm138/cgi/";
constexpr const char* kCommonPrefix = "com/cgi/";
constexpr const char* kQueryKey = "\x5a\x3c\x96";  // the program's own, as the server's default
constexpr int kQueryKeyBytes = 3;
constexpr int kTimeoutSeconds = 10;
constexpr const char* kOk = "OK\n";
constexpr const char* kError = "NG\n";
constexpr int kHttpOk = 200;

fw::Bytes BytesOf(const std::string& text) { return fw::Bytes(text.begin(), text.end()); }

// The parameter text as the client scrambles it: XOR with the query key, Base64, and its digest.
std::string ScrambledQuery(const ProtocolClient::Params& params) {
  std::string plain;
  for (const auto& [key, value] : params) {
    if (!plain.empty()) plain += "&";
    // Values are encoded before the scrambling, so a "&" inside one cannot be taken for a
    // separator. Keys are written as they stand.
    plain += key + "=" + QueryEncoded(value);
  }
  // The key repeats every three bytes: the character at index 3 meets key byte 0 again. Separators
  // are scrambled too.
  for (size_t i = 0; i < plain.size(); ++i) plain[i] ^= kQueryKey[i % kQueryKeyBytes];
  const std::string base64 = fw::Base64::Encode(BytesOf(plain)).Utf8();
  // The digest covers the Base64 text before its query encoding. Base64 may contain "+", "/" and
  // "=", which is why the first value is encoded once more.
  return "_1=" + QueryEncoded(base64) + "&_2=" + fw::MD5::GetValue(BytesOf(base64)).Utf8();
}

}  // namespace

ProtocolClient::Reply ProtocolClient::Plain(const std::string& pathAndQuery,
                                            const std::optional<std::string>& body) const {
  httplib::Client client(kLoopback, port_);
  client.set_connection_timeout(kTimeoutSeconds);
  client.set_read_timeout(kTimeoutSeconds);
  // A body that is present but empty still makes a POST; only nullopt makes a GET.
  const httplib::Result result = body ? client.Post(pathAndQuery, *body, "application/octet-stream")
                                      : client.Get(pathAndQuery);
  if (!result) return {};
  return {result->status, result->body};
}

ProtocolClient::Reply ProtocolClient::Game(const std::string& endpoint, const Params& params,
                                           const std::optional<std::string>& body) const {
  // "login.php" goes below the game path, while "com/cgi/langpack.php" only gains a leading slash.
  // Endpoints are therefore given without one.
  const std::string path =
      endpoint.starts_with(kCommonPrefix) ? "/" + endpoint : kGamePath + endpoint;
  return Scrambled(path, params, body);
}

ProtocolClient::Reply ProtocolClient::Scrambled(const std::string& path, const Params& params,
                                                const std::optional<std::string>& body) const {
  return Plain(path + "?" + ScrambledQuery(params), body);
}

ProtocolClient::Reply ProtocolClient::As(const Player& player, const std::string& endpoint,
                                         Params params,
                                         const std::optional<std::string>& body) const {
  // params is a copy, so the caller's map keeps its values; a "userid" already in it is
  // overwritten here.
  params["userid"] = player.userId;
  return Game(endpoint, params, body);
}

ProtocolClient::Player ProtocolClient::SignUp() const {
  const std::optional<std::string> lines = Payload(Game("login.php", {}));
  if (!lines) throw std::runtime_error("the login was refused");
  // The version, the time, the user id, the friend id, ...
  const size_t userStart = lines->find('\n', lines->find('\n') + 1) + 1;
  const size_t friendStart = lines->find('\n', userStart) + 1;
  const size_t friendEnd = lines->find('\n', friendStart);
  // For "7\n1000\nu1\nf2\n" userStart is 7 and friendStart 10, so the lengths are 2 and 2, giving
  // "u1" and "f2". When the friend id is the last line and has no line break, substr takes the
  // rest.
  return {lines->substr(userStart, friendStart - 1 - userStart),
          lines->substr(friendStart, friendEnd - friendStart)};
}

std::string QueryEncoded(const std::string& value) {
  return httplib::detail::encode_query_param(value);
}

std::optional<std::string> Payload(const ProtocolClient::Reply& reply) {
  // An OK reply with nothing after it gives an empty string, not nullopt.
  if (reply.status != kHttpOk || !reply.body.starts_with(kOk)) {
    return std::nullopt;
  }
  return reply.body.substr(std::string(kOk).size());
}

int ErrorCode(const ProtocolClient::Reply& reply) {
  // The HTTP status is not looked at. "NG\n12" gives 12, and a reply that never came has an empty
  // body and so gives 0; stoi throws when no number follows the mark.
  if (!reply.body.starts_with(kError)) return 0;
  return std::stoi(reply.body.substr(std::string(kError).size()));
}

}  // namespace test
