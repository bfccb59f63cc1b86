/*
 * Draws text for developers over the main screen. DrawDebugInfo first shows the zoom read-out,
 * whose lifetime is counted in the touch handler's pinchScaleFrame_ and advanced by the drawing
 * itself. Then, if the pad's showInfo_ is set, it writes a block of text on the cells in view.
 */
#include "game/screens/main/debug_overlay.h"

#include "framework/base/config.h"
#include "game/screens/main/painting.h"
#include "game/screens/main/shortcuts.h"
#include "game/screens/main/store_touch.h"
#include "game/screens/runtime/form_manager.h"
#include "game/screens/runtime/game_pad.h"
#include "game/store/tenant_data.h"

namespace game::DebugOverlay {
namespace {

using namespace Painting;

constexpr int PinchScaleHideFrame = 40;

void DrawReadOut(Graphics& g, const String& text, int y) {
  const Panel row(g, 0, y);
  {
    const Translucent half(g, 128);
    row.Fill({0, 0, 60, 12}, kBlack);
  }
  row.Line(text, 1, 1, kWhite, Graphics::ANCHOR_LEFT);
}

void DrawPinchScaleForDebug(Graphics& g, const SelectForm& screen) {
  const FormManager& forms = FormManager::GetInstance();
  // A reference, so the count carries over to the next frame: 0 to 39 show the read-out, a
  // negative value or 40 hides it. The return for a pause comes before the increment, so a pause
  // uses up none of that time.
  int& age = screen.touch().pinchScaleFrame_;
  if (forms.IsPause() || GamePad::GetInstance().IsHide()) return;
  if (age < 0 || age >= PinchScaleHideFrame) return;
  ++age;

  g.ClearClip();
  const FontSize font(g, kPlainFont);
  DrawReadOut(g, String::ValueOf(screen.scale_) + "% FPS:" + forms.GetFps(), 59);
  const Pixel camera = Camera::getCurrentCameraPosition();
  if (!Config::PTW) DrawReadOut(g, String("X:") + camera.x + " Y:" + camera.y, 75);
}

String QueueText(const Tenant& cell) {
  constexpr int kPlacesShown = 10;
  String text = "\nTP: ";
  for (int place = 0; place < std::min(kPlacesShown, cell.procession.Length()); ++place) {
    text += String(place > 0 ? "," : "") + cell.procession[place];
  }
  return text;
}

String Describe(const Tenant& cell) {
  const TenantData* shop = cell.tenantData.get();
  String text = String("X:") + cell.house_number + ",Y:" + cell.floor;
  text += String("\nEx:") + cell.flg_exist + "\nTID: " + cell.chip_tenantId;
  text +=
      String("\nOx:") + cell.body_x[Tenant::ID_TENANT] + " Oy:" + cell.body_y[Tenant::ID_TENANT];
  // A cell without a shop gets one blank line here and no queue, so the null pointer is not read.
  text += shop ? QueueText(cell) + "\nQ:" + shop->GetQuality() + " , T:" + shop->GetTopic() : "\n";
  return text + "\n" + cell.cnt_serviceIcon;
}

void DrawCellTexts(Graphics& g, const SelectForm& screen) {
  constexpr int kSmallestFont = 3;
  const int scale = screen.scale_;
  // The text shrinks with the zoom down to size 3: a scale of 100 gives 8, 50 gives 4, and 25
  // would give 2 but is raised to 3.
  const FontSize font(g, std::max(kSmallestFont, scale * 8 / 100));
  SetLayer(g, LAYER_TENANTRECT);
  g.SetColor(kWhite);
  for (const Tenant& cell : Building().Cells()) {
    const Pixel at = cell.disp_pos;
    if (!screen.CheckViewArea(at.x, at.y, 0, 0)) continue;
    g.DrawStringBold(Describe(cell), scale * at.x / 100, scale * at.y / 100, kBlack);
  }
}

}  // namespace

void DrawDebugInfo(Graphics& g, const SelectForm& screen) {
  DrawPinchScaleForDebug(g, screen);
  if (GamePad::GetInstance().showInfo_) DrawCellTexts(g, screen);
}

}  // namespace game::DebugOverlay
