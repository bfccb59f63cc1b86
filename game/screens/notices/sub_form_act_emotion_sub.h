#pragma once

#include "game/screens/runtime/sub_form_ex.h"

namespace game {

// A cut-in of joy at a fever, or of sorrow with any message. Any key closes it; a tap does not.
class SubFormActEmotionSub : public SubFormEx {
 public:
  enum class EMOTION_TYPE { TYPE_JOY, TYPE_SORROW, MAX };

  // Joy has a message of its own, and ignores `text`.
  SubFormActEmotionSub(EMOTION_TYPE type, const String& text);
  explicit SubFormActEmotionSub(LayoutOnly) {}

 private:
  ui::Layout Describe() override;

  int emotionFrame_ = 0;
  String explain_ = "0";
};

}  // namespace game
