#pragma once

#include <optional>

#include "framework/base/types.h"

namespace fw {

// Adjusts where and how large a translated text is drawn. Written as "size,x,y,anchor", where an
// empty field keeps the value and x and y may start with one of + - * /, as in "10,,+1".
class TextFormat {
 public:
  TextFormat() = default;
  explicit TextFormat(const String& format) { Init(format); }
  static TextFormat Create(const String& format) { return TextFormat(format); }
  void Init(const String& format);

  // -1 keeps the current size.
  int GetFont() const { return font_; }
  float GetX(float x) const { return GetXY(x, x_); }
  float GetY(float y) const { return GetXY(y, y_); }
  int GetAnchor(int anchor) const;

 private:
  enum class Operator { kSet, kAdd, kSubtract, kMultiply, kDivide };
  struct Rule {
    Operator op = Operator::kSet;
    int tenths = 0;
  };

  static Rule ParseRule(const String& field);
  static float GetXY(float basis, const std::optional<Rule>& rule);

  int font_ = -1;
  std::optional<Rule> x_;
  std::optional<Rule> y_;
  int anchor_ = -1;
};

}  // namespace fw
