/*
 * Shows an invitation to review the game and acts on the one button that accepts it. Describe
 * stacks a clipped scene, the button and an icon in a window with a cancel button. A press on the
 * write button goes to OnTouch, which opens the browser if an address is configured, then records
 * the review flag and runs the follow-up event.
 */
#include "game/screens/setup/sub_form_review_sub.h"

#include "framework/app/canvas.h"
#include "framework/base/config.h"
#include "framework/base/settings.h"
#include "game/core/app_data.h"
#include "game/core/data/event_data.h"
#include "game/screens/runtime/layout.h"
#include "game/screens/runtime/screen_makers.h"
#include "game/screens/runtime/window_parts.h"
#include "game/store/script_event.h"
#include "res/com.h"
#include "res/game.h"

namespace game {
namespace {

using namespace ui;

constexpr Key::ID kWriteReview = Key::_0;

constexpr const char* kInvitation =
    "店長。ここからレビューを書くと\n5000ポイント貰えます！\n感想を書いてお店を\n"
    "レベルアップしましょう！";

Widget Scene() {
  // The area cuts a 40 by 40 piece out of the sheet, starting at x 160. It has the size at which
  // it is drawn, so the two should change together.
  constexpr Area kHappiestFace = {160, 0, 40, 40};
  Widget balloon = Picture(TopLeft(9, 45, 218, 76), RESGAME_IMG::QUESTIONNAIRE_BALOON);
  balloon.Add(TextBox(TopLeft(32, 9, 165, 50), kInvitation,
                      {.font = 11, .anchor = Anchor::Left, .lineSpace = 2}));
  // The town starts above and to the left of its group and is taller than it; the clip in the
  // returned group trims what sticks out. The children are placed relative to the town, so moving
  // it moves them too.
  Widget town = Picture(TopLeft(-4, -41, 209, 187), RESGAME_IMG::BG0).Alpha(209);
  town.With({
      Picture(TopLeft(183, 135, 40, 40), RESCOM_IMG::FORECAST_BUSINESS_EMOTION, kHappiestFace),
      Picture(TopLeft(37, 156, 14, 19), RESGAME_IMG::DUCK_1, {0, 0, 14, 19}).Flip(),
      balloon,
      Speech(TopLeft(60, 154), "私も書きたかった"),
      Picture(TopLeft(45, 165, 13, 10), RESGAME_IMG::NEWS_C1),
  });
  return Group(TopLeft(6, 36, 228, 134))
      .Clip()
      .With({Gradient(TopLeft(-6, -3, 269, 152), Rgb(238, 247, 255), Rgb(161, 238, 255)), town});
}

Widget WriteButton() {
  Widget button = Picture(TopLeft(71, 162, 94, 24), RESCOM_IMG::BUTTON);
  button.Button(kWriteReview, {.margin = {15, 15, 15, 15}});
  return button.With({
      TextBox(Center(0, 0, 70, 10), "レビューを書く", {.font = 10, .color = kTextBlue}),
      Picture(TopLeft(74, -16, 19, 18), RESGAME_IMG::GORRAX_SET, {20, 0, 19, kFull}),
  });
}

}  // namespace

Layout SubFormReviewSub::Describe() {
  Widget window =
      Window(RESCOM_IMG::WINDOW_BASE4, {0, 20, 240, 240}, "クチコミ求む！", {.cancelButton = true});
  window.With({
      Scene(),
      WriteButton(),
      Picture(TopLeft(1, 27, 36, 36), RESGAME_IMG::MENU_ICON23),
  });
  return {.widgets = {window}};
}

bool SubFormReviewSub::OnTouch(Key::ID key) {
  if (key != kWriteReview) return false;
  const String appPages = Settings::Get("url_app_pages");
  // Without a configured address there is no page to open, but the press still counts: the flag
  // and the event below do not depend on the browser.
  if (!appPages.IsNull()) canvas_->OpenBrowser(appPages + "/?gid=" + Config::PID);
  // The flag is set before the event runs, so the event already finds it on.
  App().FlagOn(AppData::FLAG_REVIEW);
  ScriptEvent::ExecEvent(EventData::EVENT_AFTER_REVIEW);
  return true;
}

FormPtr Screens::Review() { return std::make_shared<SubFormReviewSub>(); }

}  // namespace game
