// A sub-screen's own draw step, and the boxes and arrows that its subclasses share.

#include <map>

#include "framework/base/graph.h"
#include "framework/base/jsystem.h"
#include "framework/graphics/graphics.h"
#include "framework/media/resource_manager.h"
#include "framework/media/text_layout.h"
#include "game/core/app_data.h"
#include "game/core/lib_drawing.h"
#include "game/core/res.h"
#include "game/screens/runtime/form_manager.h"
#include "game/screens/runtime/game_pad.h"
#include "game/screens/runtime/game_view.h"
#include "game/screens/runtime/sub_form.h"
#include "res/com.h"

namespace game {
namespace {

constexpr int kTouchInvalidMillis = 500;
constexpr int kCentred = Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE;

constexpr int kPopupSeb = 9;  // of the select set
constexpr int kPopupSize = 120;
constexpr int kPopupInnerSize = 96;
constexpr int kPopupFadeFrames = 5;

// White that comes and goes as the pop-up fills.
void DrawPopupFlash(Graphics& g, Pos centre, int frame) {
  // The white rises over frames 0 to 5, falls over frames 6 to 9, and is gone from frame 10 on.
  if (frame >= 2 * kPopupFadeFrames) return;
  const int alpha = frame <= kPopupFadeFrames
                        ? Graph::Easing(0, 255, kPopupFadeFrames, frame, 0)
                        : Graph::Easing(255, 0, kPopupFadeFrames, frame - kPopupFadeFrames, 0);
  // At full strength the rectangle is painted without the additive mode. The bare SetRenderMode
  // call below ends that mode, so that later drawing is not added as well.
  if (alpha < 255) g.SetRenderMode(Graphics::OP_ADD, alpha, 255 - alpha);
  g.FillRect(centre.x - kPopupInnerSize / 2, centre.y - kPopupInnerSize / 2, kPopupInnerSize,
             kPopupInnerSize, Graphics::WHITE);
  g.SetRenderMode();
}

void DrawPopupTexts(Graphics& g, Pos centre, int frame, const String& caption, const String& body) {
  constexpr int kBlinkCycle = 40;
  // Remainders 21 to 39 show the caption and 0 to 20 hide it, so it first appears at frame 21, the
  // frame in which DrawPopupContents starts to take touches.
  if (frame % kBlinkCycle > kBlinkCycle / 2) {
    g.SetColor(Graphics::WHITE);
    g.DrawStringBold(caption, centre.x + 2, centre.y - 40, Graphics::BLACK,
                     Graphics::ANCHOR_CENTER);
  }
  TextLayout::Draw(g, body, centre.x - kPopupInnerSize / 2, centre.y + 17, kPopupInnerSize, 30,
                   AppData::ColorYellow, 1, kCentred);
}

// The view's height, less what the soft keys cover.
int MenuSpace() {
  constexpr int kSoftKeyBand = 44;  // pad units
  constexpr int kGap = 10;
  const GameView& view = GameView::GetInstance();
  const GamePad& pad = GamePad::GetInstance();
  // Only an overlapping pad takes height from the view. Its band is scaled to the screen and then
  // back into view units, while the gap is already in view units: pad scale 2 and view scale 4
  // give 44 * 2 / 4 + 10 = 32 units less.
  if (pad.GetMode() != GamePad::MODE::OVERLAP) return view.GetGameHeight();
  return view.GetGameHeight() -
         ToInt(pad.GetScaleRatio() * kSoftKeyBand / view.GetScaleRatio() + kGap);
}

// The top anchor wins if both are set, and with neither no region is added, so the arrow is then
// only a picture.
void AddArrowRegion(Graphics& g, Key::ID key, Pos at, int arrowHeight, int touchAnchor) {
  constexpr int kMargin = 16;
  constexpr int kOuterReach = 120;
  constexpr int kInnerReach = 20;
  if (touchAnchor & Graphics::ANCHOR_TOP) {
    const int width = GameView::TEXTURES[GameView::TEX_LEFT_ARW].w_;
    GameView::AddTouch(g, Key::STATE::KEYENTER, at.x, at.y, width, 27, Key::Value(key),
                       TouchOption::Create()->Margin(kMargin, kMargin, kMargin, kMargin));
  } else if (touchAnchor & Graphics::ANCHOR_MIDDLE) {
    // The region reaches far towards the outer side and little towards the middle, which keeps the
    // two arrows apart: the left one has a margin of 120 on its left and 20 on its right, the
    // right one the reverse.
    const int left = key == Key::LEFT ? kOuterReach : kInnerReach;
    const int right = key == Key::LEFT ? kInnerReach : kOuterReach;
    GameView::AddTouch(g, Key::STATE::KEYENTER, at.x, at.y - arrowHeight / 2, 24, arrowHeight,
                       Key::Value(key), TouchOption::Create()->Margin(left, right, 0, 0));
  }
}

}  // namespace

void SubForm::Draw(Graphics& g) {
  MyFormBase::Draw(g);
  // Must come before DrawingOrigin, which reads the y_ that this sets for a submenu. A parent that
  // is gone, or was never set, leaves the layout as it is.
  if (!submenuParent_.expired()) UpdateMenuLayout();

  const Pos origin = DrawingOrigin();
  g.SetOrigin(origin.x, origin.y);
  const ScopeExit restore([&] {
    g.SetOrigin(0, 0);
    // For 500 ms after touchInvalidTime_ the touch areas registered so far are dropped again, so
    // the pop-up draws but does not react. Zero means that no such time was set.
    const int64_t ignoredFor = JSystem::CurrentTimeMillis() - touchInvalidTime_;
    if (touchInvalidTime_ != 0 && ignoredFor < kTouchInvalidMillis) view_->ClearTouchComponent();
  });
  if (type_ == TYPE::POPUP_CONTENTS && IsKindVisible()) DrawPopupContents(g);
}

// The corner of the 240 x 240 box in which the screen is laid out.
Pos SubForm::DrawingOrigin() {
  constexpr int kDropAboveTitle = 40;
  // With neither orientation in force the form's own position is used as it is, without centring.
  if (!IsLandspace_() && !IsProtrait_()) return {x_, y_};

  const Pos origin = {x_ + AddOriginX(), y_ + AddOriginY()};
  const FormPtr bottom = formMan_->GetDownForm();
  // Over the title screen in portrait the box hangs 40 below its own position instead of being
  // centred in the height.
  if (bottom && bottom->GetId() == AppData::FORMID_TITLE && IsProtrait_()) {
    return {origin.x, origin.y + kDropAboveTitle};
  }
  // Centres the box in the view: a view 400 wide moves the 240 wide box right by (400 - 240) / 2 =
  // 80.
  return {origin.x + (view_->GetGameWidth() - AppData::VIEW_W) / 2,
          origin.y + (view_->GetGameHeight() - AppData::VIEW_H) / 2};
}

// A covered screen shows only directly under another of its kind.
bool SubForm::IsKindVisible() const {
  if (untilActiveHide_ || wait_ > 0) return false;
  if (Active()) return true;

  // The cast gives null when the top form is not a SubForm, and the covered screen is then hidden.
  // Of three stacked pop-ups the top two can show, since only the form at count - 2 passes below.
  const auto top = std::dynamic_pointer_cast<SubForm>(formMan_->GetTopForm());
  if (!top || top->type_ != type_) return false;
  const int count = formMan_->GetFormsNum();
  return count < 2 || formMan_->GetForm(count - 2).get() == this;
}

void SubForm::DrawPopupContents(Graphics& g) {
  constexpr int kFirstTouchFrame = 21;
  AppData::DrawScreenFilter(g, Graphics::BLACK, Lib::HALF_ALPHA);
  const Pos centre = {CenterX_(), CenterY_()};
  const Pos corner = {centre.x - kPopupSize / 2, centre.y - kPopupSize / 2};
  // While the window animation runs only the animation is drawn, so there are neither texts nor a
  // touch area yet.
  if (CheckWindowProduction()) {
    DrawWindowProduction(g, corner.x, corner.y, RSRES::SELECT, kPopupSeb, 0);
    return;
  }

  apdat_->resSelect().DrawSeb(g, corner.x, corner.y, kPopupSeb);
  // The texts start at frame 6, just after the flash has peaked. The flash is drawn last, so it
  // lies over them as it fades.
  if (frame_ > kPopupFadeFrames) DrawPopupTexts(g, centre, frame_, text_, text2_);
  // The whole panel acts as one button that sends USER1, with margins well beyond its edges.
  if (frame_ >= kFirstTouchFrame) {
    GameView::AddTouch(g, Key::STATE::KEYCLICK, corner.x, corner.y, kPopupSize, kPopupSize,
                       Key::Value(Key::USER1), TouchOption::Create()->Margin(60, 60, 80, 80));
  }
  DrawPopupFlash(g, centre, frame_);
}

void SubForm::UpdateMenuLayout() {
  const SubFormPtr parent = submenuParent_.lock();
  // A submenu is measured by its parent's position and row count, so that both settle on the same
  // row height.
  const SubForm& menu = parent ? *parent : *this;
  const int overlap = parent ? 1 : 0;  // a parent's rows share their borders
  const int bottom = menu.y_ + static_cast<int>(menu.menus_.size()) * (MENUHEIGHT_L - overlap);
  // The test uses the large row height, not the current menuHeight_; otherwise a menu that has
  // shrunk would fit, grow again and flip from frame to frame.
  menuHeight_ = bottom > MenuSpace() ? MENUHEIGHT_M : MENUHEIGHT_L;
  // The submenu lines up with its row in the parent: index 2 puts it two row heights down, less
  // one pixel for each shared border.
  if (parent) y_ = parent->y_ + (menuHeight_ - overlap) * submenuIndex_;
}

Pos SubForm::DrawWndBox(Graphics& g, int type) {
  static const std::map<int, BoxI> boxes = {
      {BOX_TYPE_WND_FULL, {6, 28, 228, 185}},         {BOX_TYPE_WND_TOP_SPACE, {15, 47, 210, 166}},
      {BOX_TYPE_WND_UNDER_SPACE, {15, 28, 210, 161}}, {BOX_TYPE_WND_BOTH_SPACE, {15, 47, 210, 142}},
      {BOX_TYPE_WND_SIDE_SPACE, {15, 26, 210, 185}},  {BOX_TYPE_DLG_TOP_SPACE, {14, 26, 209, 115}},
      {BOX_TYPE_DLG_BOTH_SPACE, {14, 26, 209, 90}},
  };
  const auto found = boxes.find(type);
  // An unknown type draws nothing and returns an empty position, so the caller gets no sign of it
  // beyond that.
  if (found == boxes.end()) return {};
  const BoxI& box = found->second;
  _DrawWndBox(g, box.x, box.y, box.width, box.height);
  return {box.x, box.y};
}

void SubForm::_DrawWndBox(Graphics& g, int x, int y, int w, int h) {
  constexpr int kPaper = Rgb(241, 241, 241);
  constexpr int kOutline = Rgb(143, 188, 208);
  g.FillRect(x, y, w, h, kPaper);
  g.DrawRect(x, y, w - 1, h - 1, kOutline);
}

BoxI SubForm::FillCaption(Graphics& g, int x, int y, int w, int h, int color) {
  g.FillRect(x, y, w, h, color);
  return {x, y, w, h};
}

BoxI SubForm::FillCaption4(Graphics& g, int x, int y, int w, int h, int color1, int color2,
                           int color3, int color4) {
  Lib::FillBox(g, x, y, w, h, {color1, color2, color3, color4});
  return {x, y, w, h};
}

Pos SubForm::SetOffsetPosCenter(Graphics& g, int object_w, int object_h, int offSet_y,
                                std::optional<int> drawArea_h) {
  const GameView& view = GameView::GetInstance();
  // drawArea_h replaces only the height, so an object can be placed within a part of the view; the
  // width is always the view's.
  const Vec2i at =
      Lib::GetAnchorPos(object_w, object_h, 0, offSet_y, view.GetGameWidth(),
                        drawArea_h.value_or(view.GetGameHeight()), Graphics::ANCHOR_CENTER);
  Lib::SetOffsetPos(g, at.x, at.y);
  return {at.x, at.y};
}

void SubForm::DrawArrowLR(Graphics& g, int touchAnchor, bool bEnableButton, ImagePtr imageLR) {
  constexpr int kSpread = 80;
  constexpr int kCentreY = 14;
  constexpr int kFramesPerStep = 6;
  if (!imageLR) imageLR = Res::GetImage(RESCOM_IMG::ARW_BASE);
  // Both arrows lie side by side in one image, the left one in its left half, so each is half the
  // image wide.
  const int width = Deref(imageLR).GetWidth() / 2;
  const int height = imageLR->GetHeight();
  // Taking off the current origin keeps the arrows centred in the view wherever the form is drawn:
  // a view 320 wide with an origin of 40 gives 160 - 40 = 120.
  const int centre = (GameView::GetInstance().GetGameWidth() + 1) / 2 - g.GetOriginX();
  // Alternates between 80 and 81 every six frames, which makes the arrows twitch apart by a pixel
  // on each side.
  const int reach = kSpread + FormManager::GetInstance().loopCounter_ / kFramesPerStep % 2;
  const Pos left = {centre - reach, kCentreY - height / 2};
  const Pos right = {centre + reach - width, left.y};

  g.DrawImage(imageLR, left.x, left.y, 0, 0, width, height);
  g.DrawImage(imageLR, right.x, right.y, width, 0, width, height);
  if (!bEnableButton) return;
  AddArrowRegion(g, Key::LEFT, left, height, touchAnchor);
  AddArrowRegion(g, Key::RIGHT, right, height, touchAnchor);
}

void SubForm::DrawWidthFitImage(Graphics& g, int x, int y, const Seb& seb, const ImagePtr& img,
                                int frame, int widthSize, int anchor, bool flip) {
  const Sprite sprite = seb.GetSprite(frame, 0);
  if (!sprite) return;
  // Only shrinks, never enlarges. The height follows in proportion: a 100 x 40 sprite with
  // widthSize 50 is drawn at 50 x 20.
  const int width = std::min(widthSize, sprite.W());
  const int height = width < sprite.W() ? Div(sprite.H() * width, sprite.W()) : sprite.H();

  if (anchor & Graphics::ANCHOR_CENTER) {
    // flip changes only the position here, not the picture. For a sprite 100 wide shrunk to 50 the
    // shift is 25 - 100 = -75 instead of -25; unshrunk, both come to -50.
    x += flip ? width / 2 - sprite.W() : -(width / 2);
  } else if (anchor & Graphics::ANCHOR_RIGHT) {
    x -= flip ? sprite.W() : width;
  }
  if (anchor & Graphics::ANCHOR_MIDDLE) {
    y -= height / 2;
  } else if (anchor & Graphics::ANCHOR_BOTTOM) {
    y -= height;
  }
  g.DrawScaledImage(img, x, y, width, height, 0, 0, sprite.W(), sprite.H());
}

}  // namespace game
