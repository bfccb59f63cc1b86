/*
 * Turns values into hexadecimal texts marked with a kind and back again, and builds the HTML for
 * the account pages. Both directions mix the bytes with the same key through XorWith, so changing
 * the key makes texts handed out earlier unreadable. Text from outside has to pass through
 * EscapedHtml before it goes into a page's body, as HtmlPage escapes the title alone.
 */
#include "account_pages.h"

#include <cctype>

namespace server {
namespace {

constexpr const char* kAccountKey = "vendoria-accounts";
constexpr char kKindMark = 'x';
constexpr const char* kHexDigits = "0123456789abcdef";
constexpr int kNibbleBits = 4;
constexpr int kNibbleMask = 0xF;

// Capital digits are refused, as Enciphered writes small ones.
int HexValue(char digit) {
  const std::string digits = kHexDigits;
  const size_t at = digits.find(digit);
  if (at == std::string::npos) throw ProtocolError{ERROR_PARAM_NG, "not an enciphered text"};
  return static_cast<int>(at);
}

}  // namespace

std::string Enciphered(const std::string& value, const std::string& kind) {
  std::string text = kind + kKindMark;
  for (const char byte : XorWith(value, kAccountKey)) {
    // Unsigned, so that a byte above 7F gives an index from 0 to 15 and not a negative one.
    const auto bits = static_cast<unsigned char>(byte);
    text += kHexDigits[bits >> kNibbleBits];
    text += kHexDigits[bits & kNibbleMask];
  }
  return text;
}

std::string Deciphered(const std::string& text, const std::string& kind) {
  const std::string prefix = kind + kKindMark;
  // The prefix is compared first: a text shorter than it fails there, before the subtraction could
  // wrap around.
  if (text.compare(0, prefix.size(), prefix) != 0 || (text.size() - prefix.size()) % 2 != 0) {
    throw ProtocolError{ERROR_PARAM_NG, "not an enciphered text of kind " + kind};
  }
  std::string mixed;
  for (size_t i = prefix.size(); i < text.size(); i += 2) {
    // Two digits make one byte: "4f" becomes 4 << 4 | 15, which is 79.
    mixed += static_cast<char>(HexValue(text[i]) << kNibbleBits | HexValue(text[i + 1]));
  }
  return XorWith(mixed, kAccountKey);
}

std::string EscapedHtml(const std::string& text) {
  std::string escaped;
  // One pass over the original text, so the "&" of an escape just added is not escaped again.
  for (const char c : text) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      case '\'':
        escaped += "&#39;";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

std::string HtmlPage(const std::string& title, const std::string& body) {
  return "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>" + EscapedHtml(title) +
         "</title></head>\n<body>\n<h1>" + EscapedHtml(title) + "</h1>\n" + body +
         "\n</body></html>\n";
}

std::string AccountName(Store& store, const std::string& objectId) {
  const auto rows = store.Run("SELECT name FROM accounts WHERE objid = ?", {objectId});
  return rows.empty() ? "" : rows[0][0].value_or("");
}

}  // namespace server
