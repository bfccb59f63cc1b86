// The support server, plain queries on "<segment>/save.php" (and "save_debug.php"):
// - an upload piece: "file" (info or save), "index", a label in "name" or "date"/"uid", the piece
//   as the body; answers "OK".
// - "load=CODE.bin&size=1": the file's size in decimal, or "NG", a line feed, -200 for none.
// - "load=CODE.bin&pos=P&len=N": those bytes of the file.
// - "delete=CODE.bin": forgets it; answers "OK".
// A file to download is put in with --option support.file.CODE=HEX; --option support.size.CODE=N
// makes the size request answer N instead, for a client that must not trust it.
//
// The support staff's side: "/_support/publish?code=CODE" keeps the payload of the latest upload
// (its "save" pieces after its report, joined in index order) as CODE.bin, for a player to
// download; it answers "OK" and the byte count, or "NG" when no payload came.

#include <map>

#include "routes.h"

namespace server {
namespace {

constexpr const char* kNoSuchData = "NG\n-200\nno such data";
// The game's support tool asks for at most this much of a file at once.
constexpr int64_t kLargestChunk = 5'120'000;

int64_t SizeOf(const std::string& data) { return static_cast<int64_t>(data.size()); }

std::string FromHex(const std::string& digits) {
  std::string bytes;
  for (size_t i = 0; i + 1 < digits.size(); i += 2) {
    bytes += static_cast<char>(std::stoi(digits.substr(i, 2), nullptr, 16));
  }
  return bytes;
}

std::string Support(const Call& call, const std::map<std::string, std::string>& sizes) {
  const std::scoped_lock lock(call.store.Lock());
  if (call.params.contains("delete")) {
    call.store.Run("DELETE FROM support_files WHERE code = ?", {call.Param("delete")});
    return OkReply("");
  }
  if (call.params.contains("load")) {
    const auto rows =
        call.store.Run("SELECT data FROM support_files WHERE code = ?", {call.Param("load")});
    if (rows.empty()) return kNoSuchData;
    const std::string data = rows[0][0].value_or("");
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
       call.Number("index", 0, INT32_MAX), call.ParamOr("pid", ""), call.ParamOr("ver", ""),
       call.ParamOr("err", "0"), Blob{call.body.value_or("")}, call.nowMillis});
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
  call.store.Run("INSERT OR REPLACE INTO support_files (code, data) VALUES (?, ?)",
                 {call.Param("code") + ".bin", Blob{payload}});
  return OkReply(std::to_string(payload.size()));
}

}  // namespace

void RegisterGroup_support(Routes& routes) {
  routes.store.Script(
      "CREATE TABLE IF NOT EXISTS support_pieces (label TEXT, file TEXT, idx INTEGER, pid TEXT, "
      "ver TEXT, err TEXT, data BLOB, at INTEGER);"
      "CREATE TABLE IF NOT EXISTS support_files (code TEXT PRIMARY KEY, data BLOB)");
  std::map<std::string, std::string> sizes;
  for (const auto& [key, value] : routes.options) {
    if (key.starts_with("support.size.")) sizes[key.substr(13) + ".bin"] = value;
    if (!key.starts_with("support.file.")) continue;
    routes.store.Run("INSERT OR REPLACE INTO support_files (code, data) VALUES (?, ?)",
                     {key.substr(13) + ".bin", Blob{FromHex(value)}});
  }
  const Handler support = [sizes](const Call& call) { return Support(call, sizes); };
  const std::string segment =
      routes.options.contains("support.path") ? routes.options.at("support.path") : "Wq5nKd2e";
  routes.PlainEnding("/" + segment + "/save.php", support);
  routes.PlainEnding("/" + segment + "/save_debug.php", support);
  if (routes.testControls) routes.Plain("/_support/publish", Publish);
}

}  // namespace server
