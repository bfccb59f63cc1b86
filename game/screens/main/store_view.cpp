#include "game/screens/main/store_view.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "framework/app/application.h"
#include "framework/graphics/offscreen.h"
#include "game/customers/character_manager.h"
#include "game/screens/main/ambient_life.h"
#include "game/screens/main/cursor_preview.h"
#include "game/screens/main/expansion_tour.h"
#include "game/screens/main/painting.h"
#include "game/screens/main/passing_traffic.h"
#include "game/screens/main/rival_store.h"
#include "game/screens/main/scenery.h"
#include "game/screens/main/selection_frame.h"
#include "game/screens/main/shortcuts.h"
#include "game/screens/main/tenant_popup.h"
#include "game/screens/runtime/blur_control.h"
#include "game/screens/runtime/form_manager.h"
#include "game/screens/runtime/game_view.h"
#include "game/store/simulation.h"
#include "game/vehicles/vehicle_manager.h"
#include "res/com.h"

namespace game {
namespace {

using namespace Painting;

constexpr float kPercent = 100;

// The window's pixels to a unit of the store at the zoom `scale`.
float PixelsPerUnit(int scale) {
  return GameView::GetInstance().GetScaleRatio() / kPercent * (scale / kPercent);
}

// The window's pixels that the view covers, across and down.
std::pair<int, int> ViewPixels() {
  const float ratio = GameView::GetInstance().GetScaleRatio() / kPercent;
  return {RoundHalfEven(ViewWidth() * ratio), RoundHalfEven(ViewHeight() * ratio)};
}

// How far beyond the shown part a blur of the view reads, in units: the blur of a still view is
// run again for a few frames, and each run reaches further.
constexpr int kBlurReach = 64;
// Without a blur, the stretch of the shown part onto the window reads no further than its edge;
// a unit more spares the rounding there.
constexpr int kEdgeReach = 1;

// Where a unit is at least a pixel, the store is drawn a pixel to the unit into a target that
// holds the units shown at the zoom now, and as far beyond them as a blur reads; a zoom that
// outgrows it makes a new one. Zoomed out further, the view shows more units than the window
// has pixels, so the target is shrunk to the window's own resolution.
Offscreen::Layout LayoutFor(const SelectForm& screen) {
  const float pixelsPerUnit = PixelsPerUnit(screen.scale_);
  const bool shrunk = pixelsPerUnit < 1;
  const int reach = shrunk ? kEdgeReach : kEdgeReach + kBlurReach;
  return {.width = screen.GetDrawnWidth() + reach,
          .height = screen.GetGameHeight() + reach,
          .format = Image::Format::ARGB32,
          .filterMode = Image::Filter::Point,
          .shrink = std::min(pixelsPerUnit, 1.0f)};
}

bool IsBeingBlurred() {
  const FormPtr top = FormManager::GetInstance().GetTopForm();
  return top && top->GetId() != AppData::FORMID_QUEST && AppData::CheckMainBlurDraw();
}

}  // namespace

void StoreView::Open() {
  if (!offscreen_) {
    IApplication::GetCurrentApp().RunOnUiThread([this] {
      offscreen_ = Offscreen::CreateOffscreen(std::bind_front(&StoreView::DynamicRender, this),
                                              std::bind_front(&StoreView::StaticRender, this),
                                              [this] { return LayoutFor(screen_); });
      // People come and go everywhere, and nothing in the store keeps depth for them.
      offscreen_->SetDepthsRanked(true);
    });
  }
  BlurControl::SetOffscreen(offscreen_);
}

void StoreView::Close() {
  if (offscreen_) std::exchange(offscreen_, nullptr)->Dispose();
}

void StoreView::DrawOffscreen(Graphics& g, int tint) const {
  Offscreen& offscreen = Deref(offscreen_);
  // While the view is live its scenery fills every unit that it shows, so the picture hides
  // whatever lies behind it. The blur of a still view draws the transparent edge beyond in.
  const bool opaque = IsLive(offscreen) && !offscreen.Blur();
  const int alpha = opaque ? Image::ALPHATYPE_OPAQUE : Image::ALPHATYPE_OPATRANS;
  if (const ImagePtr& image = offscreen.GetImage()) image->SetAlphaType(alpha);
  // A shrunk target holds the window's pixels, which are copied one to one.
  const auto [shownWidth, shownHeight] =
      offscreen.IsShrunk() ? ViewPixels()
                           : std::pair{screen_.GetGameWidth(), screen_.GetGameHeight()};
  // In the same pass as the picture, a tint of the whole view costs no pixels of its own.
  g.PushBlendMode(Graphics::BLEND_COLOR, tint);
  g.DrawScaledImage(offscreen.GetImage(), 0, 0, ViewWidth(), ViewHeight(), 0, 0, shownWidth,
                    shownHeight);
  DrawBeyondView(g, offscreen, shownWidth, shownHeight);
  g.PopBlendMode();
}

// The columns beyond those shown fill the rest of the window at the same scale, in a draw of
// their own so that the view's own pixels are sampled as before.
void StoreView::DrawBeyondView(Graphics& g, const Offscreen& offscreen, int shownWidth,
                               int shownHeight) const {
  const float beyond = UnitsBeyondView();
  if (beyond <= 0 || shownWidth <= 0) return;
  const float unitsPerColumn = static_cast<float>(ViewWidth()) / shownWidth;
  const int columns = static_cast<int>(std::ceil(beyond / unitsPerColumn));
  g.DrawScaledImage(offscreen.GetImage(), ViewWidth(), 0, columns * unitsPerColumn, ViewHeight(),
                    shownWidth, 0, columns, shownHeight);
}

// Behind another screen the view is otherwise a still, blurred picture.
bool StoreView::IsLive(const Offscreen& offscreen) const {
  return screen_.shouldDrawInBack_ || offscreen.IsEmpty() || screen_.Active();
}

bool StoreView::DynamicRender(Graphics& g, Offscreen& offscreen) {
  const int reach = offscreen.Blur() || IsBeingBlurred() ? kBlurReach : kEdgeReach;
  offscreen.ShowOnly(screen_.GetDrawnWidth() + reach, screen_.GetGameHeight() + reach);
  if (!IsLive(offscreen)) {
    if (!IsBeingBlurred()) return false;
    DrawMovingParts(g);
    CountShownEffects();
    return true;
  }
  Guarded("StoreView::DynamicRender", [&] {
    TellShownIcons();
    DrawMovingParts(g);
    CountShownEffects();
    SelectionFrame::DrawSelectTenantRect(g, screen_);
  });
  if (std::exchange(screen_.isUpdateStaticRender_, false)) offscreen.RenderStatics();
  return true;
}

bool StoreView::StaticRender(Graphics& g, Offscreen& offscreen) const {
  if (!IsLive(offscreen)) return false;
  Building().Draw(g);
  return true;
}

// A still view shows no icons, as it is drawn only while it is being blurred.
void StoreView::TellShownIcons() const {
  if (!App().resSelect_) return;
  Simulation::ServiceIconsShown(Building().ServiceIconsInView());
}

void StoreView::CountShownEffects() const {
  if (!App().resSelect_) return;
  Building().CountSaleEffectsShown();
}

void StoreView::DrawMovingParts(Graphics& g) {
  if (!App().resSelect_) return;
  objects_.Clear();
  screen_.ResetTouchList();

  screen_.scenery().DrawEnviroment(g);
  RivalStore::DrawRival(g, screen_);
  Building().Draw_tenantActiveObj(g);
  VehicleManager::GetInstance().Draw_vehicle(g);
  objects_.Draw(g);
  CharacterManager::GetInstance().DrawCharacter(g);
  screen_.ambientLife().Draw(g);
  screen_.traffic().Draw(g);
  screen_.expansion().DrawExpandArrow(g);
  TenantPopup::DrawTennatInfo(g, screen_);
  if (screen_.showCursor_) DrawCursor(g);
  if (SelectForm::GetState() == MainState::EXPAND) screen_.expansion().DrawExpandEffect(g);
  if (SelectForm::GetState() != MainState::MAIN) screen_.cursorPreview().Draw(g);
}

void StoreView::DrawCursor(Graphics& g) const {
  const Vector3D& cursor = Camera::GetInstance().cursor_pos;
  SetLayer(g, LAYER_CURSOR);
  Animation(RESCOM_SEB::CURSOR).Draw(g, cursor.x_, cursor.y_);
}

}  // namespace game
