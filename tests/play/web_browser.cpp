/*
 * Plays the player's browser over plain HTTP: it fetches the page the game opened, reads the
 * form's action and key out of the HTML and posts them with a name, throwing std::runtime_error at
 * the first step that fails.
 */
#include "tests/play/web_browser.h"

#include <httplib.h>

#include <regex>
#include <stdexcept>

namespace play {
namespace {

constexpr int kOk = 200;

std::string PathOf(const test::LoopbackServer& server, const std::string& url) {
  const std::string root = server.Address();
  if (url.compare(0, root.size(), root) != 0) throw std::runtime_error("not the server's: " + url);
  // The last character of the root stays in the result, since it is the slash that a request path
  // has to start with.
  return url.substr(root.size() - 1);
}

std::string Found(const std::string& page, const std::string& pattern) {
  std::smatch match;
  if (!std::regex_search(page, match, std::regex(pattern))) {
    throw std::runtime_error("the page lacks " + pattern + ":\n" + page);
  }
  return match[1];
}

}  // namespace

std::string PageAt(const test::LoopbackServer& server, const std::string& url) {
  httplib::Client browser("127.0.0.1", server.Port());
  const httplib::Result page = browser.Get(PathOf(server, url));
  if (!page || page->status != kOk) throw std::runtime_error("the server refused " + url);
  return page->body;
}

void LogInOnThePage(const test::LoopbackServer& server, const std::string& url,
                    const std::string& name) {
  const std::string page = PageAt(server, url);
  const std::string path = PathOf(server, url);
  // The form's action is relative to the page's folder. For /a/login.html?k=1/2 the query is cut
  // first, so that its slash is not taken for a folder's, and /a/ remains.
  const std::string folder = path.substr(0, path.find('?'));
  const std::string action =
      folder.substr(0, folder.rfind('/') + 1) + Found(page, "action=\"([^\"]+)\"");
  const httplib::Params form{{"key", Found(page, "name=\"key\" value=\"([^\"]+)\"")},
                             {"name", name},
                             {"password", "secret"}};
  httplib::Client browser("127.0.0.1", server.Port());
  const httplib::Result linked = browser.Post(action, form);
  if (!linked || linked->body.find("now linked to " + name) == std::string::npos) {
    throw std::runtime_error("the login did not link " + name);
  }
}

}  // namespace play
