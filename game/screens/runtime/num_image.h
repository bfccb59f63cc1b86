#pragma once

#include "framework/media/media_fwd.h"
#include "game/core/prelude.h"

// Numbers drawn from pictures of digits.
namespace game::NumImage {

struct Style {
  int padding = 0;  // between two cells
  int anchor = 1;
  int scale = 100;
  int w = -1;  // of a cell; -1 is the picture's own
  int h = -1;
  int lineNo = 0;
  int imageId = -1;  // in place of the animation's own image
};

// Character c is frame c - '0' of the animation `seb`. Gives the number of cells.
int Draw(Graphics& g, const ResourceManager& rm, int seb, int64_t value, int x, int y,
         const Style& style = {}, const String& header = "", const String& footer = "");
// The text may also hold blanks, ",", "-", "/" and small letters. Both give the width.
int Draw(Graphics& g, const ResourceManager& rm, int seb, const String& value, int x, int y,
         const Style& style = {});
// From an image of `splitNum` cells side by side.
int DrawImage(Graphics& g, const ResourceManager& rm, int imageId, int splitNum,
              const String& value, int x, int y, const Style& style = {});

}  // namespace game::NumImage
