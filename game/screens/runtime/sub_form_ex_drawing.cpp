// What a screen draws around its layout.

#include "framework/app/canvas.h"
#include "framework/base/config.h"
#include "framework/media/image.h"
#include "game/screens/runtime/form_editor_game_pad.h"
#include "game/screens/runtime/form_manager.h"
#include "game/screens/runtime/game_view.h"
#include "game/screens/runtime/layout/layout_view.h"
#include "game/screens/runtime/my_math.h"
#include "game/screens/runtime/sub_form_ex.h"
#include "game/screens/runtime/translucent.h"
#include "res/form_editor.h"

namespace game {
namespace {

// The image holds two pictures side by side: the left half becomes USER2's button, the right half
// USER1's. On a view 480 wide the first ends at x = 180 and the second starts at x = 300.
void DrawPreviewButtons(Graphics& g) {
  constexpr int kFromMiddle = 60;
  constexpr int kFromBottom = 80;
  const GameView& view = GameView::GetInstance();
  const ImagePtr arrows = Res::GetImage(RESFORMEDITOR_IMG::ARW_BASE);
  const int w = Deref(arrows).GetWidth() / 2;
  const int h = arrows->GetHeight();
  const int middle = view.GetGameWidth() / 2;
  const int y = view.GetGameHeight() - kFromBottom;
  GameView::AddTouch(g, Key::STATE::KEYCLICK, arrows, middle - kFromMiddle - w, y, 0, 0, w, h,
                     Key::USER2);
  GameView::AddTouch(g, Key::STATE::KEYCLICK, arrows, middle + kFromMiddle, y, w, 0, w, h,
                     Key::USER1);
}

}  // namespace

void SubFormEx::Draw(Graphics& g) {
  g.SetOrigin(0, 0);
  keyFocus_.BeginGathering();
  DrawBefore(g);
  // A covered screen still runs DrawBefore, but skips the layout, DrawAfter, the base's drawing
  // and the overlays, its fade included.
  if (IsCovered()) return;
  View().Draw(g);
  // The layout may have moved the origin, and DrawAfter counts from the corner of the view.
  g.SetOrigin(0, 0);
  DrawAfter(g);
  SubForm::Draw(g);
  DrawOverlays(g);
}

bool SubFormEx::IsCovered() { return View().GetLayout().hideWhenCovered && IsHiddenByTopForm(); }

// It stays in view while the screen directly above it is still opening.
bool SubFormEx::IsHiddenByTopForm() const {
  if (!isHideWhenNotTopForm_ || Active()) return false;
  const auto* top = dynamic_cast<const SubFormEx*>(formMan_->GetTopForm().get());
  // With four forms, indices 0 and 1 are buried and hide; index 2 lies right under the top and
  // waits until that screen has opened. A top form of another class gives a null `top`, so the
  // screen right under it stays in view unless IsSpeedPriority is set.
  const bool isBuried = formMan_->GetFormIndex(this) < formMan_->GetFormsNum() - 2;
  return IsSpeedPriority || isBuried || (top && top->IsNotEffectStartOrEnd());
}

void SubFormEx::DrawOverlays(Graphics& g) {
  touchEffectManager_.Draw(g);
  ButtonEffectManager::GetInstance().Draw(g);
  if (Active()) {
    DrawDebugOverlay(g);
    DrawThirdSoftKey(g);
  }
  keyFocus_.Draw(g);
  // Comes last, so that it darkens the flashes, the soft key and the focus mark too.
  DrawFade(g);
}

void SubFormEx::ShowDebugButton(const String& subFormName, bool showButtons) {
  if (!Config::DEBUG) return;
  subFormName_ = subFormName;
  debug_ = showButtons;
}

void SubFormEx::DrawDebugOverlay(Graphics& g) {
  constexpr int kNameX = 120;
  constexpr int kNameFromBottom = 64;
  if (!Config::DEBUG || Config::PTW || pad_->IsHide() || formMan_->IsCapturing()) return;
  if (debug_) DrawPreviewButtons(g);
  g.SetColor(Graphics::WHITE);
  g.DrawStringBold(subFormName_, kNameX, view_->GetGameHeight() - kNameFromBottom, Graphics::BLACK,
                   Graphics::ANCHOR_CENTER);
}

// In the pad's units, between its two soft keys.
void SubFormEx::DrawThirdSoftKey(Graphics& g) {
  constexpr int kPadHeight = 39;
  constexpr int kCaptionWidth = 60;
  if (softId3_ == SoftLabel::NONE || softId3_ == SoftLabel::MAX) return;
  // Kept to put the scale back at the end, as the code between works in the pad's units.
  const float scale = g.GetScale();
  g.Scale(pad_->GetScaleRatio());
  const SurfaceTexture shape = FormEditorGamePad::Component(GamePad::SOFT3).shape;
  const int x = (GetGameWidth() - shape.w_) / 2;
  // The ratio is a percentage: with a canvas 800 high, a view at y = 0 and a ratio of 200, the
  // bottom lies at 400 and the key's top at 361.
  const int y =
      ToInt((canvas_->GetHeight() - view_->GetY()) * 100 / pad_->GetScaleRatio()) - kPadHeight;
  FormEditorGamePad::AddTouch(&g, x, y, GamePad::SOFT3, Canvas::KEY_SOFT3);
  g.SetColor(Graphics::WHITE);
  g.DrawText(SoftLabel::Caption(softId3_), x + (shape.x_ + shape.w_ - kCaptionWidth) * 0.5f - 1,
             y + (shape.y_ + shape.h_) * 0.5f - 1, kCaptionWidth, ui::Anchor::Center);
  g.Scale(scale);
}

void SubFormEx::DrawFade(Graphics& g) const {
  if (subFormState_ != STATE::FADE_IN && !IsFadingOut()) return;
  // Fading in takes the black from kOpaque down to 0, fading out from 0 up to kOpaque.
  const int start = IsFadingOut() ? 0 : ui::kOpaque;
  const Translucent faded(
      g, MyMath::GetPosByCos(SCREEN_EFFECT_FRAME, stateCounter_, start, ui::kOpaque - start));
  g.FillRect(0, 0, GetGameWidth(), GetGameHeight(), Graphics::BLACK);
}

}  // namespace game
