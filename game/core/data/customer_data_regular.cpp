// A customer's promotion to regular and to satisfied regular, with its rewards and the windows
// that celebrate them.

#include <optional>
#include <vector>

#include "framework/base/log.h"
#include "game/core/app_data.h"
#include "game/core/data/all_data.h"
#include "game/store/player_data.h"
#include "game/store/script_event.h"
#include "game/store/store_viewer.h"

namespace game {
namespace {

using Kind = StoreNotice::Kind;
using NoticeQueue = std::vector<StoreNotice>;

// Each promotion's talks must stand in a run of this many consecutive ids, because a random offset
// is added to the first one.
constexpr int kTalkVariants = 5;
constexpr int kIntroducedCopies = 1;

StoreNotice TalkOf(const CustomerData& customer, int talkId, const String& args = String()) {
  return {.kind = Kind::CUSTOMER_TALK, .id = talkId, .text = args, .from = customer.id_};
}

StoreNotice AmountMessage(int messageId, int amount) {
  return PlayerData::GetInstance().OweMessageAmount(messageId, amount);
}

String StoreName() { return App().Save().GetString(SAVES::NAME); }

// The step's own award, which its window shows.
void PayPromotionAward(const CustomerData& customer) {
  // Looks up the standing just reached, so regular_info must already be raised. A first-timer who
  // has become a regular brings 30 hearts and 50 dPoints.
  const CustomerData::PromotionAward award = CustomerData::AwardFor(customer.regular_info);
  App().AddHeart(award.hearts);
  PlayerData::GetInstance().depart_month_heartGet[CElapsedTime::GetInstance().GetMonth()] +=
      award.hearts;
  App().AddDPoint(award.dPoints);
}

// Some kinds of reward are explained by the first customer who gives one.
void QueueRewardExplanation(const CustomerData& customer, NoticeQueue& notices) {
  // Asks FirstTime with a flag of flg_eventAct2. The other one-off events in this file use
  // flg_eventAct and flg_eventAct3, so a flag has to be paired with its own word.
  const auto explainOnce = [&](int flag, int talkId, const String& args = String()) {
    if (FirstTime(PlayerData::GetInstance().flg_eventAct2, flag)) {
      notices.push_back(TalkOf(customer, talkId, args));
    }
  };
  // Reward kinds without a case here, such as popularity or a clerk, get no explanation.
  switch (customer.regularBonus_id_) {
    case CustomerData::REGULAR_BONUS_ID_TENANT:
      return explainOnce(PlayerData::EVENT_ACT2_RBONUS_TENANT, TalkData::TALK_MSG_ID_RBONUS_TENANT);
    case CustomerData::REGULAR_BONUS_ID_CUSTOMER:
      return explainOnce(PlayerData::EVENT_ACT2_RBONUS_FRIEND, TalkData::TALK_MSG_ID_RBONUS_FRIEND,
                         StoreName());
    case CustomerData::REGULAR_BONUS_ID_HEART:
      return explainOnce(PlayerData::EVENT_ACT2_RBONUS_HEART, TalkData::TALK_MSG_ID_RBONUS_HEART);
    case CustomerData::REGULAR_BONUS_ID_MONEY:
      return explainOnce(PlayerData::EVENT_ACT2_RBONUS_MONEY, TalkData::TALK_MSG_ID_RBONUS_MONEY);
  }
}

// People are discovered at once; every other reward is owed until its notice closes.
std::optional<StoreNotice> GrantReward(const CustomerData& customer) {
  PlayerData& store = PlayerData::GetInstance();
  // What this id refers to depends on the reward kind: a model, a customer or a clerk. For the
  // last two it is used directly as an index into their table.
  const int subject = customer.regularBonus_id_param_;
  const int amount = customer.regularBonus_param_;
  switch (customer.regularBonus_id_) {
    case CustomerData::REGULAR_BONUS_ID_TENANT:
      store.OweTenantCopies(subject, kIntroducedCopies);
      return StoreNotice{
          .kind = Kind::TENANT_INTRODUCED, .id = subject, .text = customer.baseName_};
    case CustomerData::REGULAR_BONUS_ID_CUSTOMER:
      store.DiscovertCustomer(Data::customerData()[subject]);
      return StoreNotice{.kind = Kind::WELCOME_CUSTOMER, .id = subject, .from = customer.id_};
    case CustomerData::REGULAR_BONUS_ID_CLERK:
      store.DiscoverClerk(Data::clerkData()[subject]);
      return StoreNotice{.kind = Kind::WELCOME_CLERK, .id = subject, .from = customer.id_};
    case CustomerData::REGULAR_BONUS_ID_HEART:
      return AmountMessage(EventMsgData::ID_GET_HEART, amount);
    case CustomerData::REGULAR_BONUS_ID_POPULAR:
      return AmountMessage(EventMsgData::ID_ADD_POPULAR, amount);
    case CustomerData::REGULAR_BONUS_ID_MONEY:
      // The sign moves into the choice of message: an amount of -500 becomes the minus message
      // with 500, so the text never shows a negative number.
      if (amount < 0) return AmountMessage(EventMsgData::ID_MINUS_MONEY, -amount);
      return AmountMessage(EventMsgData::ID_PLUS_MONEY, amount);
    case CustomerData::REGULAR_BONUS_ID_DPOINT:
      return AmountMessage(EventMsgData::ID_GET_DPOINT, amount);
    default:
      // An unlisted kind grants nothing, and the caller then queues no reward notice.
      return std::nullopt;
  }
}

void QueueReward(const CustomerData& customer, NoticeQueue& notices) {
  Log::Info("GET REWARD FROM BECOMING REGULAR");
  // Queued ahead of the reward's own notice, so the player reads what the kind of reward means
  // before seeing what was gained. The general talk about regular rewards comes last.
  QueueRewardExplanation(customer, notices);
  if (const std::optional<StoreNotice> reward = GrantReward(customer)) notices.push_back(*reward);
  if (FirstTime(PlayerData::GetInstance().flg_eventAct, PlayerData::EVENT_ACT_INIT_REGULARBONUS)) {
    notices.push_back({.kind = Kind::TALK, .id = TalkData::TALK_MSG_ID_INIT_REGULARBONUS});
  }
}

void CelebrateIfEveryoneIs(int status, int flag, int eventId) {
  // Records below CLERK_OFFSET are left out, as they are no customers. The test is "at least", so
  // a satisfied customer also counts as a regular, and one remaining first-timer is enough to fail
  // it.
  const bool everyone = std::ranges::all_of(Data::customerData(), [&](const CustomerData& other) {
    return other.id_ < CustomerData::CLERK_OFFSET || other.regular_info >= status;
  });
  // The order matters: FirstTime is consulted only when everyone qualifies, so the one-off flag
  // plays no part in earlier promotions.
  if (everyone && FirstTime(PlayerData::GetInstance().flg_eventAct3, flag)) {
    ScriptEvent::ExecEvent(eventId, StoreName());
  }
}

}  // namespace

CustomerData::PromotionAward CustomerData::AwardFor(int regularInfo) {
  constexpr PromotionAward kToRegular = {.hearts = 30, .dPoints = 50};
  constexpr PromotionAward kToSatisfied = {.hearts = 50, .dPoints = 100};
  if (regularInfo == CUSTOMER_ID_REGULAR) return kToRegular;
  if (regularInfo == CUSTOMER_ID_SATISFIED) return kToSatisfied;
  // Any other standing earns zero hearts and zero dPoints.
  return {};
}

// The windows open above the running screen after every rule of the step, the celebration of
// everyone's standing included, in the order that they were queued.
void CustomerData::Set_regularRoadParam() {
  // Only the two lower standings can rise. Without this check the increment below would turn a
  // satisfied customer (2) into CUSTOMER_ID_CLERK (3).
  if (regular_info != CUSTOMER_ID_ITIGEN && regular_info != CUSTOMER_ID_REGULAR) return;
  // Taken before the increment, because afterwards regular_info no longer tells which step this
  // was.
  const bool becomesRegular = regular_info == CUSTOMER_ID_ITIGEN;
  const int firstTalk = becomesRegular ? TalkData::TALK_MSG_ID_QUEST_TO_REGULAR
                                       : TalkData::TALK_MSG_ID_QUEST_TO_SATISFY;

  NoticeQueue notices;
  notices.push_back(TalkOf(*this, firstTalk + AppData::Random(kTalkVariants)));
  // Raised before the award, the sale points and the celebration checks, which come after it so
  // that they work with the new standing.
  ++regular_info;
  PayPromotionAward(*this);
  notices.push_back({.kind = Kind::REGULAR_UP, .id = id_});
  // The customer's personal reward belongs to the first step alone; the step to satisfied brings
  // just the fixed award.
  if (becomesRegular && regularBonus_id_ != REGULAR_BONUS_ID_NONE) QueueReward(*this, notices);

  PlayerData::GetInstance().Cal_departSalePoint(PlayerData::SALEPID_REGULAR);
  // Both checks run at either step. The second can hold only when the first does too, since being
  // satisfied ranks above being a regular.
  CelebrateIfEveryoneIs(CUSTOMER_ID_REGULAR, PlayerData::EVENT_ACT3_ALLREGULAR,
                        EventData::EVENT_ALL_REGULAR);
  CelebrateIfEveryoneIs(CUSTOMER_ID_SATISFIED, PlayerData::EVENT_ACT3_ALLSATISFY,
                        EventData::EVENT_ALL_SATISFY);

  for (const StoreNotice& notice : notices) Tell::WindowOnTop(notice);
}

}  // namespace game
