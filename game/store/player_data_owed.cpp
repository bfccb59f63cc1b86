// What the store owes until the notice that tells of it closes.

#include <algorithm>
#include <optional>

#include "framework/base/log.h"
#include "game/core/data/data.h"
#include "game/core/data/event_msg_data.h"
#include "game/store/player_data.h"
#include "game/store/prize.h"
#include "game/store/shortcuts.h"

namespace game {
namespace {

using Owed = StoreState::Owed;

// The amount of the oldest debt of the kind and id, which is then settled.
std::optional<int> TakeOwed(std::vector<Owed>& debts, Owed::Kind kind, int id) {
  // Debts are appended at the end, so the first match is the oldest. Two equal debts need two
  // calls to settle.
  const auto owed = std::ranges::find_if(
      debts, [&](const Owed& debt) { return debt.kind == kind && debt.id == id; });
  if (owed == debts.end()) return std::nullopt;
  // Read before the erase, which leaves the iterator invalid.
  const int amount = owed->amount;
  debts.erase(owed);
  return amount;
}

// What a message's type pays in, if anything.
Prize::Type CurrencyOfMessage(int messageType) {
  switch (messageType) {
    case EventMsgData::TYPE_MONEY:
      return Prize::REWARD_MONEY;
    case EventMsgData::TYPE_HEART:
      return Prize::REWARD_HEART;
    case EventMsgData::TYPE_DPOINT:
      return Prize::REWARD_DPOINT;
    default:
      return Prize::NONE;
  }
}

// Two messages act by their own id; then the message's type pays what it pays in.
void SettleMessageAmount(PlayerData& store, int messageId, int amount) {
  if (messageId == EventMsgData::ID_ADD_POPULAR) {
    // The amount is here a percentage of the points a fever needs: 20 adds a fifth of them.
    store.Cal_departSalePoint(PlayerData::SALEPID_REGULARBONUS, amount);
  } else if (messageId == EventMsgData::ID_MINUS_MONEY) {
    store.PayEventLoss(amount);
  }
  // The id indexes the message table, so it must be a valid one. A message handled above still
  // pays if its type names a currency.
  const Prize::Type currency = CurrencyOfMessage(Data::eventMsgData()[messageId].type_);
  if (currency != Prize::NONE) Prize{currency, amount}.Grant();
}

}  // namespace

void PlayerData::OweTenantCopies(int modelId, int copies) {
  // Nothing is added to the buildable number yet; HandOverTenantCopies does that, given the same
  // model id.
  owedUntilNoticeCloses.push_back(
      {.kind = Owed::Kind::SHOP_COPIES, .id = modelId, .amount = copies});
}

void PlayerData::HandOverTenantCopies(int modelId) {
  const std::optional<int> copies =
      TakeOwed(owedUntilNoticeCloses, Owed::Kind::SHOP_COPIES, modelId);
  // With no debt left nothing happens, so a repeated call does not hand out the copies twice.
  if (copies) AddTenantBuildableNum(modelId, *copies);
}

StoreNotice PlayerData::OweMessageAmount(int messageId, int amount) {
  // The debt and the returned notice carry the same id, by which HandOverMessageAmount finds the
  // amount once the notice closes. Dropping the notice without that call would leave the debt in
  // the list.
  owedUntilNoticeCloses.push_back(
      {.kind = Owed::Kind::MESSAGE_AMOUNT, .id = messageId, .amount = amount});
  return {.kind = StoreNotice::Kind::EVENT_MESSAGE_WITH_AMOUNT, .id = messageId, .amount = amount};
}

void PlayerData::HandOverMessageAmount(int messageId) {
  const std::optional<int> amount =
      TakeOwed(owedUntilNoticeCloses, Owed::Kind::MESSAGE_AMOUNT, messageId);
  if (amount) SettleMessageAmount(*this, messageId, *amount);
}

void PlayerData::OweServiceReward(int serviceId, int money) {
  owedUntilNoticeCloses.push_back(
      {.kind = Owed::Kind::SERVICE_REWARD, .id = serviceId, .amount = money});
}

void PlayerData::HandOverServiceReward(int serviceId) {
  const std::optional<int> money =
      TakeOwed(owedUntilNoticeCloses, Owed::Kind::SERVICE_REWARD, serviceId);
  // The debt is already removed here, so the money is paid and entered in the monthly report only
  // once.
  if (!money) return;
  Log::Info(String("GET REWARD MONEY : ") + *money);
  App().AddMoney(*money);
  AddReportMonthPlus(*money, REPORT_ELSE, false);
}

}  // namespace game
