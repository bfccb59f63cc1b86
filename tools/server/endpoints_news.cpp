// The common server's news: "getNews.php?lang=CODE" answers the list of that language (its code
// without hyphens, "enUS"), else the list for every language, else nothing; the list is entries
// "image#intro#banner intro#link" joined by "|". "com/gm900/news/res/getImgData.php?img=NAME"
// answers a banner picture's bytes as they are, or nothing for an unknown name.
//
// Both live in the server's file. --option news.list=TEXT and news.list.CODE=TEXT put in the
// lists; --option news.images=FOLDER puts in every file of that folder as a picture of its name.

#include <filesystem>
#include <fstream>
#include <iterator>

#include "routes.h"

namespace server {
namespace {

constexpr const char* kEveryLanguage = "";
constexpr const char* kListOption = "news.list";
constexpr const char* kImagesOption = "news.images";

std::string News(const Call& call) {
  const std::scoped_lock lock(call.store.Lock());
  for (const std::string& language : {call.ParamOr("lang", kEveryLanguage), std::string()}) {
    const auto rows = call.store.Run("SELECT list FROM news_lists WHERE lang = ?", {language});
    if (!rows.empty()) return OkReply(rows[0][0].value_or(""));
  }
  return OkReply("");
}

std::string BannerImage(const Call& call) {
  const std::scoped_lock lock(call.store.Lock());
  const auto rows =
      call.store.Run("SELECT data FROM news_images WHERE name = ?", {call.ParamOr("img", "")});
  return rows.empty() ? std::string() : rows[0][0].value_or("");
}

void KeepLists(Routes& routes) {
  const std::string prefix = std::string(kListOption) + ".";
  for (const auto& [key, value] : routes.options) {
    std::string language;
    if (key.starts_with(prefix)) {
      language = key.substr(prefix.size());
    } else if (key != kListOption) {
      continue;
    }
    routes.store.Run("INSERT OR REPLACE INTO news_lists (lang, list) VALUES (?, ?)",
                     {language, value});
  }
}

void KeepImages(Routes& routes) {
  const auto folder = routes.options.find(kImagesOption);
  if (folder == routes.options.end()) return;
  for (const auto& entry : std::filesystem::directory_iterator(folder->second)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    routes.store.Run("INSERT OR REPLACE INTO news_images (name, data) VALUES (?, ?)",
                     {entry.path().filename().string(), Blob{bytes}});
  }
}

}  // namespace

void RegisterGroup_news(Routes& routes) {
  routes.store.Script(
      "CREATE TABLE IF NOT EXISTS news_lists (lang TEXT PRIMARY KEY, list TEXT);"
      "CREATE TABLE IF NOT EXISTS news_images (name TEXT PRIMARY KEY, data BLOB)");
  KeepLists(routes);
  KeepImages(routes);
  routes.Common("getNews.php", News);
  routes.PlainEnding("/com/gm900/news/res/getImgData.php", BannerImage);
}

}  // namespace server
