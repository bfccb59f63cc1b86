/*
 * Draws the icons, hearts, marks, thoughts, gauge and balloon around a character from state that
 * the character's own update maintains, and changes none of that state. DrawAll fixes the order,
 * and each piece returns early when its flag, clock or screen condition does not hold. Shop icons
 * and earned hearts stay at a stored screen position, while the others follow the point passed in.
 * Layer, flip and render modes are set on the shared Graphics, so pieces that change flip or
 * render mode reset it afterwards.
 */
#include "game/customers/character_popups.h"

#include "game/building/cell_painting.h"
#include "game/customers/character_kit.h"
#include "game/store/store_viewer.h"
#include "res/com.h"
#include "res/gauge.h"

namespace game::CharacterPopups {
namespace {

using namespace character_kit;
using CellPainting::CommonImage;
using CellPainting::SetLayer;

constexpr int kLayerOfThoughts = 65;
constexpr int kHeadTop = Character::CHARA_HEIGHT;
constexpr int kThoughtHeight = kHeadTop + 3;

struct SheetRect {
  int x, y, width, height;
};
// One to five hearts, and their heights as they rise.
constexpr FixedArray<SheetRect, 5> HEART_IMG_RECT{
    {{0, 10, 11, 10}, {11, 10, 16, 10}, {27, 10, 21, 10}, {0, 20, 20, 10}, {20, 20, 23, 10}}};
// Pixels above the pinned point for phases 0 to 5: the heart climbs to 35 and settles at 34.
constexpr FixedArray HEART_IMG_OY{23, 30, 33, 35, 34, 34};

// The top left corner that centres a common image on a point.
Pixel Centred(int imageId, int x, int y) {
  // Halves round down: an image 11 wide centred on x 50 starts at 45.
  const Image& image = CommonImage(imageId);
  return {x - image.GetWidth() / 2, y - image.GetHeight() / 2};
}

void DrawIcons(Graphics& g, const Character& customer) {
  constexpr Pixel kAnchor{7, 15};
  for (const EffectObj& icon : customer.ef_tenantItem) {
    // An icon whose wait has not run out is not due yet.
    if (!icon.flg_exist || icon.GetWait() >= 1 || !StoreViewer::Current().ShowsAllIcons()) continue;
    const EffectObj::IconCell cell = EffectObj::GetEffectParam(icon.img_id, icon.ef_id);
    // The start is a fixed screen position converted anew on each draw; only the vertical travel,
    // kept in finer units than pixels, is added to it.
    const Pixel at = Camera::ConvertScreenToCamera(icon.START_POS);
    const int moved = icon.pos.y / EffectObj::UNITS_PER_PIXEL;
    SetLayer(g, LAYER_EFFECT);
    g.DrawImage(Res::FindImage(RSRES::COM, cell.img_id), at.x - kAnchor.x, at.y + moved - kAnchor.y,
                cell.x, cell.y, cell.width, cell.height);
  }
}

void Draw_efHeart(Graphics& g, const Character& customer) {
  const int clock = customer.cnt_getHeartPoint;
  if (!(customer.flg_effect & Character::FLG_EFF_GETHEARTPOINT)) return;
  // The position is pinned when the clock equals GET_HEART_PIN_TIME, so nothing may be drawn up to
  // then. An amount below 1 would also give a negative index into the sheet below.
  if (customer.disp_heartEfPoint < 1 || clock <= Character::GET_HEART_PIN_TIME) return;
  if (clock >= Character::GET_HEART_END_TIME + Character::GET_HEART_HEART_STOP) return;

  const SheetRect& rect =
      HEART_IMG_RECT[std::min(customer.disp_heartEfPoint, HEART_IMG_RECT.Length()) - 1];
  // Runs from phase 0 at clock 1 to phase 5 at GET_HEART_END_TIME - 1. The clock goes on through
  // the stop time, so the lookup relies on Ramp holding its end value.
  const int phase = Ramp(clock, 1, Character::GET_HEART_END_TIME - 1, 0, HEART_IMG_OY.Length() - 1);
  const Pixel at = Camera::ConvertScreenToCamera(customer.heart_screenPos);
  SetLayer(g, LAYER_EFFECT);
  g.DrawImage(Res::GetImage(RESCOM_IMG::HEART), at.x - rect.width / 2, at.y - HEART_IMG_OY[phase],
              rect.x, rect.y, rect.width, rect.height);
}

// The blinking mark of a VIP, or else of a first visit.
void DrawMark(Graphics& g, const Character& customer, Pixel at) {
  // The phase flips every 6 ticks: frames 0 to 5 show phase 0, frames 6 to 11 phase 1.
  constexpr int kTicksPerBlink = 6;
  const bool vip = customer.Kind().Check(CustomerData::FLAG_VIP);
  if (!customer.flg_disp || !(vip || (customer.flg_move & Character::FLG_FIRST_TIME))) return;
  const int image = vip ? RESCOM_IMG::VIP_SMALL : RESCOM_IMG::NEW_SMALL;
  SetLayer(g, customer.layerDepth);
  CellPainting::DrawLayer(g, App().resCom(), {RESCOM_SEB::NEW_SMALL, image},
                          customer.frame_ / kTicksPerBlink % 2, CellPainting::kAllLayers,
                          Centred(image, at.x, at.y - kHeadTop));
}

// Draws a thought behind the customer's head. The customer's update ends it.
void DrawThought(Graphics& g, const Character& customer, int image, Pixel at, int behind) {
  // Behind means left of someone facing right: with x 100 and a distance of 6, the thought sits at
  // 94, or at 106 for someone facing left.
  const int x = at.x + (customer.FacesRight() ? -behind : behind);
  CellPainting::DrawCommonImage(g, image, kLayerOfThoughts,
                                Centred(image, x, at.y - kThoughtHeight));
}

bool Thinks(const Character& customer, int effect) {
  return (customer.flg_effect & effect) && !App().IsPriorityPerformance();
}

void Draw_MiniHeart(Graphics& g, const Character& customer, Pixel at) {
  constexpr int kBehind = 6;
  constexpr int kBeatTicks = 20;
  constexpr int kTurnedTicks = 4;
  if (!Thinks(customer, Character::FLG_EFF_SHOWMINIHEART)) return;
  // The heart is mirrored for 4 ticks in every 20, which makes it beat. The mode has to go back
  // after the drawing, or later images would be mirrored too.
  if (customer.cnt_anime % kBeatTicks < kTurnedTicks) g.SetFlipMode(Graphics::FLIP_HORIZONTAL);
  DrawThought(g, customer, RESCOM_IMG::MINI_HEART, at, kBehind);
  g.SetFlipMode(Graphics::FLIP_NONE);
}

void Draw_IdeaBlub(Graphics& g, const Character& customer, Pixel at) {
  constexpr int kBehind = 9;
  constexpr int kRise = 5;
  if (!Thinks(customer, Character::FLG_EFF_SHOWIDEA)) return;
  // `at` is a copy, so the rise moves only this bulb.
  at.y -= Ramp(customer.cnt_anime, 0, TenantData::MAXTIME_GETITEM, 0, kRise);
  DrawThought(g, customer, RESCOM_IMG::IDEA, at, kBehind);
}

// The sheet holds the empty gauge above the full one.
void Draw_qualityGauge(Graphics& g, const Character& customer, Pixel at) {
  constexpr int kBelowFeet = 3;
  constexpr int kNumberBelowFeet = 8;
  constexpr int kBorder = 2;
  constexpr int kFullWidth = 20;
  if (!(customer.flg_effect & Character::FLG_EFF_GETQUALITYPOINT)) return;
  // During the wait the clock is negative and no points have moved yet.
  if (customer.cnt_getQualityPoint < 0) return;

  const CustomerData& kind = customer.Kind();
  // The kind can reach the top level while this effect is still flagged; the cap then keeps the
  // index on the table's last entry.
  const int level = std::min(kind.quality_lv, CustomerData::QUALITY_MAX_LV - 1);
  // Half of the required points, such as 30 of 60, fill 10 of the 20 pixels.
  const int filled =
      Ramp(kind.param_quality, 0, Define::QUALITY_REQUIRE_QUESTIONAIRE_LV[level], 0, kFullWidth);
  const ImagePtr sheet = Res::GetImage(RESGAUGE_IMG::GAUGE_CUSTOMER);
  const int width = Deref(sheet).GetWidth();
  const int height = sheet->GetHeight() / 2;
  const int left = at.x - width / 2;
  SetLayer(g, LAYER_EFFECT);
  g.DrawImage(sheet, left, at.y + kBelowFeet, 0, 0, width, height);
  // Lays the full gauge over the empty one, cut to the filled width and starting inside the
  // border.
  g.DrawImage(sheet, left + kBorder, at.y + kBelowFeet, kBorder, height, filled, height);

  // The number is what is still to come, so it falls as the gauge fills.
  if (customer.getQualityPoint > 0 && App().IsPriorityDrawing()) {
    AppData::DrawNumberStringImg(g, RESCOM_SEB::NUM_0, String("+") + customer.getQualityPoint, at.x,
                                 at.y + kNumberBelowFeet,
                                 Graphics::ANCHOR_CENTER | Graphics::ANCHOR_BOTTOM);
  }
}

void DrawQualityLevelUp(Graphics& g, const Character& customer, Pixel at) {
  if (!(customer.flg_effect & Character::FLG_EFF_QUALITY_LV_UP)) return;
  const ImagePtr icon = Res::GetImage(RESCOM_IMG::ICON_QUALITY_LV_UP);
  // Has to live until the icon is drawn; its end resets the render mode.
  const Translucency fading(g, customer.alpha);
  g.DrawImage(icon, at.x - Deref(icon).GetWidth() / 2, at.y - Deref(icon).GetHeight() - kHeadTop);
}

bool ScreenShowsBalloons() {
  const MainState state = StoreViewer::Current().State();
  return (state == MainState::MAIN || state == MainState::CAPTURE) &&
         StoreViewer::Current().IsOnTop() && !StoreViewer::Current().DrawsMiddleWindow() &&
         !App().IsPriorityPerformance();
}

}  // namespace

Translucency::Translucency(Graphics& g, int alpha) : g_(g) {
  // Clamping keeps both ratios from going negative, and they add up to OPAQUE: an alpha above
  // OPAQUE gives OPAQUE and 0.
  const int ratio = std::clamp(alpha, 0, Character::OPAQUE);
  g.SetRenderMode(Graphics::OP_ADD, ratio, Character::OPAQUE - ratio);
}

// No earlier mode is saved, so after a nested Translucency ends, the outer one no longer applies.
Translucency::~Translucency() { g_.SetRenderMode(); }

void Draw_fukidashi(Graphics& g, const Character& person, Pixel at) {
  // A balloon with wait left is pending and stays hidden.
  if (!person.flg_fukidashi || person.wait_fukidashi >= 1 || !person.flg_disp) return;
  if (ScreenShowsBalloons()) AppData::DrawFukidashi(g, at.x, at.y - kHeadTop, person.id_fukidashi);
}

void DrawAll(Graphics& g, const Character& customer, Pixel at) {
  DrawIcons(g, customer);
  Draw_efHeart(g, customer);
  DrawMark(g, customer, at);
  Draw_MiniHeart(g, customer, at);
  Draw_IdeaBlub(g, customer, at);
  Draw_qualityGauge(g, customer, at);
  DrawQualityLevelUp(g, customer, at);
  Draw_fukidashi(g, customer, at);
}

}  // namespace game::CharacterPopups
