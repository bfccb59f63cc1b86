/*
 * Runs the business of one shop: opening hours, stock, accounts, sales, bonus progress and service
 * slots. A tick goes through Update, which picks the open or closed path by the parent cell's
 * flg_business and then handles the sale and the profit streak. The cell holds the shutter, queue
 * and sold-out state, while this record holds the figures, so both change together. Update_month
 * charges upkeep, restocks and counts down the bonus window, and Update_year moves the reports on.
 * Progress only raises flags such as FLG_BONUS_LV_UP here, and further bonus progress waits until
 * that flag is cleared.
 */
#include "game/store/tenant_data.h"

#include <algorithm>
#include <limits>

#include "framework/base/log.h"
#include "game/building/tenant.h"
#include "game/core/data/all_data.h"
#include "game/customers/character_manager.h"
#include "game/store/script_event.h"
#include "game/store/shortcuts.h"
#include "game/store/store_viewer.h"

namespace game {
namespace {

constexpr int kOpaque = 255;
constexpr int kFlagBits = 31;  // of a slot mask; the sign bit is never a slot

// The mask of the first `count` slots. A damaged save can give a count that no mask can hold,
// which is an ordinary error.
int FirstSlots(int count) {
  if (count < 0 || count > kFlagBits) ThrowBadIndex(count, kFlagBits + 1);
  // Shifts in 64 bits because a count of 31 would overflow an int before the subtraction. A count
  // of 3 gives 7, and 0 gives an empty mask.
  return static_cast<int>((int64_t{1} << count) - 1);
}

int SlotBit(int slot) {
  if (slot < 0 || slot >= kFlagBits) ThrowBadIndex(slot, kFlagBits);
  return 1 << slot;
}
constexpr int kClosingSignHeadStart = 60;
constexpr int kFirstTakingsMilestone = 500;
constexpr int kSecondTakingsMilestone = 5000;

int& ThisMonth(TenantData::Report& report) {
  return report[PlayerData::THIS_YEAR][Calendar().GetMonth()];
}

const TenantBonusData& BonusRule(const TenantData& shop) {
  return Data::tenantBonusData()[shop.Model().bonusId_];
}

bool HasBonus(const TenantData& shop) { return shop.Model().bonusId_ != -1; }

bool HasCustomerWithUnpaidItems(const Tenant& cell) {
  // The area is one floor high and ends on the shop's last block: a shop at block 4 that is 3 wide
  // covers 4 to 6.
  const CellArea shopFloor{.top = cell.floor,
                           .bottom = cell.floor,
                           .first = cell.house_number,
                           .last = cell.house_number + cell.size_yoko[Tenant::ID_TENANT] - 1};
  return std::ranges::any_of(CharacterManager::GetInstance().chara_, [&](const Character& person) {
    return person.flg_exist && person.inTenant_buyIndex > 0 &&
           shopFloor.Contains(person.address.x, person.address.y);
  });
}

void RaiseShutter(Tenant& cell) {
  // Counts up one step a tick, and the shop opens for business only when the shutter is fully up.
  if (++cell.cnt_shutter < Define::TENANT_SHUTTER_ANIME_TIME) return;
  cell.cnt_shutter = Define::TENANT_SHUTTER_ANIME_TIME;
  cell.cnt_shutterFukidashi = 0;
  cell.flg_business = true;
  cell.alpha = kOpaque;
}

void LowerShutter(Tenant& cell) {
  if (cell.cnt_shutter <= 0) {
    // Once the shutter is down this counter runs on for the sign, and the remainder makes it wrap
    // to 0 before it can overflow.
    cell.cnt_shutterFukidashi = (cell.cnt_shutterFukidashi + 1) % std::numeric_limits<int>::max();
  } else if (--cell.cnt_shutter == 0) {
    Tell::BuildingChanged();
  }
}

bool HasSlotToOpen(const TenantData& shop) {
  return shop.slot_Lv < shop.num_serviceEquip && !shop.ChAllService();
}

}  // namespace

// The parent must be set first, since Model() reads through it. A model with no bonus keeps
// bonus_lv at -1, which ChBonus_LvUp takes as a reason to stop.
TenantData::TenantData(Tenant& origin) : parent(&origin) {
  number_shop = Store().GetNumberShop(Model().id_);
  if (HasBonus(*this)) {
    bonus_lv = 0;
    bonus_duration_cnt = BonusRule(*this).bonus_duration_;
  }
  SetParamData();
}

ChipModelData& TenantData::Model() const { return parent->Model(); }

void TenantData::Copy(const TenantData& from, TenantData& to) {
  // The assignment below overwrites the whole record, so the new one is kept aside to give back
  // its own cell pointer and display values. Without that the moved shop would still point at its
  // old cell.
  const TenantData fresh = to;
  to = from;
  to.parent = fresh.parent;
  to.flg_spFloor = 0;  // both belong to the old place
  to.flg_equipBonus = 0;
  to.ReleaseUsers();
  for (const auto display :
       {&TenantData::heart_value_old, &TenantData::slot_point_old, &TenantData::sale_effect_cnt,
        &TenantData::saleTopicOffset, &TenantData::saleQualityOffset, &TenantData::saleIncomeOffset,
        &TenantData::saleStockOffset, &TenantData::saleUpkeepOffset}) {
    to.*display = fresh.*display;
  }
}

void TenantData::Build_initParam() {
  parent->flg_business = true;
  parent->cnt_shutter = Define::TENANT_SHUTTER_ANIME_TIME;
  // Takes stock_max as it stands, so the parameters must have been worked out before this call.
  stock = stock_max;
  slot_Lv = 1;
}

void TenantData::Update() { Update(PlayerData::ChReturnHour()); }

void TenantData::Update(bool closingTime) {
  if (parent->flg_business) {
    UpdateOnBusiness(closingTime);
  } else {
    UpdateOffBusiness(closingTime);
  }
  // Asks again each tick for as long as the shop has no number.
  if (number_shop == -1) number_shop = Store().GetNumberShop(Model().id_);
  UpdateSale();
  UpdateProfitStreak(closingTime);
}

// A shop closes at closing time or when it has sold out, but lets its last customers pay.
void TenantData::UpdateOnBusiness(bool closingTime) {
  if (!closingTime && stock != 0) return;
  // Nobody may be at the register or hold unpaid goods; until then the shop stays open and this
  // test is repeated on the next tick.
  if (regiUseCustomerId != USER_NONE || HasCustomerWithUnpaidItems(*parent)) return;
  parent->flg_business = false;
  parent->procession.Fill(-1);
  parent->cnt_shutterFukidashi = closingTime ? kClosingSignHeadStart : 0;
  if (stock == 0) parent->flg_outOfStock = true;
}

void TenantData::UpdateOffBusiness(bool closingTime) {
  // A sold-out shop stays shut even in opening hours until it has stock again, which Update_month
  // provides. A shutter caught halfway simply turns back from its present position.
  if (!closingTime && stock > 0) {
    RaiseShutter(*parent);
  } else {
    LowerShutter(*parent);
  }
}

void TenantData::UpdateSale() {
  // The sale ends on the tick after the counter reaches 0: from 2, two ticks count down and the
  // third ends it.
  if (sale_duration_cnt > 0) {
    --sale_duration_cnt;
  } else if (Check(FLG_ON_SALE)) {
    // The flag and id go before SetParamData, so that RunningSale already returns null when the
    // parameters are worked out again.
    flag_ &= ~FLG_ON_SALE;
    saleId_ = -1;
    SetParamData();
    SpFloorData::SetFacilityBonus(parent->floor, false);
    Tell::BuildingChanged();
  }
}

void TenantData::UpdateProfitStreak(bool closingTime) {
  // The hour is tested first, so the flag is not touched before closing time. A profit of 0 breaks
  // the streak, and a profit of 1 extends it.
  if (!closingTime || !FirstTime(flag_, FLG_CHECK_PROFIT)) return;
  monthly_profit_cnt = GetMonthProfit() < 1 ? 0 : monthly_profit_cnt + 1;
}

void TenantData::Update_month() {
  Proc_upkeep();
  stock = stock_max;
  parent->flg_outOfStock = false;
  ReleaseUsers();
  if (HasBonus(*this)) CountDownBonusWindow();
  if (sale_duration_cnt > 0) SetParamData();  // the season may have turned
  // Lets the streak be counted again in the new month.
  flag_ &= ~FLG_CHECK_PROFIT;
  Tell::BuildingChanged();
}

void TenantData::ReleaseUsers() {
  regiUseCustomerId = USER_NONE;
  userSpace.Fill(USER_NONE);
}

void TenantData::CountDownBonusWindow() {
  // The counter drops even while a level-up is waiting, but the progress is then kept. Otherwise a
  // window of 3 fails on the third call, and both progress and window start over.
  if (--bonus_duration_cnt > 0 || Check(FLG_BONUS_LV_UP)) return;
  Log::Info("[" + Model().name_ + "] FAILED TO LV UP BONUS!");
  bonus_value = 0;
  bonus_duration_cnt = BonusRule(*this).bonus_duration_;
}

void TenantData::Update_year() {
  for (Report* report :
       {&report_month_plus, &report_month_minus, &report_month_heart, &report_month_customer}) {
    (*report)[PlayerData::LAST_YEAR] = std::exchange((*report)[PlayerData::THIS_YEAR], {});
  }
  // A year-long bonus window follows the calendar year.
  if (HasBonus(*this) && BonusRule(*this).bonus_duration_ == CElapsedTime::MONTHS)
    bonus_duration_cnt = 0;
}

void TenantData::Proc_income(int amount) {
  PlayerData& store = Store();
  // Holds the month's total with this amount included, so the sale that reaches a milestone also
  // sets its flag.
  const int takings = ThisMonth(report_month_plus) += amount;
  store.AddReportMonthPlus(amount, PlayerData::REPORT_TENANT, true);
  App().AddMoney(amount);
  ChBonus_LvUp(TenantBonusData::CONDITION_PROFIT, amount);
  if (takings >= kFirstTakingsMilestone)
    store.flg_eventAct3 |= PlayerData::EVENT_ACT3_INIT_TICOME_500OVER;
  if (takings >= kSecondTakingsMilestone)
    store.flg_eventAct3 |= PlayerData::EVENT_ACT3_INIT_TICOME_5000OVER;
}

void TenantData::Proc_upkeep() {
  const int amount = GetUpkeep();
  ThisMonth(report_month_minus) += amount;
  App().SubMoney(amount);
  Store().AddReportMonthMinus(amount, PlayerData::REPORT_TENANT, true);
}

void TenantData::CntCustomer() {
  ++ThisMonth(report_month_customer);
  ChBonus_LvUp(TenantBonusData::CONDITION_CUSTOMERNUM, 1);
  if (tenant_lv != Define::TENANT_LV_MAX - 1) ++tenant_numCustomer;
}

int TenantData::GetMonthProfit() const {
  const int month = Calendar().GetMonth();
  return report_month_plus[PlayerData::THIS_YEAR][month] -
         report_month_minus[PlayerData::THIS_YEAR][month];
}

int TenantData::GetReportYear(int year) const {
  int profit = 0;
  for (int month = 0; month < CElapsedTime::MONTHS; ++month) {
    profit += report_month_plus[year][month] - report_month_minus[year][month];
  }
  return profit;
}

const SaleData* TenantData::RunningSale() const {
  // The id is checked as well as the flag because it indexes the master table, where -1 has no
  // entry.
  return Check(FLG_ON_SALE) && saleId_ != -1 ? &Data::saleData()[saleId_] : nullptr;
}

int TenantData::GetHeartReward() const {
  const SaleData* sale = RunningSale();
  const bool boosted =
      sale && sale->season_bonus_type_ == SaleData::SB_HEART && sale->CheckSeasonBonus();
  // The season's bonus comes on top of the usual heart: a bonus of 2 gives 3.
  return boosted ? sale->season_bonus_ + 1 : 1;
}

void TenantData::ChBonus_LvUp(int conditionType, int progress) {
  // This must come before BonusRule, which would index its table with -1 for a model without a
  // bonus. It also drops progress made while a level-up waits.
  if (bonus_lv == -1 || bonus_lv == MAX_BONUS_LV || Check(FLG_BONUS_LV_UP)) return;
  const TenantBonusData& rule = BonusRule(*this);
  if (rule.bonusCondition_ != conditionType) return;
  const Array<int>& targets = rule.bonus_condition_value_;
  bonus_value += progress;
  // The target depends on the current level, with levels 0 to 4 set against targets[0] to
  // targets[1]. Falling short keeps the progress for the next call.
  if (bonus_value < Util::RateConvert(bonus_lv, 0, MAX_BONUS_LV - 1, targets[0], targets[1], true))
    return;

  Log::Info("[" + Model().name_ + "] テナントボーナス条件達成!");
  flag_ |= FLG_BONUS_LV_UP;
  if (Model().rewardType_ == ChipModelData::REWARD_TYPE_EVENTBOX &&
      FirstTime(Store().flg_eventAct3, PlayerData::EVENT_ACT3_INIT_EVENT_BOX_FOUND)) {
    ScriptEvent::ExecEvent(EventData::EVENT_INIT_EVENT_BOX_FOUND);
  }
}

void TenantData::Tenant_lvUp() {
  tenant_lv = std::min(tenant_lv + 1, Define::TENANT_LV_MAX - 1);
  SetParamData();
  // Read after the level has gone up, so the bonus is that of the new level.
  tenant_bonusParam[BONUSP_BONUS] += Model().GetLvUpBonus(tenant_lv);
  Tell::WindowOnTop({.kind = StoreNotice::Kind::SHOP_LEVEL_UP, .shop = parent});
}

int TenantData::GetRequireDPoint() const { return Model().dPoint_ * (tenant_lv + 1); }

int TenantData::BonusReward() const { return bonus_lv * Model().rewardValue_; }

void TenantData::UpPoint_slotReleaseByHobby(const CustomerData& customer) {
  // Does not stop at the first match, so a kind listed twice among the hobbies earns points twice,
  // each at the rate of its position.
  for (int i = 0; i < customer.hobby_.Length(); ++i) {
    if (customer.hobby_[i] != Model().kind_) continue;
    // Dividing by 100.0 keeps the fraction for the rounding, where a half goes to the even number:
    // 2.5 becomes 2 and 3.5 becomes 4.
    const int points = RoundHalfEven(Define::SLOT_UPPOINT_RATE[i] * Define::SLOT_UPPOINT / 100.0);
    Log::Info(String("=== [ HOBBY SLOT ") + i + "]  ADD " + points + " SERVICE POINT(S) TO " +
              Model().name_ + " FROM " + customer.baseName_);
    UpPoint_slotRelease(points);
  }
}

void TenantData::UpPoint_slotRelease(int points) {
  // A full gauge takes no more points until the slot is opened.
  if (!HasSlotToOpen(*this) || ChSlotRelease()) return;
  flag_ |= FLG_SLOT_GAUGE;
  slot_point_old = slot_point;
  slot_point += points;
  slotPoint_gauge_cnt = 0;
}

bool TenantData::ChSlotRelease() const {
  return HasSlotToOpen(*this) && slot_point >= Define::SLOT_TORELEASE_VALUE[slot_Lv];
}

void TenantData::Clik_slotRelease() {
  slot_point = 0;
  // Slots count from 0, so slot_Lv is the index of the one being opened and must be used before it
  // is raised: at 1, bit 1 is marked and two slots are then open.
  slot_new_mark |= SlotBit(slot_Lv);
  slot_Lv = std::min(slot_Lv + 1, ITEM_MAX);
  Log::Info("===== SLOT RELEASE =====");
  flag_ |= FLG_TOPIC_BONUS;
  parent->cnt_serviceIcon = 0;
}

bool TenantData::ChAllService() const {
  const int everySlot = FirstSlots(num_serviceEquip);
  // Bits above the shop's slots are ignored. With 3 slots the mask is 7, so a slot_release of 5 is
  // not complete; with no slots the answer is true.
  return (slot_release & everySlot) == everySlot;
}

}  // namespace game
