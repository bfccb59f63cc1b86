/*
 * Moves the sky between day and night and paints the backdrop from back to front: sky, sun and
 * moon, mountains, ground, clouds and street. UpdateSky runs once a step and keeps the darkness in
 * the store's sky_frame_cnt; DrawEnviroment turns it into the screen's skyAlpha, from which the
 * other painters take their strength. Weather picks the sky and sun pictures, and the season picks
 * the mountains, land and tint.
 */
#include "game/screens/main/scenery.h"

#include "game/screens/main/clouds.h"
#include "game/screens/main/painting.h"
#include "game/screens/main/shortcuts.h"
#include "game/screens/main/street.h"
#include "game/screens/runtime/form_manager.h"
#include "res/select.h"

namespace game {
namespace {

using namespace Painting;
using Img = RESSELECT_IMG;

// The darkness runs from 0 by day to 600 at full night. Dusk adds 1 a step and so takes 600 steps;
// dawn takes off 30 and needs 20.
constexpr int kNightSteps = 600;
constexpr int kDawnSpeed = 30;
constexpr int kDuskWeek = 2;
constexpr int ALPHA_NIGHT = 128;  // the most that the land darkens

// The layers are numbered upwards from LAYER_BACKGROUND, so their order in this list matters.
enum : int { kDaySkyLayer = LAYER_BACKGROUND, kNightSkyLayer, kDistanceLayer, kLandLayer };
enum : int { kSkyFrame = 0, kSunFrame = 1, kMountainFrame = 3 };  // of BG
enum : int { kLandFrame = 1, kUndergroundFrame = 3 };             // of GROUND

// By weather.
constexpr FixedArray kSkies{Img::SKY_SUNNY, Img::SKY_CLOUDY, Img::SKY_RAIN, Img::SKY_SNOW};
constexpr FixedArray kSuns{Img::SUN_SUNNY, Img::SUN_CLOUDY, Img::SUN_RAIN, Img::SUN_SNOW};
// By season.
constexpr FixedArray kMountains{Img::MOUNTAIN_SPRING, Img::MOUNTAIN_SUMMER, Img::MOUNTAIN_AUTUMN,
                                Img::MOUNTAIN_WINTER};
constexpr FixedArray kLands{Img::GROUND_SPRING, Img::GROUND_SUMMER, Img::GROUND_AUTUMN,
                            Img::GROUND_WINTER};
constexpr FixedArray kTints{Img::SCREEN_EFFECT_SPRING, Img::SCREEN_EFFECT_SUMMER,
                            Img::SCREEN_EFFECT_AUTUMN, Img::SCREEN_EFFECT_WINTER};

bool IsEvening() {
  // The remainder is the time within the current MONTH_FRAME. Evening begins on the tick after two
  // full spans of FRAME_NUM; the tick that equals them still counts as day.
  const int64_t tickOfDay = App().Save().GetLong(SAVEL::ELAPSED_TIME) % CElapsedTime::MONTH_FRAME;
  return tickOfDay > kDuskWeek * CElapsedTime::FRAME_NUM;
}

// A secret: a face on the sun.
void DrawPelmoSun(const Panel& face) {
  // Positions count from the corner of the face, which is 24 wide and 20 high.
  constexpr BoxI kFeatures[] = {{12, -1, 1, 1}, {13, -2, 1, 1}, {7, 6, 1, 4}, {16, 6, 1, 4},
                                {5, 14, 2, 1},  {16, 14, 2, 1}, {7, 15, 9, 1}};
  face.Fill({0, 0, 24, 20}, Rgb(247, 227, 211));
  for (const BoxI& feature : kFeatures) face.Fill(feature, kWhite);
}

}  // namespace

void Scenery::Init() { flg_night = IsEvening(); }

int Scenery::GroundY() { return Building().GetTenantDispPos(BLOCK_MAX / 2, OFF_GFLOOR - 1).y; }

int Scenery::LandHeight() { return Animation(RESSELECT_SEB::GROUND).GetBoundingRect(0).Height; }

// The building darkens with the sky, but is redrawn for it only now and then.
void Scenery::UpdateSky() {
  // skyAlpha is the value that the last drawing set, so dusk asks for a redraw while that is a
  // multiple of 5 and stops asking at full night.
  constexpr int kShadesPerRedraw = 5;
  int darkness = Store().sky_frame_cnt;
  bool redraw = false;
  if (IsEvening()) {
    flg_night = true;
    darkness = std::min(darkness + 1, kNightSteps);
    redraw = screen_.skyAlpha != kOpaque && screen_.skyAlpha % kShadesPerRedraw == 0;
  } else if (Calendar().GetWeek() == 0 && darkness >= 1) {
    flg_night = false;
    // Not clamped: a darkness that is no whole number of steps ends below zero, and the next
    // night begins that much later.
    darkness -= kDawnSpeed;
    // Every second step of dawn redraws: from 600 the first step gives 570 and no redraw, the next
    // 540 and a redraw, and the last reaches 0 with one.
    redraw = darkness % (2 * kDawnSpeed) == 0;
  }
  Store().SetSkyDarkness(darkness);
  if (redraw && App().IsPriorityDrawing()) screen_.UpdateStaticRender();
}

void Scenery::DrawEnviroment(Graphics& g) {
  const PlayerData& store = Store();
  screen_.skyAlpha = Util::RateConvert(store.sky_frame_cnt, 0, kNightSteps, 0, kOpaque, true);
  // The night's sky at its full strength replaces every pixel of the day's, which it shares.
  if (screen_.skyAlpha < kOpaque) {
    // A fever shows the sunny sky whatever the weather.
    DrawSky(g, kSkies[store.flg_fever ? PlayerData::WEATHER_SUN : store.now_weather], kDaySkyLayer);
  }
  if (screen_.skyAlpha > 0) {
    const Translucent dusk(g, screen_.skyAlpha);
    DrawSky(g, Img::SKY_NIGHT, kNightSkyLayer);
  }
  DrawSunAndMoon(g);
  DrawMountains(g);
  {
    const CellPainting::NightShade shade(g, screen_.skyAlpha);
    DrawGround(g);
    screen_.clouds().Draw(g);
    Street::Draw(g, screen_);
  }
  // The street lights come after the shade's scope has ended, so the night does not darken them.
  if (App().IsPriorityDrawing()) Street::DrawLights(g, screen_, flg_night);
}

void Scenery::DrawSky(Graphics& g, int imageId, int layer) const {
  constexpr int kStripWidth = 240;
  constexpr int kHorizonRise = 121;
  Image& sky = Deref(Res::FindImage(RSRES::SELECT, imageId));
  const int horizon = screen_.ofsY + ViewHeight() - kHorizonRise;
  // While the game is paused and zoomed in beyond 100, the strip is moved by the last change of
  // the view's height.
  const bool shifted = FormManager::GetInstance().IsPause() && screen_.scale_ > 100;
  const int width = screen_.GetDrawnWidth();

  SetLayer(g, layer);
  // Above the picture the sky goes on in the colour of its top left pixel, so a tall view shows no
  // gap.
  Panel(g).Fill({0, 0, width, horizon - sky.GetHeight()}, sky.GetRGBPixel(0, 0));
  const Panel strip(g, 0, horizon + (shifted ? screen_.offViewY : 0));
  for (int x = 0; x < width; x += kStripWidth) {
    strip.FrameFrom(RESSELECT_SEB::BG, imageId, kSkyFrame, x);
  }
}

void Scenery::DrawSunAndMoon(Graphics& g) const {
  constexpr int kParallax = 100;
  // The disc moves sideways by 1 for every 100 of the camera's offset, which makes it look far
  // away.
  const Panel disc(g, screen_.ofsX / kParallax + 100, GroundY() - 600);
  {
    const Translucent setting(g, kOpaque - screen_.skyAlpha);
    SetLayer(g, kDistanceLayer);
    disc.FrameFrom(RESSELECT_SEB::BG, kSuns[Store().now_weather], kSunFrame);
    const bool hasFace = (Store().flg_eventAct3 & PlayerData::EVENT_ACT3_ESTER_EGG) != 0;
    // The face is opaque and would not fade with the sun, so it shows in full daylight alone. Half
    // its width of 24 is taken off to centre it on the disc.
    if (hasFace && screen_.skyAlpha == 0) DrawPelmoSun(disc.At(-12, -9));
  }
  // Dawn clears flg_night at its first step, so the moon goes at once while the sun fades in.
  if (!flg_night) return;
  const Translucent rising(g, screen_.skyAlpha);
  SetLayer(g, kLandLayer);
  disc.FrameFrom(RESSELECT_SEB::BG, Img::SUN_NIGHT, kSunFrame);
}

void Scenery::DrawMountains(Graphics& g) const {
  constexpr int kParallax = 5;
  const int width = WidthOf(Img::MOUNTAIN_SPRING);
  const Panel range(g, 0, GroundY() - 80 - HeightOf(Img::MOUNTAIN_SPRING));
  SetLayer(g, kDistanceLayer);
  // The strength drops by at most ALPHA_NIGHT, so the mountains stay visible at full night. The
  // mode lasts until the SetRenderMode call after the loop, without which later drawing would keep
  // it.
  g.SetRenderMode(Graphics::OP_REPL, kOpaque - std::min(screen_.skyAlpha, ALPHA_NIGHT), 0);
  // The range moves a fifth as far as the land: 50 of offset shift it by 10.
  const int start = (Camera::limit_left_camera + screen_.ofsX) / kParallax;
  for (int x = start; x < screen_.GetDrawnWidth(); x += width) {
    if (!screen_.CheckViewAreaX(x, width)) continue;
    range.FrameFrom(RESSELECT_SEB::BG, kMountains[Calendar().GetSeasonId()], kMountainFrame, x);
  }
  g.SetRenderMode();
}

void Scenery::DrawGround(Graphics& g) const {
  // An empty bounding box would give a width of 0 and a loop that does not advance, hence the
  // minimum of 1.
  const int width = std::max(1, Animation(RESSELECT_SEB::GROUND).GetBoundingRect(0).Width);
  const int height = LandHeight();
  SetLayer(g, kLandLayer);
  for (int x = Camera::limit_left_camera - width; x < Camera::limit_right_camera + width;
       x += width) {
    if (!screen_.CheckViewAreaX(x + screen_.ofsX, width + 5)) continue;
    const Panel tile(g, x + screen_.ofsX, GroundY());
    tile.FrameFrom(RESSELECT_SEB::GROUND, kLands[Calendar().GetSeasonId()], kLandFrame, 0, -height);
    tile.FrameFrom(RESSELECT_SEB::GROUND, Img::UNDERGROUND, kUndergroundFrame, 0, height + 15);
  }

  Image& soil = Deref(Res::GetImage(Img::UNDERGROUND));
  const int top = GroundY() + soil.GetHeight() - 5;
  // Below the underground picture the soil goes on in the colour of its lowest left pixel, down to
  // the view's bottom edge.
  Panel(g).Fill({0, top, screen_.GetDrawnWidth(), screen_.GetGameHeight() - top},
                soil.GetRGBPixel(0, soil.GetHeight() - 1));
}

// Each season's picture is one colour throughout.
int Scenery::SeasonTint() {
  return Deref(Res::GetImage(kTints[Calendar().GetSeasonId()])).GetARGBPixel(0, 0);
}

}  // namespace game
