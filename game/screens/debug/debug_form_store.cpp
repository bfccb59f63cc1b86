// The store page of the debug menu: the calendar, the currencies, tickets, the store's level,
// rankings and size, a whole store in one step, and the music, sounds and balloons.

#include "framework/base/log.h"
#include "game/building/temp_node.h"
#include "game/building/tenant_map.h"
#include "game/core/app_data.h"
#include "game/core/app_utilities.h"
#include "game/core/data/all_data.h"
#include "game/screens/debug/debug_form.h"
#include "game/screens/main/select_form.h"
#include "game/store/elapsed_time.h"
#include "game/store/model_in_hand.h"
#include "game/store/placement.h"
#include "game/store/player_data.h"
#include "game/store/tenant_data.h"
#include "res/sound.h"

namespace game {
namespace {

constexpr int kMoneyStep = 5000;
constexpr int kPointStep = 500;
constexpr int kMostTickets = 999;
constexpr int kTicketMenu = 15;  // the menu that sale tickets need
constexpr int kMostDepartLevel = 5;
constexpr int kMostWidth = 24;
constexpr int kMostFloors = 20;
constexpr int kMostBasements = 8;
constexpr int kMostSteps = 5;
constexpr int kMostElevators = 5;
constexpr int kFewestEntrances = 2;
constexpr int kMostEntrances = 4;
constexpr int kLastMonth = CElapsedTime::MONTHS - 1;
constexpr int kLastWeek = CElapsedTime::WEEKS - 1;
// Rows 0 to 7 are basements and rows 8 to 27 are above ground, so kMostBasements is also the index
// of the ground floor.
constexpr int kStoreRows = kMostBasements + kMostFloors;  // 28 floors, from the deepest basement
constexpr int kStepsFrom = kMostWidth / 2;
constexpr int kUnlisted = -1;  // a model's shop level when the shop never sells it
constexpr int kNotSold = -2;

String OutOf(int value, int most) { return String::ValueOf(value) + "/" + String::ValueOf(most); }

// Adding count once keeps the sum from going negative: 0 with -1 in a list of 6 gives 5. It holds
// for steps down to -count, and count must not be zero.
int Wrapped(int value, int by, int count) { return (value + by + count) % count; }

const char* Either(const char* japanese, const char* english) {
  return DebugForm::showEN() ? english : japanese;
}

}  // namespace

std::vector<DebugForm::ItemData> DebugForm::GetMainText() {
  AppData& app = *apdat_;
  PlayerData& store = *p_data;
  CElapsedTime& calendar = CElapsedTime::GetInstance();
  // The list must already be filled: at throws on an empty one. A null entry stands for the random
  // choice and is given a name of its own below.
  const ChipModelData* chosen = buildableList.at(select_tmp4);
  const String model = chosen ? String::ValueOf(chosen->id_) + ":" + chosen->name_ : LT("ランダム");
  const String bgm = RES_SND::NameOf(AppData::BGM.at(select_tmp1));
  const String se = RES_SND::NameOf(AppData::SE.at(select_tmp2));
  const int balloons = Data::balloonData().Length();
  // The counters start at 0 and are shown from 1, as with the music and sound rows.
  const String balloon = String("吹き出し : ") + OutOf(select_tmp3 + 1, balloons);
  const bool fastOpen = app.GetSysInt(SYSSAVEI::OPEN_HIGHSPEED) != 0;
  return {
      PageRow(),
      {Either("年", "Year"), String::ValueOf(app.Save().GetInt(SAVEI::YEAR))},
      {Either("月", "Month"), String::ValueOf(calendar.GetMonth() + 1)},
      {Either("週", "Week"), String::ValueOf(calendar.GetWeek() + 1)},
      {Either("お金", "Money"), YEN(app.GetMoney())},
      {Either("ハート", "Heart"), String::ValueOf(app.GetHeart())},
      {Either("Dポイント", "Point"), String::ValueOf(app.GetDPoint())},
      {Either("セール置ける数", "Sale Box"), String::ValueOf(store.GetAvailableSaleNum())},
      {Either("デパートLV", "Depart LV"), OutOf(store.depart_lv, kMostDepartLevel)},
      {Either("セールﾗﾝｷﾝｸLVﾞ", "Sale ranking LV"),
       OutOf(store.ranking_step, Data::rankingEvaData().Length())},
      {Either("特別賞LV", "Special rank LV"),
       OutOf(store.specialRankingLv, Data::rankingSpecialData().Length() - 1)},
      {Either("ｾｰﾙﾗﾝｷﾝｸﾞ1位", "Sale ranking NO.1"), ""},
      {Either("ﾃﾞﾊﾟｰﾄXチップ", "Depart's witdth"), OutOf(PlayerData::now_HNNum, kMostWidth)},
      {Either("ﾃﾞﾊﾟｰﾄ地上フロア", "Depart's Floor(F)"), OutOf(PlayerData::now_FNum, kMostFloors)},
      {Either("ﾃﾞﾊﾟｰﾄ地下フロア", "Depart's Floor(BF)"),
       OutOf(PlayerData::now_BFNum, kMostBasements)},
      {Either("ﾃﾞﾊﾟｰﾄ全体解放 + 建築", "Dapart max size + build"), model},
      {Either("最大はしご(1Fつつ)", "Max stair(each floor)"),
       String::ValueOf(PlayerData::now_step_max)},
      {Either("最大エレベーター", "Max elevator"), String::ValueOf(PlayerData::now_elevator_max)},
      {Either("最大入り口", "Max entrance"), String::ValueOf(PlayerData::now_entrance_max)},
      {Either("スピードモード解放", "Unlock speed mode"), fastOpen ? "ON" : "OFF"},
      {String("BGM : ") + bgm, OutOf(select_tmp1 + 1, static_cast<int>(AppData::BGM.size()))},
      {String("SE : ") + se, OutOf(select_tmp2 + 1, static_cast<int>(AppData::SE.size()))},
      {showEN() ? String("Balloon") : balloon, " "},
  };
}

// Cases without a test of the keys rewrite their value even when step is 0, which is harmless to a
// value already in range; those with side effects test turned or select first.
void DebugForm::UpdateMain(const Keys& keys) {
  AppData& app = *apdat_;
  PlayerData& store = *p_data;
  const int step = (keys.right ? 1 : 0) - (keys.left ? 1 : 0);
  const bool turned = keys.left || keys.right;
  switch (select_) {
    case YEAR: {
      const int year = app.Save().GetInt(SAVEI::YEAR) + step;
      // Years have a floor of 1 and no upper limit.
      app.Save().SetInt(SAVEI::YEAR, std::max(year, 1));
      break;
    }
    case MONTH: {
      const int month = CElapsedTime::GetInstance().GetMonth();
      // GetMonth counts from 0, while the row shows it plus 1. The test stops the first month from
      // stepping back into the previous year, as the next line does at the other end.
      if (keys.left && month >= 1) MoveCalendar(-CElapsedTime::MONTH_FRAME);
      if (keys.right && month < kLastMonth) MoveCalendar(CElapsedTime::MONTH_FRAME);
      break;
    }
    case WEEK: {
      const int week = CElapsedTime::GetInstance().GetWeek();
      if (keys.left && week >= 1) MoveCalendar(-CElapsedTime::FRAME_NUM);
      if (keys.right && week < kLastWeek) MoveCalendar(CElapsedTime::FRAME_NUM);
      break;
    }
    case MONEY:
      if (keys.left) app.SubMoney(kMoneyStep);
      if (keys.right) app.AddMoney(kMoneyStep);
      break;
    case HEART:
      if (keys.left) app.SubHeart(kPointStep);
      if (keys.right) app.AddHeart(kPointStep);
      break;
    case DPOINT:
      if (keys.left) app.SubDPoint(kPointStep);
      if (keys.right) app.AddDPoint(kPointStep);
      break;
    case SALE:
      // ChangeTickets may unlock a menu with a popup, so it must not run just because the row is
      // chosen.
      if (turned) ChangeTickets(step);
      break;
    case DEPARTLV:
      store.depart_lv = std::clamp(store.depart_lv + step, 0, kMostDepartLevel);
      // Must follow the change of level, which it compares each model against.
      RefreshShopStock();
      break;
    case SALE_RANKING:
      // The upper bound is the table's length, so this value can be one past the last index and
      // counts steps more than it names an entry.
      store.ranking_step =
          std::clamp(store.ranking_step + step, 0, Data::rankingEvaData().Length());
      break;
    case SPECIAL_RANKING_LV:
      // Without this test the counts below would be wiped whenever the row is chosen. They were
      // earned at the old level, so a new level starts them from zero.
      if (turned) {
        store.specialRankingLv =
            Wrapped(store.specialRankingLv, step, Data::rankingSpecialData().Length());
        store.specialRankCompletedCount = {};
      }
      if (keys.select) Pop();
      break;
    case FORCE_WIN_SALE_RANKING:
      if (keys.select) {
        store.flg_eventAct3 |= PlayerData::EVENT_ACT3_FORCE_WIN_SALE_RANKING;
        Pop();
      }
      break;
    case TENANT_HN:
      // The size fields belong to the class, not to the store object. Width and floors above
      // ground stay at 1 or more, while basements may be 0.
      PlayerData::now_HNNum = std::clamp(PlayerData::now_HNNum + step, 1, kMostWidth);
      break;
    case TENANT_F:
      PlayerData::now_FNum = std::clamp(PlayerData::now_FNum + step, 1, kMostFloors);
      break;
    case TENANT_BF:
      PlayerData::now_BFNum = std::clamp(PlayerData::now_BFNum + step, 0, kMostBasements);
      break;
    case TENANT_SIZE_UNLOCK_ALL:
      select_tmp4 = Wrapped(select_tmp4, step, static_cast<int>(buildableList.size()));
      if (keys.select) BuildFullStore();
      break;
    case MAX_STEP:
      PlayerData::now_step_max = std::clamp(PlayerData::now_step_max + step, 0, kMostSteps);
      break;
    case MAX_ELEVATOR:
      PlayerData::now_elevator_max =
          std::clamp(PlayerData::now_elevator_max + step, 0, kMostElevators);
      break;
    case MAX_ENTRANCE:
      PlayerData::now_entrance_max =
          std::clamp(PlayerData::now_entrance_max + step, kFewestEntrances, kMostEntrances);
      break;
    case UNLOCK_SPEED_MODE: {
      int open = app.GetSysInt(SYSSAVEI::OPEN_HIGHSPEED);
      // Two states make left and right the same flip, and pressing both together leaves the value
      // unchanged.
      if (keys.left) open = open == 0 ? 1 : 0;
      if (keys.right) open = open == 0 ? 1 : 0;
      app.SetSysInt(SYSSAVEI::OPEN_HIGHSPEED, open);
      // Closing the mode while the game runs at speed 1 puts the speed back to 0; otherwise the
      // save would keep a speed the player can no longer choose.
      if (open == 0 && app.Save().GetInt(SAVEI::GAME_SPEED) == 1) {
        app.Save().SetInt(SAVEI::GAME_SPEED, 0);
      }
      break;
    }
    case BGM:
      select_tmp1 = Wrapped(select_tmp1, step, static_cast<int>(AppData::BGM.size()));
      if (keys.select) app.PlayBgm(AppData::BGM.at(select_tmp1));
      break;
    case SE:
      select_tmp2 = Wrapped(select_tmp2, step, static_cast<int>(AppData::SE.size()));
      if (keys.select) {
        app.StopBGM();
        // The sound's id is computed from its place in the list, so AppData::SE must follow the
        // order of the ids that start at RESSOUND_SE_BUTTON, without gaps.
        app.PlaySe(select_tmp2 + AppData::RESSOUND_SE_BUTTON);
      }
      break;
    case FUKIDASHI:
      select_tmp3 = Wrapped(select_tmp3, step, Data::balloonData().Length());
      break;
    default:
      break;
  }
}

// The month and week rows stay within the year, so the counter never falls below zero.
void DebugForm::MoveCalendar(int ticks) {
  MySecureProperty& save = apdat_->Save();
  // Month and week are moved by shifting the one saved counter, so the rest of the date, such as
  // the week within the month, stays as it was.
  const int64_t moved = save.GetLong(SAVEL::ELAPSED_TIME) + ticks;
  save.SetLong(SAVEL::ELAPSED_TIME, std::max<int64_t>(moved, 0));
}

void DebugForm::ChangeTickets(int by) {
  PlayerData& store = *p_data;
  // Tickets are of no use without their menu, so it is unlocked before the first change, also when
  // that change is a decrease.
  if (!store.menu_find[kTicketMenu]) store.UnlockMenu(kTicketMenu, /*popup=*/true);
  // Each type is clamped by itself: one at 999 stays there while the others still rise.
  for (int& tickets : store.saleType_num) tickets = std::clamp(tickets + by, 0, kMostTickets);
}

// What the special shop stocks follows the store's level.
void DebugForm::RefreshShopStock() {
  PlayerData& store = *p_data;
  for (ChipModelData& model : Data::chipModelData()) {
    // Cleared for each model first, so lowering the level takes models out of the stock again.
    store.chipModel_store[model.id_] = false;
    // Both markers are negative and would pass the comparison with the level below, putting models
    // on sale that the shop never offers.
    const bool sold = model.store_lv_ != kUnlisted && model.store_lv_ != kNotSold;
    const bool inReach = sold && model.store_lv_ <= store.depart_lv;
    // A model that already has its full building limit is not stocked, as another copy could not
    // raise it.
    if (inReach && model.GetMaxBuildableNum() < model.max_buildable_num_) {
      store.chipModel_store[model.id_] = true;
      model.flag2_ |= ChipModelData::FLAG2_NEW_MERCHANT;
    }
  }
}

// --- The whole store ---

void DebugForm::BuildFullStore() {
  // The full size is set before anything is placed, because the steps below cover all 24 columns
  // and 28 rows.
  PlayerData::now_HNNum = kMostWidth;
  PlayerData::now_FNum = kMostFloors;
  PlayerData::now_BFNum = kMostBasements;
  // With the random choice this is a draw of its own, and BuildShops draws again for each
  // position, so the logged name need not be among the shops built.
  Log::Println(ChooseModel().name_ + "で建築させる。");
  // The order matters: passages fill the cells that no shop took, so laying them first would leave
  // the shops no free cells.
  BuildShops();
  LayPassages();
  BuildEdgeElevators();
  BuildSteps();

  TenantMap& building = TenantMap::GetInstance();
  // Positions, paths and the balance are derived from the finished layout, so they are brought up
  // to date once, after the last tile is placed.
  building.UpdateDispPos();
  building.SetDepartParts();
  TempNode::GetInstance().SetMovePathData();
  building.ChMoveGround();
  p_data->SetTenantBalancePoint();
  MainScreen::UpdateStaticRender();
}

// The chosen model, or a random shop: index 1 is drawn twice as often, the random choice never.
ChipModelData& DebugForm::ChooseModel() {
  const ChipModelData* chosen = buildableList.at(select_tmp4);
  if (!chosen) {
    const int drawn = AppUtilities::Random(static_cast<int>(buildableList.size()));
    // The list needs at least one model behind the null entry, or at throws here.
    chosen = buildableList.at(std::max(drawn, 1));
  }
  // Goes back to the table by id_, so the caller gets the live record and can set its flags.
  return Data::chipModelData()[chosen->id_];
}

namespace {

bool FitsItsFloors(const ChipModelData& model, int y) {
  const bool groundOnly = (model.flag_ & ChipModelData::FLAG_BUILD_ONLY_GROUND) != 0;
  const bool basementOnly = (model.flag_ & ChipModelData::FLAG_BUILD_ONLY_UNDERG) != 0;
  // Tests the lowest row alone; a shop reaching across the ground line is refused by CellsAreFree.
  // At y = 7 a ground-only model is refused, at y = 8 a basement-only one.
  if (groundOnly && y < kMostBasements) return false;
  return !(basementOnly && y >= kMostBasements);
}

bool CellsAreFree(int x, int y, int w, int h) {
  TenantMap& building = TenantMap::GetInstance();
  if (building.At(x, y).flg_exist) return false;
  for (int i = 0; i < h; ++i) {
    // The caller has checked the store's edges already, so no cell read here lies outside the map.
    for (int j = 0; j < w; ++j) {
      if (building.At(x + j, y + i).flg_exist) return false;
    }
  }
  // A shop of height 3 at y = 6 would cover rows 6 to 8 and is refused, while one of height 2 ends
  // at row 7 and fits.
  const bool crossesTheGround = y < kMostBasements && y + h > kMostBasements;
  return !crossesTheGround;
}

}  // namespace

// Row by row from the deepest basement, each position with a model of its own. A position that
// refuses its model leaves a mark, and the next position that would take one builds nothing.
void DebugForm::BuildShops() {
  TenantMap& building = TenantMap::GetInstance();
  const ChipModelData* last = &ChooseModel();
  bool skipNext = false;
  // Both loop bounds use the model drawn last, not the one about to be drawn, so they are only a
  // rough limit; the test inside the loop is the exact one.
  for (int y = 0; y + last->size_tate_ <= kStoreRows; ++y) {
    for (int x = 1; x + last->size_yoko_ <= kMostWidth;) {
      ChipModelData& model = ChooseModel();
      last = &model;
      const int w = model.size_yoko_;
      const int h = model.size_tate_;
      // Shops start at column 1 and end at column 22 at the latest, which leaves columns 0 and 23
      // for BuildEdgeElevators. A model 4 wide fits at x = 19 and no further.
      const bool refused = y + h > kStoreRows || x + w > kMostWidth - 1 || !FitsItsFloors(model, y);
      if (refused) {
        skipNext = true;
        ++x;
        continue;
      }
      // The exchange clears the mark as it reads it, so one refusal costs one position, however
      // many refusals came before it.
      if (std::exchange(skipNext, false) || !CellsAreFree(x, y, w, h)) {
        ++x;
        continue;
      }
      Tenant& origin = building.At(x, y);
      origin.Build(model, x, y, w, h, /*setup=*/true);
      // Made from the origin tile, so Build has to fill that tile first. The record then gets its
      // starting values before it is handed to the store.
      origin.tenantData = std::make_shared<TenantData>(origin);
      model.flag2_ |= ChipModelData::FLAG2_IN_DEPART;
      origin.tenantData->Build_initParam();
      p_data->SetTenantData(origin.tenantData);
      p_data->SetDapartData();
      origin.construction_cnt = 0;
      // Steps past the shop just built. Rows above it that a taller shop also covers are caught by
      // CellsAreFree when the outer loop reaches them.
      x += w;
    }
  }
}

void DebugForm::LayPassages() {
  TenantMap& building = TenantMap::GetInstance();
  ChipModelData& passage = Data::chipModelData()[ChipModelData::ID_BUILDING_ROUTE];
  for (int y = 0; y < kStoreRows; ++y) {
    for (int x = 0; x < kMostWidth; ++x) {
      Tenant& cell = building.At(x, y);
      // A cell counts as empty only if it also points to no body; a cell belonging to a larger
      // shop must not be overwritten by a passage.
      const bool ownsNothing = cell.body_x[0] == -1 && cell.body_y[0] == -1;
      if (cell.flg_exist || !ownsNothing) continue;
      cell.Build(passage, x, y, passage.size_yoko_, passage.size_tate_, /*setup=*/true);
    }
  }
}

void DebugForm::BuildEdgeElevators() {
  TenantMap& building = TenantMap::GetInstance();
  ChipModelData& elevator = Data::chipModelData()[ChipModelData::ID_BUILDING_ELEVATOR];
  for (const int column : {0, kMostWidth - 1}) {
    const Address bottom{column, 0};
    const Address top{column, kStoreRows - 1};
    // A refusal skips this column alone, and the other edge still gets its elevator.
    if (!Placement::ChPutRoute(elevator, bottom, top, /*message=*/true)) continue;
    building.Build_route(elevator, bottom.x, bottom.y, top.x, top.y);
    // The shafts are connected only after the route from row 0 to row 27 stands, and the path
    // nodes are added last.
    building.ConnectElevatorShafts(column);
    TempNode::GetInstance().Build_elevator(column);
  }
}

// At most one stair or escalator a floor, in the right half, each drawn at random.
void DebugForm::BuildSteps() {
  for (int y = 0; y < kStoreRows; ++y) {
    for (int x = kStepsFrom; x < kMostWidth; ++x) {
      // The kind is drawn again for each column tried, so a refused stair may be followed by an
      // escalator on the same floor.
      const int kind = AppUtilities::Random(2) == 0 ? ChipModelData::ID_BUILDING_STAIR
                                                    : ChipModelData::ID_BUILDING_ESCALATOR;
      ChipModelData& step = Data::chipModelData()[kind];
      // A refusal moves on to the next column, and a floor where none of columns 12 to 23 accepts
      // a step is left without one.
      if (!Placement::ChPutTenant(step, {x, y}, /*message=*/false)) continue;
      // The direction alternates from floor to floor, even rows 0 and odd rows 1. It is stored in
      // the hand before Build and passed on to the path node, so tile and path agree.
      InHand().buildDirection_ = y % 2;
      TenantMap::GetInstance().At(x, y).Build(step, x, y, step.size_yoko_, step.size_tate_,
                                              /*setup=*/true);
      TempNode::GetInstance().Build_step(step, x, y, InHand().buildDirection_);
      break;
    }
  }
}

}  // namespace game
