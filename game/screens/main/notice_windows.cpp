/*
 * Turns a store notice into the window that presents it and puts that window on show. WindowFor
 * picks a factory by the notice's kind and hands it the notice fields which that kind uses; Open
 * then pushes the result through AppData or MainScreen. They are separate steps, so a caller can
 * look at the window, which may be null, before it is pushed.
 */
#include "game/screens/main/notice_windows.h"

#include "game/core/app_data.h"
#include "game/core/data/all_data.h"

namespace game::Screens {

FormPtr WindowFor(const StoreNotice& notice) {
  using Kind = StoreNotice::Kind;
  switch (notice.kind) {
    case Kind::TALK:
      return Talk(notice.id, notice.text);
    case Kind::WAIT:
      return Wait(notice.id);
    case Kind::CUSTOMER_TALK:
      return TalkBy(TalkData::TYPE_CUSTOMER, notice.from, notice.id, notice.text);
    case Kind::RANK_UP:
      // For this kind the id holds a RankUpMode as a number, so whoever posts the notice must
      // store one of that enum's values.
      return RankUp(static_cast<RankUpMode>(notice.id));
    case Kind::SP_FLOOR_MERCHANT:
      return SpFloorMerchant();
    case Kind::ANNUAL_REPORT:
      return AnnualReport();
    case Kind::NEXT_RANKING:
      return NextRanking();
    case Kind::SALE_RANKING:
      return SaleRanking();
    case Kind::MERCHANT_SHOP:
      return MerchantShop();
    case Kind::SALE_BATTLE_RESULT:
      return SaleBattleResult();
    case Kind::RIVAL_APPEARED:
      return RivalInfo(/*justAppeared=*/true);
    case Kind::RIVAL_ESCAPED:
      return RivalEscape();
    case Kind::WELCOME_CUSTOMER:
      return Welcome(WELCOME_CUSTOMER, notice.from, notice.id);
    case Kind::WELCOME_CLERK:
      return Welcome(WELCOME_CLERK, notice.from, notice.id);
    case Kind::EVENT_MESSAGE:
      return EventMessage(notice.id, notice.text);
    case Kind::EVENT_MESSAGE_WITH_AMOUNT:
      return EventMessageWithAmount(notice.id, notice.amount);
    case Kind::TENANT_GAINED:
      return TenantGained(notice.id);
    case Kind::TENANT_INTRODUCED:
      return TenantIntroduced(notice.id, notice.text);
    case Kind::REGULAR_UP:
      return RegularUp(notice.id);
    case Kind::REWARD:
      return Reward(notice.id, notice.amount);
    case Kind::SHOP_LEVEL_UP:
      // This kind needs its shop set, as the factory is given the shop itself and not the id.
      return TenantLevelUp(Deref(notice.shop));
    case Kind::SP_FLOOR_COMPLETED:
      return SpFloor(notice.id, /*showEffect=*/true);
    case Kind::VIP_CHALLENGE:
      return VipChallenge(notice.id);
    case Kind::VIP_HOSPITALITY:
      return VipHospitality(notice.id);
    case Kind::VIP_SUCCESS:
      return VipSuccess(Deref(Data::vipData().Find(notice.id)));
    case Kind::BEFORE_NEWS:
      return BeforeNews();
    case Kind::NEWS:
      return News(notice.id, notice.text);
    case Kind::MESSAGE:
      return OkDialog(notice.text);
    // Kinds without a window are listed instead of left to a default, so that a compiler which
    // checks enum switches can point out a new kind that has no case.
    case Kind::INFO_BAR:
    case Kind::TUTORIAL_BAR:
    case Kind::TUTORIAL_DONE:
    case Kind::SCRIPT_FAULT:
    case Kind::MONTH_BEGAN:
    case Kind::BUILDING_CHANGED:
    case Kind::MONTHLY_REPORT:
      break;
  }
  return nullptr;
}

void Open(const FormPtr& window, StoreNotice::Over over) {
  if (over == StoreNotice::Over::RUNNING_SCREEN) {
    AppData::Push(window);
  } else {
    MainScreen::Push(window);
  }
}

}  // namespace game::Screens
