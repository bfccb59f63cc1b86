/*
 * Carries out the player's actions on the store. A command with a price goes through `Pay`, which
 * either takes the whole amount or takes nothing and names the currency that fell short; the
 * command changes the shop, the staff or the store only after a payment that was done. Bonus
 * points are the shop's own and are checked and spent apart from `Pay`, while switching and
 * dismissing cost nothing here. An attempt at a service pays first, then leaves the odds to
 * `ServiceDevelopment` and books the points itself.
 */
#include "game/store/store_commands.h"

#include <algorithm>

#include "framework/base/log.h"
#include "game/building/tenant.h"
#include "game/core/data/chip_model_data.h"
#include "game/core/data/clerk_data.h"
#include "game/core/data/event_data.h"
#include "game/core/data/questionnaire_data.h"
#include "game/core/data/service_data.h"
#include "game/core/data/sp_floor_data.h"
#include "game/core/data/vip_data.h"
#include "game/customers/character_manager.h"
#include "game/store/define.h"
#include "game/store/script_event.h"
#include "game/store/service_development.h"
#include "game/store/shortcuts.h"
#include "game/store/store_flags.h"
#include "game/store/tenant_data.h"

namespace game {
namespace {

constexpr int kNoWords = -1;
constexpr int kDrawSpan = 100;  // a service's draw runs from 1 to 100

// The event in which the staff tells the player why; some refusals are only logged.
int EventExplaining(Refusal why) {
  // There is no default case, so a compiler that warns about unhandled enumerators will point out
  // a newly added refusal.
  switch (why) {
    case Refusal::NOT_ENOUGH_MONEY:
      return EventData::EVENT_NOT_ENOUGH_MONEY;
    case Refusal::NOT_ENOUGH_HEARTS:
      return EventData::EVENT_NOT_ENOUGH_HEART;
    case Refusal::NOT_ENOUGH_D_POINTS:
      return EventData::EVENT_NOT_ENOUGH_DPOINT;
    case Refusal::BUILD_LIMIT:
      return EventData::EVENT_NOT_ENOUGH_TENANT_NUM;
    case Refusal::NO_SALE_TICKET:
      return EventData::EVENT_NOT_ENOUGH_EVENT_BOX;
    case Refusal::NO_SHOP_IN_REACH:
      return EventData::EVENT_NO_SALE_TENANT;
    case Refusal::NONE:
    case Refusal::AT_TOP_LEVEL:
    case Refusal::PLACE_REFUSED:
    case Refusal::NOT_ENOUGH_BONUS_POINTS:
    case Refusal::NOTHING_ORDERED:
    case Refusal::CONDITIONS_UNMET:
      break;
  }
  return kNoWords;
}

void TakeMoney(int amount, int reportCategory) {
  // Has to run before the money goes: with 500 held and 120 to pay, the hints must be told 500,
  // not 380.
  Simulation::GetInstance().NoteSpending(App().GetMoney());
  Store().AddReportMonthMinus(amount, reportCategory, /*countsAsBenefit=*/false);
  App().SubMoney(amount);
}

// Levels count from 0, so with a maximum of 5 the top level is 4.
bool IsAtTopLevel(const TenantData& shop) { return shop.tenant_lv >= Define::TENANT_LV_MAX - 1; }

// What spending the points would do to the shop, before it is done.
Refusal BonusRefusal(const TenantData& shop, int onQuality, int onStock) {
  const int held = shop.tenant_bonusParam[TenantData::BONUSP_BONUS];
  // Negative amounts are refused one by one, since the sum alone would let -5 on quality pay for 5
  // on stock.
  if (onQuality < 0 || onStock < 0 || onQuality + onStock > held) {
    return Refusal::NOT_ENOUGH_BONUS_POINTS;
  }
  const int highest = StoreCommands::kHighestBonusedFigure;
  // A quality of 995 can take 4 points but not 5. A figure already past the limit refuses even a
  // raise of 0.
  if (shop.GetQuality() + onQuality > highest || shop.GetStock_max() + onStock > highest) {
    return Refusal::AT_TOP_LEVEL;
  }
  return Refusal::NONE;
}

void PassOnNewFigures(const TenantData& shop) {
  for (const TenantDataPtr& other : Store().tenantData_v) {
    // Shops are matched by the identity of their model record, not by comparing its contents.
    if (&other->Model() == &shop.Model()) other->SetParamData();
  }
  if (shop.Model().kind_ == ChipModelData::KIND_FACILITY) {
    // A facility must have its `parent` set by now, because the floor is read from it.
    SpFloorData::SetFacilityBonus(shop.parent->floor, /*flg_ef=*/false);
  }
}

// Whatever is not asked for in money is priced in hearts.
Price PriceOf(const QuestionnaireData& request) {
  const int amount = request.complete_value_;
  if (request.complete_type_ == QuestionnaireData::COMPLETE_TYPE_MONEY) {
    return Price::Money(amount, PlayerData::REPORT_ELSE);
  }
  return Price::Hearts(amount);
}

}  // namespace

void CommandResult::ExplainRefusal() const {
  const int event = EventExplaining(refusal_);
  if (event != kNoWords) ScriptEvent::ExecEvent(event);
}

Price Price::Money(int amount, int reportCategory) {
  return {Currency::MONEY, amount, reportCategory};
}

bool StoreCommands::CanAfford(const Price& price) {
  switch (price.currency) {
    case Price::Currency::MONEY:
      return App().CheckMoney(price.amount);
    case Price::Currency::HEARTS:
      return App().CheckHeart(price.amount);
    case Price::Currency::D_POINTS:
      return App().CheckDPoint(price.amount);
  }
  return false;
}

// Does not look at the balance, so the answer means something only after `CanAfford` has said no.
Refusal StoreCommands::ShortOf(const Price& price) {
  switch (price.currency) {
    case Price::Currency::MONEY:
      return Refusal::NOT_ENOUGH_MONEY;
    case Price::Currency::HEARTS:
      return Refusal::NOT_ENOUGH_HEARTS;
    case Price::Currency::D_POINTS:
      return Refusal::NOT_ENOUGH_D_POINTS;
  }
  return Refusal::NOT_ENOUGH_MONEY;
}

// Takes without checking, so `CanAfford` must have agreed first. Money is the one currency that is
// also booked in the report.
void StoreCommands::Take(const Price& price) {
  switch (price.currency) {
    case Price::Currency::MONEY:
      TakeMoney(price.amount, price.reportCategory);
      break;
    case Price::Currency::HEARTS:
      App().SubHeart(price.amount);
      break;
    case Price::Currency::D_POINTS:
      App().SubDPoint(price.amount);
      break;
  }
}

CommandResult StoreCommands::Pay(const Price& price) {
  if (!CanAfford(price)) return CommandResult::Refused(ShortOf(price));
  Take(price);
  return CommandResult::Done();
}

CommandResult StoreCommands::BuyFloorBook(const SpFloorData& book) {
  CommandResult paid = Pay(Price::Money(book.buy_price_, PlayerData::REPORT_ELSE));
  // Marks the floor as found, which also stops it from counting as on offer when the merchant's
  // call is decided.
  if (paid.WasDone()) Store().spFloor_numFind[book.id_] = true;
  return paid;
}

void StoreCommands::FinishExpansion(int kind) {
  int& units = Simulation::GetInstance().orderedExpansion()[kind];
  // Counts the order itself down through the reference: an order of 2 expands twice and ends at 0,
  // so a second call builds nothing.
  for (; units > 0; --units) PlayerData::ExpandDepart(kind);
  Tell::BuildingChanged();
}

CommandResult StoreCommands::LevelUpShop(TenantData& shop) {
  // Checked before paying, so that a shop at the top loses no D-points.
  if (IsAtTopLevel(shop)) {
    Log::Info("Already max level");
    return CommandResult::Refused(Refusal::AT_TOP_LEVEL);
  }
  // The price is read at the present level, before the level rises.
  CommandResult paid = Pay(Price::DPoints(shop.GetRequireDPoint()));
  if (paid.WasDone()) shop.Tenant_lvUp();
  return paid;
}

CommandResult StoreCommands::SpendBonusPoints(TenantData& shop, int onQuality, int onStock) {
  const Refusal refusal = BonusRefusal(shop, onQuality, onStock);
  if (refusal != Refusal::NONE) return CommandResult::Refused(refusal);
  // Points move but their sum stays the same: 10 held, with 3 on quality and 4 on stock, leaves 3.
  shop.tenant_bonusParam[TenantData::BONUSP_QUALITY] += onQuality;
  shop.tenant_bonusParam[TenantData::BONUSP_STOCKMAX] += onStock;
  shop.tenant_bonusParam[TenantData::BONUSP_BONUS] -= onQuality + onStock;
  // Comes after the points have moved, so that the shops of the model take up the new figures.
  PassOnNewFigures(shop);
  return CommandResult::Done();
}

ServiceAttempt StoreCommands::TryService(Tenant& origin, int slot) {
  using namespace ServiceDevelopment;
  const ServiceData& service = ServiceIn(origin, slot);
  TenantData& shop = Deref(origin.tenantData);
  ServiceAttempt attempt;
  attempt.answer = Pay(Price::Hearts(service.challenge_cost_));
  // A refused attempt goes back with a result of 0 as well, so the caller has to look at `answer`
  // before reading the result.
  if (!attempt.answer.WasDone()) return attempt;

  // Counts failed attempts too.
  ++shop.service_challengeNum[slot];
  // Cleared for each paid attempt; `ReleaseService` sets it again if this one releases the slot.
  Store().flg_serviceDevelopSccess = false;
  const int difficulty = DifficultyOf(service, DeveloperOf(origin));
  const PROCESS_RESULT result = ResultOf(AppData::Random(kDrawSpan) + 1, difficulty, shop);
  attempt.result = result;
  attempt.pointsGained = PointsFor(result, service);

  // A reference into the shop, so the old value has to be copied to `pointsBefore` before the gain
  // is added. The sum is not capped: 85 and a gain of 20 make 105.
  int& points = shop.service_challenge_points[slot];
  attempt.pointsBefore = points;
  points += attempt.pointsGained;
  Log::Info(String("ADD PERCENT ") + attempt.pointsGained);
  if (points >= kPointsToRelease) attempt.released = ReleaseService(shop, slot, service);
  return attempt;
}

// A slot is released once.
bool StoreCommands::ReleaseService(TenantData& shop, int slot, const ServiceData& service) {
  // Each slot has its own bit, slot 2 being 4. A slot released before stops here, so further
  // points bring no second reward.
  if (!FirstTime(shop.slot_release, 1 << slot)) return false;
  Log::Info(String("スロット: ") + slot + " を解放しました。");
  shop.service_id[slot] = service.id_;
  shop.service_onOff[slot] = true;
  // Runs after the service is entered and switched on, so that the shop's figures are worked out
  // with it.
  shop.SetParamData();
  Store().flg_serviceDevelopSccess = true;
  Store().OweServiceReward(service.id_, service.reward_money_);
  return true;
}

void StoreCommands::SwitchService(TenantData& shop, int slot) {
  shop.service_onOff[slot] = !shop.service_onOff[slot];
  // The figures are worked out again because a service adds to them only while it is on.
  shop.SetParamData();
}

void StoreCommands::SwitchAdvertisement(int adId) {
  bool& isOn = Store().flg_adverUse[adId];
  isOn = !isOn;
}

CommandResult StoreCommands::HireClerk(int slot, ClerkData& clerk) {
  // If the fee cannot be paid, the post stays as it was.
  CommandResult paid = Pay(Price::Money(clerk.contract_, PlayerData::REPORT_CLERK));
  if (paid.WasDone()) CharacterManager::GetInstance().SetClerkData(slot, clerk);
  return paid;
}

// Others may point at the clerk's character, so its slot is reset in place.
void StoreCommands::DismissClerk(int clerkId) {
  auto& slots = Store().clerk_id;
  const auto held = std::ranges::find(slots, clerkId);
  if (held == slots.end()) return;
  *held = PlayerData::CLERK_ID_NONE;
  // A post has the same index in `clerk_id` and in `chara_`, so the place found in one gives the
  // character in the other.
  const int slot = static_cast<int>(held - slots.begin());
  CharacterManager::GetInstance().chara_[slot] = Character(slot);
}

CommandResult StoreCommands::HandOverRequest(const QuestionnaireData& request) {
  return Pay(PriceOf(request));
}

// A screen can show this price before the gift; `GiveGuestGift` charges by the same rule, so the
// two agree.
Price StoreCommands::GuestGiftPrice(const VipData& guest, Price::Currency currency) {
  switch (currency) {
    case Price::Currency::MONEY:
      return Price::Money(guest.require_money_, PlayerData::REPORT_ELSE);
    case Price::Currency::HEARTS:
      return Price::Hearts(guest.require_heart_);
    case Price::Currency::D_POINTS:
      return Price::DPoints(guest.require_dPoint_);
  }
  return Price::DPoints(guest.require_dPoint_);
}

CommandResult StoreCommands::GiveGuestGift(const VipData& guest, Price::Currency currency) {
  return Pay(GuestGiftPrice(guest, currency));
}

}  // namespace game
