#pragma once

#include "framework/media/text_layout.h"
#include "game/core/prelude.h"

namespace game {

// A text box that can be drawn typed out so far, whole, or whole over a shadow.
class MyTextLayout : public TextLayout {
 public:
  static constexpr int kNone = -1;

  int GetMaxPage() const { return Div(GetHeight(), GetRenderingHeight()) + 1; }
  void Draw(Graphics& g, float dx, float dy, int boldColor = kNone, int scrollV = kNone);

  bool isOneCharacterAtATime = false;
  bool isShadow = false;  // in boldColor

 private:
  void DrawWhole(Graphics& g, float x, float y, int color) const;
};

}  // namespace game
