/*
 * Lays out the loading screen and turns the loader's count into its moving dots and its
 * percentage. Describe gives the two text boxes the addresses of loadText_ and rate_, so what
 * Update writes there is what they show. Update also holds the screen back: its own count climbs
 * by at most one a call, and its result tells the caller when that count is full.
 */
#include "game/screens/boot/sub_form_op_load_sub.h"

#include "game/screens/boot/version_text.h"
#include "game/screens/runtime/layout.h"
#include "res/load.h"

namespace game {
namespace {

using namespace ui;

constexpr int LimitFrame = 60;
constexpr int kStepsPerDot = 10;
constexpr int kMostDots = 4;

Widget Backdrop() {
  return Group(kWhole).With({
      Tiles(kWhole, RESLOAD_IMG::LOAD01).Clip(),
      Picture(TopLeft(0, 0, 70, kFull), RESLOAD_IMG::LOAD02),
      Picture(TopRight(0, 0, 70, kFull), RESLOAD_IMG::LOAD02).Flip(),
  });
}

Widget CentrePanel(Text text) {
  // Anchored left in a box of fixed width, so the words do not shift as the dots grow.
  const TextStyle style = {
      .font = 16, .color = kWhite, .anchor = Anchor::Left, .border = Rgb(127, 127, 127)};
  Widget panel = Picture(Center(0, 0, 234, 140), RESLOAD_IMG::LOAD03);
  return panel.With({
      TextBox(Center(0, 0, 120, 16), text, style),
      Animation(TopLeft(164, 21), RESLOAD_SEB::LOADING_ANIME, {.frame = 18, .step = 1}),
  });
}

Widget BottomPanel(Text rate) {
  const TextStyle rateStyle = {.font = 14, .color = Rgb(244, 244, 244), .border = Rgb(84, 84, 84)};
  const TextStyle versionStyle = {
      .font = 9, .color = kWhite, .anchor = Anchor::Right, .border = Rgb(32, 32, 32)};
  Widget panel = Picture(Bottom(0, -6, 214, 60), RESLOAD_IMG::LOAD00);
  return panel.With({
      TextBox(Center(0, 0, 89, 14), rate, rateStyle),
      Picture(TopRight(0, -13, 30, 30), RESLOAD_IMG::LOAD05).Flip(),
      Picture(TopLeft(1, -13, 30, 30), RESLOAD_IMG::LOAD05),
      Label(Top(102, 44), VersionText(), versionStyle),
  });
}

}  // namespace

Layout SubFormOpLoadSub::Describe() {
  return {
      .rightKey = SoftLabel::NONE,
      .widgets =
          {
              Backdrop(),
              CentrePanel(&loadText_),
              Picture(TopLeft(0, 0, kFull, 20), RESLOAD_IMG::LOAD04),
              Picture(BottomLeft(0, 0, kFull, 20), RESLOAD_IMG::LOAD04),
              BottomPanel(&rate_),
          },
  };
}

bool SubFormOpLoadSub::Update(int loadCnt) {
  // With loadMax_ 20 and loadCnt 5 the limit is 5 * 3 = 15. The cast matters: in whole numbers 60
  // / 100 would be 0. However fast the loader is, 60 calls are needed from zero.
  const int limit = ToInt(loadCnt * (static_cast<float>(LimitFrame) / loadMax_));
  dispNum_ = std::min({dispNum_ + 1, limit, LimitFrame});
  if (dispNum_ == LimitFrame) return true;

  // Adds one to four dots: at dispNum_ 25 it is 1 + 2 % 4 = 3, and at 40 it is back to one.
  loadText_ = LT("準備中.<0>", String(u'.', 1 + dispNum_ / kStepsPerDot % kMostDots));
  // Taken from the loader's own count, so it may run ahead of dispNum_.
  rate_ = LT("<0> %", std::clamp(Div(loadCnt * 100, loadMax_), 0, 100));
  Update();
  return false;
}

}  // namespace game
