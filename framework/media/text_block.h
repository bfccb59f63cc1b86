#pragma once

#include <optional>
#include <vector>

#include "framework/base/types.h"
#include "framework/media/font.h"

namespace fw {

// A run of characters on one line that share a font and colour, or one pictograph.
struct TextBlock {
  // How many steps of the typewriter the block takes.
  int RevealLength() const { return isPictograph_ ? 1 : text_.Length(); }
  float Bottom() const { return y_ + font_.GetHeight(); }

  Font font_;
  int color_ = 0;
  std::optional<int> borderColor_;
  String text_ = "";
  float x_ = 0;  // from the top-left corner of the box
  float y_ = 0;
  float width_ = 0;
  int blink_ = 0;  // steps shown, then steps hidden; 0 does not blink
  int blinkCnt_ = 0;
  bool isPictograph_ = false;
  std::vector<String> pictographParam_;  // the tag's fields: key, frame, wait, x, y
};

}  // namespace fw
