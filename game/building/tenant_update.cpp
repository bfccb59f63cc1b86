// One tick of a built cell.

#include <algorithm>
#include <limits>

#include "framework/base/log.h"
#include "framework/media/resource_manager.h"
#include "framework/media/seb.h"
#include "game/building/booth_doors.h"
#include "game/building/tenant.h"
#include "game/core/data/all_data.h"
#include "game/core/res.h"
#include "game/store/questionnaire_manager.h"
#include "game/store/shortcuts.h"
#include "game/store/store_viewer.h"
#include "game/store/tenant_data.h"
#include "res/clerk.h"

namespace game {
namespace {

// A cell's frame counts from 0, and starts again before it would overflow. Comparing is cheaper
// than the remainder, and every cell counts each tick.
constexpr int kLastFrame = std::numeric_limits<int>::max() - 1;

// Played in this order, then from the start again.
constexpr FixedArray kBartenderTricks{RESCLERK_SEB::SP_BAR1, RESCLERK_SEB::SP_BAR2,
                                      RESCLERK_SEB::SP_BAR3};

// The value before is the one kept at the first placement in build mode. The balance is
// recomputed at every arrival, so reading it again here would always show a change of nothing.
void ShowBalanceChange(int kind) {
  PlayerData& store = Store();
  store.SetTenantBalancePoint();
  const float change = store.depart_kindPoint[kind] - store.depart_kindBefore;
  store.InitShowBalanceGauge(kind, change);
  // Rounded to one decimal for the log: a change of 1.26 becomes 12.6, then 13, then 1.3.
  Log::Info(String("[Balance change after build] ") + store.depart_kindPoint[kind] + " : " +
            store.depart_kindBefore + " : " + RoundHalfEven(change * 10) / 10.0);
}

// The two bonuses are independent, so one building can earn both. The second is given once per
// floor, and its flag lives in the store's data.
void RewardFirsts(ChipModelData& model, int floor) {
  if (FirstTime(model.flag2_, ChipModelData::FLAG2_FIRST_BUILD)) {
    Tell::InfoBar(PopupData::ID_DPOINT_INIT_BUILD_BONUS, model.name_,
                  Define::DPOINT_INIT_BUILD_BONUS);
  }
  bool& floorHadFacility = Store().first_build_facility_floor[floor];
  if (model.kind_ == ChipModelData::KIND_FACILITY && !floorHadFacility) {
    floorHadFacility = true;
    Tell::InfoBar(PopupData::ID_DPOINT_INIT_BUILD_FACILITY_FLOOR_BONUS,
                  AppData::GetFloorText(floor), Define::DPOINT_INIT_BUILD_FACILITY_FLOOR_BONUS);
  }
}

void FinishConstruction(Tenant& cell) {
  PlayerData& store = Store();
  Tell::BuildingChanged();
  if (!cell.ch_movingGround &&
      FirstTime(store.flg_eventAct, PlayerData::EVENT_ACT_INIT_NOROUTETENANT)) {
    Tell::Talk(TalkData::TALK_MSG_ID_INIT_NOROUTETENANT);
  }
  ShowBalanceChange(cell.Model().kind_);
  Log::Info("Questionaire Update");
  QuestionnaireManager::GetInstance().Update(true);
  // The finished model need not be a shop, so the pointer passed may be null; the flag is set on
  // the record only if the check says yes.
  if (store.Ch_TenantRankingQualify(cell.tenantData.get())) {
    cell.tenantData->flag_ |= TenantData::FLG_QUALIFY_RANKING;
  }
  RewardFirsts(cell.Model(), cell.floor);
}

// Nearly every cell is without money on show, and then has nothing to look at.
void UpdateMoney(Tenant& cell) {
  if (!cell.money_inFlight) return;
  // Cleared first and raised again by any popup still active, so the flag drops in the tick in
  // which the last one ends. Regist_money raises it.
  cell.money_inFlight = false;
  for (MoneyPopup& popup : cell.money) {
    popup.Update();
    if (popup.active) cell.money_inFlight = true;
  }
}

void UpdateConstruction(Tenant& cell) {
  // Gets past this line just once per construction, in the tick that takes the count from 1 to 0.
  // Every cell of a large model counts for itself, but only the origin announces the end, and an
  // elevator does so nowhere.
  if (cell.construction_cnt <= 0 || !cell.chip_tenant || --cell.construction_cnt > 0) return;
  if (cell.IsOrigin() && !cell.HasType(Tenant::TYPE_ELEVATOR)) FinishConstruction(cell);
}

void Update_customerAnim(Tenant& cell, int slot) {
  if (!cell.flg_anim[slot]) return;
  // The wait is used up before the first frame advances: with a wait of 2, two ticks pass and the
  // third moves the animation.
  if (cell.animWait[slot] >= 1) {
    --cell.animWait[slot];
    return;
  }
  const int set = cell.animCustomerId[slot] == -1 ? RSRES::EFFECT : RSRES::CHARA;
  const int frames = Deref(Res::FindSeb(set, cell.animSebID[slot])).GetMaxFrame();
  // With 3 frames, the counter goes to 1 and 2 and the animation stops on reaching 3.
  if (++cell.animFrame[slot] >= frames) cell.flg_anim[slot] = false;
}

void UpdateOpenTenant(Tenant& cell, TenantData& shop) {
  if (!shop.Check(TenantData::FLG_OPEN)) return;
  if (shop.open_cnt < Define::MAX_OPEN_FRAME) {
    ++shop.open_cnt;
    return;
  }
  // The opening hands over to the topic bonus. UpdateTopicBonus runs next in the same tick, so the
  // bonus starts without a gap.
  shop.flag_ &= ~TenantData::FLG_OPEN;
  shop.flag_ |= TenantData::FLG_TOPIC_BONUS;
  shop.open_cnt = 0;
  SpFloorData::Ch_spFloorMain(cell);
  SpFloorData::SetFacilityBonus(cell.floor, false);
}

void UpdateTopicBonus(const Tenant& cell, TenantData& shop) {
  if (!shop.Check(TenantData::FLG_TOPIC_BONUS)) return;
  if (shop.bonus_cnt < Define::MAX_TOPIC_BONUS_FRAME) {
    // The shop's parameters are recomputed as the bonus begins, with its flag set, and again at
    // the end once the flag is cleared.
    if (shop.bonus_cnt == 0) shop.SetParamData();
    ++shop.bonus_cnt;
    return;
  }
  shop.flag_ &= ~TenantData::FLG_TOPIC_BONUS;
  shop.bonus_cnt = 0;
  shop.SetParamData();
  SpFloorData::SetFacilityBonus(cell.floor, false);
}

// Keeps a display up, by its flag, until its counter has run out.
void CountDisplay(TenantData& shop, int flag, int& counter, int duration) {
  // The counter moves only while the flag is set, because the test stops before the increment
  // otherwise. With a duration of 3, it reaches 1 and 2, and the third tick clears the flag and
  // resets it.
  if (!shop.Check(flag) || ++counter < duration) return;
  shop.flag_ &= ~flag;
  counter = 0;
}

void PayHearts(TenantData& shop) {
  const int hearts = shop.GetHeartReward();
  const int month = Calendar().GetMonth();
  shop.flag_ |= TenantData::FLG_GET_HEART;
  App().AddHeart(hearts);
  Store().depart_month_heartGet[month] += hearts;
  shop.report_month_heart[PlayerData::THIS_YEAR][month] += hearts;
  // Only one gauge's worth is taken off, so the surplus counts towards the next: 130 against a
  // gauge of 100 leaves 30.
  shop.heart_value -= shop.GetHeartGauge();
  shop.ChBonus_LvUp(TenantBonusData::CONDITION_HEART_NUM, hearts);
  Log::Info("[[>>>>>> " + shop.Model().name_ + " HEART GAUGE FULL, GET " + hearts + " HEART !!");
}

// The gauge and the rising hearts that follow it share one counter.
void UpdateTenantHeart(TenantData& shop) {
  CountDisplay(shop, TenantData::FLG_HEART_GAUGE, shop.heart_gauge_cnt,
               Define::TENANT_MAX_GAUGE_SHOW_CNT);
  // Payment waits until the gauge has been up long enough to be seen filling. A surplus of another
  // full gauge is paid in a following tick while the counter is still this high.
  const bool hasVisiblyFilled = shop.heart_gauge_cnt >= Define::TENANT_MAX_FILL_ANIM;
  if (hasVisiblyFilled && shop.heart_value >= shop.GetHeartGauge()) PayHearts(shop);
  // While the gauge is up the shared counter belongs to it; going on would count it twice in a
  // tick.
  if (shop.Check(TenantData::FLG_HEART_GAUGE)) return;
  CountDisplay(shop, TenantData::FLG_GET_HEART, shop.heart_gauge_cnt,
               Define::TENANT_MAX_HEART_POP_CNT);
}

void UpdateSlotPoint(const Tenant& cell, TenantData& shop) {
  // Past the last equipment there is nothing left to release, and the level must not be used to
  // index the table of thresholds.
  if (shop.slot_Lv >= shop.num_serviceEquip) return;
  CountDisplay(shop, TenantData::FLG_SLOT_GAUGE, shop.slotPoint_gauge_cnt,
               Define::TENANT_MAX_GAUGE_SHOW_CNT);
  const bool iconShowing = shop.slot_point >= Define::SLOT_TORELEASE_VALUE[shop.slot_Lv] &&
                           cell.IsServiceIconOnShow() && StoreViewer::Current().ShowsAllIcons();
  // Asked last, so the one-time talk comes when there is an icon on screen for it to explain.
  if (iconShowing && FirstTime(Store().flg_eventAct2, PlayerData::EVENT_ACT2_INIT_SDEVELOP)) {
    Tell::Talk(TalkData::TALK_MSG_ID_INIT_SDEVELOP,
               AppData::GetFloorText(cell.floor) + "\t" + cell.Model().name_);
  }
}

// The bartender goes through the tricks in turn while there is a guest: the next one begins once
// the frame last shown ends a run of the one before.
void AdvanceBartender(Tenant& cell) {
  if (cell.chip_tenantId != ChipModelData::ID_BUILDING_BAR || !cell.IsOrigin()) return;
  if (!cell.flg_use_tenant) {
    cell.offSeb = 0;
    return;
  }
  const int trickLength = Deref(App().resClerk().seb[cell.BartenderPose()]).GetMaxFrame();
  // The cell's frame is not restarted for a guest, so the first trick may be cut short: with a
  // length of 8 and a guest arriving at frame 13, the next begins after frame 16.
  if (Mod(cell.frame, trickLength) == 0) ++cell.offSeb;
}

}  // namespace

int Tenant::BartenderPose() const {
  if (!flg_use_tenant) return RESCLERK_SEB::SP_BAR0;
  // offSeb keeps growing while a guest stays, and the remainder wraps it: 4 gives the second
  // trick.
  return kBartenderTricks[offSeb % kBartenderTricks.Length()];
}

// Construction comes first, so a shop finished in this tick already gets its shop updates below.
// The bartender is handled before the frame advances because it judges the frame last shown. Shop
// updates need a finished shop with its own record.
void Tenant::Update() {
  UpdateConstruction(*this);
  AdvanceBartender(*this);
  if (IsOrigin()) MoveBoothDoors(*this);
  frame = frame < kLastFrame ? frame + 1 : 0;
  if (elevator) elevator->Update();
  if (entrance) entrance->Update();
  UpdateMoney(*this);
  for (int slot = 0; slot < MAX_OBJECT; ++slot) Update_customerAnim(*this, slot);

  if (!tenantData || !HasType(TYPE_TENANT) || construction_cnt != 0) return;
  UpdateOpenTenant(*this, *tenantData);
  UpdateTopicBonus(*this, *tenantData);
  UpdateTenantHeart(*tenantData);
  UpdateSlotPoint(*this, *tenantData);
}

// The count stops at the maximum, which marks the icon as having had its time; it does not start
// over by itself.
void Tenant::CountServiceIconShown() {
  cnt_serviceIcon = std::min(cnt_serviceIcon + 1, Define::SERVICE_ICON_SHOW_FRAME);
}

bool Tenant::IsServiceIconOnShow() const {
  return cnt_serviceIcon >= 1 && cnt_serviceIcon < Define::SERVICE_ICON_SHOW_FRAME;
}

// The popups form a ring, so when all NUM_MONEY are in use the oldest entry is overwritten. A
// screenX of -1 means centred; any other is kept relative to the cell, so 250 with the cell at 200
// is stored as 50.
void Tenant::Regist_money(int amount, int wait, int screenX) {
  money[money_index].Start(amount, wait,
                           screenX == -1 ? MoneyPopup::CENTRED : screenX - disp_pos.x);
  money_index = (money_index + 1) % NUM_MONEY;
  money_inFlight = true;
}

// Replaces whatever the slot was playing. A customerId of -1 makes the animation come from the
// effect set instead of the characters'.
void Tenant::Regist_charaAnim(int slot, int customerId, int sebId, int wait) {
  flg_anim[slot] = true;
  animFrame[slot] = 0;
  animWait[slot] = wait;
  animCustomerId[slot] = customerId;
  animSebID[slot] = sebId;
}

}  // namespace game
