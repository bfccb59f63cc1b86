/*
 * Turns endpoint names into path patterns with handlers, and gives the handlers checked access to
 * a request's parameters. The registering methods append to one list, and the server tries its
 * patterns in that order and stops at the first match, so where two patterns fit a path, the
 * earlier registration answers. The parameter readers report a bad request by throwing
 * ProtocolError, which the server turns into an error reply.
 */
#include "routes.h"

namespace server {
namespace {

std::string RegexEscape(const std::string& text) {
  std::string escaped;
  for (const char c : text) {
    // Without the backslash a name's '.' would match any character; "time.php" becomes "time\.php"
    // and matches only itself.
    if (std::string("\\^$.|?*+()[]{}").find(c) != std::string::npos) escaped += '\\';
    escaped += c;
  }
  return escaped;
}

}  // namespace

const std::string& Call::Param(const std::string& key) const {
  const auto found = params.find(key);
  if (found == params.end()) throw ProtocolError{ERROR_PARAM_MISSING, key + " is missing"};
  return found->second;
}

std::string Call::ParamOr(const std::string& key, const std::string& fallback) const {
  const auto found = params.find(key);
  return found == params.end() ? fallback : found->second;
}

int64_t Call::Number(const std::string& key, int64_t low, int64_t high) const {
  const std::optional<int64_t> number = DecimalIn(Param(key), low, high);
  if (!number) {
    throw ProtocolError{ERROR_PARAM_NG, key + " is not a number from " + std::to_string(low) +
                                            " to " + std::to_string(high)};
  }
  return *number;
}

int64_t Call::NumberOr(const std::string& key, int64_t fallback, int64_t low, int64_t high) const {
  // The fallback serves only an absent parameter and is not held to the range; one that is present
  // but malformed still throws.
  return params.contains(key) ? Number(key, low, high) : fallback;
}

std::optional<int64_t> CallerFriendId(const Call& call) {
  // An absent "userid" reads as "", which is no number, so it leaves by the same way as a
  // malformed one.
  const std::optional<int64_t> userId = DecimalIn(call.ParamOr("userid", ""), 0, INT64_MAX);
  if (!userId) return std::nullopt;
  const auto rows = call.store.Run("SELECT friendid FROM users WHERE userid = ?", {*userId});
  // The row may exist while its friendid column holds nothing yet, so both are tested.
  if (rows.empty() || !rows[0][0]) return std::nullopt;
  return DecimalIn(*rows[0][0], 0, INT64_MAX);
}

void Routes::Game(const std::string& endpoint, Handler handler) {
  routes_.push_back({".*/gm[0-9]+/cgi/" + RegexEscape(endpoint), true, std::move(handler)});
}

void Routes::Common(const std::string& endpoint, Handler handler) {
  routes_.push_back({".*/com/cgi/" + RegexEscape(endpoint), true, std::move(handler)});
}

void Routes::Common(const std::string& endpoint, Handler handler, Handler page) {
  Common(endpoint, std::move(handler));
  // back() is the route that the call above has just appended, so the page must be attached before
  // anything else is registered.
  routes_.back().page = std::move(page);
}

void Routes::Plain(const std::string& path, Handler handler) {
  routes_.push_back({RegexEscape(path), false, std::move(handler)});
}

void Routes::PackageFolder(const std::string& endpoint, Handler handler) {
  routes_.push_back({".*/gm[0-9]+/" + RegexEscape(endpoint), false, std::move(handler)});
}

void Routes::PlainEnding(const std::string& pathEnd, Handler handler) {
  routes_.push_back({".*" + RegexEscape(pathEnd), false, std::move(handler)});
}

void Routes::Scrambled(const std::string& pathEnd, Handler handler) {
  routes_.push_back({".*" + RegexEscape(pathEnd), true, std::move(handler)});
}

void Routes::Page(const std::string& path, Handler handler) {
  routes_.push_back({RegexEscape(path), false, std::move(handler), true});
}

}  // namespace server
