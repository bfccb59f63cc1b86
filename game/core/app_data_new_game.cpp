// Starting a game.

#include "framework/app/canvas.h"
#include "framework/base/hooks.h"
#include "game/building/tenant_map.h"
#include "game/core/app_data.h"
#include "game/core/data/all_data.h"
#include "game/core/screen_bridge.h"
#include "game/customers/character_manager.h"
#include "game/store/player_data.h"
#include "game/store/questionnaire_manager.h"
#include "game/store/rival.h"
#include "game/store/simulation.h"
#include "game/store/tenant_data.h"
#include "game/vehicles/vehicle_manager.h"

namespace game {
namespace {

// Starts a game in a slot and provides the reset that loading uses as well. NewGame clears the old
// state, prepares the records of the saved tables, creates an empty save, lays out the first store
// with one clerk, and then marks what finished games have discovered. Those discoveries come from
// the system save, which outlives the single game.
constexpr int kUsualFirstClerk = 2;
constexpr int kFirstClerkSlot = 4;
constexpr int kLargestSmallScreen = 480;  // pixels, on either side

// Pointers into the tables themselves, so a change made through them changes the game's data.
Vector<BaseData*> SavedRecords() {
  Vector<BaseData*> records;
  for (const AppData::DataList& list : AppData::GetDataList()) {
    for (BaseData* record : Data::GetData(list.table).Records()) records.AddElement(record);
  }
  return records;
}

void LayOutFirstStore() {
  PlayerData& store = PlayerData::GetInstance();
  store.NewGame();
  // Once more, so that the arrival intervals follow the new store.
  for (AreaData& area : Data::areaData()) area.NewGame();
  Rival::GetInstance().NewGame();
  SpFloorData::SetDepartSpFloorBuild();
  TenantMap::GetInstance().SetInitDepartTenant();
  TenantMap::GetInstance().SetInitDepartEntrance();
  for (const TenantDataPtr& shop : store.tenantData_v) shop->SetParamData();
}

// The ids that finished games have marked in a block of the system save. A block that was written
// for a table of another length is cleared, and gives nothing.
std::optional<Vector<int>> TakeMarkedIds(AppData& app, int block, int tableLength) {
  const Bytes& marks = app.GetSysBin(block);
  // A mark is found by its position, so a block of 100 bytes for a table of 120 records cannot be
  // matched. It is replaced by 120 fresh bytes. The caller can tell this from a fitting block
  // without marks, which gives an empty list.
  if (marks.Length() != tableLength) {
    app.SetSysBin(block, Bytes(tableLength));
    return std::nullopt;
  }
  Vector<int> ids;
  for (int id = 0; id < tableLength; ++id) {
    if (marks[id] == 1) ids.AddElement(id);
  }
  return ids;
}

}  // namespace

void AppData::NewGame(int slot, const String& name, int clerkId) {
  ResetGameState();
  NewData();
  BeginSlot(slot);
  save_ = std::make_unique<MySecureProperty>();
  save_->SetString(SAVES::NAME, name);
  ChooseDrawingPriority();

  LayOutFirstStore();
  // -1 asks for the usual clerk. Any other value is used as an index and has to be one of the
  // clerk table's.
  ClerkData& firstClerk = Data::clerkData()[clerkId == -1 ? kUsualFirstClerk : clerkId];
  CharacterManager::GetInstance().SetClerkData(kFirstClerkSlot, firstClerk);
  CarryOverDiscoveries();
  // BeginSlot has already written the system save, but the drawing quality and any cleared
  // discovery block were set after that.
  Guarded("AppData::NewGame", [this] { SaveSystem(); });
}

// Nothing of an earlier game, or of a load that failed half-way, may reach the next one.
void AppData::ResetGameState() {
  // Before the resets, which take apart the state that a save would pack.
  CancelAutoSave();
  CharacterManager::GetInstance().Reset();
  VehicleManager::GetInstance().Reset();
  TenantMap::GetInstance().Reset();
  PlayerData::GetInstance().Reset();
  Rival::GetInstance().Reset();
  QuestionnaireManager::GetInstance().Reset();
  Simulation::GetInstance().Reset();
  MainScreen::ResetInfoBars();
  delayEvents_.Clear();
  for (BaseData* record : SavedRecords()) record->ResetProgress();
}

void AppData::BeginSlot(int slot) {
  currentSaveSlot_ = slot;
  SetSysInt(SYSSAVEI::CURRENT_SAVE, slot);
  // Written before the game itself is loaded or laid out, so the slot stays the current one even
  // if that fails.
  SaveSystem();
}

void AppData::NewData() {
  for (BaseData* record : SavedRecords()) record->NewGame();
  // After the records' NewGame, so that the lists follow the timing the records have at the start.
  InitCheckScriptData();
}

void AppData::InitCheckScriptData() {
  // Emptied first, or a second new game would enter each record twice. The timing then serves
  // directly as the index of the list.
  checkScriptData_.Fill({});
  for (BaseData* record : SavedRecords()) {
    const int timing = record->GetTiming();
    if (timing != TIMING_NONE) checkScriptData_[timing].AddElement(record);
  }
}

void AppData::InitGameData() { Data::InitAllData(); }

void AppData::ChooseDrawingPriority() {
  // The shorter side does not depend on how the device is held: 480 by 800 counts as small both
  // ways, 600 by 800 does not. The choice replaces any quality stored before.
  const int shorterSide = std::min(Hooks::Get().GetScreenWidth(), Hooks::Get().GetScreenHeight());
  const bool isSmall = shorterSide <= kLargestSmallScreen;
  SetSysInt(SYSSAVEI::QUALITY, isSmall ? PRIORITY_PERFORMANCE : PRIORITY_DRAW);
  if (Canvas* canvas = Canvas::Find()) canvas->SetLinearFilterEnable(IsPriorityPerformance());
}

void AppData::CarryOverDiscoveries() {
  PlayerData& store = PlayerData::GetInstance();

  const Table<ChipModelData> models = Data::chipModelData();
  if (const auto found = TakeMarkedIds(*this, SYSSAVEB::DISCOVER_TENANT, models.Length())) {
    for (const int id : *found) {
      // Passes over marks whose id has no model, and models the store already knows, so that none
      // is discovered twice.
      if (models.Find(id) && !store.chipModel_find[id]) store.DiscoverTenant(models[id]);
    }
    // Inside the block on purpose to be read with it: when the marks did not fit the table, this
    // step is left out as well.
    if (GetSysInt(SYSSAVEI::OPEN_HIGHSPEED) == 1 || FlagCheck(FLAG_ENDING))
      store.Ch_MerchantStore();
  }

  const int combinations = Data::spFloorData().Length();
  if (const auto found = TakeMarkedIds(*this, SYSSAVEB::DISCOVER_SPFLOOR, combinations)) {
    for (const int id : *found) store.spFloor_numFind[id] = true;
  }
}

}  // namespace game
