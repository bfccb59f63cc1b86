/*
 * Turns source texts and numbers into what the player reads, in the current language. The number
 * helpers build on Unit and Format, and ask Jp where Japanese needs a form of its own.
 */
#include "game/screens/runtime/form_texts.h"

#include "framework/base/string_util.h"
#include "framework/language/language.h"
#include "game/core/app_utilities.h"

namespace game {
namespace {

constexpr int kMyriad = 10'000;  // each Japanese unit is this many of the one before
constexpr int kMyriadDigits = 4;

}  // namespace

String FormTexts::LT(const String& text) { return Language::TranslateText(text); }

String FormTexts::LT(const String& text, const String& arg) { return Replace(LT(text), arg); }

String FormTexts::LT(const String& text, int64_t value) {
  // Fills only "<0>"; a text with further places needs the overload that takes an argument string.
  return Replace(LT(text), "<0>", String::ValueOf(value));
}

String FormTexts::Replace(const String& text, const String& arg) {
  return StringUtil::Replace(text, arg);
}

String FormTexts::Replace(const String& text, const String& oldStr, const String& newStr) {
  return StringUtil::Replace(text, oldStr, newStr);
}

String FormTexts::Format(const String& str, int len, char16_t padding) {
  return StringUtil::FormatString(str, len, padding);
}

String FormTexts::Format(int64_t v, int len, char16_t padding) {
  return Format(String::ValueOf(v), len, padding);
}

bool FormTexts::Jp() { return Language::Japanese(); }
bool FormTexts::En() { return Language::GetLanguageCode() == "en-US"; }
bool FormTexts::Korea() { return Language::GetLanguageCode() == "ko"; }
bool FormTexts::Zh() { return Language::GetLanguageCode() == "zh"; }
bool FormTexts::Zh_CN() { return Language::GetLanguageCode() == "zh-CN"; }
bool FormTexts::TH() { return Language::GetLanguageCode() == "th"; }

String FormTexts::Unit(int64_t value, bool commas) {
  return commas ? AppUtilities::CommaSeparate(value) : String::ValueOf(value);
}

String FormTexts::Labelled(const String& label, const String& value) {
  const String colon = Jp() ? ":" : ": ";
  return label + colon + value;
}

String FormTexts::YEN(int64_t value, const String& text, bool comma) {
  return Unit(value, comma) + text;
}

String FormTexts::YENU(int64_t value, const String& text, bool omit) {
  // Zero must leave here, since the loop below skips leading zero groups and would give an empty
  // text.
  if (value < kMyriad) return String::ValueOf(value) + text;

  // The value is split into groups of four digits: 123,456,789 gives 1, 2345 and 6789, and so
  // "1兆2345億6789万" with the default text.
  const std::pair<int64_t, String> groups[] = {{value / kMyriad / kMyriad, "兆"},
                                               {value / kMyriad % kMyriad, "億"},
                                               {value % kMyriad, text}};
  String amount = "";
  for (const auto& [count, unit] : groups) {
    // Once a group is written, later ones are padded to four digits: 100,000,005 becomes
    // "1兆0000億0005万", or "1兆5万" with omit set.
    if (!amount.IsEmpty() && !omit) {
      amount += Format(count, kMyriadDigits, u'0') + unit;
    } else if (count != 0) {
      amount += String::ValueOf(count) + unit;
    }
  }
  return amount;
}

String FormTexts::UNI(const String& text, int64_t value, bool comma) {
  if (Jp()) return Unit(value, comma) + text;
  // One 万 is ten thousand, thus ten K: a value of 5 is shown as "50K".
  if (text.Contains("万")) return Unit(value * (kMyriad / 1000), comma) + "K";
  return Unit(value, comma);
}

}  // namespace game
