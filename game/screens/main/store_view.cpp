#include "game/screens/main/store_view.h"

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
#include "game/store/simulation.h"
#include "game/vehicles/vehicle_manager.h"
#include "res/com.h"

namespace game {
namespace {

using namespace Painting;

Offscreen::Layout LayoutFor(int widestScale) {
  return {Div(ViewWidth() * 100, widestScale) + 1, Div(ViewHeight() * 100, widestScale) + 1,
          Image::Format::ARGB32, Image::Filter::Point};
}

// How far beyond the shown part a blur of the view reads, in units: the blur of a still view is
// run again for a few frames, and each run reaches further.
constexpr int kBlurReach = 64;
// Without a blur, the stretch of the shown part onto the window reads no further than its edge;
// a unit more spares the rounding there.
constexpr int kEdgeReach = 1;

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
                                              [this] { return LayoutFor(screen_.GetScaleMin()); });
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
  // In the same pass as the picture, a tint of the whole view costs no pixels of its own.
  g.PushBlendMode(Graphics::BLEND_COLOR, tint);
  g.DrawScaledImage(offscreen.GetImage(), 0, 0, ViewWidth(), ViewHeight(), 0, 0,
                    screen_.GetGameWidth(), screen_.GetGameHeight());
  g.PopBlendMode();
}

// Behind another screen the view is otherwise a still, blurred picture.
bool StoreView::IsLive(const Offscreen& offscreen) const {
  return screen_.shouldDrawInBack_ || offscreen.IsEmpty() || screen_.Active();
}

bool StoreView::DynamicRender(Graphics& g, Offscreen& offscreen) {
  const int reach = offscreen.Blur() || IsBeingBlurred() ? kBlurReach : kEdgeReach;
  offscreen.ShowOnly(screen_.GetGameWidth() + reach, screen_.GetGameHeight() + reach);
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
