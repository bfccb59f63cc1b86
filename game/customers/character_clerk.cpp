// Clerks: they stroll from shop to shop on their floors, and now and then stop for an action, which
// may bring one of their skills into play.

#include "game/core/data/clerk_data.h"
#include "game/core/data/clerk_skill_data.h"
#include "game/customers/character_kit.h"
#include "game/store/store_viewer.h"

namespace game {

using namespace character_kit;

namespace {

// The moments of an action, in ticks.
constexpr int kHalfAction = Character::CLERKACT_FRAME * Character::CLERKACT_NUM;
// Multiplying before dividing keeps the percentages in whole numbers: a half of 50 ticks gives 57,
// 72 and 100. Gifts and restocking thus both fall in the second half, gifts first.
constexpr int kGiftsBegin = kHalfAction * 114 / 100;
constexpr int kRestockBegins = kHalfAction * 144 / 100;
constexpr int kActionEnds = 2 * kHalfAction;

constexpr int kRestockPercent = 30;  // of a shop's full stock, in one action
constexpr int kChanceOfRemark = 10;

// Nobody gets a gift while the pop-up of the last one is showing.
void GiveHeart(Character& customer) {
  if (customer.flg_effect & Character::FLG_EFF_GETHEARTPOINT) return;
  customer.EarnHearts(Define::CLERK_HEART_GET);
  if (!customer.flg_fukidashi) customer.SayOneOf(BalloonData::FLG_GET_HEART, AppData::Random);
}

// Follows the same pop-up rule as GiveHeart, but credits the store here, since Regist_getDPoint is
// called on the customer alone.
void GiveDPoints(Character& customer) {
  if (customer.flg_effect & Character::FLG_EFF_GETDPOINT) return;
  customer.Regist_getDPoint(Define::CLERK_DPOINT_GET);
  App().AddDPoint(Define::CLERK_DPOINT_GET);
  if (!customer.flg_fukidashi) customer.SayOneOf(BalloonData::FLG_GET_DPOINT, AppData::Random);
}

}  // namespace

// The allowance is set, not added to, so units left from last month lapse. clerk_id must be a
// valid index into the clerk data.
void Character::RefillMonthlyStock() {
  const ClerkData& clerk = Data::clerkData()[clerk_id];
  if (!clerk.skill_.Contains(ClerkSkillData::ADD_STOCK)) return;
  Trace("======================== restock ");
  clerk_monthly_stock = clerk.sharp_;
}

void Character::StartClerksMonth() {
  RefillMonthlyStock();
  // A clerk left without a shop gets another try at each month's start. Success clears every
  // movement flag, not just this one.
  if (!(flg_move & FLG_CLERK_NO_TENANT)) return;
  if (PlanRoute(kNextShop)) {
    flg_move = 0;
  } else {
    Trace("Clerk nowhere to go ");
  }
}

// The command that it interrupts resumes afterwards.
bool Character::PausesForAction(Address cell) {
  if (!IsClerk() || Util::Random(CLERKACT_RATE) != 0) return false;
  // Index 0 puts the action ahead of the walk, and the caller then returns false so that the walk
  // stays queued.
  AddCommandClerkAction2(0, cell);
  return true;
}

void Character::AddCommandClerkAction2(int insertIndex, Address cell) {
  // The skill is settled when the action is queued, so it stays the same for the whole action.
  SetClerkActBonus();
  InsertCommand(insertIndex, SCR_CLERK_ACTION, cell);
}

// Draws among all skills, so a clerk who has more of them uses one more often.
void Character::SetClerkActBonus() {
  // Starting from none makes a failed draw a plain action. With four skills in the table, a clerk
  // who has one of them uses it in about a quarter of its actions.
  clerk_afterActBonus = ClerkSkillData::ADD_NONE;
  const int skills = Data::clerkSkillData().Length();
  if (skills == 0) return;
  const int skill = Util::Random(skills);
  if (!Data::clerkData()[clerk_id].skill_.Contains(skill)) return;
  clerk_afterActBonus = skill;
  Trace("***************** SET CLERK SKILL ID : ", skill);
}

bool Character::Proc_moveTenantCenter(Address shop) {
  if (PausesForAction(shop)) return false;
  // Half the shop's width: a width of 3 puts the goal 1.5 blocks from the shop's origin.
  const float middle = kBlock * WidthOf(CellAt(shop)) * 0.5f;
  const float lane = Depth(CharacterTuning::eva_moveLine[CharacterTuning::LANE_CLERK]);
  if (!MoveToward(PointIn(shop, middle, lane), GET_TYPE_SPD_TENANT_IN)) return false;

  v = {};
  // Without a route the clerk gets a search command, so it keeps looking instead of running out of
  // commands. This walk is finished either way.
  if (!PlanRoute(kNextShop)) {
    Trace("Search Route");
    AddCommand(SCR_SEARCH_ROUTE, shop);
  }
  return true;
}

bool Character::Proc_clerkAction() {
  flg_anime |= ANIME_CLERKACT;
  Tenant* shop = OriginAt(address);
  // Both effects run on every tick from their start to the end of the action, so a customer who
  // walks in late can still get a gift.
  if (cnt_anime >= kGiftsBegin) HandOutGifts();
  if (cnt_anime >= kRestockBegins && shop && shop->tenantData) Restock(*shop);
  if (++cnt_anime < kActionEnds) return false;

  // Proc_jump counts with cnt_anime too, so it must be back at 0 for the next command. Clearing
  // tmp_clerkSkill gives the next action its full restocking allowance.
  cnt_anime = 0;
  tmp_clerkSkill = 0;
  flg_anime &= ~ANIME_CLERKACT;
  Proc_clerkActEnd(shop);
  return true;
}

void Character::HandOutGifts() {
  const bool hearts = clerk_afterActBonus == ClerkSkillData::ADD_HEART;
  if (!hearts && clerk_afterActBonus != ClerkSkillData::ADD_DPOINT) return;

  const auto give = hearts ? GiveHeart : GiveDPoints;
  for (Character& customer : People().CustomerSlots()) {
    // Only customers in the clerk's own cell are served, not those elsewhere in a wider shop.
    if (customer.flg_exist && customer.address == address) give(customer);
  }
  // Drawn anew on each tick of the gift period, for as long as the clerk has no balloon up.
  if (!flg_fukidashi && AppData::Random(100) < kChanceOfRemark) {
    SayOneOf(BalloonData::FLG_CLERK_SKILL_ACTIVATE, AppData::Random);
  }
}

// One unit a tick.
void Character::Restock(Tenant& shop) {
  if (clerk_afterActBonus != ClerkSkillData::ADD_STOCK || hour_.closed) return;
  TenantData& data = ShopOf(shop);
  const int full = data.GetStock_max();
  if (data.stock >= full || clerk_monthly_stock <= 0) return;

  // Stays set between ticks until Proc_clerkActEnd clears it.
  data.flag_ |= TenantData::FLG_RESTOCK;
  // Caps one action at 30 percent of full stock, rounded down: 25 units allow 7. The shop's free
  // room and the clerk's monthly units, tested above, can end it sooner.
  if (tmp_clerkSkill < full * kRestockPercent / 100) {
    ++tmp_clerkSkill;
    ++data.stock;
    --clerk_monthly_stock;
    Trace("Add stock to ", shop.Model().name_, " ", data.stock, " / ", full);
  }
  // The exchange clears the flag and yields its old value, so the change is told once and not for
  // each unit.
  if (std::exchange(shop.flg_outOfStock, false)) Tell::BuildingChanged();
}

void Character::Proc_clerkActEnd(Tenant* shop) {
  if (!shop || !shop->tenantData) return;
  TenantData& data = ShopOf(*shop);
  data.flag_ &= ~TenantData::FLG_RESTOCK;
  // Unlike gifts and stock, which are handed out over many ticks, this skill pays once, as the
  // action ends.
  if (clerk_afterActBonus == ClerkSkillData::ADD_SLOT)
    data.UpPoint_slotRelease(Define::SLOT_UPPOINT);
  clerkAction = AppData::Random(CLERKACT_VARIANTS);
}

}  // namespace game
