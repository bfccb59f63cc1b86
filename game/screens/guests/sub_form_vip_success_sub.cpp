/*
 * Plays a 90-frame scene in which a VIP walks in, is pleased and gets a success mark stamped, then
 * holds its last frame until a tap. Describe() assembles the widgets, and the builders above it
 * take their keys from the shared moments, so that separate parts change on the same frame. The
 * liked shop is painted by OnDrawTenant() through a hook in the backdrop. A tap pops the form, and
 * OnFinish() leads on to the customer's confirmation.
 */
#include "game/screens/guests/sub_form_vip_success_sub.h"

#include "framework/graphics/graphics.h"
#include "game/core/data/chip_model_data.h"
#include "game/core/data/customer_data.h"
#include "game/core/data/vip_data.h"
#include "game/screens/guests/vip_parts.h"
#include "game/screens/runtime/screen_makers.h"
#include "game/store/shortcuts.h"
#include "res/chara.h"
#include "res/com.h"
#include "res/effect.h"
#include "res/game.h"

namespace game {
namespace {

using namespace ui;

// The moments of the timeline.
constexpr int kArrives = 50;
constexpr int kSealAppears = 51;
constexpr int kVerdict = 54;
constexpr int kMarkAppears = 82;
// The seal, the mark, the caption and the fireworks all hang on this moment. Some lengths are
// plain numbers that add up to it, so moving it means adjusting those as well.
constexpr int kStamped = 84;
constexpr int kLength = 90;

Widget WalkingVip(Binding<int> image) {
  Widget vip =
      Animation(Center(179, -67, 40, 40), RESCHARA_SEB::CH_WALK_RIGHT, {.step = 1, .image = image});
  // The walk takes 49 frames from frame 1 and so ends at 50, the frame at which PleasedVip() stops
  // being hidden. The two must meet there, or the VIP would be missing or seen twice.
  return vip.Scale(150).Flip().Hidden().Keys({
      {.start = 0},
      {.start = 1, .frames = kArrives - 1, .tween = Tween::Eased, .x = 29},
  });
}

Widget PleasedVip(Binding<int> image) {
  Widget vip = WaitingVip(30, -94, image, 0).Scale(150);
  vip.Keys({{.frames = kArrives, .visible = false}});
  return vip.Add(Speech(Top(-28, -45), "気に入った"));
}

Widget Verdict() {
  return VerdictBar(TopLeft(1, 209, 240, 20), EmojiId::Heart,
                    "VIPがﾃﾞﾊﾟｰﾄに来店するようになりました！")
      .Keys({{.frames = kVerdict, .visible = false}, {.start = kVerdict, .y = 216}});
}

Widget Mark() {
  // The keys join without a gap: 82 + 3 = 85, where the second begins, and 85 + 5 = 90, the end of
  // the timeline.
  return Picture(TopLeft(12, 40, 45, 44), RESGAME_IMG::VIP_MARK01)
      .Keys({
          {.frames = kMarkAppears, .visible = false},
          {.start = kMarkAppears,
           .frames = 3,
           .tween = Tween::Linear,
           .y = 38,
           .alpha = 188,
           .scale = 140},
          {.start = kStamped + 1,
           .frames = 5,
           .tween = Tween::Eased,
           .x = 6,
           .y = 29,
           .scale = 170},
      });
}

Widget Firework(int x, int y, int firstFrame) {
  return Animation(TopLeft(x, y, 57, 57), RESEFFECT_SEB::EFF_FIREWORK,
                   {.frame = firstFrame, .step = 3})
      .Keys({{.frames = kStamped, .visible = false}});
}

Widget Caption() {
  return TextBox(TopLeft(15, 52, 58, 29), "成功!",
                 {.font = 29, .color = Rgb(255, 0, 0), .border = kWhite})
      .Keys({
          {.frames = kStamped, .visible = false},
          {.start = kStamped, .y = 56, .alpha = 193},
          {.start = kStamped + 1, .frames = 5, .tween = Tween::Eased},
      });
}

Widget Seal() {
  Widget seal = Picture(TopLeft(-18, 3, 32, 32), RESGAME_IMG::HANKO).Scale(300).Hidden();
  // The long key starts at 52 and lasts 32 frames, which brings it to 84, when the seal begins to
  // fade over the last 6.
  return seal.Keys({
      {.start = kSealAppears, .x = -52, .y = -53, .alpha = 191, .scale = 400},
      {.start = kSealAppears + 1, .frames = 32, .tween = Tween::Eased},
      {.start = kStamped, .frames = 6, .tween = Tween::Eased, .x = -32, .y = -32, .alpha = 0},
  });
}

}  // namespace

Layout SubFormVipSuccessSub::Describe() {
  Widget backdrop = Picture(Top(0, 0, 240, 400), RESCOM_IMG::ANNUAL_BG);
  backdrop.With({
      Hook(Center(0, -135), this, &SubFormVipSuccessSub::OnDrawTenant),
      WalkingVip(&imgId_),
      PleasedVip(&imgId_),
  });
  Widget window = VipWindow(5, "VIPチャレンジ成功！");
  // The backdrop is 240 x 400 but its group just 232 x 128, so the clip keeps the scene inside the
  // window's frame.
  window.With({
      Group(TopLeft(4, 59, 232, 128)).Clip().Add(backdrop),
      Verdict(),
      Picture(TopLeft(179, 9, 8, 10), RESCOM_IMG::SKILL_UPDOWN, {0, 0, 8, kFull}),
      Mark(),
      Firework(8, 151, 1),
      Firework(120, 28, 6),
      Firework(174, 158, 7),
      Caption(),
      Seal(),
  });
  // Frames count from 0, so the stop sits on 89, the last of the 90.
  return {
      .rightKey = SoftLabel::NONE,
      .tapAnywhere = true,
      .jingle = AppData::RESSOUND_SE_BORN_GS,
      .timeline = {kLength, {{.frame = kLength - 1, .stop = true}}},
      .widgets = {window},
  };
}

// Keeps a pointer to the VIP, not a copy, so the VIP must outlive the form.
SubFormVipSuccessSub::SubFormVipSuccessSub(const VipData& vip)
    : vip_(&vip), imgId_(CustomerOf(vip).img_) {}

void SubFormVipSuccessSub::OnDrawTenant(Graphics& g, int x, int y) const {
  constexpr float kZoom = 1.5f;
  constexpr int kHalfBlock = 45;  // zoomed
  constexpr int kHalfFloor = 48;
  constexpr int kTallShopDrop = 16;
  const ChipModelData& shop = ShopLikedBy(*vip_);
  // Centres the shop by its size in cells. One that is 1 wide and 2 high starts at x - 45 and y -
  // 96 + 16 = y - 80.
  const int left = x - kHalfBlock * shop.size_yoko_;
  const int top = y - kHalfFloor * shop.size_tate_ + (shop.size_tate_ > 1 ? kTallShopDrop : 0);
  // The zoom has to be popped again, or whatever is drawn after the shop would be scaled too.
  g.PushMatrix(Matrix::Scale(kZoom, kZoom));
  const ScopeExit unzoom([&g] { g.PopMatrix(); });
  ResourceManagerExtension::DrawSebImg(App().resTenant(), g, left, top, shop.seb_, 0, shop.img_);
}

bool SubFormVipSuccessSub::OnTouch(Key::ID key) {
  if (IsTap(key)) Pop();
  return false;
}

// The next screen is pushed here and not in OnTouch(), which does no more than pop.
void SubFormVipSuccessSub::OnFinish() { Push(Screens::CustomerConfirmation(vip_->vip_charaId_)); }

FormPtr Screens::VipSuccess(VipData& vip) { return std::make_shared<SubFormVipSuccessSub>(vip); }

}  // namespace game
