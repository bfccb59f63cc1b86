#pragma once

// What the player does to the store. The screens send these and show what comes back: each command
// checks the action against the store, and either applies it whole, paying and booking it, or
// names why not. No screen takes money itself.

#include "game/core/prelude.h"

namespace game {

class ClerkData;
class QuestionnaireData;
class SpFloorData;
class TenantData;

// Why the store did not do what the player asked.
enum class Refusal {
  NONE,  // it was done
  NOT_ENOUGH_MONEY,
  NOT_ENOUGH_HEARTS,
  NOT_ENOUGH_D_POINTS,
  AT_TOP_LEVEL,  // the shop can rise no further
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

class StoreCommands {
 public:
  // The merchant's book of a special floor: the store learns which shops form it.
  static CommandResult BuyFloorBook(const SpFloorData& book);
  // The right to build more copies of a shop, in hearts; the notice of the gain hands them over.
  static CommandResult BuyShopCopies(int heartsInAll);
  // Pays the contractor, who then builds the ordered floors and blocks while the player watches.
  static CommandResult OrderExpansion(int cost);

  // One level up for the shop, for D-points.
  static CommandResult LevelUpShop(TenantData& shop);
  // A first attempt at one of the shop's new services: it is paid for, and the attempt counted.
  static CommandResult TryService(TenantData& shop, int slot, int hearts);
  // Turns a service that the shop has on or off.
  static void SwitchService(TenantData& shop, int slot);
  // Turns an advertisement on or off; its upkeep is paid monthly.
  static void SwitchAdvertisement(int adId);

  // The clerk takes the manager's post of the slot, for the clerk's fee.
  static CommandResult HireClerk(int slot, ClerkData& clerk);
  // The clerk leaves the post; a clerk that holds none is left alone.
  static void DismissClerk(int clerkId);

  // Hands over what a customer's request asks for, in money or hearts.
  static CommandResult HandOverRequest(const QuestionnaireData& request);
  // A gift to a visiting guest in any currency.
  static CommandResult GiveGuestGift(const Price& price);

 private:
  static CommandResult Pay(const Price& price);
};

}  // namespace game
