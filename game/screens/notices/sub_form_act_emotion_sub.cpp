/*
 * Shows a band with the picture of an emotion and, below it, a plate with a message. The
 * constructor settles the animation frame and the text; Describe binds the widgets to those two
 * members by pointer.
 */
#include "game/screens/notices/sub_form_act_emotion_sub.h"

#include "game/screens/runtime/layout.h"
#include "game/store/shortcuts.h"
#include "res/event.h"
#include "res/game.h"

namespace game {

using namespace ui;

namespace {

// A slot has no name until its game is first saved.
String SlotName() {
  const String saved = App().GetSysString(SYSSAVES::SAVE1_NAME + AppData::currentSaveSlot_);
  return saved.IsEmpty() ? StoreName() : saved;
}

}  // namespace

SubFormActEmotionSub::SubFormActEmotionSub(EMOTION_TYPE type, const String& text) {
  // With MAX the members keep their defaults, frame 0 and the text "0".
  if (type == EMOTION_TYPE::MAX) return;
  // The enum's value is the frame shown, joy 0 and sorrow 1, so its order is tied to the
  // animation.
  emotionFrame_ = static_cast<int>(type);
  explain_ = text;
  if (type == EMOTION_TYPE::TYPE_JOY) {
    explain_ =
        LT("<0>の人気が最高潮です。\nフィーバーが起こり\n人が嵐のごとく押し寄せてきています！",
           SlotName());
  }
}

Layout SubFormActEmotionSub::Describe() {
  Widget band = Picture(Left(0, 0, kFull, 86), RESGAME_IMG::OPENWINDOW);
  band.Add(
      Animation(Center(0, 0, 220, 80), RESEVENT_SEB::EVENT_EMOTION, {.frame = &emotionFrame_}));
  Widget plate = Box(Center(0, 73, 220, 50), {Rgb(236, 50, 220)});
  plate.With({
      Gradient(Center(0, 0, 218, 48), Rgb(255, 128, 255), Rgb(255, 78, 255)),
      TextBox(Center(0, 0, 212, 48), &explain_,
              {.color = kWhite, .lineSpace = 3, .shadow = Rgb(140, 20, 130)}),
  });
  return {.rightKey = SoftLabel::NONE, .widgets = {band, plate}};
}

}  // namespace game
