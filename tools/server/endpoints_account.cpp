// The account server's pages under "/ncmb/" and "/web/". The game posts form fields "keyword1",
// "keyword2", ... and reads one word back:
//   getEncKeyOpenSSL.php  keyword1 = a value, keyword2 = its kind -> the enciphered value
//   getUsrObjId.php       keyword1 = an installation's key -> the object id of the account that
//                         holds the key, or nothing
// A person in the browser sees the rest:
//   html/login.html  keyword1 = the enciphered product id, keyword2 = the key -> a login form;
//                    posting it to html/login.php signs the name up on its first use and gives
//                    the key to that account
//   mypage.php       keyword = the enciphered object id -> the account, its keys and its scores
//   friend_find.php  keyword = the enciphered object id -> the other accounts

#include <openssl/evp.h>

#include <array>
#include <cstdio>
#include "account_pages.h"
#include "random_codes.h"

namespace server {
namespace {

constexpr const char* kKindProduct = "0";
constexpr const char* kKindUser = "3";
constexpr int kIdBytes = 8;
constexpr int kSaltBytes = 8;
constexpr size_t kLongestName = 32;

std::string Sha256Hex(const std::string& bytes) {
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int length = 0;
  EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_sha256(), nullptr);
  std::string hex;
  for (unsigned int i = 0; i < length; ++i) {
    std::array<char, 3> pair{};
    std::snprintf(pair.data(), pair.size(), "%02x", digest[i]);
    hex += pair.data();
  }
  return hex;
}

// An installation's key is twelve lower-case hexadecimal digits.
bool IsKey(const std::string& key) {
  return key.size() == 12 && key.find_first_not_of("0123456789abcdef") == std::string::npos;
}

std::string EncKey(const Call& call) {
  return Enciphered(call.Param("keyword1"), call.Param("keyword2"));
}

std::string UserObjectId(const Call& call) {
  const auto rows =
      call.store.Run("SELECT objid FROM account_keys WHERE key = ?", {call.Param("keyword1")});
  return rows.empty() ? "" : rows[0][0].value_or("");
}

std::string LoginForm(const std::string& key, const std::string& problem) {
  std::string body;
  if (!problem.empty()) body += "<p class=\"problem\">" + EscapedHtml(problem) + "</p>\n";
  body +=
      "<form method=\"post\" action=\"login.php\">\n"
      "<input type=\"hidden\" name=\"key\" value=\"" +
      EscapedHtml(key) +
      "\">\n"
      "<label>Name <input name=\"name\" maxlength=\"32\"></label>\n"
      "<label>Password <input type=\"password\" name=\"password\"></label>\n"
      "<button type=\"submit\">Log in</button>\n</form>\n"
      "<p>A new name makes a new account.</p>";
  return HtmlPage("Log in", body);
}

std::string LoginPage(const Call& call) {
  Deciphered(call.Param("keyword1"), kKindProduct);
  const std::string key = call.Param("keyword2");
  if (!IsKey(key)) return HtmlPage("Log in", "<p>This link holds no installation key.</p>");
  return LoginForm(key, "");
}

// The account of that name, made on the name's first use; nothing for a wrong password.
std::optional<std::string> AccountOf(const Call& call, const std::string& name,
                                     const std::string& password) {
  const auto rows =
      call.store.Run("SELECT objid, salt, digest FROM accounts WHERE name = ?", {name});
  if (rows.empty()) {
    const std::string objectId = RandomHex(kIdBytes);
    const std::string salt = RandomHex(kSaltBytes);
    call.store.Run("INSERT INTO accounts (objid, name, salt, digest) VALUES (?, ?, ?, ?)",
                   {objectId, name, salt, Sha256Hex(salt + password)});
    return objectId;
  }
  const std::string salt = rows[0][1].value_or("");
  if (Sha256Hex(salt + password) != rows[0][2].value_or("")) return std::nullopt;
  return rows[0][0].value_or("");
}

std::string LogIn(const Call& call) {
  const std::string key = call.ParamOr("key", "");
  const std::string name = call.ParamOr("name", "");
  if (!IsKey(key)) return HtmlPage("Log in", "<p>This link holds no installation key.</p>");
  if (name.empty() || name.size() > kLongestName) {
    return LoginForm(key, "Give a name of 1 to 32 letters.");
  }
  const std::scoped_lock lock(call.store.Lock());
  const std::optional<std::string> objectId = AccountOf(call, name, call.ParamOr("password", ""));
  if (!objectId) return LoginForm(key, "That password is not the one of " + name + ".");
  call.store.Run(
      "INSERT INTO account_keys (key, objid) VALUES (?, ?) "
      "ON CONFLICT (key) DO UPDATE SET objid = excluded.objid",
      {key, *objectId});
  return HtmlPage("Linked", "<p>This game is now linked to " + EscapedHtml(name) +
                                ". You can go back to the game.</p>");
}

std::string ScoreRows(const Call& call, const std::string& objectId) {
  const auto rows = call.store.Run(
      "SELECT type, score FROM web_rankings WHERE objid = ? ORDER BY type", {objectId});
  if (rows.empty()) return "<p>No scores yet.</p>";
  std::string table = "<table>\n<tr><th>Ranking</th><th>Score</th></tr>\n";
  for (const Row& row : rows) {
    table += "<tr><td>" + EscapedHtml(row[0].value_or("")) + "</td><td>" +
             EscapedHtml(row[1].value_or("")) + "</td></tr>\n";
  }
  return table + "</table>";
}

std::string MyPage(const Call& call) {
  const std::string objectId = Deciphered(call.Param("keyword"), kKindUser);
  const std::scoped_lock lock(call.store.Lock());
  const std::string name = AccountName(call.store, objectId);
  if (name.empty()) return HtmlPage("My page", "<p>There is no such account.</p>");
  return HtmlPage("My page",
                  "<p>Logged in as " + EscapedHtml(name) + ".</p>\n" + ScoreRows(call, objectId));
}

std::string FriendFind(const Call& call) {
  const std::string objectId = Deciphered(call.Param("keyword"), kKindUser);
  const auto rows =
      call.store.Run("SELECT name FROM accounts WHERE objid != ? ORDER BY name", {objectId});
  std::string list = "<ul>\n";
  for (const Row& row : rows) list += "<li>" + EscapedHtml(row[0].value_or("")) + "</li>\n";
  return HtmlPage("Find friends",
                  rows.empty() ? "<p>Nobody else has an account yet.</p>" : list + "</ul>");
}

}  // namespace

void RegisterGroup_account(Routes& routes) {
  routes.store.Script(
      "CREATE TABLE IF NOT EXISTS accounts (objid TEXT PRIMARY KEY, name TEXT NOT NULL UNIQUE, "
      "salt TEXT NOT NULL, digest TEXT NOT NULL);"
      "CREATE TABLE IF NOT EXISTS account_keys (key TEXT PRIMARY KEY, objid TEXT NOT NULL)");
  routes.Plain("/ncmb/getEncKeyOpenSSL.php", EncKey);
  routes.Plain("/ncmb/getUsrObjId.php", UserObjectId);
  routes.Page("/ncmb/html/login.html", LoginPage);
  routes.Page("/ncmb/html/login.php", LogIn);
  routes.Page("/web/mypage.php", MyPage);
  routes.Page("/web/friend_find.php", FriendFind);
}

}  // namespace server
