/*
 * Runs the rival store through a cycle: a countdown to its appearance, months of losing hit
 * points, a second countdown to its withdrawal, and back to the first. Update works the countdowns
 * and Update_month the hit points, and mode_ decides which of them has an effect. Nothing moves in
 * MODE_SLEEP until AppearFirst is called. On appearing, the rival takes its figures from the
 * store's recorded months, and the store wears it down by beating them. SetCustomerInRivalDepart
 * marks the customers who are with the rival.
 */
#include "game/store/rival.h"

#include <algorithm>

#include "framework/language/language.h"
#include "game/core/data/all_data.h"
#include "game/store/save_fields.h"
#include "game/store/script_event.h"
#include "game/store/shortcuts.h"
#include "game/store/store_viewer.h"

namespace game {
namespace {

constexpr int kHpPerDifficulty = 8;
constexpr int kShakyMonths = 3;  // a new rival loses a point in each, whatever the store does
constexpr int kEscapePercentMin = 10;
constexpr int kEscapePercentSpread = 50;

// Converts hundredths of a month into the time units that Update counts down: 250 stands for two
// and a half months.
int CountdownOf(int percentOfMonth) {
  return percentOfMonth * (CElapsedTime::MONTH_FRAME * CElapsedTime::FRAME_TIME / 100);
}

// From the rivals that suit the store's level, or from all when there is none.
RivalData& DrawRival(int storeLevel) {
  const int difficulty = std::max(storeLevel - Define::RIVAL_INIT_APPEAR_DEPART_LV, 0);
  Vector<RivalData*> all;
  for (RivalData& rival : Data::rivalData()) all.Add(&rival);
  Vector<RivalData*> suitable = all;
  // Only an exact match suits: a store two levels above the starting level draws from difficulty
  // 2, and one below it from difficulty 0.
  suitable.RemoveIf([&](const RivalData* rival) { return rival->difficulty_ != difficulty; });
  const Vector<RivalData*>& pool = suitable.IsEmpty() ? all : suitable;
  // The lists are local, but the record belongs to the master table, so the reference stays valid
  // after the return.
  return *pool[AppData::Random(pool.Size())];
}

// The rival starts as good as the store has been, on average, over its recorded months.
void MatchRecentMonths(Rival& rival, const PlayerData& store) {
  int months = 0;
  int quality = 0;
  int topic = 0;
  int income = 0;
  for (int i = 0; i < CElapsedTime::MONTHS; ++i) {
    topic += std::max(store.depart_month_topic[i], 0);
    // A negative quality marks a month without a record, which does not count in the divisor.
    // Qualities of 40 and 60 with the rest negative give 100 / 2 = 50.
    if (store.depart_month_quality[i] < 0) continue;
    quality += store.depart_month_quality[i];
    // Raised before the income is read, because GetMonthIncome is asked for month 1 where the
    // arrays use index 0.
    ++months;
    income += store.GetMonthIncome(PlayerData::REPORT_BENEFIT, months);
  }
  rival.quality_ = months == 0 ? 0 : quality / months;
  rival.topic_ = months == 0 ? 0 : topic / months;
  rival.income_ = months == 0 ? 0 : income / months;
}

// The tables' specialty numbers run quality, topic, income, whatever `RivalData` calls them.
void DoubleSpecialty(Rival& rival) {
  const FixedArray figures{&rival.quality_, &rival.topic_, &rival.income_};
  // A specialty outside the three figures leaves the rival without a doubled one.
  if (!figures.HasIndex(rival.r_data->specialty_)) return;
  int& figure = *figures[rival.r_data->specialty_];
  figure = ToInt(figure * 2.0f);
}

void BringCustomersBack() {
  for (CustomerData& customer : Data::customerData()) customer.flg_inRivalDepart = false;
}

// Sends up to `wanted` of the customers, picked at random, and tells how many went.
int SendToRival(Vector<CustomerData*> customers, int wanted) {
  // The list is a copy, so removing the picked customers prevents double draws without changing
  // the caller's list. The cap keeps the draw from running on an empty list.
  const int sent = std::min(wanted, customers.Size());
  for (int i = 0; i < sent; ++i) {
    const int picked = AppData::Random(customers.Size());
    customers[picked]->flg_inRivalDepart = true;
    customers.RemoveElementAt(picked);
  }
  return sent;
}

// Serves both saving and loading, so the two cannot drift apart. The order of the fields is the
// save format: moving, adding or dropping one makes existing saves read wrongly.
void SavedFields(auto&& fields, auto& rival) {
  fields(rival.name_, rival.mode_, rival.rivalCnt_, rival.eva_, rival.strong_, rival.decline_);
  fields(rival.rival_share, rival.exist_month, rival.base_incomeData, rival.rival_income);
  fields(rival.rival_departLv, rival.hp_, rival.maxHP_, rival.r_data_id);
  fields(rival.quality_, rival.topic_, rival.income_);
}

}  // namespace

void Rival::Reset() {
  *this = Rival();
  SizeTablesByAreas();
}

void Rival::NewGame() { Reset(); }

void Rival::SizeTablesByAreas() {
  const Array<int> zeros(Data::areaData().Length());
  eva_ = zeros;
  strong_ = zeros;
  rival_share.Fill(zeros);
}

void Rival::AppearFirst() {
  SetAppearCnt();
  mode_ = MODE_NOTAPPEAR;
}

void Rival::SetAppearCnt() {
  constexpr int kEarliest = Define::RIVAL_DELAY_APPEAR_MONTH[0] * 100;
  constexpr int kLatest = Define::RIVAL_DELAY_APPEAR_MONTH[1] * 100;
  // Draws a delay in hundredths of a month: bounds of 2 and 4 months would give 200 to 399.
  rivalCnt_ = CountdownOf(kEarliest + Util::Random(kLatest - kEarliest));
}

void Rival::Update(int elapsed) {
  const bool counting = mode_ == MODE_NOTAPPEAR || mode_ == MODE_TOESCAPE;
  // A countdown already at 0 is ignored, so each one fires once, in the update that brings it down
  // from a positive value.
  if (!counting || rivalCnt_ < 1) return;
  rivalCnt_ = std::max(rivalCnt_ - elapsed, 0);
  if (rivalCnt_ > 0) return;
  if (mode_ == MODE_TOESCAPE) {
    Escape();
  } else {
    Appear();
  }
}

void Rival::Appear() {
  DecideName();
  SetRivalParam();
  exist_month = 0;
  Tell::Talk(TalkData::TALK_MSG_ID_RIVALAPPEAR1);
  Tell::Window(StoreNotice::Kind::RIVAL_APPEARED);
  Tell::Talk(TalkData::TALK_MSG_ID_RIVALAPPEAR2);
  mode_ = MODE_EXIST;
}

void Rival::DecideName() {
  const auto drawPart = [](const auto& parts) {
    return Language::LT(parts[Util::Random(parts.Length())]);
  };
  name_ = drawPart(Define::RIVAL_BASE_NAME_FRONT);
  name_ += drawPart(Define::RIVAL_BASE_NAME_BACK);
}

void Rival::SetRivalParam() {
  rival_departLv = Store().depart_lv;
  r_data = &DrawRival(rival_departLv);
  r_data_id = r_data->id_;
  // The averages must be set before the specialty is doubled, or they would overwrite it.
  MatchRecentMonths(*this, Store());
  DoubleSpecialty(*this);
  // Difficulty 0 gives 8 points, difficulty 2 gives 24.
  maxHP_ = kHpPerDifficulty * (1 + r_data->difficulty_);
  hp_ = maxHP_;
}

void Rival::Update_month() {
  if (mode_ != MODE_EXIST) return;
  // Raised before the attack, so the first month counts as 1 and the shaky months are 1 to 3.
  ++exist_month;
  // At most 4 points go in a month. A rival with 8 points that the store never beats loses 3 in
  // its first three months and then stays at 5.
  hp_ -= GetMonthlyAtkPoint();
  if (hp_ > 0) return;
  mode_ = MODE_TOESCAPE;
  // The rival still counts as present during this countdown of 10 to 59 hundredths of a month.
  rivalCnt_ = CountdownOf(kEscapePercentMin + AppData::Random(kEscapePercentSpread));
}

int Rival::GetMonthlyAtkPoint() const {
  const PlayerData& store = Store();
  // Each true entry costs one point. The comparisons are strict, so a store that only equals the
  // rival's figure scores nothing.
  const FixedArray hits{exist_month <= kShakyMonths, store.depart_month_quality[0] > quality_,
                        store.depart_month_topic[0] > topic_,
                        store.GetMonthIncome(PlayerData::REPORT_BENEFIT, 1) > income_};
  return static_cast<int>(std::ranges::count(hits, true));
}

void Rival::Escape() {
  ++Store().rivalWin_cnt;
  mode_ = MODE_NOTAPPEAR;
  // Starts the wait for the next rival, so the cycle repeats without another call to AppearFirst.
  SetAppearCnt();
  hp_ = maxHP_ = 0;
  quality_ = topic_ = income_ = 0;
  exist_month = 0;
  Tell::Talk(TalkData::TALK_MSG_ID_RIVALESCAPE1);
  Tell::Window(StoreNotice::Kind::RIVAL_ESCAPED);
  Tell::Talk(TalkData::TALK_MSG_ID_RIVALESCAPE2);
  ScriptEvent::ExecEvent();
  BringCustomersBack();
}

void Rival::Serialize(OutputStream& out) const { SavedFields(FieldWriter(out), *this); }

void Rival::Deserialize(InputStream& in) {
  // Left unsized, the area tables would read no values, and the fields after them would take the
  // wrong bytes.
  SizeTablesByAreas();
  SavedFields(FieldReader(in), *this);
  // The pointer is not saved and is found again by id, which must therefore pick an existing
  // record even when no rival is present.
  r_data = &Data::rivalData()[r_data_id];
}

// Half of the rival's share comes from its strong area, as far as that area has customers.
void PlayerData::SetCustomerInRivalDepart() {
  // Clears the marks of the previous draw first, so that they do not add up and none remain when
  // there is no rival.
  BringCustomersBack();
  if (!Rival::GetInstance().ChExistNow()) return;
  const RivalData& rival = Deref(Rival::GetInstance().r_data);
  Vector<CustomerData*> customers = GetFoundCustomers();
  // At least one customer is wanted, however small the percentage. A share of 20 percent of 50
  // customers is 10.
  int share =
      std::max(Util::RateConvert(rival.share_customer_, 0, 100, 0, customers.Size(), true), 1);

  if (rival.strong_area_ != AreaData::AREA_ID_NONE) {
    Vector<CustomerData*> locals = customers;
    locals.RemoveIf([&](const CustomerData* customer) {
      return customer->apartArea_id_ != rival.strong_area_;
    });
    // Of a share of 10, up to 5 go from the strong area; if only 3 live there, the other 7 come
    // from the remaining customers. A share of 1 is tried there first.
    share -= SendToRival(locals, std::max(share / 2, 1));
  }
  // SendToRival worked on a copy, so those already sent are still in this list and must go before
  // the second draw.
  customers.RemoveIf([](const CustomerData* customer) { return customer->flg_inRivalDepart; });
  SendToRival(customers, share);
}

}  // namespace game
