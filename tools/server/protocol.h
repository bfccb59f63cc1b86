// The server's side of the request protocol: reading the scrambled and digested parameters of a
// request, and writing the reply forms. Written apart from the client's code, so that the two
// check each other.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace server {

using Params = std::map<std::string, std::string>;

// The error codes of the protocol that the server answers with.
enum ErrorCode : int {
  ERROR_NG = 1,
  ERROR_MAINTENANCE = 2,
  ERROR_CHECK_SUM = 3,
  ERROR_PARAM_MISSING = 5,
  ERROR_PARAM_NG = 6,
  ERROR_DB_QUERY = 104,
  ERROR_FRIEND_FULL = 200,
};

struct Keys {
  std::string queryKey = "\x5a\x3c\x96";
  uint32_t postMark = 0x564e4432;
  std::string bootKeyCode = "qmvtrakseul";  // the boot's eleven letters
};

// The keys of a settings file of the game ("key.query = 5a3c96"); those it does not name keep the
// program's values. Throws std::runtime_error for a file that cannot be read or a malformed key.
Keys ReadKeys(const std::string& settingsFile);

std::string UrlDecode(const std::string& text);
std::string UrlEncode(const std::string& text);
// Standard Base64 with padding; nothing when the text is not Base64.
std::optional<std::string> Base64Decode(const std::string& text);
std::string Base64Encode(const std::string& bytes);
std::string Md5Hex(const std::string& bytes);
// Byte i with key byte i mod the key's length.
std::string XorWith(const std::string& bytes, const std::string& key);

// A decimal integer within [low, high]: an optional '-' and digits, nothing before or after them;
// nothing for any other text ("0x10", "12abc", " 7", "+7") or a number out of the range.
std::optional<int64_t> DecimalIn(const std::string& text, int64_t low, int64_t high);

// A text that a reply lists as one field of a line, as a ranking's name: it cannot hold a line
// break or the field separator ',', which would let it forge fields or lines of its own.
// Throws ProtocolError(ERROR_PARAM_NG) naming `key`.
void RequireListField(const std::string& key, const std::string& text);

// "a=1&b=2" into its pairs, each value URL-decoded.
Params ParsePairs(const std::string& text);

// A failure that becomes an error reply.
struct ProtocolError {
  int code;
  std::string text;
};

// The plain parameters of a request: those of "_1=", unscrambled, checked against "_2=", beside
// the outer ones. A body is checked against "_3=". Throws ProtocolError(ERROR_CHECK_SUM).
Params ReadScrambledParams(const Params& outer, const std::optional<std::string>& body,
                           const Keys& keys);

// A body without the post mark that the client appends to it, when it ends with one.
std::string WithoutPostMark(const std::string& body, const Keys& keys);

// Reply forms: "OK", a separator and the payload; or the chunks, each behind its 4-byte
// big-endian length; or another status, the decimal code, a newline and the text, in which line
// breaks are written as '|'.
std::string OkReply(const std::string& payload);
std::string ChunkReply(const std::vector<std::string>& chunks);
std::string ErrorReply(int code, const std::string& text);

}  // namespace server
