/*
 * Shows a customer's promotion as a short scene that plays once and then waits for a touch. The
 * constructor reads the customer's new rank and turns it into the portrait, message, icon and
 * award figures, which Describe binds by address. A cover fades from the scene, then the bonus
 * title and the bonus panel rise one after the other. Closing the screen leads on to the
 * customer's confirmation screen through OnFinish.
 */
#include "game/screens/growth/sub_form_regular_up_sub.h"

#include "game/core/data/customer_data.h"
#include "game/core/data/data.h"
#include "game/screens/runtime/layout.h"
#include "game/screens/runtime/screen_makers.h"
#include "game/store/shortcuts.h"
#include "res/chara.h"
#include "res/com.h"
#include "res/event.h"
#include "res/game.h"

namespace game {
namespace {

using namespace ui;

constexpr Key::ID kClose = Key::_0;
// Must outlast the last movement, the bonus panel's, which starts at frame 20 and takes 5 frames.
constexpr int kLength = 40;
constexpr int kBonusBrown = Rgb(110, 80, 10);
constexpr int kBonusNavy = Rgb(14, 50, 120);
constexpr int kMessageBlue = Rgb(0, 112, 192);

// Frames of the pictographs.
constexpr int kHeart = 1;
constexpr int kDPoint = 2;
// Frames of the status icon.
constexpr int kRegularIcon = 0;
constexpr int kSatisfiedIcon = 1;

Widget FadingCover() {
  // Covers the scene for 8 frames and fades over the next 8, so it is gone at frame 16, just when
  // the bonus title begins to rise.
  return Box(kWhole, {Rgb(32, 32, 32)})
      .Hidden()
      .Keys({{.frames = 8}, {.start = 8, .frames = 8, .tween = Tween::Eased, .alpha = 0}});
}

// Appears at `start`, a little below its place at `y`, and rises.
Widget Rising(Widget panel, int start, int y) {
  // The first key holds the panel unseen and 3 lower, and the second eases it to its own place.
  // For a start of 20 and a y of 12 it waits at 15 and arrives after frame 24. `y` has to repeat
  // the one in the panel's own rectangle.
  return panel.Keys({
      {.frames = start, .y = y + 3, .visible = false},
      {.start = start, .frames = 5, .tween = Tween::Eased},
  });
}

Widget BonusTitle() {
  Widget bar = Box(Top(0, -11, 190, 22), {Rgb(172, 172, 1), Rgb(255, 253, 228), Rgb(255, 239, 33)});
  bar.Add(Label(Center(0, 0), "ボーナスゲット!", {.color = kWhite, .border = kBonusBrown}));
  return Rising(bar, 16, -11);
}

Widget BonusLine(int y, int pictograph, Text amount) {
  const TextStyle style = {
      .font = 10, .color = kWhite, .anchor = Anchor::Right, .border = kBonusNavy};
  return Animation(TopLeft(19, y, 12, 12), RESCOM_SEB::ICON_PITOGRAPH, {.frame = pictograph})
      .Add(Label(Left(85, 0), Filled("<0> GET!", {amount}), style));
}

Widget BonusPanel(Text hearts, Text dPoints) {
  Widget panel = Box(Top(2, 12, 112, 34), {Rgb(14, 76, 223), Rgb(178, 239, 255), Rgb(0, 211, 230)});
  panel.Alpha(180).With({BonusLine(5, kHeart, hearts), BonusLine(19, kDPoint, dPoints)});
  return Rising(panel, 20, 12);
}

}  // namespace

Layout SubFormRegularUpSub::Describe() {
  Widget customer = Group(Center(0, 19, 80, 80)).Clip();
  customer.With({
      Animation(TopLeft(40, 75), RESCHARA_SEB::CH_JUMP_RIGHT2, {.step = 1, .image = &imgId_})
          .Scale(200),
      Animation(TopLeft(6, 18, 14, 14), RESCOM_SEB::ICON_STATUS_0, {.frame = &iconFrame_})
          .Scale(200),
  });
  Widget scene = Picture(Top(0, 27, 240, 136), RESEVENT_IMG::BG04);
  // Later children are drawn over earlier ones: the cover hides the customer and the speech, while
  // the bonus parts after it stay clear of the fade.
  scene.With({
      customer,
      Speech(TopLeft(120, 69), "楽しみ！"),
      FadingCover(),
      BonusTitle(),
      BonusPanel(&hearts_, &dPoints_),
  });
  Widget message = Box(Bottom(0, -26, 216, 37), {kMessageBlue, Rgb(3, 161, 255), kMessageBlue});
  message.Add(TextBox(Center(0, 0, 200, 32), &explain_, {.color = kWhite, .lineSpace = 4}));

  Widget window = Window(RESGAME_IMG::WINDOW_COVER2, {0, 0, 280, 230});
  window.With({
      Group(kWhole).Button(kClose, {.margin = {0, 0, 30, 40}, .flash = false, .pops = false}),
      scene,
      message,
  });
  // Frames count from 0, so 39 is the last one, and the stop there keeps the finished picture
  // instead of playing the scene again.
  return {
      .rightKey = SoftLabel::NONE,
      .jingle = AppData::RESSOUND_SE_BORN_GS,
      .timeline = {kLength, {{.frame = kLength - 1, .stop = true}}},
      .widgets = {Tiles(kWhole, RESCOM_IMG::RANKING_BG), window},
  };
}

// The customer must already hold the new rank, since the text, the icon and the award are all
// chosen by regular_info. The award is only looked up for display; nothing here pays it out.
SubFormRegularUpSub::SubFormRegularUpSub(int id) : charaId_(id) {
  const CustomerData& customer = Data::customerData()[id];
  imgId_ = customer.img_;
  // The tab parts the name, for <0>, from the rank's text, for <1>.
  explain_ = LT("おめでとうございます！<br><0>さんは<1>になりました。",
                customer.baseName_ + "\t" + customer.regular_text[customer.regular_info]);
  const CustomerData::PromotionAward award = CustomerData::AwardFor(customer.regular_info);
  hearts_ = award.hearts;
  dPoints_ = award.dPoints;
  const bool satisfied = customer.regular_info == CustomerData::CUSTOMER_ID_SATISFIED;
  // Any rank other than satisfied gets the regular icon.
  iconFrame_ = satisfied ? kSatisfiedIcon : kRegularIcon;
}

bool SubFormRegularUpSub::OnTouch(Key::ID key) {
  if (key == kClose) Pop();
  return false;
}

void SubFormRegularUpSub::OnFinish() { Push(Screens::CustomerConfirmation(charaId_)); }

FormPtr Screens::RegularUp(int customerId) {
  return std::make_shared<SubFormRegularUpSub>(customerId);
}

}  // namespace game
