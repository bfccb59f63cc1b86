#include "framework/base/text_encoding.h"

#include <iconv.h>

#include <cerrno>

#include "framework/base/string_ex.h"

namespace fw::TextEncoding {
namespace {

// Microsoft's superset of Shift_JIS, used wherever Shift_JIS is asked for, so that the NEC and IBM
// extension characters convert too.
constexpr const char* kCodePage932 = "CP932";
constexpr std::string_view kReplacementInUtf8 = "\xEF\xBF\xBD";

// Owns one iconv handle. Copying is ruled out because two owners would close it twice. When the
// constructor throws, the destructor does not run, so the invalid handle is never closed.
class Converter {
 public:
  Converter(const std::string& from, const std::string& to)
      : handle_(iconv_open(to.c_str(), from.c_str())) {
    if (handle_ == reinterpret_cast<iconv_t>(-1)) {
      throw ArgumentException("Cannot convert from " + from + " to " + to + ".");
    }
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;
  ~Converter() { iconv_close(handle_); }

  // Converts up to the first thing that it cannot, and leaves the rest in `input`.
  std::string Convert(std::string_view& input) {
    // iconv takes a non-const pointer but does not write to the input. It moves `next` on and
    // lowers `left`, from which the consumed prefix follows.
    char* next = const_cast<char*>(input.data());
    size_t left = input.size();
    std::string output = Drain(&next, &left);
    input.remove_prefix(input.size() - left);
    return output + Drain(nullptr, nullptr);  // Returns a stateful encoding to its first state.
  }

 private:
  std::string Drain(char** input, size_t* left) {
    std::string output;
    bool full = true;
    while (full) {
      char buffer[256];
      char* end = buffer;
      size_t room = sizeof buffer;
      // A full buffer is the one failure worth another round. Any other error ends the loop with
      // `left` above zero, which is how the callers learn of it. errno is read only after a
      // failure, as it means nothing otherwise.
      full = iconv(handle_, input, left, &end, &room) == static_cast<size_t>(-1) && errno == E2BIG;
      output.append(buffer, end);
    }
    return output;
  }

  iconv_t handle_;
};

std::string_view AsChars(std::span<const uint8_t> bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

bool IsUtf8(const String& encoding) {
  return encoding == kUtf8 || StringEx::EqualsIgnoreCase(encoding, kUtf8);
}

std::string ConverterName(const String& encoding) {
  // To iconv, an empty name would mean the process locale's encoding.
  if (encoding.IsEmpty()) throw ArgumentException("The encoding has no name.");
  if (StringEx::EqualsIgnoreCase(encoding, kShiftJis)) return kCodePage932;
  if (StringEx::EqualsIgnoreCase(encoding, "UTF-16")) return "UTF-16LE";  // No byte order mark.
  return encoding.Utf8();
}

// Drops the lead byte and then the continuation bytes (10xxxxxx), so a character of several bytes
// yields one '?' rather than several. At least one byte goes each time, which keeps the loop in
// FromUtf8 finite.
void SkipUtf8Character(std::string_view& utf8) {
  do {
    utf8.remove_prefix(1);
  } while (!utf8.empty() && (utf8.front() & 0xC0) == 0x80);
}

std::string FromUtf8(std::string_view utf8, const String& encoding) {
  Converter converter(kUtf8, ConverterName(encoding));
  std::string output = converter.Convert(utf8);
  while (!utf8.empty()) {
    SkipUtf8Character(utf8);
    std::string_view standIn = "?";
    // The '?' is converted as well, to suit the target: in UTF-16LE it takes two bytes. Convert
    // consumes its input, so `standIn` is set anew each time round.
    output += converter.Convert(standIn);
    output += converter.Convert(utf8);
  }
  return output;
}

Array<char16_t> BuildShiftJisTable() {
  constexpr std::pair<int, int> kMappedCodes[] = {
      {0x01, 0x7F}, {0xA1, 0xDF}, {0x8140, 0x9FFC}, {0xE040, 0xEEFC}, {0xFA40, 0xFCFC}};
  constexpr int kCodeCount = 0x10000;

  Converter converter(kCodePage932, kUtf8);
  Array<char16_t> table(kCodeCount);
  for (const auto& [first, last] : kMappedCodes) {
    for (int code = first; code <= last; ++code) {
      const char pair[] = {static_cast<char>(code >> 8), static_cast<char>(code)};
      // Codes up to 0xFF are one byte, taken from the second place of `pair`; the others are lead
      // and trail byte, as 0x82 0xA0 for 0x82A0.
      std::string_view bytes(code > 0xFF ? pair : pair + 1, std::end(pair));
      const String text = converter.Convert(bytes);
      // The ranges also cover pairs that are no character. These do not convert to a single unit,
      // and their entry is left alone.
      if (text.Length() == 1) table[code] = text[0];
    }
  }
  return table;
}

}  // namespace

String Decode(std::span<const uint8_t> bytes, const String& encoding) {
  std::string_view input = AsChars(bytes);
  if (IsUtf8(encoding)) return String::FromUtf8(input);

  Converter converter(ConverterName(encoding), kUtf8);
  std::string utf8 = converter.Convert(input);
  while (!input.empty()) {
    // Skips one byte only, so that a valid character right after a stray byte is kept. A lead byte
    // cut off at the end becomes one U+FFFD.
    input.remove_prefix(1);
    utf8 += kReplacementInUtf8;
    utf8 += converter.Convert(input);
  }
  return utf8;
}

Bytes Encode(const String& text, const String& encoding) {
  const std::string bytes = IsUtf8(encoding) ? text.Utf8() : FromUtf8(text.Utf8(), encoding);
  return Bytes(bytes.begin(), bytes.end());
}

// Decoding replaces whatever is malformed, so only well-formed bytes survive the round trip.
bool IsWellFormedUtf8(std::span<const uint8_t> bytes) {
  // A U+FFFD that is really encoded in the bytes comes back unchanged and does not count as
  // malformed.
  return String::FromUtf8(AsChars(bytes)).Utf8() == AsChars(bytes);
}

const Array<char16_t>& ShiftJisTable() {
  // Built on the first call, which C++ makes thread-safe for a local static, and shared by later
  // calls.
  static const Array<char16_t> table = BuildShiftJisTable();
  return table;
}

}  // namespace fw::TextEncoding
