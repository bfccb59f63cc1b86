// A customer's promotion to regular and to satisfied regular, with its screens and rewards.

#include "framework/base/log.h"
#include "game/core/app_data.h"
#include "game/core/data/all_data.h"
#include "game/core/screen_bridge.h"
#include "game/store/player_data.h"
#include "game/store/script_event.h"

namespace game {
namespace {

using ScreenQueue = Vector<FormPtr>;

constexpr int kTalkVariants = 5;

FormPtr TalkOf(const CustomerData& customer, int talkId, const String& args = String()) {
  return Screens::TalkBy(TalkData::TYPE_CUSTOMER, customer.id_, talkId, args);
}

String StoreName() { return App().Save().GetString(SAVES::NAME); }

// Some kinds of reward are explained by the first customer who gives one.
void QueueRewardExplanation(const CustomerData& customer, ScreenQueue& screens) {
  const auto explainOnce = [&](int flag, int talkId, const String& args = String()) {
    if (FirstTime(PlayerData::GetInstance().flg_eventAct2, flag)) {
      screens.AddElement(TalkOf(customer, talkId, args));
    }
  };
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

// People are discovered at once; every other reward is granted by its screen.
FormPtr GrantReward(const CustomerData& customer) {
  PlayerData& store = PlayerData::GetInstance();
  const int subject = customer.regularBonus_id_param_;
  const int amount = customer.regularBonus_param_;
  switch (customer.regularBonus_id_) {
    case CustomerData::REGULAR_BONUS_ID_TENANT:
      return Screens::TenantIntroduced(subject, customer.baseName_);
    case CustomerData::REGULAR_BONUS_ID_CUSTOMER:
      store.DiscovertCustomer(Data::customerData()[subject]);
      return Screens::Welcome(Screens::WELCOME_CUSTOMER, customer.id_, subject);
    case CustomerData::REGULAR_BONUS_ID_CLERK:
      store.DiscoverClerk(Data::clerkData()[subject]);
      return Screens::Welcome(Screens::WELCOME_CLERK, customer.id_, subject);
    case CustomerData::REGULAR_BONUS_ID_HEART:
      return Screens::EventMessageWithAmount(EventMsgData::ID_GET_HEART, amount);
    case CustomerData::REGULAR_BONUS_ID_POPULAR:
      return Screens::EventMessageWithAmount(EventMsgData::ID_ADD_POPULAR, amount);
    case CustomerData::REGULAR_BONUS_ID_MONEY:
      if (amount < 0) return Screens::EventMessageWithAmount(EventMsgData::ID_MINUS_MONEY, -amount);
      return Screens::EventMessageWithAmount(EventMsgData::ID_PLUS_MONEY, amount);
    case CustomerData::REGULAR_BONUS_ID_DPOINT:
      return Screens::EventMessageWithAmount(EventMsgData::ID_GET_DPOINT, amount);
    default:
      return nullptr;
  }
}

void QueueReward(const CustomerData& customer, ScreenQueue& screens) {
  Log::Info("GET REWARD FROM BECOMING REGULAR");
  QueueRewardExplanation(customer, screens);
  if (FormPtr reward = GrantReward(customer)) screens.AddElement(reward);
  if (FirstTime(PlayerData::GetInstance().flg_eventAct, PlayerData::EVENT_ACT_INIT_REGULARBONUS)) {
    screens.AddElement(Screens::Talk(TalkData::TALK_MSG_ID_INIT_REGULARBONUS));
  }
}

void CelebrateIfEveryoneIs(int status, int flag, int eventId) {
  const bool everyone = std::ranges::all_of(Data::customerData(), [&](const CustomerData& other) {
    return other.id_ < CustomerData::CLERK_OFFSET || other.regular_info >= status;
  });
  if (everyone && FirstTime(PlayerData::GetInstance().flg_eventAct3, flag)) {
    ScriptEvent::ExecEvent(eventId, StoreName());
  }
}

}  // namespace

void CustomerData::Set_regularRoadParam() {
  if (regular_info != CUSTOMER_ID_ITIGEN && regular_info != CUSTOMER_ID_REGULAR) return;
  const bool becomesRegular = regular_info == CUSTOMER_ID_ITIGEN;
  const int firstTalk = becomesRegular ? TalkData::TALK_MSG_ID_QUEST_TO_REGULAR
                                       : TalkData::TALK_MSG_ID_QUEST_TO_SATISFY;

  ScreenQueue screens;
  screens.AddElement(TalkOf(*this, firstTalk + AppData::Random(kTalkVariants)));
  ++regular_info;
  screens.AddElement(Screens::RegularUp(id_));
  if (becomesRegular && regularBonus_id_ != REGULAR_BONUS_ID_NONE) QueueReward(*this, screens);

  PlayerData::GetInstance().Cal_departSalePoint(PlayerData::SALEPID_REGULAR);
  CelebrateIfEveryoneIs(CUSTOMER_ID_REGULAR, PlayerData::EVENT_ACT3_ALLREGULAR,
                        EventData::EVENT_ALL_REGULAR);
  CelebrateIfEveryoneIs(CUSTOMER_ID_SATISFIED, PlayerData::EVENT_ACT3_ALLSATISFY,
                        EventData::EVENT_ALL_SATISFY);

  for (const FormPtr& screen : screens) AppData::Push(screen);
}

}  // namespace game
