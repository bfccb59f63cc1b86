#pragma once

// What the player does to the store. The screens send these and show what comes back: each command
// checks the action against the store, and either applies it whole, paying and booking it, or
// names why not. No screen takes money itself.

#include <vector>

#include "game/building/address.h"
#include "game/core/prelude.h"
#include "game/store/demolition.h"
#include "game/store/simulation.h"

namespace game {

class ChipModelData;
class ClerkData;
class ServiceData;
class QuestionnaireData;
class SaleData;
class SpFloorData;
class Tenant;
class TenantData;
class VipData;

// Why the store did not do what the player asked.
enum class Refusal {
  NONE,  // it was done
  NOT_ENOUGH_MONEY,
  NOT_ENOUGH_HEARTS,
  NOT_ENOUGH_D_POINTS,
  AT_TOP_LEVEL,             // the shop, or the figure raised, can rise no further
  PLACE_REFUSED,            // the building has explained what is in the way
  BUILD_LIMIT,              // none of the model is left to build
  NO_SALE_TICKET,           // the store holds no ticket of that sale
  NO_SHOP_IN_REACH,         // the sale would find no shop that is not on sale already
  NOT_ENOUGH_BONUS_POINTS,  // the shop holds fewer bonus points than were to be spent
  NOTHING_ORDERED,          // the order holds nothing to buy
  CONDITIONS_UNMET,         // the store has not met every condition of its next rank
};

// The answer to a command.
class [[nodiscard]] CommandResult {
 public:
  static CommandResult Done() { return CommandResult(Refusal::NONE); }
  static CommandResult Refused(Refusal why) { return CommandResult(why); }

  bool WasDone() const { return refusal_ == Refusal::NONE; }
  Refusal Why() const { return refusal_; }
  // Has the staff tell the player why, where the refusal has words; nothing after a done command.
  void ExplainRefusal() const;

 private:
  explicit CommandResult(Refusal refusal) : refusal_(refusal) {}

  Refusal refusal_ = Refusal::NONE;
};

// An amount in one of the store's three currencies. Money that leaves is booked in the month's
// report, under its category.
struct Price {
  enum class Currency { MONEY, HEARTS, D_POINTS };

  static Price Money(int amount, int reportCategory);
  static Price Hearts(int amount) { return {Currency::HEARTS, amount}; }
  static Price DPoints(int amount) { return {Currency::D_POINTS, amount}; }

  Currency currency = Currency::MONEY;
  int amount = 0;
  int reportCategory = -1;  // only for money
};

// How far the store has grown one way of expansion, in the units that the contractor sells:
// floors, pairs of blocks or basements.
struct ExpansionSize {
  int initial = 0;  // in a new game
  int current = 0;
  int allowed = 0;  // at the store's rank
  int limit = 0;    // at the highest rank
};

// What an attempt at one of a shop's new services came to, for the screen that plays it out.
struct ServiceAttempt {
  CommandResult answer = CommandResult::Done();
  int result = 0;        // a `ServiceDevelopment::PROCESS_RESULT`
  int pointsBefore = 0;  // of the slot's development
  int pointsGained = 0;
  bool released = false;  // the service is the shop's now, and its reward is paid
};

class StoreCommands {
 public:
  // Builds the model with its origin at the cell; a stair or an escalator faces `direction`.
  static CommandResult Build(ChipModelData& model, Address origin, int direction);
  // A walkway or an elevator shaft from its start to its end, for the price that the player was
  // shown: while the finger crosses the road, that is the last price before it.
  static CommandResult LayRoute(ChipModelData& model, Address start, Address end, int quotedPrice);
  // What stands at `from` goes to `to`, for the price of building on the new floor; putting it
  // back where it stood costs nothing.
  static CommandResult Move(Address from, Address to);
  // Takes out what fills one slot of the cell; a shop pays back a part of its price.
  static void Remove(Demolition::Kind kind, Address at);
  // Starts a ticket of the sale on the shops around the centre cell that it reaches.
  static CommandResult StartSale(int saleId, Address centre);
  // The built cells around the centre that the sale's pattern reaches.
  static std::vector<Address> CellsOnSale(const SaleData& sale, Address centre);
  // While the player chooses where to place a sale, every shop not on sale is marked as one that
  // could take it; the marks go when the choice ends.
  static void MarkSaleCandidates();
  static void EndSaleChoice();

  // The merchant's book of a special floor: the store learns which shops form it.
  static CommandResult BuyFloorBook(const SpFloorData& book);
  // What `copies` more copies of the model cost in hearts.
  static int ShopCopiesPrice(int modelId, int copies);
  // The right to build more copies of a shop, in hearts; the notice of the gain hands them over.
  // At least one copy, and no more than are left to buy.
  static CommandResult BuyShopCopies(int modelId, int copies);

  // The store's size one way of expansion (a `GorraxShopData` id); a way that the store does not
  // know is all 0.
  static ExpansionSize ExpansionSizeOf(int kind);
  // What the contractor asks for `units` more of one kind: each step costs more than the one
  // before it.
  static int ExpansionPrice(int kind, int units);
  // The price of a whole order, every kind together.
  static int ExpansionPrice(const ExpansionUnits& units);
  // Pays the contractor for the units of each kind of expansion, which the store builds as the
  // work on each kind ends, while the player watches. No kind may pass what the store's rank
  // allows.
  static CommandResult OrderExpansion(const ExpansionUnits& units);
  // The contractor's work on a kind of expansion has ended: the store grows by the units ordered of
  // it, once.
  static void FinishExpansion(int kind);

  // How many conditions of the store's next rank it has still to meet.
  static int RankUpConditionsUnmet();
  // The store rises a rank once it has met every condition of it; the rank's talks open above the
  // screen that asked for it.
  static CommandResult RankUp();

  // One level up for the shop, for D-points.
  static CommandResult LevelUpShop(TenantData& shop);
  // The highest quality or stock that bonus points can raise a shop to.
  static constexpr int kHighestBonusedFigure = 999;
  // Spends bonus points that the shop's levels have earned on its quality and its stock, a point
  // a unit; the points left are kept for its next level. Every shop of the model takes the new
  // figures, and a facility lends them to its floor.
  static CommandResult SpendBonusPoints(TenantData& shop, int onQuality, int onStock);
  // The bonus level that the shop's business has earned is collected as its details open: true
  // when one was waiting. Its reward is paid by `PayBonusReward` once the window has shown it.
  static bool CollectBonusLevel(TenantData& shop);
  // Pays the reward of the shop's current bonus level. The store's first sale ticket also unlocks
  // the event menu, and a talk explains it.
  static void PayBonusReward(const TenantData& shop);
  // An attempt by the floor's manager at one of the shop's new services, for its hearts. The draw
  // decides how far the development gets; a slot that reaches the end is released and switched on,
  // and its reward is owed until the attempt's window closes (`PlayerData::HandOverServiceReward`).
  // The shop's floor must have a manager.
  static ServiceAttempt TryService(Tenant& origin, int slot);
  // Turns a service that the shop has on or off, and with it what it adds to the shop.
  static void SwitchService(TenantData& shop, int slot);
  // Turns an advertisement on or off; its upkeep is paid monthly.
  static void SwitchAdvertisement(int adId);

  // The clerk takes the manager's post of the slot, for the clerk's fee.
  static CommandResult HireClerk(int slot, ClerkData& clerk);
  // The clerk leaves the post; a clerk that holds none is left alone.
  static void DismissClerk(int clerkId);

  // Hands over what a customer's request asks for, in money or hearts.
  static CommandResult HandOverRequest(const QuestionnaireData& request);
  // What a gift in the currency costs, as the guest's record asks.
  static Price GuestGiftPrice(const VipData& guest, Price::Currency currency);
  // A gift to a visiting guest in any currency, at the guest's price.
  static CommandResult GiveGuestGift(const VipData& guest, Price::Currency currency);

 private:
  static bool ReleaseService(TenantData& shop, int slot, const ServiceData& service);
  static bool CanAfford(const Price& price);
  static Refusal ShortOf(const Price& price);
  static void Take(const Price& price);
  static CommandResult Pay(const Price& price);
};

}  // namespace game
