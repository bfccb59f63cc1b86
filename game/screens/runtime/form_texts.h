#pragma once

#include <cstdint>

#include "game/core/prelude.h"

namespace game {

// Translation and number texts. MyFormBase inherits them, and is their usual prefix.
struct FormTexts {
  // Translates a source text. `arg` holds the tab-separated pieces, themselves translated, that
  // fill "<0>", "<1>", ...
  static String LT(const String& text);
  static String LT(const String& text, const String& arg);
  static String LT(const String& text, int64_t value);
  static String Replace(const String& text, const String& arg);
  static String Replace(const String& text, const String& oldStr, const String& newStr);
  // Pads on the left to `len` UTF-8 bytes.
  static String Format(const String& str, int len, char16_t padding = u' ');
  static String Format(int64_t v, int len, char16_t padding = u' ');

  static bool Jp();
  static bool En();
  static bool Korea();
  static bool Zh();
  static bool Zh_CN();
  static bool TH();

  // A label and its value, as in "売上:12,000G"; in English the colon is followed by a space.
  static String Labelled(const String& label, const String& value);

  static String Unit(int64_t value, bool commas);
  static String Comma(int64_t value) { return Unit(value, true); }
  // Money, as in "1,234G".
  static String YEN(int64_t value, const String& text = "G", bool comma = true);
  static String YEN(int64_t value, std::same_as<bool> auto comma) { return YEN(value, "G", comma); }
  static String YEN(const String& text, int64_t value, bool comma = true) {
    return YEN(value, text, comma);
  }
  // An amount counted in ten thousands, with the larger Japanese units. `omit` drops zero groups.
  static String YENU(int64_t value, const String& text = "万", bool omit = false);
  static String YENU(int64_t value, std::same_as<bool> auto omit) {
    return YENU(value, "万", omit);
  }
  // A count. Only Japanese shows its unit; elsewhere ten thousands become "K".
  static String UNI(const String& text, int64_t value, bool comma = true);
};

}  // namespace game
