// The account server's web rankings. The game registers a score with
//   ranking/accessRankData.php  keyword1 = the enciphered product id, keyword2 = the enciphered
//                               object id, keyword3 = the ranking, keyword4 = the score's digits
// and reads back the score's place in that ranking. A browser shows the pages:
//   ranking.php      keyword1 = the enciphered product id, keyword2 = the enciphered object id or
//                    nothing, keyword3 = the ranking -> its table, the player's row marked
//   scoreRanking.php keyword = the enciphered object id or nothing -> the player's places in all
//   retSetRanking.php keyword = the enciphered "place#score" -> the result of a registration

#include <algorithm>
#include <cctype>

#include "account_pages.h"

namespace server {
namespace {

constexpr const char* kKindRankPage = "1";
constexpr const char* kKindRegistration = "2";
constexpr const char* kKindUser = "3";
constexpr const char* kKindResult = "4";
constexpr int kTableRows = 50;
constexpr size_t kLongestScore = 18;  // fits a 64-bit integer

bool IsDigits(const std::string& text) {
  return !text.empty() && text.size() <= kLongestScore && std::ranges::all_of(text, [](char c) {
    return std::isdigit(static_cast<unsigned char>(c));
  });
}

// The object id of an enciphered one; "" for an empty text, which the pages allow.
std::string OptionalUser(const std::string& text) {
  return text.empty() ? "" : Deciphered(text, kKindUser);
}

std::string PlaceOf(Store& store, const std::string& pid, const std::string& objectId,
                    const std::string& type) {
  const auto rows = store.Run(
      "SELECT 1 + COUNT(*) FROM web_rankings AS other, web_rankings AS mine "
      "WHERE mine.pid = ? AND mine.objid = ? AND mine.type = ? AND other.pid = mine.pid "
      "AND other.type = mine.type AND other.score > mine.score",
      {pid, objectId, type});
  return rows.empty() ? "" : rows[0][0].value_or("");
}

std::string Register(const Call& call) {
  const std::string pid = Deciphered(call.Param("keyword1"), kKindRegistration);
  const std::string objectId = Deciphered(call.Param("keyword2"), kKindUser);
  const std::string& type = call.Param("keyword3");
  const std::string& score = call.Param("keyword4");
  if (!IsDigits(type) || !IsDigits(score)) {
    throw ProtocolError{ERROR_PARAM_NG, "a ranking and a score are digits"};
  }
  const std::scoped_lock lock(call.store.Lock());
  if (AccountName(call.store, objectId).empty()) {
    throw ProtocolError{ERROR_PARAM_NG, "no such account"};
  }
  call.store.Run(
      "INSERT INTO web_rankings (pid, objid, type, score) VALUES (?, ?, ?, ?) "
      "ON CONFLICT (pid, objid, type) DO UPDATE SET score = MAX(score, excluded.score)",
      {pid, objectId, type, static_cast<int64_t>(std::stoll(score))});
  return PlaceOf(call.store, pid, objectId, type);
}

std::string RankingTable(const Call& call, const std::string& pid, const std::string& objectId,
                         const std::string& type) {
  const auto rows = call.store.Run(
      "SELECT accounts.name, web_rankings.score, web_rankings.objid FROM web_rankings "
      "JOIN accounts ON accounts.objid = web_rankings.objid "
      "WHERE web_rankings.pid = ? AND web_rankings.type = ? "
      "ORDER BY web_rankings.score DESC, accounts.name LIMIT ?",
      {pid, type, static_cast<int64_t>(kTableRows)});
  if (rows.empty()) return "<p>Nobody has a score in this ranking yet.</p>";
  std::string table = "<table>\n<tr><th>Place</th><th>Name</th><th>Score</th></tr>\n";
  int place = 0;
  for (const Row& row : rows) {
    ++place;
    const bool mine = !objectId.empty() && row[2].value_or("") == objectId;
    table += std::string(mine ? "<tr class=\"mine\">" : "<tr>") + "<td>" + std::to_string(place) +
             "</td><td>" + EscapedHtml(row[0].value_or("")) + "</td><td>" +
             EscapedHtml(row[1].value_or("")) + "</td></tr>\n";
  }
  return table + "</table>";
}

std::string RankingPage(const Call& call) {
  const std::string pid = Deciphered(call.Param("keyword1"), kKindRankPage);
  const std::string objectId = OptionalUser(call.ParamOr("keyword2", ""));
  const std::string type = call.Param("keyword3");
  const std::scoped_lock lock(call.store.Lock());
  return HtmlPage("Ranking " + type, RankingTable(call, pid, objectId, type));
}

std::string AllRankings(const Call& call) {
  const std::string objectId = OptionalUser(call.ParamOr("keyword", ""));
  if (objectId.empty()) return HtmlPage("Rankings", "<p>Link the game to see your places.</p>");
  const std::scoped_lock lock(call.store.Lock());
  const auto rows = call.store.Run(
      "SELECT pid, type, score FROM web_rankings WHERE objid = ? ORDER BY pid, type", {objectId});
  std::string table = "<table>\n<tr><th>Ranking</th><th>Place</th><th>Score</th></tr>\n";
  for (const Row& row : rows) {
    const std::string pid = row[0].value_or("");
    const std::string type = row[1].value_or("");
    table += "<tr><td>" + EscapedHtml(type) + "</td><td>" +
             PlaceOf(call.store, pid, objectId, type) + "</td><td>" +
             EscapedHtml(row[2].value_or("")) + "</td></tr>\n";
  }
  return HtmlPage("Rankings", rows.empty() ? "<p>No scores yet.</p>" : table + "</table>");
}

std::string ResultPage(const Call& call) {
  const std::string result = Deciphered(call.Param("keyword"), kKindResult);
  const size_t mark = result.find('#');
  if (mark == std::string::npos) throw ProtocolError{ERROR_PARAM_NG, "no place#score"};
  return HtmlPage("Registered", "<p>Your score " + EscapedHtml(result.substr(mark + 1)) +
                                    " takes place " + EscapedHtml(result.substr(0, mark)) +
                                    ".</p>");
}

}  // namespace

void RegisterGroup_web_ranking(Routes& routes) {
  routes.store.Script(
      "CREATE TABLE IF NOT EXISTS web_rankings (pid TEXT NOT NULL, objid TEXT NOT NULL, "
      "type TEXT NOT NULL, score INTEGER NOT NULL, PRIMARY KEY (pid, objid, type));"
      // A ranking's table and a score's place, without a read of every score.
      "CREATE INDEX IF NOT EXISTS web_rankings_by_score ON web_rankings (pid, type, score)");
  routes.Plain("/ncmb/ranking/accessRankData.php", Register);
  routes.Page("/web/ranking.php", RankingPage);
  routes.Page("/web/scoreRanking.php", AllRankings);
  routes.Page("/web/retSetRanking.php", ResultPage);
}

}  // namespace server
