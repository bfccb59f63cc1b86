#include "game/store/simulation.h"

#include <algorithm>
#include <utility>

#include "framework/base/log.h"
#include "game/building/tenant_map.h"
#include "game/core/data/customer_data.h"
#include "game/core/data/event_data.h"
#include "game/core/data/talk_data.h"
#include "game/core/frame_count.h"
#include "game/customers/character_manager.h"
#include "game/store/cells.h"
#include "game/store/questionnaire_manager.h"
#include "game/store/rival.h"
#include "game/store/script_event.h"
#include "game/store/shortcuts.h"
#include "game/store/store_flags.h"
#include "game/store/vip_manager.h"
#include "game/vehicles/vehicle_manager.h"

namespace game {
namespace {

constexpr int kFirstYear = 1;
constexpr int kRankIntroductionMonth = 2;
constexpr int kMerchantWeek = 1;

using Kind = StoreNotice::Kind;

void ShowRankUp(RankUpMode mode) { Tell::Window(Kind::RANK_UP, mode); }

void OfferRankUp() {
  PlayerData& store = Store();
  const int month = Calendar().GetMonth();
  if (month == 0) {
    store.Ch_monthRankUp(PlayerData::LAST_YEAR, CElapsedTime::MONTHS - 1);
  } else {
    store.Ch_monthRankUp(PlayerData::THIS_YEAR, month - 1);
  }
  if (store.depart_lv == AppData::MAX_STAR) return;
  if (!std::ranges::all_of(store.flg_rup, std::identity())) return;
  Tell::Talk(TalkData::TALK_MSG_ID_CAN_RANKUP, StoreName());
  ShowRankUp(RANKUP_APPLY);
}

// Customers who found no way on are sent home.
void RemoveStuckCustomers() {
  for (Character& person : CharacterManager::GetInstance().chara_) {
    const bool shopping = person.flg_exist && person.c_data && person.flg_inDepart;
    if (!shopping || (person.flg_move & Character::FLG_MOVE_IMPOSSIBLE) == 0) continue;
    person.c_data->Depart_out();
    person.flg_exist = false;
    person.flg_inDepart = false;
  }
}

void IntroduceRanks() {
  PlayerData& store = Store();
  if (Calendar().GetYear() != kFirstYear || Calendar().GetMonth() != kRankIntroductionMonth) return;
  if (!FirstTime(store.flg_eventAct2, PlayerData::EVENT_ACT2_GO_1STAR)) return;
  Tell::Talk(TalkData::TALK_MSG_ID_GO_1STAR);
  ShowRankUp(RANKUP_INTRODUCTION);
  Tell::Talk(TalkData::TALK_MSG_ID_GO_1STAR2);
  store.flg_nextRankWatch = true;
  store.nextRank_cnt = 0;
}

bool IsSpFloorOnOffer() {
  const PlayerData& store = Store();
  for (int id = 0; id < store.spFloor_store.Length(); ++id) {
    if (store.spFloor_store[id] && !store.spFloor_numFind[id]) return true;
  }
  return false;
}

}  // namespace

ModelInHand& InHand() { return Simulation::GetInstance().inHand(); }

bool Simulation::Step() {
  StoreViewer& viewer = StoreViewer::Current();
  const bool monthBegan = AdvanceCalendar();
  viewer.AfterCalendarTick(monthBegan);
  TickStore();
  ProgressTime();
  viewer.AfterStoreTick();
  if (RunEvents()) return false;
  CheckClosingTime();
  return true;
}

void Simulation::Reset() { *this = Simulation(); }

bool Simulation::TakeAutomaticSave() { return std::exchange(automaticSaveDue_, false); }

void Simulation::ServiceIconsShown(const std::vector<Address>& shops) {
  for (const Address shop : shops) Building().At(shop).CountServiceIconShown();
}

void Simulation::StackEvent(int eventId, std::optional<Address> camera) {
  if (std::ranges::find(stackedEvents_, eventId, &StackedEvent::id) != stackedEvents_.end()) return;
  stackedEvents_.push_back({eventId, camera});
}

// True when a month has just begun.
bool Simulation::AdvanceCalendar() {
  const bool monthBegan = CElapsedTime::GetInstance().Update();
  CountFrame(steps_);
  return monthBegan;
}

void Simulation::TickStore() {
  CharacterManager::GetInstance().Update();
  TenantMap::GetInstance().Update();
  VehicleManager::GetInstance().Update();
  Store().Update(CElapsedTime::FRAME_TIME);
}

// The starts of weeks, months and years, and the reports that fall due. Windows shown in the same
// tick come up in the order in which they are shown.
void Simulation::ProgressTime() {
  const CElapsedTime& calendar = Calendar();
  if (calendar.isUpdateWeek()) {
    Log::Info(" >>  [ AUTO SAVE ] ");
    automaticSaveDue_ = true;
  }
  Store().Update_chEvent();
  Rival::GetInstance().Update(CElapsedTime::FRAME_TIME);
  if (calendar.isUpdateYear()) Store().Update_year();
  if (calendar.isUpdateMonth()) StartMonth();
  OpenReportWhenDue();
  if (calendar.isUpdateWeek()) StartWeek();
  CheckAnnualReport();
  CheckRankingReport();
  Store().Update_chEventNext();
}

// The month's report opens once a month, timed to close as the month changes. Next month's weather
// and economy are forecast as it opens, whether or not a screen shows it.
void Simulation::OpenReportWhenDue() {
  PlayerData& store = Store();
  if (store.flg_initMiddleWindow || store.flg_middleWindow) return;
  const int64_t closingTime =
      App().Save().GetLong(SAVEL::ELAPSED_TIME) + store.MonthlyReportLength();
  if (closingTime % CElapsedTime::MONTH_FRAME != 0) return;
  store.flg_initMiddleWindow = true;
  store.Update_priMiddleWindow();
  Tell::Window(Kind::MONTHLY_REPORT);
}

void Simulation::StartMonth() {
  Log::Info(" >>>>> [ UPDATE MONTH !! ]");
  Store().Update_month();
  Store().flg_initMiddleWindow = false;
  OfferRankUp();
  Rival::GetInstance().Update_month();
  RemoveStuckCustomers();
  Tell::Window(Kind::MONTH_BEGAN);
  IntroduceRanks();
}

// From the second year on, the merchant of special floors calls in the first week of the year.
void Simulation::StartWeek() {
  Store().Update_week();
  const CElapsedTime& calendar = Calendar();
  const bool merchantCalls = calendar.GetYear() > kFirstYear && calendar.GetMonth() == 0 &&
                             calendar.GetWeek() == kMerchantWeek;
  if (merchantCalls && IsSpFloorOnOffer()) Tell::Window(Kind::SP_FLOOR_MERCHANT);
}

void Simulation::CheckAnnualReport() {
  if (!PlayerData::ChAnnualReport() || std::exchange(Store().flg_initAnnualReport, true)) return;
  ScriptEvent::ExecEvent(EventData::EVENT_ANNUAL_REPORT, StoreName());
  Tell::Window(Kind::ANNUAL_REPORT);
}

// The first time there is no result yet, only the draw of the first condition.
void Simulation::CheckRankingReport() {
  PlayerData& store = Store();
  if (!PlayerData::ChRankingReport() || std::exchange(store.flg_initRankingReport, true)) return;
  if (store.ranking_step == 0 && FirstTime(store.flg_game, PlayerData::GAME_SHOW_RANKING)) {
    ScriptEvent::ExecEvent(EventData::EVENT_INIT_SALE_RANKING, StoreName());
    store.DrawNextRankingCondition();
    Tell::Window(Kind::NEXT_RANKING);
  } else {
    ScriptEvent::ExecEvent(EventData::EVENT_SALE_RANKING, store.GetCurrentConditionTotalText());
    Tell::Window(Kind::SALE_RANKING);
  }
}

// The delayed scripts, then the events. True when an event has opened a window.
bool Simulation::RunEvents() {
  ScriptEvent::UpdateDelayEvents();
  if (ScriptEvent::ExecEvent(/*allCheck=*/true)) return true;
  if (steps_ % kStepsBetweenFullScans == 0) RequestEventScan();
  return std::exchange(eventScanDue_, false) && ScriptEvent::ExecEvent();
}

// Once a day, at closing time, the customers' requests and the VIP's visit are judged.
void Simulation::CheckClosingTime() {
  QuestionnaireManager& requests = QuestionnaireManager::GetInstance();
  constexpr int kChecked = QuestionnaireManager::FLG_CHECK_DEPART_CLOSE;
  if (!PlayerData::ChReturnHour() || (requests.flag_ & kChecked) != 0) return;
  requests.Update(/*showInfoBar=*/true);
  VipManager::GetInstance().CheckCompleteVip();
  requests.flag_ |= kChecked;
}

}  // namespace game
