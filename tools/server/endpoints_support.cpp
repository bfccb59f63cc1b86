// The support server, plain queries on "<segment>/save.php" (and "save_debug.php"):
// - an upload piece: "file" (info or save), "index", a label in "name" or "date"/"uid", the piece
//   as the body; answers "OK".
// - "load=CODE.bin&size=1": the file's size in decimal, or "NG", a line feed, -200 for none.
// - "load=CODE.bin&pos=P&len=N": those bytes of the file.
// - "delete=CODE.bin": forgets it; answers "OK".
// A file to download is put in with --option support.file.CODE=HEX; --option support.size.CODE=N
// makes the size request answer N instead, for a client that must not trust it.
//
// A code that names no file slows its sender down (WrongCodeLimit), so that the files of others
// cannot be found by trying codes.
//
// The support staff's side, served with --test-controls only: "/_support/publish" keeps the
// payload of the latest upload (its "save" pieces after its report, joined in index order) under
// a new inquiry code of twelve random digits, as many as the game's code panel takes, for a player
// to download; it answers "OK" and the code, or "NG" when no payload came.

#include <map>
#include <memory>
#include <string_view>

#include "random_codes.h"
#include "routes.h"
#include "wrong_code_limit.h"

namespace server {
namespace {

constexpr const char* kNoSuchData = "NG\n-200\nno such data";
constexpr const char* kFileEnd = ".bin";
constexpr std::string_view kDigits = "0123456789";
constexpr size_t kCodeLength = 12;
// Downloads name no user: all of them guess as one caller.
constexpr const char* kAnyCaller = "";
// The game's support tool asks for at most this much of a file at once.
constexpr int64_t kLargestChunk = 5'120'000;
constexpr int64_t kLatestVersion = INT32_MAX;  // the game's version is a 32-bit number

int64_t SizeOf(const std::string& data) { return static_cast<int64_t>(data.size()); }

std::string FromHex(const std::string& digits) {
  std::string bytes;
  for (size_t i = 0; i + 1 < digits.size(); i += 2) {
    bytes += static_cast<char>(std::stoi(digits.substr(i, 2), nullptr, 16));
  }
  return bytes;
}

// The file that the parameter `key` names; one that names none counts as a wrong guess.
std::optional<std::string> Guessed(const Call& call, const std::string& key,
                                   WrongCodeLimit& wrongCodes) {
  wrongCodes.Spend(kAnyCaller);
  const auto rows =
      call.store.Run("SELECT data FROM support_files WHERE code = ?", {call.Param(key)});
  if (rows.empty()) return std::nullopt;
  wrongCodes.Refund(kAnyCaller);
  return rows[0][0].value_or("");
}

std::string Support(const Call& call, const std::map<std::string, std::string>& sizes,
                    WrongCodeLimit& wrongCodes) {
  const std::scoped_lock lock(call.store.Lock());
  if (call.params.contains("delete")) {
    if (Guessed(call, "delete", wrongCodes)) {
      call.store.Run("DELETE FROM support_files WHERE code = ?", {call.Param("delete")});
    }
    return OkReply("");
  }
  if (call.params.contains("load")) {
    const std::optional<std::string> file = Guessed(call, "load", wrongCodes);
    if (!file) return kNoSuchData;
    const std::string& data = *file;
    if (call.params.contains("size")) {
      const auto stated = sizes.find(call.Param("load"));
      return stated == sizes.end() ? std::to_string(data.size()) : stated->second;
    }
    const auto position = static_cast<size_t>(call.Number("pos", 0, SizeOf(data)));
    const auto length = static_cast<size_t>(call.Number("len", 0, kLargestChunk));
    return data.substr(position, length);
  }
  call.store.Run(
      "INSERT INTO support_pieces (label, file, idx, pid, ver, err, data, at) "
      "VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
      {call.ParamOr("name", call.ParamOr("date", "") + call.ParamOr("uid", "")), call.Param("file"),
       call.Number("index", 0, INT32_MAX), call.ParamOr("pid", ""),
       call.NumberOr("ver", 0, 0, kLatestVersion), call.ParamOr("err", "0"),
       Blob{call.body.value_or("")}, call.nowMillis});
  return OkReply("");
}

// The pieces of an upload follow its report, so the latest report marks where they begin.
std::string Publish(const Call& call) {
  const std::scoped_lock lock(call.store.Lock());
  const auto pieces = call.store.Run(
      "SELECT data FROM support_pieces WHERE file = 'save' AND rowid > "
      "(SELECT IFNULL(MAX(rowid), 0) FROM support_pieces WHERE file = 'info') ORDER BY idx");
  if (pieces.empty()) return "NG\n-200\nno upload to publish";
  std::string payload;
  for (const auto& piece : pieces) payload += piece[0].value_or("");
  const std::string code = RandomCode(kDigits, kCodeLength);
  call.store.Run("INSERT INTO support_files (code, data) VALUES (?, ?)",
                 {code + kFileEnd, Blob{payload}});
  return OkReply(code);
}

}  // namespace

void RegisterGroup_support(Routes& routes) {
  routes.store.Script(
      "CREATE TABLE IF NOT EXISTS support_pieces (label TEXT, file TEXT, idx INTEGER, pid TEXT, "
      "ver TEXT, err TEXT, data BLOB, at INTEGER);"
      "CREATE TABLE IF NOT EXISTS support_files (code TEXT PRIMARY KEY, data BLOB)");
  std::map<std::string, std::string> sizes;
  for (const auto& [key, value] : routes.options) {
    if (key.starts_with("support.size.")) sizes[key.substr(13) + kFileEnd] = value;
    if (!key.starts_with("support.file.")) continue;
    routes.store.Run("INSERT OR REPLACE INTO support_files (code, data) VALUES (?, ?)",
                     {key.substr(13) + kFileEnd, Blob{FromHex(value)}});
  }
  const auto wrongCodes = std::make_shared<WrongCodeLimit>();
  const Handler support = [sizes, wrongCodes](const Call& call) {
    return Support(call, sizes, *wrongCodes);
  };
  const std::string segment =
      routes.options.contains("support.path") ? routes.options.at("support.path") : "Wq5nKd2e";
  routes.PlainEnding("/" + segment + "/save.php", support);
  routes.PlainEnding("/" + segment + "/save_debug.php", support);
  if (routes.testControls) routes.Plain("/_support/publish", Publish);
}

}  // namespace server
