#include "tests/play/auto_player.h"

#include "game/core/data/all_data.h"
#include "game/store/shortcuts.h"

namespace play {
namespace {

using namespace game;

constexpr int kFastSpeed = 1;
constexpr int kIdleShops = 3;

int WeekOfGame() {
  const int month = (Calendar().GetYear() - 1) * CElapsedTime::MONTHS + Calendar().GetMonth();
  return month * CElapsedTime::WEEKS + Calendar().GetWeek();
}

}  // namespace

AutoPlayer::AutoPlayer(Driver& driver, Strategy strategy) : driver_(driver), strategy_(strategy) {
  App().Save().SetInt(SAVEI::GAME_SPEED, kFastSpeed);
  if (strategy == Strategy::Idle) BuildThreeShops();
}

void AutoPlayer::BuildThreeShops() {
  int built = 0;
  for (ChipModelData& model : Data::chipModelData()) {
    const bool isShop =
        model.type_ == ChipModelData::TYPE_TENANT && model.kind_ != ChipModelData::KIND_FACILITY;
    if (!isShop || !HasCopy(model)) continue;
    builder_.Build({&model}, FloorPlan::FindSite({&model}).value());
    if (++built == kIdleShops) return;
  }
}

void AutoPlayer::PlayYear() {
  ++year_;
  const auto isOver = [&] {
    return std::pair(Calendar().GetYear(), Store().flg_initAnnualReport) >= std::pair(year_, true);
  };
  while (!isOver()) {
    if (WeekOfGame() == lastWeek_) {
      Wait();
    } else {
      BeginWeek();
    }
  }
}

// Until the next week, or until the game opens a window.
void AutoPlayer::Wait() {
  const auto isCalledFor = [&] { return WeekOfGame() != lastWeek_ || !WindowClerk::IsInStore(); };
  driver_.RunUntil(isCalledFor, "the next week");
  windows_.BackToStore();
  AnswerWindowsDue();
}

// A window that the store opens of its own, such as the rank-up offer at a month's start, opens
// in the update after it fell due; it is answered before the turn, as a player would.
void AutoPlayer::AnswerWindowsDue() {
  driver_.Run();
  windows_.BackToStore();
}

void AutoPlayer::BeginWeek() {
  lastWeek_ = WeekOfGame();
  if (lastWeek_ / CElapsedTime::WEEKS > record_.months) record_.CloseMonth();
  if (strategy_ == Strategy::Sensible) TakeTurn();
  windows_.BackToStore();
}

void AutoPlayer::TakeTurn() {
  office_.AnswerRequests();
  keeper_.CollectBonuses();
  while (builder_.BuildSomething()) {
  }
  builder_.ExtendElevators();
  builder_.GrowAtLeisure();
  keeper_.RaiseLevels();
  keeper_.DevelopAService();
  if (Calendar().GetWeek() != 0) return;
  keeper_.StartASale();
  office_.HireManagers();
  office_.RouteVehicles();
  office_.ChooseAdvertisements();
}

void AutoPlayer::Save() {
  windows_.Open(Screens::SaveDialog());
  windows_.BackToStore();
}

}  // namespace play
