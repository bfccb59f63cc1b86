/*
 * Keeps the history of a played game and prints it as a yearly table and a closing summary.
 * CloseMonth is to be called once for each month that ends, since it does the counting of months
 * itself and all recorded dates rest on that count. It samples the store's state at that moment,
 * so what comes and goes between two calls is not noticed. YearLine reads the running state
 * directly, while Summary joins the collected months with what the store has found by then.
 */
#include "tests/play/game_record.h"

#include <fmt/format.h>

#include <numeric>
#include <ranges>

#include "game/core/data/all_data.h"
#include "game/store/shortcuts.h"
#include "game/store/tenant_data.h"
#include "game/store/vip_manager.h"
#include "tests/play/store_builder.h"

namespace play {
namespace {

using namespace game;

constexpr int kHalfYear = 6;
constexpr int kFirstStoryEvent = EventData::EVENT_AFTER_REVIEW + 1;

int CountFound(const Array<bool>& found) {
  return static_cast<int>(std::ranges::count(found, true));
}

// Adds up found models, found customers and executed story events; events with ids below
// kFirstStoryEvent are left out.
int CountDiscoveries() {
  const auto isToldStory = [](const EventData& event) {
    return event.id_ >= kFirstStoryEvent && event.isExecuted();
  };
  return CountFound(Store().chipModel_find) + CountFound(Store().customer_find) +
         static_cast<int>(std::ranges::count_if(Data::eventData(), isToldStory));
}

bool IsALevelTooDear() {
  return std::ranges::any_of(Store().tenantData_v, [](const TenantDataPtr& shop) {
    // TENANT_LV_MAX - 1 is the highest level, so a shop that has reached it is not counted as too
    // dear. Without shops the answer is false.
    const bool canGrow = shop->tenant_lv < Define::TENANT_LV_MAX - 1;
    return canGrow && !App().CheckDPoint(shop->GetRequireDPoint());
  });
}

bool IsAnyBuildingTooDear() {
  const auto modelIsTooDear = [](const ChipModelData& model) {
    // A model at the broker costs hearts to buy and then money to build, and either can be too
    // dear. One that is neither offered nor owned is ignored.
    if (IsAtBroker(model) && !App().CheckHeart(model.buy_price_)) return true;
    return (IsAtBroker(model) || HasCopy(model)) && !App().CheckMoney(model.build_cost_);
  };
  const auto roomIsTooDear = [](const GorraxShopData& offer) {
    // An offer without a price is checked as 0.
    return !App().CheckMoney(ExpansionPrice(offer).value_or(0));
  };
  return std::ranges::any_of(Data::chipModelData(), modelIsTooDear) ||
         std::ranges::any_of(Data::gorraxShopData(), roomIsTooDear);
}

int LastMonthsProfit() {
  // Months count from 0. In month 3 this reads index 2 of this year; in month 0 it reads index 11
  // of last year.
  const int month = Calendar().GetMonth();
  const auto& year =
      Store().player_income[month == 0 ? PlayerData::LAST_YEAR : PlayerData::THIS_YEAR];
  const auto& benefit = year[PlayerData::REPORT_BENEFIT][(month + 11) % 12];
  return benefit[PlayerData::INCOME] - benefit[PlayerData::EXPENSE];
}

// "found/all" of the records that count, and the ids that are missing.
std::string Tally(const char* name, auto&& records, auto isFound) {
  // Ids are gathered while counting, so the found number is the total less the missing: 10 records
  // with 3 missing print as 7/10.
  std::vector<int> missing;
  int all = 0;
  for (const BaseData& record : records) {
    ++all;
    if (!isFound(record.id_)) missing.push_back(record.id_);
  }
  return fmt::format("{}: {}/{}, missing [{}]\n", name, all - std::ssize(missing), all,
                     fmt::join(missing, " "));
}

std::string Dates(const std::vector<int>& months) {
  std::vector<std::string> dates;
  for (const int month : months) {
    // Recorded months count from 1, so month 12 prints as M12 and month 13 as M1 of the next year.
    dates.push_back(fmt::format("Y{}M{}", GameRecord::YearOf(month), (month - 1) % 12 + 1));
  }
  return fmt::format("[{}]", fmt::join(dates, " "));
}

}  // namespace

void GameRecord::CloseMonth() {
  // Raised first, so that everything below records the number of the month just closed. The
  // exception is a rank, which is dated to the month after: a store that rises from rank 1 to 3 by
  // the close of month 5 gets two entries of 6, one for each rank.
  ++months;
  if (!firstProfitMonth && LastMonthsProfit() > 0) firstProfitMonth = months;
  while (std::ssize(rankMonths) < Store().depart_lv) rankMonths.push_back(months + 1);
  if (!IsAnyBuildingTooDear()) {
    richMonths.push_back(months);
    // Tested only within a rich month, so satedMonths is a subset of richMonths.
    if (!IsALevelTooDear()) satedMonths.push_back(months);
  }
  for (const VipData& vip : Data::vipData()) {
    // The set keeps a VIP once met, whatever his state is later.
    if (!vip.isUnfound()) vipsMet.insert(vip.id_);
  }
  if (months % kHalfYear != 0) return;
  // The exchange stores the new count and returns the one of the half-year before; equal counts
  // mean that nothing was discovered. With 40 at month 6 and 40 at month 12, month 12 is recorded.
  if (std::exchange(discoveries_, CountDiscoveries()) == CountDiscoveries()) {
    dullHalfYears.push_back(months);
  }
}

std::string GameRecord::YearHeading() {
  return "year rank     money   sales visitors hearts points floors shops levels combos models "
         "customers regulars satisfied letters vips rivals";
}

// Sales and visitors are monthly means.
std::string GameRecord::YearLine(int year) {
  const PlayerData& store = Store();
  int sales = 0;
  // Taken from the store's current year; the year passed in is only printed. The sum is divided by
  // a full year's months even when some are still empty.
  for (const auto& month : store.player_income[PlayerData::THIS_YEAR][PlayerData::REPORT_TENANT]) {
    sales += month[PlayerData::INCOME];
  }
  const Months& visitors = store.depart_month_numCostomer;
  // The widths match the words of YearHeading, so a column added to one has to be added to the
  // other in the same place.
  return fmt::format(
      "{:4} {:4} {:9} {:7} {:8} {:6} {:6} {:6} {:5} {:6} {:6} {:6} {:9} {:8} {:9} {:7} {:4} {:6}",
      year, store.depart_lv, App().GetMoney(), sales / CElapsedTime::MONTHS,
      std::reduce(visitors.begin(), visitors.end()) / CElapsedTime::MONTHS, App().GetHeart(),
      App().GetDPoint(), store.now_FNum + store.now_BFNum, store.tenantData_v.Size(),
      store.GetTotalTenantLv(), store.GetTotalSpFloorNum(), CountFound(store.chipModel_find),
      store.GetTotalFindCustomer(), store.GetTotalRegularCustomer(),
      store.GetTotalSatisfyCustomer(), store.questionnaire_finish_num,
      VipManager::GetInstance().GetUnlockVipNum(), store.rivalWin_cnt);
}

std::string GameRecord::Summary() const {
  const PlayerData& store = Store();
  const auto knowsModel = [&](int id) { return store.chipModel_find[id]; };
  const auto knowsCustomer = [&](int id) { return store.customer_find[id]; };
  const auto knowsArea = [&](int id) { return store.GetDiscoverCustomerNum(id) > 0; };
  const auto isStop = [](const ChipModelData& model) {
    return model.type_ == ChipModelData::TYPE_VEHICLE;
  };
  const auto models = Data::chipModelData();
  const auto customers = Data::customerData();

  // Month 0 stands for no profit so far, since real months start at 1.
  std::string summary = fmt::format("first profit: month {}\n", firstProfitMonth.value_or(0));
  summary += "ranks reached: " + Dates(rankMonths) + "\n";
  summary += "months with no building too dear: " + Dates(richMonths) + "\n";
  summary += "months with nothing too dear: " + Dates(satedMonths) + "\n";
  summary += "half-years with nothing new: " + Dates(dullHalfYears) + "\n";
  summary += Tally("VIPs", Data::vipData(), [&](int id) { return vipsMet.contains(id); });
  summary += Tally("areas", Data::areaData(), knowsArea);
  summary += Tally("vehicles", models | std::views::filter(isStop), knowsModel);
  summary += Tally("models", models, knowsModel);
  // The first CLERK_OFFSET records are skipped and count neither as found nor as missing.
  summary +=
      Tally("customers", customers | std::views::drop(CustomerData::CLERK_OFFSET), knowsCustomer);
  return summary;
}

}  // namespace play
