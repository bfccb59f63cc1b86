/*
 * Announces a newcomer with a figure that walks into a banner, stops and walks out again. The
 * constructor looks up the name and image among the clerks or the customers, and the widgets are
 * bound to those members. The timeline has two stops: at the first it waits for a tap, and at the
 * second its event pops the form. After a customer, OnFinish goes on to the confirmation screen.
 */
#include "game/screens/notices/sub_form_act_welcome_sub.h"

#include <algorithm>

#include "game/core/data/clerk_data.h"
#include "game/core/data/customer_data.h"
#include "game/core/data/data.h"
#include "game/screens/runtime/layout.h"
#include "game/screens/runtime/screen_makers.h"
#include "game/store/shortcuts.h"
#include "res/chara.h"
#include "res/clerk.h"
#include "res/event.h"
#include "res/game.h"

namespace game {
namespace {

using namespace ui;

// The first stop only holds the picture; the second also closes the form, in OnTimeLineEvent.
enum TimeLineEventId : int { kStopFrame, kLeaveScreen };

// Walks in from the right to the middle of the banner, and later out to the left.
Widget Visitor(SebRef walk, Binding<int> image) {
  Widget visitor = Animation(Center(20, 45, 20, 10), walk, {.step = 1, .image = image});
  // Unseen at x 220 for 11 frames, the figure walks for 29 to its place, which it reaches as the
  // timeline stops at 39. From frame 41 it leaves for x -116 while fading, and from 63 it is
  // hidden.
  return visitor.Scale(200).Keys({
      {.start = 0, .frames = 11, .x = 220, .alpha = 0},
      {.start = 11, .frames = 29, .tween = Tween::Linear},
      {.start = 40, .frame = 0},
      {.start = 41, .frames = 22, .tween = Tween::Eased, .x = -116, .alpha = 0},
      {.start = 63, .frames = 7, .visible = false},
  });
}

Widget Exclamation() {
  const String text = OneOf({"買い物に行きます", "ウキウキ", "わくわく", "楽しみすぎる", "ルンルン",
                             "何を買おうかな", "ソワソワ"});
  // Shown from frame 26 to 54, so the balloon appears during the walk and stays up while the
  // timeline waits at frame 39.
  return Speech(TopLeft(0, -50), text).Hidden().Keys({{.start = 26, .frames = 29}});
}

constexpr int kWindowWidth = 280;
constexpr int kBannerWidth = 240;
constexpr int kBannerHeight = 86;
constexpr int kBannerInset = 6;  // from a narrowed frame's sides

// In a view narrower than the window, its frame narrows to stand whole in the view, and the
// banner shows as much of its middle as the frame has room for; the visitor walks in and out of it
// at its sides.
int BannerWidth() {
  // A frame 220 wide leaves 220 - 12 = 208 for the banner; at the full 280 there would be room for
  // 268, and the banner keeps its own 240.
  return std::min(kBannerWidth, FrameWidthInView(kWindowWidth) - 2 * kBannerInset);
}

}  // namespace

// The id is an index into the clerk table or the customer table, depending on the type, so the two
// arguments have to belong together.
SubFormActWelcomeSub::SubFormActWelcomeSub(Screens::WelcomeType type, int unlockId)
    : showClerk_(type == Screens::WELCOME_CLERK), unlockId_(unlockId) {
  if (showClerk_) {
    const ClerkData& clerk = Data::clerkData()[unlockId];
    unlockName_ = clerk.name_;
    imgId_ = clerk.img_;
    explain_ = "店員候補に加わりました";
    return;
  }
  const CustomerData& customer = Data::customerData()[unlockId];
  unlockName_ = customer.baseName_;
  imgId_ = customer.img_;
  explain_ = "デパートに訪れるようになりました。";
}

Layout SubFormActWelcomeSub::Describe() {
  Widget picture = Picture(Center(0, 0, kBannerWidth, kBannerHeight), RESEVENT_IMG::BG02);
  picture.Add(showClerk_ ? Visitor(RESCLERK_SEB::CH_WALK_RIGHT_U, &imgId_)
                         : Visitor(RESCHARA_SEB::CH_KAGO_RIGHT, &imgId_).Flip().Add(Exclamation()));
  Widget banner = Group(Center(0, -21, kBannerWidth, kBannerHeight));
  // The function itself is passed, not its result, so that the width can follow the view. The
  // picture inside keeps its full width, and the clipping cuts its sides.
  banner.Size(BannerWidth, kBannerHeight).Clip().Add(picture);
  const TextStyle line = {.font = 11, .color = kWhite};
  Widget plate = Gradient(Center(1, 53, 218, 48), Rgb(84, 184, 249), Rgb(40, 142, 233));
  plate.With({
      TextBox(Center(0, -9, 200, 11), Filled("<0>さんが", {&unlockName_}), line),
      TextBox(Center(0, 8, 200, 11), &explain_, line),
  });
  return {
      .tapAnywhere = true,
      .jingle = AppData::RESSOUND_SE_BORN_GS,
      .timeline = {70,
                   {{.frame = 39, .id = kStopFrame, .stop = true},
                    {.frame = 69, .id = kLeaveScreen, .stop = true}}},
      .widgets = {Window(RESGAME_IMG::WINDOW_COVER2, {0, 0, kWindowWidth, 230}, "",
                         {.narrowsToView = true})
                      .With({banner, plate})},
  };
}

// Before frame 39 a tap jumps to the stop there; from then on it sets the timeline going again,
// towards the event at frame 69 that closes the form.
bool SubFormActWelcomeSub::OnTouch(Key::ID key) {
  if (!IsTap(key)) return false;
  if (IsBeforeTimeLineFrame(kStopFrame)) {
    GotoTimeLineFrame(kStopFrame);
  } else {
    PlayTimeLine();
  }
  return false;
}

void SubFormActWelcomeSub::OnTimeLineEvent(int eventId) {
  if (eventId == kLeaveScreen) Pop();
}

// A clerk has no screen to follow.
void SubFormActWelcomeSub::OnFinish() {
  if (!showClerk_) Push(Screens::CustomerConfirmation(unlockId_));
}

// The introducer's id is not used; the notice names only the newcomer.
FormPtr Screens::Welcome(WelcomeType type, int /*introducerId*/, int newcomerId) {
  return std::make_shared<SubFormActWelcomeSub>(type, newcomerId);
}

}  // namespace game
