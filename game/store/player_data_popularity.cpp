// Popularity, the fever that it leads to, and the balance between the kinds of shop.

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <vector>

#include "framework/media/resource_manager.h"
#include "framework/media/sound_base.h"
#include "framework/media/sound_player.h"
#include "game/building/tenant_map.h"
#include "game/core/data/all_data.h"
#include "game/store/script_event.h"
#include "game/store/shortcuts.h"
#include "game/store/store_viewer.h"
#include "game/store/tenant_data.h"

namespace game {
namespace {

// Turns the store's actions into popularity points, runs the fever that a full gauge sets off, and
// weighs the kinds of shop against each other. Cal_departSalePoint adds the points, starts the
// fever at GetFeverPoint and registers a popup. While flg_fever is 1 no points are taken,
// UpdateBGM steers the music and UpdateFever counts the time, then refills part of the gauge. The
// balance is separate: SetTenantBalancePoint computes it from the shops, and InitShowBalanceGauge
// copies the result for display.
constexpr float kBalancePointsPerTopic = 0.1f;
constexpr int kOpaque = 255;

int SaleBattlePoints(int businessLevel) {
  // The calendar counts months from 0, the sale table from 1.
  const int month = Calendar().GetMonth() + 1;
  if (month == Define::SALE_BATTLE_MONTH[0]) return Define::PARAM_SALE_SUMMER[businessLevel];
  if (month == Define::SALE_BATTLE_MONTH[1]) return Define::PARAM_SALE_YEAR_END[businessLevel];
  return 0;
}

int PointsFor(const PlayerData& store, int action, int param) {
  // What param means depends on the action: a season for a new shop, 1 for a new special floor,
  // the points themselves for sales and advertisements, or a percentage of the fever points for
  // bonuses and events.
  const int level = store.GetBusinessLevel();
  switch (action) {
    case PlayerData::SALEPID_BUILDTENANT: {
      const bool inSeason = param == PlayerData::GetSeason(Calendar().GetMonth());
      return Define::SALEPID_BUILD_TENANT[level] + (inSeason ? Define::SALE_ADD_SEASON : 0);
    }
    case PlayerData::SALEPID_DESTRUCT:
      return Define::SALEPID_BUILD_DESTRUCT[level];
    case PlayerData::SALEPID_REGULAR:
      return Define::SALEPID_BUILD_REGULAR[level];
    case PlayerData::SALEPID_SPFLOOR:
      return Define::SALEPID_BUILD_SPFLOOR[level] + (param == 1 ? Define::SALE_ADD_SPFLOOR_NEW : 0);
    case PlayerData::SALEPID_MONTH:
      return SaleBattlePoints(level);
    case PlayerData::SALEPID_SALE:
    case PlayerData::SALEPID_ADVERTISE:
    case PlayerData::SALEPID_TENANT_BONUS:
      return param;
    case PlayerData::SALEPID_REGULARBONUS:
    case PlayerData::SALEPID_USETENANT:
    case PlayerData::SALEPID_EVENT:
      // With 400 points needed for a fever, a param of 25 gives 100.
      return Util::RateConvert(param, 0, 100, 0, store.GetFeverPoint(), true);
    default:
      return 0;
  }
}

void StartFever(PlayerData& store) {
  store.flg_fever = 1;
  PlayerData::fever_cnt = 0;
  // Makes UpdateBGM begin with the lead-in; without it the loop would start straight away.
  store.flg_play_mae_bgm = true;
  if (FirstTime(store.flg_eventAct, PlayerData::EVENT_ACT_INIT_FEVER)) {
    Tell::Talk(TalkData::TALK_MSG_ID_INIT_FEVER, StoreName());
  } else {
    Tell::Talk(TalkData::TALK_MSG_ID_FEVER);
  }
  if (FirstTime(store.flg_eventAct3, PlayerData::EVENT_ACT3_INIT_FEVER)) {
    ScriptEvent::ExecEvent(EventData::EVENT_FEVER, StoreName());
  }
}

SoundBase& Music(int soundId) { return Deref(App().resSound().sound[soundId]); }

bool IsPlaying(int soundId) { return Music(soundId).GetState() == SoundBase::PLAYING; }

struct ModelGroup {
  const ChipModelData* model = nullptr;
  int topic = 0;
  int shops = 0;
};

// Where a model's group lies, kept sorted by the model's address.
struct GroupOfModel {
  const ChipModelData* model = nullptr;
  // A position in the vector of groups rather than a pointer, since it stays valid however that
  // vector grows.
  size_t group = 0;
};

// In the order of each model's first shop, which fixes how the float sums round. Each arrival asks
// for them, so a model finds its group by a binary search rather than a look through them all.
std::vector<ModelGroup> GroupByModel(const Vector<TenantDataPtr>& shops) {
  std::vector<ModelGroup> groups;
  std::vector<GroupOfModel> index;
  groups.reserve(shops.Size());
  index.reserve(shops.Size());
  for (const TenantDataPtr& shop : shops) {
    const ChipModelData* model = &shop->Model();
    auto found = std::ranges::lower_bound(index, model, std::less{}, &GroupOfModel::model);
    if (found == index.end() || found->model != model) {
      // The group's number is taken before the group is appended, so it is the index it will get.
      // The insert shifts later entries, hence the renewed iterator.
      found = index.insert(found, {.model = model, .group = groups.size()});
      groups.push_back({.model = model});
    }
    ModelGroup& group = groups[found->group];
    // Shops of models A, B, A with topics 30, 50 and 10 end as A with 40 over 2 shops, then B with
    // 50 over 1.
    group.topic += shop->GetTopic();
    ++group.shops;
  }
  return groups;
}

}  // namespace

int PlayerData::GetFeverPoint() const {
  // Each finished fever makes the next one dearer, up to the maximum.
  return std::min(Define::DEPART_FEVERP_INIT + Define::DEPART_FEVERP_ADD * total_fever,
                  Define::DEPART_FEVERP_MAX);
}

int PlayerData::Cal_departSalePoint(int action, int param) {
  // During a fever nothing is added, shown or registered.
  if (flg_fever == 1) return 0;
  const int points = PointsFor(*this, action, param);
  flg_showAddPoint = true;
  fever_addPoint = points;
  // The gauge is held between empty and full, but the popup and the returned value keep the full
  // points: 30 points on a gauge 10 short still report 30.
  depart_popularPoint = std::clamp(depart_popularPoint + points, 0, GetFeverPoint());
  if (depart_popularPoint == GetFeverPoint()) StartFever(*this);
  Regist_departEfPUp(points);
  return points;
}

// A store that packs much topic into little space restarts closer to its next fever.
int PlayerData::GetInitDepartPopularPoint() const {
  constexpr int kTopDensity = 2000;  // hundredths of topic for each cell
  constexpr int kTopHundreds = 35;
  const int cells = TenantMap::GetSetSpaceTenantArea();
  // At least one cell is assumed, so a store without shops does not divide by zero. Topic 1200 on
  // 60 cells gives 2000, the top density, and a restart at 3500 points.
  const int density = depart_topic * 100 / std::max(cells, 1);
  return 100 * Util::RateConvert(density, 0, kTopDensity, 0, kTopHundreds, true);
}

void PlayerData::UpdateFever() {
  // The fever's count stands still from the return hour on and goes on once that has passed.
  if (flg_fever != 1 || ChReturnHour()) return;
  if (++fever_cnt < FEVER_TIME) return;
  flg_fever = 0;
  fever_cnt = 0;
  // Replaces the full gauge. Left full, it could set off another fever at the next action.
  depart_popularPoint = GetInitDepartPopularPoint();
  ++total_fever;
  Tell::InfoBar(PopupData::ID_FEVER_END);
  App().PlayBgm(AppData::RESSOUND_BGM_MAIN_NORMAL);
}

// The fever's lead-in plays once, and its loop follows.
void PlayerData::UpdateBGM() {
  constexpr int kLeadIn = AppData::RESSOUND_BGM_MAIN_UPPER_MAE;
  constexpr int kLoop = AppData::RESSOUND_BGM_MAIN_UPPER_USHIRO;
  if (flg_fever != 1) return;
  if (flg_play_mae_bgm) {
    App().PlayBgm(kLeadIn);
    // Without this the lead-in would repeat and the test below would never find it finished.
    Music(kLeadIn).SetLoop(SoundPlayer::LOOP_NONE);
    flg_play_mae_bgm = false;
  }
  // The loop is tested too, so that it is not started again from the beginning on each call.
  if (!IsPlaying(kLeadIn) && !IsPlaying(kLoop)) App().PlayBgm(kLoop);
}

void PlayerData::Regist_departEfPUp(int points) {
  constexpr int kDelay = DEPART_EFPUP_TIME[0];
  constexpr int kRise = DEPART_EFPUP_TIME[1] - kDelay;
  // The size alone decides whether a popup appears; the sign returns below, so a loss shows as a
  // negative percentage.
  const int percent = Util::RateConvert(std::abs(points), 0, GetFeverPoint(), 0, 100, true);
  if (percent == 0) return;
  depart_efPup[depart_efPup_index] = {.exists = true,
                                      .value = points < 0 ? -percent : percent,
                                      .jump = JumpObj(0, DEPART_EFPUP_DIS, kRise, kDelay)};
  // The popups form a ring: when the slots are used up, the oldest is overwritten.
  depart_efPup_index = (depart_efPup_index + 1) % DEPART_EFPUP_NUM;
}

void PlayerData::Update_departEfPUp() {
  constexpr int kLifetime = DEPART_EFPUP_TIME[3];
  for (PopularityPopup& popup : depart_efPup) {
    if (!popup.exists) continue;
    popup.jump.Update();
    if (++popup.count >= kLifetime) popup.exists = false;
  }
}

// Each model adds a tenth of its shops' mean topic to its kind, so variety counts and copies do
// not.
void PlayerData::SetTenantBalancePoint() {
  depart_kindPoint.Fill(0);
  float best = 0;
  for (const ModelGroup& group : GroupByModel(tenantData_v)) {
    if (group.model->kind_ == ChipModelData::KIND_OTHER) continue;
    float& points = depart_kindPoint[group.model->kind_];
    // Topics 30 and 50 in two shops of one model give 0.1 * 80 / 2 = 4 points. A third copy with
    // topic 40 leaves that at 4, while another model with topic 20 adds 2. The float factor comes
    // first, so the division keeps its fraction.
    points += kBalancePointsPerTopic * group.topic / group.shops;
    best = std::max(best, points);
  }
  for (int kind = 0; kind < KIND_COUNT; ++kind) {
    // Percentages are relative to the strongest kind: 6 and 3 points become 100 and 50. A store
    // without points gets 0 throughout instead of a division by zero.
    depart_kindPercent[kind] = best == 0 ? 0 : RoundHalfEven(depart_kindPoint[kind] * 100 / best);
  }
}

void PlayerData::InitShowBalanceGauge(int kind, float change) {
  flg_showBalanceGauge = true;
  gauge_cnt = 0;
  gauge_kind = kind;
  balance_diff = change;
  // The gauge's limits are copied here, so SetTenantBalancePoint has to run before this call for
  // them to be current.
  currentKindMax = depart_kindPoint[kind];
  currentBalanceMax = std::max(0.0f, std::ranges::max(depart_kindPoint));
  balance_alpha = kOpaque;
}

}  // namespace game
