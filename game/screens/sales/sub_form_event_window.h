#pragma once

#include "framework/media/text_layout.h"
#include "game/screens/runtime/my_sprite.h"
#include "game/screens/runtime/sub_form.h"

namespace game {

// A message, as given, under a glad or a sad animation. It has no sound and grants nothing.
class SubFormEventWindow : public SubForm {
 public:
  enum class EVENT_WINDOW_ID { JOY, SAD, MAX };

  static constexpr int BG_WIDTH = 220;
  static constexpr int BG_HEIGHT = 80;

  SubFormEventWindow(EVENT_WINDOW_ID eventWindowId, const String& message);

  bool Update() override;
  void Draw(Graphics& g) override;

 private:
  MySprite spWindow_;
  int sebGuideID = 0;
  TextLayout textLay_;
};

}  // namespace game
