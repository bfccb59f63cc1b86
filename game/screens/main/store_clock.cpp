/*
 * Steps the store's world and turns the calendar's changes into bookkeeping and pushed screens.
 * ProgressTime goes from the year to the month to the week and then to the reports, and that order
 * also settles which screen comes up first. Checks that run again and again act once, held back by
 * flags in PlayerData or in the questionnaire manager.
 */
#include "game/screens/main/store_clock.h"

#include <algorithm>

#include "framework/base/log.h"
#include "game/core/data/customer_data.h"
#include "game/core/data/event_data.h"
#include "game/core/data/talk_data.h"
#include "game/customers/character_manager.h"
#include "game/screens/main/monthly_report.h"
#include "game/screens/main/shortcuts.h"
#include "game/store/questionnaire_manager.h"
#include "game/store/rival.h"
#include "game/store/script_event.h"
#include "game/store/vip_manager.h"
#include "game/vehicles/vehicle_manager.h"

namespace game::StoreClock {
namespace {

constexpr int kFirstYear = 1;
constexpr int kRankIntroductionMonth = 2;
constexpr int kMerchantWeek = 1;

void OfferRankUp(SelectForm& screen) {
  PlayerData& store = Store();
  const int month = Calendar().GetMonth();
  // Judges the month that has just ended. In month 0 that is the last month of last year; in month
  // 3 it is month 2 of this year.
  if (month == 0) {
    store.Ch_monthRankUp(PlayerData::LAST_YEAR, CElapsedTime::MONTHS - 1);
  } else {
    store.Ch_monthRankUp(PlayerData::THIS_YEAR, month - 1);
  }
  if (store.depart_lv == AppData::MAX_STAR) return;
  // One unmet condition is enough to hold the offer back. At the top rank the month is still
  // judged above, but no offer follows.
  if (!std::ranges::all_of(store.flg_rup, std::identity())) return;
  screen.Push(Screens::Talk(TalkData::TALK_MSG_ID_CAN_RANKUP, StoreName()));
  screen.Push(Screens::RankUp(Screens::RANKUP_APPLY));
}

void RemoveStuckCustomers() {
  for (Character& person : CharacterManager::GetInstance().chara_) {
    const bool shopping = person.flg_exist && person.c_data && person.flg_inDepart;
    // Tests a single bit of the move flags, so other bits set beside it make no difference.
    if (!shopping || (person.flg_move & Character::FLG_MOVE_IMPOSSIBLE) == 0) continue;
    person.c_data->Depart_out();
    person.flg_exist = false;
    person.flg_inDepart = false;
  }
}

void IntroduceRanks(SelectForm& screen) {
  PlayerData& store = Store();
  // Months count from zero, so this is the third month of the first year. The date is tested
  // before FirstTime, which is therefore asked in that month alone.
  if (Calendar().GetYear() != kFirstYear || Calendar().GetMonth() != kRankIntroductionMonth) return;
  if (!FirstTime(store.flg_eventAct2, PlayerData::EVENT_ACT2_GO_1STAR)) return;
  screen.Push(Screens::Talk(TalkData::TALK_MSG_ID_GO_1STAR));
  screen.Push(Screens::RankUp(Screens::RANKUP_INTRODUCTION));
  screen.Push(Screens::Talk(TalkData::TALK_MSG_ID_GO_1STAR2));
  store.flg_nextRankWatch = true;
  store.nextRank_cnt = 0;
}

void StartMonth(SelectForm& screen) {
  Log::Info(" >>>>> [ UPDATE MONTH !! ]");
  Store().Update_month();
  // Cleared before ProgressTime calls OpenWhenDue in the same tick.
  Store().flg_initMiddleWindow = false;
  OfferRankUp(screen);
  Rival::GetInstance().Update_month();
  RemoveStuckCustomers();
  screen.UpdateStaticRender();
  IntroduceRanks(screen);
}

bool IsSpFloorOnOffer() {
  const PlayerData& store = Store();
  for (int id = 0; id < store.spFloor_store.Length(); ++id) {
    // One floor that is in the store's list and has a find count of zero is enough.
    if (store.spFloor_store[id] && !store.spFloor_numFind[id]) return true;
  }
  return false;
}

void StartWeek(SelectForm& screen) {
  Log::Info(" >>  [ AUTO SAVE ] ");
  SelectForm::autoSave_ = true;
  Store().Update_week();

  const CElapsedTime& calendar = Calendar();
  // From the second year on, in the second week of the first month, as weeks and months count from
  // zero.
  const bool merchantCalls = calendar.GetYear() > kFirstYear && calendar.GetMonth() == 0 &&
                             calendar.GetWeek() == kMerchantWeek;
  if (merchantCalls && IsSpFloorOnOffer()) screen.Push(Screens::SpFloorMerchant());
}

void CheckAnnualReport(SelectForm& screen) {
  // The exchange raises the flag and returns its old value, so the report opens once. It is
  // reached only when the report is due, so an earlier check leaves the flag alone.
  if (!PlayerData::ChAnnualReport() || std::exchange(Store().flg_initAnnualReport, true)) return;
  ScriptEvent::ExecEvent(EventData::EVENT_ANNUAL_REPORT, StoreName());
  screen.Push(Screens::AnnualReport());
}

// The first time there is no result yet, only the draw of the first condition.
void CheckRankingReport(SelectForm& screen) {
  PlayerData& store = Store();
  if (!PlayerData::ChRankingReport() || std::exchange(store.flg_initRankingReport, true)) return;
  if (store.ranking_step == 0 && FirstTime(store.flg_game, PlayerData::GAME_SHOW_RANKING)) {
    ScriptEvent::ExecEvent(EventData::EVENT_INIT_SALE_RANKING, StoreName());
    screen.Push(Screens::NextRanking());
  } else {
    ScriptEvent::ExecEvent(EventData::EVENT_SALE_RANKING, store.GetCurrentConditionTotalText());
    screen.Push(Screens::SaleRanking());
  }
}

}  // namespace

void TickStore() {
  CharacterManager::GetInstance().Update();
  Building().Update();
  VehicleManager::GetInstance().Update();
  Store().Update(CElapsedTime::FRAME_TIME);
}

void ProgressTime(SelectForm& screen) {
  const CElapsedTime& calendar = Calendar();
  Store().Update_chEvent();
  Rival::GetInstance().Update(CElapsedTime::FRAME_TIME);
  // The year's update runs before the month's, and the month's before the week's, when one tick
  // starts all three.
  if (calendar.isUpdateYear()) Store().Update_year();
  if (calendar.isUpdateMonth()) StartMonth(screen);
  screen.monthlyReport().OpenWhenDue();
  if (calendar.isUpdateWeek()) StartWeek(screen);
  CheckAnnualReport(screen);
  CheckRankingReport(screen);
  Store().Update_chEventNext();
}

void CheckClosingTime() {
  QuestionnaireManager& requests = QuestionnaireManager::GetInstance();
  constexpr int kChecked = QuestionnaireManager::FLG_CHECK_DEPART_CLOSE;
  // Once the bit is set, later calls on the same flags return here. It is raised after both checks
  // and joined to the other bits, which keep their values.
  if (!PlayerData::ChReturnHour() || (requests.flag_ & kChecked) != 0) return;
  requests.Update(/*showInfoBar=*/true);
  VipManager::GetInstance().CheckCompleteVip();
  requests.flag_ |= kChecked;
}

}  // namespace game::StoreClock
