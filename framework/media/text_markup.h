// Reading the tags of marked-up text.
#pragma once

#include <optional>
#include <vector>

#include "framework/base/types.h"

namespace fw {

struct Pictograph;

struct MarkupTag {
  enum class Kind {
    kColor,
    kEndColor,
    kSize,
    kEndSize,
    kStyle,
    kEndStyle,
    kBlink,
    kEndBlink,
    kPosition,
    kPictograph,
    kBorder,
    kEndBorder
  };

  // `piece` runs from a "<" to the next ">". Nothing when it is no tag.
  static std::optional<MarkupTag> Parse(std::u16string_view piece);

  // A value that cannot be read is 0, or black.
  int Number() const;
  int Color() const;
  std::vector<String> Fields() const;

  Kind kind = Kind::kColor;
  String value;
};

// A pictograph's settings, overridden by the fields of its tag. Throws on a field that is no
// number.
struct PictographUse {
  PictographUse(const Pictograph& pictograph, const std::vector<String>& fields);

  int frame = 0;
  int wait = 1;
  int x = 0;
  int y = 0;
};

// Pictographs are drawn at their own size in a font of this height.
inline constexpr float kPictographFontHeight = 12;

}  // namespace fw
