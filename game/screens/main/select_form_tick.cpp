// The main screen's part of the store's tick: its scenery, and the windows that the store asks for.

#include "game/screens/main/ambient_life.h"
#include "game/screens/main/clouds.h"
#include "game/screens/main/monthly_report.h"
#include "game/screens/main/select_form.h"
#include "game/screens/runtime/frame_counter.h"

namespace game {
namespace {

FormPtr WindowFor(const StoreNotice& notice) {
  using Kind = StoreNotice::Kind;
  switch (notice.kind) {
    case Kind::TALK:
      return Screens::Talk(notice.id, notice.text);
    case Kind::RANK_UP:
      return Screens::RankUp(static_cast<Screens::RankUpMode>(notice.id));
    case Kind::SP_FLOOR_MERCHANT:
      return Screens::SpFloorMerchant();
    case Kind::ANNUAL_REPORT:
      return Screens::AnnualReport();
    case Kind::NEXT_RANKING:
      return Screens::NextRanking();
    case Kind::SALE_RANKING:
      return Screens::SaleRanking();
    case Kind::MONTH_BEGAN:
      break;
  }
  return nullptr;
}

}  // namespace

void SelectForm::AfterCalendarTick(bool monthBegan) {
  if (monthBegan) ambientLife_->StartMonth();
  CountFrame(loopCounter_);
  clouds_->Drift();
  ambientLife_->Update();
}

void SelectForm::AfterStoreTick() { clouds_->Replenish(); }

void SelectForm::OfferReportWindow() { monthlyReport_->OpenWhenDue(); }

void SelectForm::Show(const StoreNotice& notice) {
  if (notice.kind == StoreNotice::Kind::MONTH_BEGAN) return UpdateStaticRender();
  Push(WindowFor(notice));
}

}  // namespace game
