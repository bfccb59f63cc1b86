/*
 * Draws the rival's building beside the store for the current frame and notes its box in the
 * screen's rival_rect. The box is cleared before the first test, so it stays empty when no rival
 * exists or the building is out of view. The building hangs from the display position of the
 * store's start cell, and the gauge and name hang from the building's box.
 */
#include "game/screens/main/rival_store.h"

#include "game/core/data/rival_data.h"
#include "game/screens/main/painting.h"
#include "game/screens/main/shortcuts.h"
#include "game/store/rival.h"
#include "res/com.h"
#include "res/game.h"
#include "res/gauge.h"

namespace game::RivalStore {
namespace {

using namespace Painting;

constexpr auto kGauge = RESGAUGE_IMG::GAUGE_10;
constexpr int kDistance = 2 * CELL_W;
constexpr int kBuildingLayer = 3;
constexpr int kGaugeLayer = 6;

void DrawName(Graphics& g, const Panel& strip, const String& name) {
  const int width = WidthOf(kGauge);
  {
    // The braces end the half strength before the icon and the name are drawn, which stay opaque.
    const Translucent half(g, 128);
    strip.Fill({0, 0, width, 13}, kWhite);
  }
  {
    const Scaled small(g, 0.6f);
    strip.Image(RESCOM_IMG::ICON_RIVAL01, -1, -1);
  }
  strip.Text(name, {15, 1, width - 15, 11}, kBlack, kLeft);
}

}  // namespace

void DrawRival(Graphics& g, SelectForm& screen) {
  const Rival& rival = Rival::GetInstance();
  screen.rival_rect.reset();
  if (!rival.ChExistNow()) return;
  const Pixel store = Building().GetTenantDispPos(PlayerData::GetDepartStartAddress(), OFF_GFLOOR);
  const int x = store.x - kDistance;
  // A rival without r_data is drawn with frame 0.
  const int frame = rival.r_data ? rival.r_data->difficulty_ : 0;
  const Sprite shape = Animation(RESGAME_SEB::RIVAL_BUILDING).GetSprite(frame, 0);
  // The margin is the wider of picture and gauge, so a gauge that juts out past the building does
  // not vanish early at the view's edge.
  if (!screen.CheckViewAreaX(x, std::max(shape.W(), WidthOf(kGauge)))) return;

  const BoxI box{x + shape.X(), store.y - 10 + shape.Y(), shape.W(), shape.H()};
  screen.rival_rect = box;
  {
    const CellPainting::NightShade shade(g, screen.skyAlpha);
    SetLayer(g, kBuildingLayer);
    Panel(g, x, store.y - 5).Frame(RESGAME_SEB::RIVAL_BUILDING, frame);
  }

  const Panel gauge(g, x - WidthOf(kGauge) / 2, box.y - 45);
  SetLayer(g, kGaugeLayer);
  gauge.Gauge(kGauge, Util::RateConvert(rival.hp_, 0, rival.maxHP_, 0, WidthOf(kGauge), true));
  // Texts stay sharp over a blurred picture.
  if (!AppData::CheckMainBlurDraw()) DrawName(g, gauge.At(0, -14), rival.name_);
  if (!SelectForm::DrawDebug()) return;
  SetLayer(g, LAYER_EFFECT);
  Panel(g).Outline(box, Graphics::RED);
}

}  // namespace game::RivalStore
