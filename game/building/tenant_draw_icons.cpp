// The signs, gauges and icons that hang over a shop.

#include <algorithm>
#include <vector>

#include "framework/language/language.h"
#include "game/building/cell_painting.h"
#include "game/core/data/chip_model_data.h"
#include "game/store/model_in_hand.h"
#include "game/store/shortcuts.h"
#include "game/store/tenant_data.h"
#include "res/com.h"
#include "res/effect.h"
#include "res/gauge.h"

namespace game::CellPainting {
namespace {

constexpr int kIconY = 10;
constexpr int kBadgeHalfWidth = 9;

// A common image, centred over the shop.
struct Sign {
  // `image` is a common image id, and `y` counts from the top of the origin cell, which is the
  // shop's lowest floor. There is no x, since PositionOf works it out from the width of the image.
  int image;
  int depth;
  int y;
};

Pixel PositionOf(const Sign& sign, const Tenant& cell, Pixel at) {
  return {CentredX(cell, at, CommonImage(sign.image).GetWidth()), at.y + sign.y};
}

// Draws at once, for the still picture and for icons that need a render mode. InsertSign puts the
// same sign into the depth-sorted list instead.
void DrawSign(Graphics& g, const Sign& sign, const Tenant& cell, Pixel at) {
  DrawCommonImage(g, sign.image, sign.depth, PositionOf(sign, cell, at));
}

void InsertSign(const Sign& sign, const Tenant& cell, Pixel at) {
  const auto [x, y] = PositionOf(sign, cell, at);
  InsertGameObject(
      {.type = GOBJTYPE_COM_IMG, .depth = sign.depth, .img = sign.image, .x = x, .y = y});
}

// Built on each call, as its y needs the height of the image: it is centred in the height of one
// cell.
Sign NoRouteSign() {
  return {RESCOM_IMG::TENANT_NO_PASS, LAYER_NO_PASS,
          (CELL_H - CommonImage(RESCOM_IMG::TENANT_NO_PASS).GetHeight()) / 2};
}

// `jump` moves the sold-out sign only. The maintenance sign has its foot fixed 50 pixels down: an
// image 20 pixels high gets y = 30.
Sign SoldOutSign(const ChipModelData& model, int jump) {
  constexpr int kSoldOutY = 22;
  constexpr int kMaintenanceFootY = 50;
  if (!model.Check(ChipModelData::FLAG_SHOW_MAINTAIN)) {
    return {RESCOM_IMG::SOLDOUT00, LAYER_SHOP_SIGN, kSoldOutY + jump};
  }
  return {RESCOM_IMG::MAINTAIN, LAYER_SHOP_SIGN,
          kMaintenanceFootY - CommonImage(RESCOM_IMG::MAINTAIN).GetHeight()};
}

// Gathers from none to three signs, for both the still and the moving version. The callers pass in
// their own ranking badge and jump, the only things in which the two differ. `tenantData` must be
// set.
std::vector<Sign> StatusSigns(const Tenant& cell, const Sign& rankingBadge, int jump) {
  std::vector<Sign> signs;
  if (cell.tenantData->Check(TenantData::FLG_QUALIFY_RANKING)) signs.push_back(rankingBadge);
  // An open shop with no stock does not get the sign; it appears once the shop is no longer
  // trading.
  if (!cell.flg_business && cell.tenantData->stock == 0)
    signs.push_back(SoldOutSign(cell.Model(), jump));
  if (!cell.ch_movingGround) signs.push_back(NoRouteSign());
  return signs;
}

// How many of `length` pixels are filled, `age` ticks into the glide from the old value to the new.
int GaugeFill(int oldValue, int value, int full, int age, int length) {
  const int from = Util::RateConvert(oldValue, 0, full, 0, length, true);
  const int to = Util::RateConvert(value, 0, full, 0, length, true);
  return Util::RateConvert(age, 0, Define::TENANT_MAX_FILL_ANIM, from, to, true);
}

// The empty heart is drawn whole, then its filled version over it through a clip that uncovers it
// from the bottom.
void DrawFillingHeart(Graphics& g, const Tenant& cell, Pixel at) {
  constexpr int kTop = 13;
  constexpr int kWidth = 20;
  constexpr int kHeight = 10;
  constexpr int kFillSourceY = 16;
  const TenantData& shop = *cell.tenantData;
  const int fill = GaugeFill(shop.heart_value_old, shop.heart_value, shop.GetHeartGauge(),
                             shop.heart_gauge_cnt, kHeight);
  const ImagePtr gauge = Res::GetImage(RESGAUGE_IMG::GAUGE_HEART);
  const int x = CentredX(cell, at, Deref(gauge).GetWidth());
  SetLayer(g, LAYER_HEART_GAUGE);
  App().resGauge().DrawSeb(g, x, at.y + kTop - 1, RESGAUGE_SEB::GAUGE_HEART, 0);
  // A `fill` of 4 starts the clip 6 rows down, so the lowest 4 of the 10 rows show. The clip
  // reaches past the heart's foot, but the image drawn is only 10 rows high.
  g.PushImageClip(x, at.y + kTop + kHeight - fill, kWidth, kHeight);
  g.DrawImage(gauge, x, at.y + kTop, 0, kFillSourceY, gauge->GetWidth(), kHeight);
  g.PopImageClip();
}

// Uses the same counter as the filling heart, `heart_gauge_cnt`, here for the climb: 10 pixels
// over TENANT_MAX_HEART_POP_CNT ticks.
void DrawRisingHearts(Graphics& g, const Tenant& cell, Pixel at) {
  constexpr int kSpacing = 4;
  constexpr int kStartY = 2;
  constexpr int kRise = 10;
  const int hearts = cell.tenantData->GetHeartReward();
  const int rise = Util::RateConvert(cell.tenantData->heart_gauge_cnt, 0,
                                     Define::TENANT_MAX_HEART_POP_CNT, 0, kRise, true);
  for (int i = 0; i < hearts; ++i) {
    // Spreads the hearts around the middle: three of them are shifted by -6, -2 and 2 pixels, and
    // a single one by -2. With no reward the loop draws nothing.
    const int shift = kSpacing * i - kSpacing / 2 * hearts;
    DrawSign(g, {RESCOM_IMG::ICON_HEART, LAYER_HEART_GAUGE, kStartY - rise}, cell,
             {at.x + shift, at.y});
  }
}

void DrawHeartGauge(Graphics& g, const Tenant& cell, Pixel at) {
  if (!cell.Model().Check(ChipModelData::FLAG_CAN_GET_HEART)) return;
  // The gauge goes before the reward. They read one counter, so only one of them can make sense of
  // it at a time.
  if (cell.tenantData->Check(TenantData::FLG_HEART_GAUGE)) {
    DrawFillingHeart(g, cell, at);
  } else if (cell.tenantData->Check(TenantData::FLG_GET_HEART)) {
    DrawRisingHearts(g, cell, at);
  }
}

// `full` is the number of points the next slot needs. The caller looks it up, after it has made
// sure that there is a next slot.
void DrawFillingServiceBar(Graphics& g, const Tenant& cell, Pixel at, int full) {
  constexpr int kFrameY = 5;
  constexpr int kInset = 3;
  constexpr int kRowHeight = 14;
  constexpr int kRows = 3;
  constexpr int kLength = Tenant::GAUGE_SERVICE_WIDTH;
  const TenantData& shop = *cell.tenantData;
  const int fill =
      GaugeFill(shop.slot_point_old, shop.slot_point, full, shop.slotPoint_gauge_cnt, kLength);
  const ImagePtr gauge = Res::GetImage(RESGAUGE_IMG::GAUGE_SERVICE);
  const int x = CentredX(cell, at, Deref(gauge).GetWidth());
  SetLayer(g, LAYER_TENANT_GAUGE);
  App().resGauge().DrawSeb(g, x, at.y + kFrameY, RESGAUGE_SEB::GAUGE_SERVICE, 0);
  // The clip is as wide as the filled part, so the bar grows from the left: a `fill` of 22
  // uncovers half of its 44 pixels.
  g.PushImageClip(x + kInset, at.y, fill, kRowHeight);
  // The gauge image holds three rows. The filled bar is cut from the second one, and the inset on
  // the left is skipped in the source as well as on the screen.
  g.DrawImage(gauge, x + kInset, at.y, kInset, kRowHeight, kLength, gauge->GetHeight() / kRows);
  g.PopImageClip();
}

// Once the next slot can be opened, its icon is up while the store shows all its icons.
bool IsServiceIconUp(const Tenant& cell) {
  const TenantData& shop = *cell.tenantData;
  // `slot_Lv` is used as an index into the table, so both callers test HasSlotsToOpen first. Keep
  // that order.
  return shop.slot_point >= Define::SLOT_TORELEASE_VALUE[shop.slot_Lv] && Viewer().ShowsAllIcons();
}

bool HasSlotsToOpen(const Tenant& cell) {
  // The level counts the slots opened so far: with three slots, levels 0 to 2 have one left to
  // open and level 3 has none.
  return cell.tenantData->slot_Lv < cell.Model().num_itemEquip;
}

// It shows from the first frame that showed it until the store has seen it for long enough, and
// fades over its last frames.
void DrawServiceIcon(Graphics& g, const Tenant& cell, Pixel at) {
  constexpr int kGone = Define::SERVICE_ICON_SHOW_FRAME;
  constexpr int kFadeFrames = 30;
  // The counter stops the icon for good here. Drawing only reads it; counting is left to
  // CountServiceIconShown, so drawing a frame twice does not shorten the show.
  if (cell.cnt_serviceIcon == kGone) return;
  // Opaque until 30 frames before the end, half faded 15 frames before it, and down to 0 at kGone.
  const int alpha =
      Util::RateConvert(cell.cnt_serviceIcon, kGone - kFadeFrames, kGone, kOpaque, 0, true);
  g.PushRenderMode(Graphics::OP_ADD, alpha, kOpaque - alpha);
  DrawSign(g, {RESCOM_IMG::ICON_SERVICE, LAYER_ICON_SERVICE, kIconY + IconJump()}, cell, at);
  g.PopRenderMode();
}

// The filling bar has precedence, and the icon follows once the bar is gone. ShowsServiceIcon
// mirrors this choice.
void DrawSlotGauge(Graphics& g, const Tenant& cell, Pixel at) {
  if (!HasSlotsToOpen(cell)) return;
  const TenantData& shop = *cell.tenantData;
  if (shop.Check(TenantData::FLG_SLOT_GAUGE)) {
    DrawFillingServiceBar(g, cell, at, Define::SLOT_TORELEASE_VALUE[shop.slot_Lv]);
  } else if (IsServiceIconUp(cell)) {
    DrawServiceIcon(g, cell, at);
  }
}

// Frame numbers of TENANT_FRAME, passed to DrawSeb as they are, so their order must match the
// picture.
enum BoardFrame : int { kProfitBoard, kLossBoard, kStreakBoard };

// Sets no depth of its own and relies on the one DrawMonthlyBenefit has set.
void DrawProfitStreak(Graphics& g, int months, Pixel at) {
  constexpr Pixel kFigure{26, 5};
  constexpr int kLongerLabel = 8;  // in every language but English
  App().resCom().DrawSeb(g, at.x, at.y, RESCOM_SEB::TENANT_FRAME, kStreakBoard);
  // The number is anchored at its right end, so this is where its last digit stops: 26 pixels into
  // the board in English and 34 otherwise.
  const int x = at.x + kFigure.x + (Language::GetLanguageCode() == "en-US" ? 0 : kLongerLabel);
  AppData::DrawNumberStringImg(g, RESCOM_SEB::NUM11, AppData::CommaSeparate(months), x,
                               at.y + kFigure.y, Graphics::ANCHOR_RIGHT | Graphics::ANCHOR_MIDDLE);
}

void DrawMonthlyBenefit(Graphics& g, const Tenant& cell, Pixel at) {
  constexpr int kUnitFrame = 10;
  constexpr Pixel kUnitFromRight{8, 15};
  // The boards show only while ChReturnHour() holds, and they go away with the other icons.
  if (!PlayerData::ChReturnHour() || !Viewer().ShowsAllIcons()) return;
  const TenantData& shop = *cell.tenantData;
  const int profit = shop.GetMonthProfit();
  // A profit of exactly zero counts as a gain here and for the board below: blue digits on the
  // profit board.
  const int digits = profit < 0 ? RESCOM_SEB::NUM15_RED : RESCOM_SEB::NUM15_BLUE;
  const Sprite board = Deref(Res::GetSeb(RESCOM_SEB::TENANT_FRAME)).GetSprite(0, 0);
  const Pixel corner{CentredX(cell, at, board.W()), ModelTop(cell, at)};
  const Pixel unit{corner.x + board.W() - kUnitFromRight.x, corner.y + kUnitFromRight.y};

  SetLayer(g, LAYER_TENANT_PROFIT);
  App().resCom().DrawSeb(g, corner.x, corner.y, RESCOM_SEB::TENANT_FRAME,
                         profit < 0 ? kLossBoard : kProfitBoard);
  App().resCom().DrawSeb(g, unit.x, unit.y, digits, kUnitFrame);
  // Right-aligned to one pixel before the unit, so a longer amount grows to the left and the unit
  // stays put.
  AppData::DrawNumImage(g, digits, profit, unit.x - 1, unit.y, 0,
                        Graphics::ANCHOR_RIGHT | Graphics::ANCHOR_TOP);
  // One good month is no streak. From the second on, a further board hangs directly below the
  // first.
  if (shop.monthly_profit_cnt >= 2)
    DrawProfitStreak(g, shop.monthly_profit_cnt, {corner.x, corner.y + board.H()});
}

void DrawSaleEffect(const Tenant& cell, Pixel at) {
  constexpr int kFrames = 20;
  constexpr Pixel kOffset{-18, 5};
  // The count runs down while the frames run up: 20 left gives frame 1, and 1 left gives frame 20.
  const int left = cell.tenantData->sale_effect_cnt;
  if (left <= 0) return;
  InsertGameObject({.type = GOBJTYPE_EFFECT_SEB,
                    .id = cell.chip_tenantId,
                    .depth = LAYER_EFFECT,
                    .img = RESEFFECT_IMG::EFF_EVENTBOX,
                    .seb = RESEFFECT_SEB::EFF_EVENTBOX,
                    .frame = kFrames - (left - 1),  // the count ends once this frame is shown
                    .x = at.x + kOffset.x,
                    .y = at.y + kOffset.y});
}

void DrawBadge(Graphics& g, const Tenant& cell, int sebId, int frame, int depth, Pixel at) {
  SetLayer(g, depth);
  // These badges are frames of a seb, so no image width is read; they are centred as 18 pixels
  // wide.
  App().resCom().DrawSeb(g, CentredX(cell, at, 2 * kBadgeHalfWidth), at.y, sebId, frame);
}

void DrawBonusLvUp(Graphics& g, const Tenant& cell, Pixel at) {
  if (!cell.tenantData->Check(TenantData::FLG_BONUS_LV_UP)) return;
  DrawBadge(g, cell, RESCOM_SEB::FACILITY_BONUS, 1, LAYER_ICON_BOX, {at.x, at.y - 2});
}

void DrawTenantTypeIcon(Graphics& g, const Tenant& cell, Pixel at) {
  constexpr int kKindIconY = 23;
  if (!IsPlacingModel()) return;
  // `kind_` is used directly as the frame, so the icons in the picture must be in the order of the
  // kinds.
  DrawBadge(g, cell, RESCOM_SEB::TENANT_TYPE_ICON, cell.Model().kind_, LAYER_ICON_KIND,
            {at.x, at.y + kKindIconY});
}

// Marks the shops that would form a special floor with the model being placed.
void DrawSpFloorGuide(Graphics& g, const Tenant& cell, Pixel at) {
  // A `buildId` of -1 means that no model id is at hand to match, even though the placing mode is
  // on.
  if (!IsPlacingModel() || InHand().buildId == -1) return;
  if (!Store().spFloor_compatIdList.Contains(cell.chip_tenantId)) return;
  // Centred on the floor of the origin cell, not on the whole height of the shop.
  const int y = CELL_H / 2 - CommonImage(RESCOM_IMG::ICON_SPFLOOR_GUIDE).GetHeight() / 2;
  DrawSign(g, {RESCOM_IMG::ICON_SPFLOOR_GUIDE, LAYER_ICON_KIND, y}, cell, at);
}

void DrawRestock(Graphics& g, const Tenant& cell, Pixel at) {
  if (!cell.tenantData->Check(TenantData::FLG_RESTOCK)) return;
  // The width serves as the height too, so the icon has to be square to sit in the middle.
  const int size = CommonImage(RESCOM_IMG::ICON_RESTOCK).GetWidth();
  DrawCommonImage(g, RESCOM_IMG::ICON_RESTOCK, LAYER_EFFECT,
                  {at.x + (ModelWidth(cell) - size) / 2, at.y + (CELL_H - size) / 2});
}

void InsertAmount(const String& text, Pixel at) {
  constexpr int kCommaFrame = 10;
  constexpr int kDigitWidth = 10;
  constexpr int kCommaWidth = 3;
  constexpr int kCommaLift = 2;
  // Captures `at` by reference, as the loop below moves `at.x` after each character. A copy would
  // pile all the digits up at the start.
  const auto insert = [&](int frame, int y) {
    InsertGameObject({.type = GOBJTYPE_COM_SEB,
                      .id = 0,
                      .depth = LAYER_MONEY,
                      .img = RESCOM_IMG::NUM9,
                      .seb = RESCOM_SEB::NUM9,
                      .frame = frame,
                      .x = at.x,
                      .y = y});
  };
  // Digits advance by 10 and commas by 3: "1,234" has its digits at 0, 13, 23 and 33 and the comma
  // at 10, raised by 2 pixels. Any other character draws nothing but still takes up the width of a
  // digit.
  for (const char16_t character : text) {
    if (character == u',') insert(kCommaFrame, at.y - kCommaLift);
    if (character >= u'0' && character <= u'9') insert(character - u'0', at.y);
    at.x += character == u',' ? kCommaWidth : kDigitWidth;
  }
}

void InsertMoneyPopup(const MoneyPopup& popup, Pixel at) {
  constexpr int kCharacterWidth = 8;
  constexpr int kCoinRoom = 24;
  constexpr int kRestingY = CELL_H - 25;
  constexpr Pixel kCoinOffset{-10, -6};
  // `off_px` is a distance from the cell's left edge, unless it holds the marker CENTRED, which
  // stands for the middle of the cell.
  const int centre = popup.off_px == MoneyPopup::CENTRED ? CELL_W / 2 : popup.off_px;
  // Half of an estimated width is taken off to find the left end: 8 pixels for each character,
  // commas included, and 24 for the coin. "1,234" counts as 64, so it starts 32 pixels left of the
  // centre.
  const int x = at.x + centre - (kCharacterWidth * popup.value_str.Length() + kCoinRoom) / 2;
  // `off_py` is kept in finer units and subtracted, so a growing value lifts the popup.
  const int y = at.y + kRestingY - popup.off_py / EffectObj::UNITS_PER_PIXEL;
  InsertGameObject({.type = GOBJTYPE_COM_IMG,
                    .id = 0,
                    .depth = LAYER_MONEY,
                    .img = RESCOM_IMG::ICON_MONEY,
                    .x = x + kCoinOffset.x,
                    .y = y + kCoinOffset.y});
  InsertAmount(popup.value_str, {x + kCharacterWidth, y});
}

}  // namespace

// Part of the still picture, called from Tenant::Draw. The signs get a jump of 0 and the sparkle
// stays at frame 0, as nothing here is redrawn for each tick.
void DrawPriorityPerfomance(Graphics& g, const Tenant& cell) {
  if (!App().IsPriorityPerformance()) return;
  // Before the test of `tenantData`, so a cell without shop data gets this call too.
  DrawClerkStand(g, cell);
  if (!cell.tenantData) return;
  // The position comes from `disp_pos` and not from the corner given to Tenant::Draw.
  const Pixel at = cell.disp_pos;
  for (const Sign& sign : StatusSigns(cell, {RESCOM_IMG::QUALIFY_RANK, LAYER_LV_UP, 0}, 0)) {
    DrawSign(g, sign, cell, at);
  }
  if (!cell.tenantData->Check(TenantData::FLG_TOPIC_BONUS)) return;
  SetLayer(g, LAYER_LAMP);
  for (int x = at.x; x < at.x + ModelWidth(cell); x += CELL_W) {
    App().resEffect().DrawSeb(g, x, ModelTop(cell, at), RESEFFECT_SEB::EFF_TOPICBONUS, 0);
  }
}

void InsertStatusSigns(const Tenant& cell, Pixel at) {
  // Half the badge's height is taken off, so it straddles the top edge of the cell, and the jump
  // makes it bob with the sold-out sign.
  const int badgeY = IconJump() - CommonImage(RESCOM_IMG::QUALIFY_RANK).GetHeight() / 2;
  const Sign badge{RESCOM_IMG::QUALIFY_RANK, LAYER_ICON_QUALIFY_RANK, badgeY};
  for (const Sign& sign : StatusSigns(cell, badge, IconJump())) InsertSign(sign, cell, at);
}

void DrawVehicleTenantIcon(Graphics& g, const Tenant& cell, Pixel at) {
  // A stop with no vehicle area set asks for that first. The missing route is shown only once an
  // area has been chosen.
  if (cell.vehicle_area == -1) {
    DrawSign(g, {RESCOM_IMG::NOTSET_ICON, LAYER_ICON_BOX, kIconY + IconJump()}, cell, at);
  } else if (!cell.ch_movingGround) {
    InsertSign(NoRouteSign(), cell, at);
  }
}

// The same path as the draw of the cell's moving parts, down to the icons of its shop.
bool ShowsShopIcons(const Tenant& cell) {
  // Repeats the branches of Draw_activeObj and the early returns of DrawShop. A new condition
  // there has to be added here, or the service icon would be counted in frames that did not show
  // it.
  const bool isShopOrigin = !cell.elevator && !cell.entrance && cell.IsOrigin() &&
                            cell.HasType(Tenant::TYPE_TENANT) && cell.tenantData;
  if (!cell.flg_exist || !cell.flg_inDisplay || !isShopOrigin) return false;
  return !AppData::CheckMainBlurDraw();
}

// Follows DrawSlotGauge: a filling bar hides the icon. It does not look at `cnt_serviceIcon`, so
// it stays true after the icon has faded.
bool ShowsServiceIcon(const Tenant& cell) {
  if (!ShowsShopIcons(cell) || !HasSlotsToOpen(cell)) return false;
  return !cell.tenantData->Check(TenantData::FLG_SLOT_GAUGE) && IsServiceIconUp(cell);
}

// Needs `tenantData`, which each helper reads without a test of its own; DrawShop has checked it.
void DrawShopIcons(Graphics& g, const Tenant& cell, Pixel at) {
  DrawHeartGauge(g, cell, at);
  DrawSlotGauge(g, cell, at);
  DrawMonthlyBenefit(g, cell, at);
  DrawSaleEffect(cell, at);
  DrawBonusLvUp(g, cell, at);
  DrawTenantTypeIcon(g, cell, at);
  DrawSpFloorGuide(g, cell, at);
  DrawRestock(g, cell, at);
}

void Draw_money(const Tenant& cell, Pixel at) {
  // Popups keep their state while hidden. These switches only leave them out of the picture.
  if (!AppData::FLG_NYUUKIN || !Viewer().ShowsAllIcons()) return;
  for (const MoneyPopup& popup : cell.money) {
    if (popup.IsVisible()) InsertMoneyPopup(popup, at);
  }
}

}  // namespace game::CellPainting
