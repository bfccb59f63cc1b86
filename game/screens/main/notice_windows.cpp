#include "game/screens/main/notice_windows.h"

namespace game::Screens {

FormPtr WindowFor(const StoreNotice& notice) {
  using Kind = StoreNotice::Kind;
  switch (notice.kind) {
    case Kind::TALK:
      return Talk(notice.id, notice.text);
    case Kind::RANK_UP:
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
    case Kind::INFO_BAR:
    case Kind::TUTORIAL_BAR:
    case Kind::TUTORIAL_DONE:
    case Kind::SCRIPT_FAULT:
    case Kind::MONTH_BEGAN:
    case Kind::BUILDING_CHANGED:
      break;
  }
  return nullptr;
}

}  // namespace game::Screens
