// A customer's columns, saved progress and interest. Promotions are in customer_data_regular.cpp.

#include "game/core/data/customer_data.h"

#include <tuple>

#include "game/core/app_data.h"
#include "game/core/data/saved_fields.h"
#include "game/core/string_array_stream.h"
#include "game/store/player_data.h"

namespace game {

void CustomerData::ReadColumns(StringArrayStream& line) {
  line.Read(id_, ckLevel_, baseName_, job_, res_, img_, apartArea_id_, appearApart_taskId_, money_,
            hobby_, toRegular_kind, toRegular_param, regularBonus_id_, regularBonus_id_param_,
            regularBonus_param_, satisfy_param, hashigo_rate_, gender_, age_,
            quality_lv_reward_type, quality_lv_reward_value, flag_);
  // Kept apart because flag_ can change during play, and ResetProgress needs the table's value
  // back.
  tableFlag_ = flag_;
}

// The one list behind saving, loading and resetting. It ties references, so reading or assigning
// through it changes the members themselves. Reordering it changes the layout of the save.
auto CustomerData::SavedFields() {
  return std::tie(flg_inRivalDepart, regular_info, num_comeDepart, param_happy, num_buyItem,
                  toRegular_numCome, satisfactory_lv, appearRate, quality_lv, param_quality,
                  regist_reward_value, isQLv_Up, completedQuestNum, total_paid_money, regular_text,
                  regular_chipModelId);
}

void CustomerData::Serialize(OutputStream& stream) {
  BaseData::Serialize(stream);
  std::apply([&](const auto&... fields) { WriteProgress(stream, fields...); }, SavedFields());
}

void CustomerData::Deserialize(InputStream& stream) {
  BaseData::Deserialize(stream);
  std::apply([&](auto&... fields) { ReadProgress(stream, fields...); }, SavedFields());
}

void CustomerData::ResetProgress() {
  BaseData::ResetProgress();
  // A default-built record supplies the starting values, so a field added to SavedFields is reset
  // without another line here. toRegular_numCome becomes empty until NewGame sizes it again.
  CustomerData fresh;
  SavedFields() = fresh.SavedFields();
  flag_ = tableFlag_;
}

void CustomerData::NewGame() {
  regular_info = Check(FLAG_REGULAR) ? CUSTOMER_ID_REGULAR : CUSTOMER_ID_ITIGEN;
  // Unused entries must come last, because the loop copies the first entries: kinds {12, 30, -1}
  // make 2 conditions, which start from toRegular_param[0] and [1]. Without conditions the array
  // still has one element.
  const int conditions = toRegular_kind.Length() - std::ranges::count(toRegular_kind, -1);
  toRegular_numCome = Array<int>(std::max(conditions, 1));
  for (int i = 0; i < conditions; ++i) toRegular_numCome[i] = toRegular_param[i];
  completedQuestNum = 0;
  total_paid_money = 0;
}

int CustomerData::GetSatisfactoryPoint() const {
  // With {100, 20}, satisfaction level 3 gives 100 + 3 * 20 = 160.
  return satisfy_param[0] + satisfactory_lv * satisfy_param[1];
}

float CustomerData::GetAppearAverage() const {
  constexpr float kTopInterest = 5;
  if (hobby_.IsEmpty()) return 0;

  float sum = 0;
  for (int i = 0; i < hobby_.Length(); ++i) {
    const int weight = Define::HOBBY_RATE[i];
    // The product is divided as an integer before it becomes a float. For 200 points and a weight
    // of 50 the expectation is 100; an offer of 300 then gives an interest of 300 / 100 * 50 / 100
    // = 1.5.
    const float expectation = GetSatisfactoryPoint() * weight / 100;
    const float offer = PlayerData::GetInstance().depart_kindPoint[hobby_[i]];
    const float interest = offer / expectation * weight / 100;
    // The cap keeps one well-served hobby from outweighing the others. A value that is not a
    // number fails the comparison and passes into the sum.
    sum += interest > kTopInterest ? kTopInterest : interest;
  }
  return sum / hobby_.Length();
}

void CustomerData::GetQualityLvUpReward() {
  if (regist_reward_value < 1) return;
  PlayerData& store = PlayerData::GetInstance();
  switch (quality_lv_reward_type) {
    case REWARD_DPOINT:
      App().AddDPoint(regist_reward_value);
      break;
    case REWARD_HEART:
      App().AddHeart(regist_reward_value);
      // Hearts also count in the month's tally, just as money below also goes into the monthly
      // report.
      store.depart_month_heartGet[CElapsedTime::GetInstance().GetMonth()] += regist_reward_value;
      break;
    case REWARD_MONEY:
      App().AddMoney(regist_reward_value);
      store.AddReportMonthPlus(regist_reward_value, PlayerData::REPORT_ELSE, false);
      break;
  }
  // Clearing the amount makes a second call pay nothing. Until then it is part of the save, so a
  // registered reward outlasts a reload.
  regist_reward_value = 0;
}

}  // namespace game
