#include "framework/codec/base64.h"

#include "framework/codec/streams.h"

namespace fw::Base64 {
namespace {

constexpr std::u16string_view kAlphabet =
    u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::u16string_view kWhiteSpace = u" \t\r\n";
constexpr char16_t kPadding = u'=';
constexpr int kDigitBits = 6;
constexpr int kByteBits = 8;
constexpr unsigned kDigitMask = 0x3F;
constexpr size_t kGroupDigits = 4;
constexpr int kMostPadding = 2;

}  // namespace

String Encode(const Bytes& bytes) {
  std::u16string text;
  unsigned pending = 0;
  int pendingBits = 0;
  for (uint8_t byte : bytes) {
    pending = pending << kByteBits | byte;
    pendingBits += kByteBits;
    while (pendingBits >= kDigitBits) {
      pendingBits -= kDigitBits;
      text += kAlphabet[pending >> pendingBits & kDigitMask];
    }
  }
  if (pendingBits > 0) text += kAlphabet[pending << (kDigitBits - pendingBits) & kDigitMask];
  while (text.size() % kGroupDigits != 0) text += kPadding;
  return text;
}

String Encode(const String& text) { return Encode(Utf8Bytes(text)); }

std::optional<Bytes> Decode(const String& text) {
  std::u16string digits(text.View());
  std::erase_if(digits, [](char16_t unit) { return kWhiteSpace.find(unit) != kWhiteSpace.npos; });
  if (text.IsNull() || digits.size() % kGroupDigits != 0) return std::nullopt;
  for (int i = 0; i < kMostPadding && digits.ends_with(kPadding); ++i) digits.pop_back();

  std::vector<uint8_t> bytes;
  unsigned pending = 0;
  int pendingBits = 0;
  for (char16_t digit : digits) {
    const size_t value = kAlphabet.find(digit);
    if (value == kAlphabet.npos) return std::nullopt;
    pending = pending << kDigitBits | static_cast<unsigned>(value);
    pendingBits += kDigitBits;
    if (pendingBits >= kByteBits) {
      pendingBits -= kByteBits;
      bytes.push_back(static_cast<uint8_t>(pending >> pendingBits));
    }
  }
  return Bytes(std::move(bytes));
}

std::optional<Bytes> Decode(const Bytes& utf8) { return Decode(Utf8Text(utf8)); }

}  // namespace fw::Base64
