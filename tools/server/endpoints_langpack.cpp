// On the common server: "langpack.php" and "lineup.php".
// - langpack "check": 1 when the server lacks this file at this version and hash, so the client
//   sends it; "set" keeps it; "lib": two chunks for the language, the library's rows as
//   "row,English" lines and as "row,translation" lines (--option
//   langpack.lib.fr=1,Start,Début|...). A browser opening "langpack.php?file=NAME&file2=NAME"
//   gets a page with the newest text of each file sent so, as the game opens it after an upload.
// - lineup "list": one chunk for each entry (--option lineup.list=a|b); "img": one chunk for each
//   of the comma-separated files, empty when the server has no such picture.

#include <sstream>

#include "account_pages.h"
#include "routes.h"

namespace server {
namespace {

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> pieces;
  std::stringstream stream(text);
  for (std::string piece; std::getline(stream, piece, separator);) pieces.push_back(piece);
  return pieces;
}

std::string Option(const Routes& routes, const std::string& key) {
  const auto found = routes.options.find(key);
  return found == routes.options.end() ? std::string() : found->second;
}

std::vector<std::string> Library(const std::string& rows) {
  std::string english;
  std::string translated;
  for (const std::string& row : Split(rows, '|')) {
    const std::vector<std::string> cells = Split(row, ',');
    if (cells.size() < 3) continue;
    english += cells[0] + "," + cells[1] + "\n";
    translated += cells[0] + "," + cells[2] + "\n";
  }
  if (english.empty()) return {};
  return {english, translated};
}

// A pack is kept under its file, version and hash; only the user who sent it may send it again.
void SetPack(const Call& call, const std::vector<Value>& key) {
  const std::string caller = call.ParamOr("userid", "");
  const std::scoped_lock lock(call.store.Lock());
  const auto owner =
      call.store.Run("SELECT userid FROM langpacks WHERE file = ? AND ver = ? AND hash = ?", key);
  if (!owner.empty() && owner[0][0].value_or("") != caller) {
    throw ProtocolError{ERROR_PARAM_NG, "this pack is another player's"};
  }
  call.store.Run(
      "INSERT OR REPLACE INTO langpacks (file, ver, hash, data, userid) VALUES (?, ?, ?, ?, ?)",
      {key[0], key[1], key[2], call.body.value_or(""), caller});
}

// One file of the page: its name, a link that downloads it, and its text.
std::string TemplateSection(Store& store, const std::string& file) {
  const auto rows =
      store.Run("SELECT data FROM langpacks WHERE file = ? ORDER BY rowid DESC LIMIT 1", {file});
  const std::string heading = "<h2>" + EscapedHtml(file) + "</h2>\n";
  if (rows.empty() || !rows[0][0]) return heading + "<p>Nothing has been sent under this name.</p>";
  const std::string download = "/langpacks/?file=" + UrlEncode(file);
  return heading + "<p><a href=\"" + EscapedHtml(download) + "\">Download</a></p>\n<pre>" +
         EscapedHtml(*rows[0][0]) + "</pre>";
}

std::string TemplatePage(const Call& call) {
  constexpr const char* kTitle = "Language pack template";
  const std::string file = call.ParamOr("file", "");
  if (file.empty()) return HtmlPage(kTitle, "<p>This link names no template.</p>");
  std::string body = TemplateSection(call.store, file);
  const std::string copy = call.ParamOr("file2", "");
  if (!copy.empty()) body += "\n" + TemplateSection(call.store, copy);
  return HtmlPage(kTitle, body);
}

}  // namespace

void RegisterGroup_langpack(Routes& routes) {
  routes.store.Script(
      "CREATE TABLE IF NOT EXISTS langpacks (file TEXT NOT NULL, ver INTEGER NOT NULL, hash "
      "INTEGER NOT NULL, data TEXT, userid TEXT, PRIMARY KEY (file, ver, hash))");
  std::map<std::string, std::vector<std::string>> libraries;
  for (const auto& [key, value] : routes.options) {
    if (key.starts_with("langpack.lib.")) libraries[key.substr(13)] = Library(value);
  }
  const auto protocol = [libraries](const Call& call) {
    const std::string mode = call.Param("mode");
    if (mode == "lib") {
      const std::string lang = call.ParamOr("lang", "");
      auto found = libraries.find(lang);
      if (found == libraries.end()) found = libraries.find(lang.substr(0, lang.find('-')));
      return ChunkReply(found == libraries.end() ? std::vector<std::string>{} : found->second);
    }
    const std::vector<Value> key{call.Param("file"), call.Number("ver", 0, INT32_MAX),
                                 call.Number("hash", INT32_MIN, INT32_MAX)};
    if (mode == "check") {
      const auto rows =
          call.store.Run("SELECT 1 FROM langpacks WHERE file = ? AND ver = ? AND hash = ?", key);
      return OkReply(rows.empty() ? "1" : "0");
    }
    if (mode == "set") {
      SetPack(call, key);
      return OkReply("");
    }
    throw ProtocolError{ERROR_PARAM_NG, "unknown mode " + mode};
  };
  routes.Common("langpack.php", protocol, TemplatePage);

  const std::vector<std::string> lineup = Split(Option(routes, "lineup.list"), '|');
  routes.Common("lineup.php", [lineup](const Call& call) {
    const std::string mode = call.Param("mode");
    if (mode == "list") return ChunkReply(lineup);
    if (mode == "img") {
      std::vector<std::string> pictures;
      for (const std::string& file : Split(call.Param("files"), ',')) {
        const auto rows = call.store.Run("SELECT data FROM lineup_images WHERE file = ?", {file});
        pictures.push_back(rows.empty() ? std::string() : rows[0][0].value_or(""));
      }
      return ChunkReply(pictures);
    }
    throw ProtocolError{ERROR_PARAM_NG, "unknown mode " + mode};
  });
  routes.store.Script(
      "CREATE TABLE IF NOT EXISTS lineup_images (file TEXT PRIMARY KEY, data BLOB)");
}

}  // namespace server
