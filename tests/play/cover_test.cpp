// Nothing that a player must press lies under something else, and no screen hides part of the
// store's date or money, on the store and on every screen, in landscape windows of four shapes,
// the last of them 4:3. No pile of notices lies over a button, and while a mode waits for a tap on
// a cell no bar or notice lies over a cell on offer or a button, in those windows, in a tall one
// and in a square one.
#include <gtest/gtest.h>

#include <fmt/core.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <map>
#include <numeric>
#include <ranges>
#include <set>
#include <stdexcept>
#include <string_view>

#include "framework/base/jsystem.h"
#include "framework/surface/touch_component.h"
#include "game/core/data/data.h"
#include "game/core/data/menu_data.h"
#include "game/core/data/popup_data.h"
#include "game/core/data/ranking_slot_data.h"
#include "game/core/data/tutorial_data.h"
#include "game/core/screen_bridge.h"
#include "game/screens/main/bottom_bars.h"
#include "game/screens/main/build_marks.h"
#include "game/screens/main/build_mode.h"
#include "game/screens/main/hint_readiness.h"
#include "game/screens/main/hinted_place.h"
#include "game/screens/main/hud_gauges.h"
#include "game/screens/main/info_bar_controller.h"
#include "game/screens/main/main_menu_bar.h"
#include "game/screens/main/move_mode.h"
#include "game/screens/main/painting.h"
#include "game/screens/main/report_pages.h"
#include "game/screens/main/sale_mode.h"
#include "game/screens/main/select_form.h"
#include "game/screens/main/shop_picker.h"
#include "game/screens/main/shortcuts.h"
#include "game/screens/main/status_bar_top.h"
#include "game/screens/main/store_touch.h"
#include "game/screens/main/tap_room.h"
#include "game/screens/runtime/form_editor.h"
#include "game/screens/runtime/form_manager.h"
#include "game/screens/runtime/game_pad.h"
#include "game/screens/runtime/game_view.h"
#include "game/screens/runtime/sub_form_ex.h"
#include "game/screens/runtime/window_placement.h"
#include "game/store/cells.h"
#include "game/store/demolition.h"
#include "game/store/model_in_hand.h"
#include "game/store/placement.h"
#include "game/store/script_event.h"
#include "game/store/shortcuts.h"
#include "game/store/store_commands.h"
#include "game/store/tenant_data.h"
#include "res/models.h"
#include "tests/play/store_driver.h"
#include "tests/play/window_names.h"

namespace game {
namespace {

constexpr std::pair<int, int> kWideWindows[] = {{1600, 900}, {1280, 720}, {1440, 900}, {1024, 768}};
constexpr std::pair<int, int> kTallWindow{720, 960};
// Not wide, but with the menu buttons rising beside the notices.
constexpr std::pair<int, int> kSquareWindow{960, 960};
constexpr int kOpeningFrames = 40;              // a window has opened and its rows have slid in
constexpr int kBarFrames = 60;                  // a hint bar has slid in and glided to its place
constexpr int kHints = 4;                       // as many as are shown at once
constexpr int kNoticeHeight = 20;               // of each bar, hint or notice
constexpr Key::ID kShopButtonKey = Key::USER1;  // of the shop button beside the build list
// A widget drawn over a button but this much larger on a side is not the button's own.
constexpr int kOwnSlack = 6;

struct Button {
  Area area;
  std::string name;
  int index = 0;  // among the view's regions, in the order in which they were registered
};

struct Drawn {
  Area area;
  int regionsBefore = 0;
};

Area AreaOf(const TouchComponent& region, float scale = 1) {
  const auto units = [scale](int value) { return ToInt(static_cast<float>(value) * scale); };
  return {units(region.x), units(region.y), units(region.width), units(region.height)};
}

// The store's view and a screen's tap-anywhere region fill the view; they are no buttons.
bool IsButton(const Area& area) {
  const int viewArea =
      GameView::GetInstance().GetGameWidth() * GameView::GetInstance().GetGameHeight();
  return area.w > 0 && area.h > 0 && area.w * area.h < viewArea / 2;
}

std::vector<Button> ViewButtons() {
  std::vector<Button> buttons;
  const GameView& view = GameView::GetInstance();
  for (int i = 0; i < view.GetComponentLength(); ++i) {
    const TouchComponent& region = Deref(view.GetComponent(i));
    const Area area = AreaOf(region);
    if (IsButton(area)) buttons.push_back({area, fmt::format("{}/{}", region.id, region.value), i});
  }
  return buttons;
}

// The pad draws its soft keys over the view, in units of its own.
std::vector<Area> PadKeys() {
  std::vector<Area> keys;
  const GamePad& pad = GamePad::GetInstance();
  const float toView = pad.GetScaleRatio() / GameView::GetInstance().GetScaleRatio();
  for (int i = 0; i < pad.GetComponentLength(); ++i) {
    keys.push_back(AreaOf(Deref(pad.GetComponent(i)), toView));
  }
  return keys;
}

// The touch region of the view that presses the key of this value.
Area RegionOf(int value) {
  const GameView& view = GameView::GetInstance();
  for (int i = 0; i < view.GetComponentLength(); ++i) {
    const TouchComponent& region = Deref(view.GetComponent(i));
    if (region.value == value) return AreaOf(region);
  }
  throw std::runtime_error(fmt::format("no region presses {}", value));
}

// The pictures of the pad's soft keys on the view, which their touch regions overreach.
std::vector<Area> SoftKeyPictures() {
  std::vector<Area> keys;
  const GamePad& pad = GamePad::GetInstance();
  for (int i = 0; i < pad.GetComponentLength(); ++i) {
    const TouchComponent& region = Deref(pad.GetComponent(i));
    const std::optional<GamePad::Button> button =
        GamePad::Component(static_cast<GamePad::ID>(region.id));
    if (!button || region.paintX == TouchComponent::kNotPainted) continue;
    const SurfaceTexture& shape = button->shape;
    const float toView = pad.GetScaleRatio() / GameView::GetInstance().GetScaleRatio();
    const auto units = [toView](float padUnits) { return ToInt(padUnits * toView); };
    keys.push_back({units(region.paintX + shape.x_), units(region.paintY + shape.y_),
                    units(shape.w_), units(shape.h_)});
  }
  return keys;
}

// A button whose middle lies outside the view is cut off by its edge.
Area ViewArea() {
  const GameView& view = GameView::GetInstance();
  return {0, 0, view.GetGameWidth(), view.GetGameHeight()};
}

Area Centre(const Area& area) { return {area.x + area.w / 2, area.y + area.h / 2, 1, 1}; }

std::string Describe(const Area& area) {
  return fmt::format("({}, {}, {} x {})", area.x, area.y, area.w, area.h);
}

bool IsWithin(const Area& inner, const Area& outer, int slack) {
  return inner.x >= outer.x - slack && inner.y >= outer.y - slack &&
         inner.x + inner.w <= outer.x + outer.w + slack &&
         inner.y + inner.h <= outer.y + outer.h + slack;
}

// A widget within the button is its own picture or caption; one around it all is what it lies on.
bool IsCoverOf(const Area& widget, const Area& button) {
  return !IsWithin(widget, button, kOwnSlack) && !IsWithin(button, widget, 0);
}

// What lies over a button's middle: a soft key, a notice, or a widget that only partly overlaps
// the button; or the edge of the view, beyond which the middle lies.
std::vector<std::string> CoveredButtons(const std::vector<Drawn>& widgets) {
  std::vector<Area> over = PadKeys();
  for (const BoxI& bar : InfoBarController::GetInstance().ShownBoxes()) {
    over.push_back({bar.x, bar.y, bar.width, bar.height});
  }
  std::vector<std::string> covered;
  for (const Button& button : ViewButtons()) {
    const Area middle = Centre(button.area);
    const auto onTop = [&](const Area& area) { return area.Overlaps(middle); };
    const auto note = [&](const Area& cover) {
      covered.push_back(button.name + " " + Describe(button.area) + " under " + Describe(cover));
    };
    const auto covers = [&](const Drawn& widget) {
      const bool later = widget.regionsBefore > button.index;
      return later && onTop(widget.area) && IsCoverOf(widget.area, button.area);
    };
    if (const auto widget = std::ranges::find_if(widgets, covers); widget != widgets.end()) {
      note(widget->area);
    }
    if (const auto cover = std::ranges::find_if(over, onTop); cover != over.end()) note(*cover);
    if (!IsWithin(middle, ViewArea(), 0)) covered.push_back(button.name + " outside the view");
  }
  return covered;
}

// A screen may stand clear of the status frame's date and money, or cover the frame whole (a
// backdrop); what it must not do is hide a part of them.
std::vector<std::string> HiddenReadings(const std::vector<Drawn>& widgets) {
  std::vector<std::string> hidden;
  const std::vector<Area> readings = StatusBarTop::DateAndMoney();
  for (const Area& reading : readings) {
    const auto hides = [&](const Drawn& widget) {
      const bool coversAll = std::ranges::all_of(
          readings, [&](const Area& other) { return IsWithin(other, widget.area, 0); });
      return widget.area.Overlaps(reading) && !coversAll;
    };
    if (const auto widget = std::ranges::find_if(widgets, hides); widget != widgets.end()) {
      hidden.push_back("the status frame's " + Describe(reading) + " under " +
                       Describe(widget->area));
    }
  }
  return hidden;
}

// A mode that waits for a tap on a cell, and which cells it offers.
struct TapMode {
  const char* name;
  void (*enter)(SelectForm& screen);
  bool (*offers)(const Tenant& cell);
};

constexpr int kWalkway = ChipModelData::ID_BUILDING_ROUTE;

// What the first hints name as the place of their shops, with the rows that name them: the
// player looks for these in the mode, so they must show.
struct NamedPlace {
  int hint;
  int model;
  const char* name;
};
constexpr NamedPlace kNamedPlaces[] = {{0, ChipModelData::ID_BUILDING_STAIR, "the stairs"},
                                       {1, MODEL::BAKERY, "the bakery"},
                                       {2, MODEL::BENCH, "the rest area"}};

// The rows of the hints on show, which the tests add themselves.
using Hints = std::vector<int>;

// Of those added, the ones that stand: the others wait for room, and name nothing yet.
Hints StandingHints() {
  Hints standing;
  for (const auto& [hint, cells] : InfoBarController::GetInstance().CellsNamedByHints()) {
    standing.push_back(hint);
  }
  return standing;
}

Hints FirstHints(int count) {
  Hints hints(count);
  std::iota(hints.begin(), hints.end(), 0);
  return hints;
}

bool IsNamedByAHint(const Tenant& cell, const Hints& hints) {
  if (!cell.flg_exist) return false;
  return std::ranges::any_of(kNamedPlaces, [&](const NamedPlace& place) {
    const bool isIt = cell.chip_tenantId == place.model || cell.chip_stepId == place.model;
    return isIt && std::ranges::find(hints, place.hint) != hints.end();
  });
}

bool IsMarked(const Tenant& cell) { return cell.flg_build; }

const Tenant* ShopAt(const Tenant& cell) {
  const Tenant* origin = OriginAt({cell.house_number, cell.floor});
  return origin && origin->flg_exist ? origin : nullptr;
}

Address FirstCell(bool (*wanted)(const Tenant&), const char* what) {
  for (const Tenant& cell : Building().Cells()) {
    if (wanted(cell)) return {cell.house_number, cell.floor};
  }
  throw std::runtime_error(std::string("no ") + what);
}

bool IsStairs(const Tenant& cell) {
  return cell.flg_exist && cell.chip_stepId == ChipModelData::ID_BUILDING_STAIR;
}

Address FirstMarked() { return FirstCell(&IsMarked, "cell on offer"); }

// The shop that the player would move: the first on offer.
Address FirstMovable() {
  return FirstCell([](const Tenant& cell) { return cell.IsOrigin() && cell.flg_move; },
                   "shop to move");
}

constexpr TapMode kTapModes[] = {
    {"placing a bakery", [](SelectForm& s) { s.changeState(MainState::BUILD, MODEL::BAKERY); },
     &IsMarked},
    {"starting a walkway", [](SelectForm& s) { s.changeState(MainState::BUILD_ROUTE, kWalkway); },
     &IsMarked},
    {"ending a walkway",
     [](SelectForm& s) {
       s.changeState(MainState::BUILD_ROUTE, kWalkway);
       s.buildRoadStart_ = FirstMarked();
       BuildMarks::SetPutRoadRect(s.BuildModel(), *s.buildRoadStart_);
     },
     &IsMarked},
    {"picking a shop to move", [](SelectForm& s) { s.changeState(MainState::MOVE); },
     [](const Tenant& cell) { return ShopAt(cell) && ShopAt(cell)->flg_move; }},
    {"moving a shop",
     [](SelectForm& s) {
       s.changeState(MainState::MOVE);
       s.buildRoadStart_ = FirstMovable();
       InHand().buildId = Building().At(*s.buildRoadStart_).Model().id_;
       BuildMarks::SetPutTenantRect(s, InHand().buildId);
     },
     &IsMarked},
    {"demolishing", [](SelectForm& s) { s.changeState(MainState::DESTROY); },
     [](const Tenant& cell) { return ShopAt(cell) && ShopAt(cell)->flg_destroy; }},
    {"placing a sale",
     [](SelectForm& s) {
       s.saleId_ = 0;
       s.changeState(MainState::EVENT);
     },
     [](const Tenant& cell) {
       const TenantData* shop = ShopAt(cell) ? ShopAt(cell)->tenantData.get() : nullptr;
       return shop && shop->Check(TenantData::FLG_PRE_SALE);
     }},
};

void LeaveTapMode(SelectForm& screen) {
  screen.LeaveMode();
  BuildMarks::ResetMoveFlag();
  BuildMarks::ResetDestoyFlag();
  StoreCommands::EndSaleChoice();
  screen.buildRoadStart_.reset();
}

Area ToArea(const BoxI& box) { return {box.x, box.y, box.width, box.height}; }

// In game pixels on the view, as the store view draws them.
Area CellArea(const SelectForm& screen, const Tenant& cell) {
  return {screen.ToGamePixels(cell.disp_pos.x), screen.ToGamePixels(cell.disp_pos.y),
          screen.ToGamePixels(CELL_W), screen.ToGamePixels(CELL_H)};
}

// What a player taps or reads in the mode: the cells on offer in view and the places that the
// hints name there, the buttons, the tick that confirms a place, and the price and the floor's
// sign beside it.
std::vector<std::pair<Area, std::string>> TapTargets(const SelectForm& screen, const TapMode& mode,
                                                     const Hints& hints) {
  std::vector<std::pair<Area, std::string>> targets;
  for (const Tenant& cell : Building().Cells()) {
    const Area area = CellArea(screen, cell);
    if (!area.Overlaps(ViewArea())) continue;
    const std::string at = fmt::format(" {},{}", cell.house_number, cell.floor);
    if (mode.offers(cell)) targets.emplace_back(area, "cell" + at);
    if (IsNamedByAHint(cell, hints)) targets.emplace_back(area, "named place" + at);
  }
  const auto addMark = [&](const std::optional<BoxI>& mark, const char* name) {
    if (!mark) return;
    const BoxI box{screen.ToGamePixels(mark->x), screen.ToGamePixels(mark->y),
                   screen.ToGamePixels(mark->width), screen.ToGamePixels(mark->height)};
    targets.emplace_back(ToArea(box), name);
  };
  for (const Button& button : ViewButtons()) targets.emplace_back(button.area, button.name);
  addMark(screen.build_rect_tmp, "the tick");
  addMark(screen.priceLabel, "the price");
  addMark(screen.floorSign, "the floor's sign");
  return targets;
}

// The bars and the mode's banner, as they stand on the view.
std::vector<Area> BarsAndNotices() {
  std::vector<Area> shown;
  for (const BoxI& bar : InfoBarController::GetInstance().ShownBoxes())
    shown.push_back(ToArea(bar));
  for (const std::optional<BoxI>& banner : {MoveMode::PickLabelBox(), SaleMode::RibbonBox()}) {
    if (banner) shown.push_back(ToArea(*banner));
  }
  return shown;
}

// The marked spot's ghost cells and the marks beside it, which a player presses or reads to place
// there.
std::vector<std::pair<Area, std::string>> MarkedSpotTargets(const SelectForm& screen,
                                                            const TapMode& mode,
                                                            const Hints& hints) {
  std::vector<std::pair<Area, std::string>> marked;
  if (!screen.target_address || InHand().buildId == SelectForm::kNoModel) return marked;
  const int cells = Data::chipModelData()[InHand().buildId].size_yoko_;
  const auto ghost = Footprint(*screen.target_address, cells, 1);
  for (const auto& target : TapTargets(screen, mode, hints)) {
    const bool isMark = !target.second.starts_with("cell") && !target.second.starts_with("named");
    const bool inGhost = std::ranges::any_of(CellsOf(ghost), [&](Address at) {
      return target.second.ends_with(fmt::format(" {},{}", at.x, at.y));
    });
    if (isMark || inGhost) marked.push_back(target);
  }
  return marked;
}

// The panels that stay where they stand over the store while a place is chosen, which the view
// moves the marked spot out from under: the one of what the next ranking counts.
std::vector<Area> PanelsOverTheStore() {
  std::vector<Area> panels;
  if (const std::optional<BoxI> ranking = HudGauges::UpperRankingInfoBox()) {
    panels.push_back(ToArea(*ranking));
  }
  return panels;
}

void AddCovered(const std::vector<Area>& covers,
                const std::vector<std::pair<Area, std::string>>& targets,
                std::vector<std::string>& covered) {
  for (const Area& shown : covers) {
    for (const auto& [area, name] : targets) {
      if (shown.Overlaps(area)) covered.push_back(name + " under " + Describe(shown));
    }
  }
}

bool IsBuiltCell(const Tenant& cell) { return cell.flg_exist; }

// What stands in a slot of the cell, at the origin cell that keeps its model's id; none where the
// slot is empty.
const Tenant* OriginOfSlot(const Tenant& cell, int slot) {
  if (cell.body_x[slot] < 0 || cell.body_y[slot] < 0) return nullptr;
  return &Building().At(cell.body_x[slot], cell.body_y[slot]);
}

// A cell that a player taps outside the modes: one of a shop or of a flight of stairs, the cells
// right of a wide shop's first and above a flight's foot included.
bool IsShopCell(const Tenant& cell) {
  const Tenant* tenant = OriginOfSlot(cell, Tenant::ID_TENANT);
  const Tenant* step = OriginOfSlot(cell, Tenant::ID_STEP);
  const bool shop = tenant && tenant->chip_tenantId >= 0 && tenant->chip_tenantId != kWalkway;
  return cell.flg_exist && (shop || (step && step->chip_stepId >= 0));
}

// The cells of the store in view that a bar lies over, of those that `counts`.
std::vector<std::string> StoreCellsUnderBars(const SelectForm& screen,
                                             bool (*counts)(const Tenant&) = &IsBuiltCell) {
  std::vector<std::pair<Area, std::string>> cells;
  for (const Tenant& cell : Building().Cells()) {
    const Area area = CellArea(screen, cell);
    if (!counts(cell) || !area.Overlaps(ViewArea())) continue;
    cells.emplace_back(area, fmt::format("cell {},{}", cell.house_number, cell.floor));
  }
  std::vector<std::string> covered;
  AddCovered(BarsAndNotices(), cells, covered);
  return covered;
}

std::vector<std::string> TargetsUnderBars(const SelectForm& screen, const TapMode& mode,
                                          const Hints& hints) {
  std::vector<std::string> covered;
  const std::vector<std::pair<Area, std::string>> targets = TapTargets(screen, mode, hints);
  if (targets.empty()) covered.push_back("nothing on offer in view");
  AddCovered(BarsAndNotices(), targets, covered);
  // The player reads the shops in view to choose where to tap, though they are not on offer.
  std::ranges::copy(StoreCellsUnderBars(screen, &IsShopCell), std::back_inserter(covered));
  AddCovered(PanelsOverTheStore(), MarkedSpotTargets(screen, mode, hints), covered);
  std::vector<std::pair<Area, std::string>> bars;
  for (const Area& bar : BarsAndNotices()) bars.emplace_back(bar, "a bar " + Describe(bar));
  AddCovered(PanelsOverTheStore(), bars, covered);
  return covered;
}

// The landscape shapes, the tall one and the square one.
std::vector<std::pair<int, int>> AllWindows() {
  std::vector<std::pair<int, int>> windows(std::begin(kWideWindows), std::end(kWideWindows));
  windows.push_back(kTallWindow);
  windows.push_back(kSquareWindow);
  return windows;
}

// Where players had the view as they began a mode, as a share of the view from where a new game
// has it: there, and panned by a third of the view each way.
struct ViewShift {
  float x = 0;
  float y = 0;
};
constexpr float kThird = 1.0f / 3;
constexpr ViewShift kPlayersViews[] = {
    {0, 0}, {-kThird, 0}, {kThird, 0}, {0, -kThird}, {0, kThird}};

class CoverTest : public testing::Test {
 protected:
  explicit CoverTest(play::Language language = play::Language::English)
      : game_({.language = language,
               .width = kWideWindows[0].first,
               .height = kWideWindows[0].second}) {}

  // The store with every menu button, no hint and no first-time talk in the way of a placing.
  SelectForm& StoreReadyToPlaceABakery() {
    Store().flg_eventAct |= PlayerData::EVENT_ACT_INIT_BUILD;
    ShowEveryMenuButtonAndHint(0);
    return Deref(SelectForm::selectForm_);
  }

  // Builds a bakery at `spot` in the placing mode already open, through what the store says of
  // it; tells whether it stands there.
  bool BuildsABakeryAt(SelectForm& screen, Address spot) {
    constexpr int kFramesToBuild = 30;
    constexpr int kEnoughForABakery = 1000;  // on any floor
    Cursor() = spot;
    App().AddMoney(kEnoughForABakery);
    BuildMode::TryToBuild(screen, spot);
    game_.Run(kFramesToBuild);
    game_.TapUntil("SelectForm");
    return Building().At(spot).chip_tenantId == MODEL::BAKERY;
  }

  void ShowEveryMenuButtonAndHint(int hints = kHints) {
    Store().menu_find[MenuData::ID_ACTION] = true;
    Store().menu_find[MenuData::ID_QUESTIONAIRE] = true;
    for (int hint = 0; hint < hints; ++hint) {
      InfoBarController::GetInstance().AddTutorial(hint);
      game_.Run(kBarFrames);
    }
  }

  std::vector<std::string> CoveredOn(SubFormEx& screen) {
    std::vector<Drawn> widgets;
    screen.onWidgetDrawn_ = [&](const SubFormEx::DrawnWidget& widget) {
      if (widget.alpha > 0) widgets.push_back({widget.area, widget.regionsBefore});
    };
    game_.Run();
    screen.onWidgetDrawn_ = nullptr;
    std::vector<std::string> faults = CoveredButtons(widgets);
    std::ranges::copy(HiddenReadings(widgets), std::back_inserter(faults));
    return faults;
  }

  // A player's quick tap in the middle of an area of the view, in game pixels.
  void TapOn(const Area& area) {
    const float toDriver = game_.Size().x / static_cast<float>(Painting::ViewWidth());
    game_.QuickClick((area.x + area.w / 2.0f) * toDriver, (area.y + area.h / 2.0f) * toDriver);
    game_.Run();
  }

  // The talks and the special floor's page that new shops bring, which open one after another.
  void CloseWhatTheStoreOpens() {
    constexpr int kWindowsAfterBuilding = 6;
    for (int window = 0; window < kWindowsAfterBuilding; ++window) {
      game_.Run(kBarFrames);
      game_.SeeTheWindowOnTop();
      if (game_.IsOnTop("SubFormSpFloorSub")) game_.Press(platform::Key::Escape);
      game_.TapUntil("SelectForm");
    }
  }

  // Where a player had the view: moved from `start` by a share of the view each way.
  void MoveViewFrom(Pixel start, const ViewShift& view) {
    const SelectForm& screen = Deref(SelectForm::selectForm_);
    Camera::GetInstance().SetCameraPosition(
        start.x + screen.ToDisplayUnits(view.x * Painting::ViewWidth()),
        start.y + screen.ToDisplayUnits(view.y * Painting::ViewHeight()));
  }

  // A window over the store, which the player closes again.
  void OpenAndCloseAWindow() {
    const std::shared_ptr<SubFormEx> window = SubFormEx::MakeFormEditor(FORM_EDITOR::Config);
    FormManager::GetInstance().Push(window);
    game_.Run(kOpeningFrames);
    window->Pop();
    game_.Run(kOpeningFrames);
  }

  // Where the screen's widgets show in a frame.
  std::vector<Area> ShownAreas(SubFormEx& screen) {
    std::vector<Area> areas;
    screen.onWidgetDrawn_ = [&](const SubFormEx::DrawnWidget& widget) {
      if (widget.alpha > 0) areas.push_back(widget.area);
    };
    game_.Run();
    screen.onWidgetDrawn_ = nullptr;
    return areas;
  }

  play::StoreDriver game_;
};

// Japanese hints are set in a font of their own, and the store is the one a hint-follower has.
class JapaneseCoverTest : public CoverTest {
 protected:
  JapaneseCoverTest() : CoverTest(play::Language::Japanese) {}
};

TEST_F(CoverTest, NoButtonLiesUnderAnotherWidgetInAWideWindow) {
  ShowEveryMenuButtonAndHint();
  for (const auto& [width, height] : kWideWindows) {
    game_.Resize(width, height);
    game_.Run(kBarFrames);
    const std::string size = fmt::format(" at {} x {}", width, height);
    EXPECT_EQ(CoveredButtons({}), std::vector<std::string>()) << "the store" << size;

    for (const LayoutEntry& entry : AllLayouts()) {
      const std::shared_ptr<SubFormEx> screen = SubFormEx::MakeFormEditor(entry.id);
      FormManager::GetInstance().Push(screen);
      game_.Run(kOpeningFrames);
      EXPECT_EQ(CoveredOn(*screen), std::vector<std::string>())
          << FormEditorName(entry.id).Utf8() << size;
      screen->Pop();
      game_.Run(2);
    }
  }
}

// The pad's soft keys stand beside every window: a key over a part of a window hides its frame or
// what it says. A backdrop that fills the view lies under the keys whole.
TEST_F(CoverTest, NoSoftKeyLiesOverPartOfAWindowInAWideWindow) {
  for (const auto& [width, height] : kWideWindows) {
    game_.Resize(width, height);
    game_.Run(kBarFrames);
    for (const LayoutEntry& entry : AllLayouts()) {
      const std::shared_ptr<SubFormEx> screen = SubFormEx::MakeFormEditor(entry.id);
      FormManager::GetInstance().Push(screen);
      game_.Run(kOpeningFrames);
      const std::vector<Area> widgets = ShownAreas(*screen);
      std::vector<std::string> covered;
      for (const Area& key : SoftKeyPictures()) {
        for (const Area& widget : widgets) {
          if (key.Overlaps(widget) && !IsWithin(key, widget, 0))
            covered.push_back(Describe(widget) + " under " + Describe(key));
        }
      }
      EXPECT_EQ(covered, std::vector<std::string>())
          << FormEditorName(entry.id).Utf8() << fmt::format(" at {} x {}", width, height);
      screen->Pop();
      game_.Run(2);
    }
  }
}

// The parts that are not drawn where one of `among` was, described.
std::vector<std::string> PartsNotAmong(const std::vector<Area>& parts,
                                       const std::vector<Area>& among) {
  std::vector<std::string> missing;
  for (const Area& part : parts) {
    if (std::ranges::find(among, part) == among.end()) missing.push_back(Describe(part));
  }
  return missing;
}

// A window stands still while a talk stands over it, and its parts that stood still before stand
// where they stood after the talk has gone. The talk shows no back key, and the hint bar at a
// window's foot, which made way for the key where it stands when it is shown, had moved out of its
// frame for a key that was not there.
TEST_F(CoverTest, AWindowStandsStillUnderATalk) {
  constexpr int kNoManagerTalk = 27;  // the guide says that no manager runs the shop's floor
  std::vector<std::pair<int, int>> shapes(std::begin(kWideWindows), std::end(kWideWindows));
  shapes.push_back(kTallWindow);
  for (const auto& [width, height] : shapes) {
    game_.Resize(width, height);
    game_.Run(kBarFrames);
    for (const LayoutEntry& entry : AllLayouts()) {
      const std::string where =
          FormEditorName(entry.id).Utf8() + fmt::format(" at {} x {}", width, height);
      const std::shared_ptr<SubFormEx> screen = SubFormEx::MakeFormEditor(entry.id);
      FormManager::GetInstance().Push(screen);
      game_.Run(kOpeningFrames);
      const std::vector<Area> earlier = ShownAreas(*screen);
      game_.Run(kOpeningFrames);
      const std::vector<Area> before = ShownAreas(*screen);
      std::vector<Area> still = before;
      std::erase_if(still, [&](const Area& part) {
        return std::ranges::find(earlier, part) == earlier.end();
      });

      ScriptEvent::ExecEvent(kNoManagerTalk);
      game_.Run(kOpeningFrames);
      const FormPtr talk = FormManager::GetInstance().GetTopForm();
      ASSERT_TRUE(game_.IsOnTop(play::windows::kTalkWindow)) << where;
      EXPECT_EQ(PartsNotAmong(ShownAreas(*screen), before), std::vector<std::string>())
          << where << ", under the talk";
      std::static_pointer_cast<SubFormEx>(talk)->Pop();
      game_.Run(kOpeningFrames);
      EXPECT_EQ(PartsNotAmong(still, ShownAreas(*screen)), std::vector<std::string>())
          << where << ", after the talk";
      screen->Pop();
      game_.Run(2);
    }
  }
}

// A window is measured by what it paints: the new visitor's panel, whose picture leaves clear rows
// at its foot that would reach the back key, stands in the middle of the view all the same where
// what it paints there clears the key.
TEST_F(CoverTest, AWindowWithClearRowsAtItsFootStandsInTheMiddle) {
  constexpr std::pair<int, int> kWindowsWithRoom[] = {{1600, 900}, {1280, 720}, {1024, 768}};
  for (const auto& [width, height] : kWindowsWithRoom) {
    game_.Resize(width, height);
    game_.Run(kBarFrames);
    const std::shared_ptr<SubFormEx> screen = SubFormEx::MakeFormEditor(FORM_EDITOR::ActWelcome);
    FormManager::GetInstance().Push(screen);
    game_.Run(kOpeningFrames);
    const std::vector<Area> widgets = ShownAreas(*screen);
    const auto size = [](const Area& area) { return area.w * area.h; };
    const Area window = *std::ranges::max_element(widgets, {}, size);
    const int leftRoom = window.x;
    const int rightRoom = ViewArea().w - window.x - window.w;
    EXPECT_LE(std::abs(leftRoom - rightRoom), 1)
        << Describe(window) << fmt::format(" at {} x {}", width, height);
    screen->Pop();
    game_.Run(2);
  }
}

// The new visitor's card shows whole, its frame closed on both sides, in every window: in a tall
// one its frame had run off both sides of the view.
TEST_F(CoverTest, TheNewVisitorsCardStandsWhollyInTheView) {
  for (const auto& [width, height] : AllWindows()) {
    game_.Resize(width, height);
    game_.Run(kBarFrames);
    const std::shared_ptr<SubFormEx> screen = SubFormEx::MakeFormEditor(FORM_EDITOR::ActWelcome);
    FormManager::GetInstance().Push(screen);
    game_.Run(kOpeningFrames);
    for (const Area& widget : ShownAreas(*screen)) {
      EXPECT_TRUE(IsWithin(widget, ViewArea(), 0))
          << Describe(widget) << fmt::format(" at {} x {}", width, height);
    }
    screen->Pop();
    game_.Run(2);
  }
}

// The shop button that the build list shows in the view's corner stands beside the list's window
// and its explanation bar.
TEST_F(CoverTest, TheShopButtonStandsBesideTheBuildListInAWideWindow) {
  Store().menu_find[MenuData::ID_MERCHANT] = true;
  Store().flg_eventAct |= PlayerData::EVENT_ACT_INIT_BUILD_MENU;  // no first-time talk over it
  for (const auto& [width, height] : kWideWindows) {
    game_.Resize(width, height);
    game_.Run(kBarFrames);
    const auto menu = std::dynamic_pointer_cast<SubFormEx>(Screens::BuildMenu());
    FormManager::GetInstance().Push(menu);
    game_.Run(kOpeningFrames);
    const std::vector<Area> widgets = ShownAreas(*menu);
    const Area shopButton = RegionOf(Key::Value(kShopButtonKey));
    std::vector<std::string> covered;
    for (const Area& widget : widgets) {
      if (shopButton.Overlaps(widget) && !IsWithin(widget, shopButton, kOwnSlack))
        covered.push_back(Describe(widget) + " under " + Describe(shopButton));
    }
    EXPECT_EQ(covered, std::vector<std::string>()) << fmt::format("at {} x {}", width, height);
    menu->Pop();
    game_.Run(2);
  }
}

// Notices that come together pile up under the hints, at every shape, and never over a button.
TEST_F(CoverTest, NoPileOfNoticesLiesOverAButton) {
  constexpr int kHintsShown = 2;
  constexpr int kPileFrames = 300;  // each notice has come, stayed and gone
  constexpr int kNotices[] = {PopupData::ID_NEW_QUEST, PopupData::ID_TENANT_LVUP,
                              PopupData::ID_RAIN_1, PopupData::ID_NEW_SPFLOOR};
  ShowEveryMenuButtonAndHint(kHintsShown);
  for (const auto& [width, height] : AllWindows()) {
    game_.Resize(width, height);
    game_.Run(kBarFrames);
    for (const int notice : kNotices) InfoBarController::GetInstance().AddInfo(notice, "1", -1);
    std::set<std::string> covered;
    for (int frame = 0; frame < kPileFrames; ++frame) {
      game_.Run();
      for (const std::string& fault : CoveredButtons({})) covered.insert(fault);
    }
    EXPECT_EQ(covered, std::set<std::string>()) << fmt::format("at {} x {}", width, height);
  }
}

// The menu buttons of a new store keep their places as the later ones come, and with all of them
// none lies over a cell of the store in the view that a new game shows, but in the square view,
// which has no room beside them: the gear had risen over the ground floor's shops in a tall view.
TEST_F(CoverTest, EachMenuButtonKeepsItsPlaceAndNoneLiesOverTheStore) {
  const SelectForm& screen = Deref(SelectForm::selectForm_);
  const Pixel newStoresView = Camera::getCurrentCameraPosition();
  for (const auto& [width, height] : AllWindows()) {
    game_.Resize(width, height);
    Store().menu_find[MenuData::ID_ACTION] = false;
    Store().menu_find[MenuData::ID_QUESTIONAIRE] = false;
    Camera::GetInstance().SetCameraPosition(newStoresView.x, newStoresView.y);
    game_.Run(kBarFrames);
    const std::string size = fmt::format(" at {} x {}", width, height);
    const std::vector<BoxI> first = MainMenuBar::Boxes();
    Store().menu_find[MenuData::ID_ACTION] = true;
    Store().menu_find[MenuData::ID_QUESTIONAIRE] = true;
    game_.Run();
    const std::vector<BoxI> all = MainMenuBar::Boxes();
    for (const BoxI& button : first) {
      EXPECT_NE(std::ranges::find(all, button), all.end()) << Describe(ToArea(button)) << size;
    }
    if (std::pair(width, height) == kSquareWindow) continue;
    for (const Tenant& cell : Building().Cells()) {
      const Area area = CellArea(screen, cell);
      if (!IsInStore({cell.house_number, cell.floor}) || !area.Overlaps(ViewArea())) continue;
      for (const BoxI& button : all) {
        EXPECT_FALSE(ToArea(button).Overlaps(area))
            << Describe(ToArea(button)) << " over the cell " << cell.house_number << ","
            << cell.floor << size;
      }
    }
  }
}

// A badge reaches out left of its button, into the gap before the next column: the hammer's had
// lain over the edge of the button beside it.
TEST_F(CoverTest, NoBadgeLiesOverTheMenuButtonBesideIt) {
  Store().menu_find[MenuData::ID_ACTION] = true;
  Store().menu_find[MenuData::ID_QUESTIONAIRE] = true;
  for (const auto& [width, height] : AllWindows()) {
    game_.Resize(width, height);
    game_.Run();
    for (const BoxI& badge : MainMenuBar::BadgeBoxes()) {
      const int ownColumn = badge.x + MainMenuBar::BadgeOverhang();
      for (const BoxI& button : MainMenuBar::Boxes()) {
        if (button.x == ownColumn) continue;
        EXPECT_FALSE(ToArea(button).Overlaps(ToArea(badge)))
            << "a badge " << Describe(ToArea(badge)) << " over " << Describe(ToArea(button))
            << fmt::format(" at {} x {}", width, height);
      }
    }
  }
}

// In a wide view the notices' column ends beside the menu buttons, short of the view's edge: a
// notice that comes shows whole from its first frame, never as an empty strip of its left end
// with its caption still beyond the column's edge.
TEST_F(CoverTest, ANoticeNeverShowsAsAnEmptyStrip) {
  constexpr int kEntryFrames = 30;  // it has come in and rests
  for (const auto& [width, height] : kWideWindows) {
    game_.Resize(width, height);
    game_.Run(kBarFrames);
    InfoBarController::GetInstance().AddInfo(PopupData::ID_NEW_QUEST, "1", -1);
    std::set<int> widths;
    for (int frame = 0; frame < kEntryFrames; ++frame) {
      game_.Run();
      for (const BoxI& bar : InfoBarController::GetInstance().ShownBoxes()) {
        widths.insert(bar.width);
      }
    }
    EXPECT_EQ(widths.size(), 1u) << fmt::format("widths {} at {} x {}", fmt::join(widths, " "),
                                                width, height);
  }
}

// Where the bars on show break their stack: each right under the one before it and ending where
// it ends, where a bar that has folded away leaves its slot empty.
std::vector<std::string> BarsOutOfTheirStack() {
  std::vector<std::string> off;
  const std::vector<BoxI> bars = InfoBarController::GetInstance().ShownBoxes();
  if (bars.empty()) return off;
  const BoxI& first = bars.front();
  int nextSlot = first.y;
  for (const BoxI& bar : bars) {
    const bool inASlot = bar.y >= nextSlot && (bar.y - first.y) % bar.height == 0;
    const bool endsWithTheStack = bar.x + bar.width == first.x + first.width;
    if (!inASlot || !endsWithTheStack)
      off.push_back(fmt::format("{} off the stack from {}", Describe(ToArea(bar)), nextSlot));
    nextSlot = bar.y + bar.height;
  }
  return off;
}

std::vector<std::string> Described(const std::vector<BoxI>& boxes) {
  std::vector<std::string> described;
  for (const BoxI& box : boxes) described.push_back(Describe(ToArea(box)));
  return described;
}

// Outside the modes the bars stand in one stack wherever the view stands under them, a notice that
// comes joins it, and once a window over the store has closed they stand where they stood: none
// jumps over the shops.
TEST_F(CoverTest, OutsideTheModesTheBarsKeepOneStack) {
  // The left stairs and the rest area: as many as stand at once, and no hint of the game's own
  // besides them, so that none takes another's turn.
  constexpr int kHintsNamingPlaces[] = {0, 2};
  static_assert(std::ssize(kHintsNamingPlaces) == InfoBarController::MAX_HINTS);
  Store().flg_game |= PlayerData::GAME_COMPLETE_ALL_TUTORIAL;
  for (const int hint : kHintsNamingPlaces) InfoBarController::GetInstance().AddTutorial(hint);
  const int64_t moment = App().Save().GetLong(SAVEL::ELAPSED_TIME);
  for (const auto& [width, height] : AllWindows()) {
    game_.Resize(width, height);
    game_.Run(2 * kBarFrames);
    const Pixel start = Camera::getCurrentCameraPosition();
    for (const ViewShift& view : kPlayersViews) {
      MoveViewFrom(start, view);
      InfoBarController::GetInstance().AddInfo(PopupData::ID_NEW_QUEST, "1", -1);
      game_.Run(kBarFrames);
      // A notice that came in behind the fade of the one before may still glide to its place.
      for (int frame = 0; frame < kBarFrames && !BarsOutOfTheirStack().empty(); ++frame) {
        game_.Run();
      }
      const std::string where =
          fmt::format(" from the view {},{} at {} x {}", view.x, view.y, width, height);
      EXPECT_EQ(BarsOutOfTheirStack(), std::vector<std::string>()) << where;
      // The hints, which stand first, stay; the notice may have ended its stay meanwhile.
      const auto hints = [] {
        std::vector<BoxI> shown = InfoBarController::GetInstance().ShownBoxes();
        shown.resize(std::min<size_t>(shown.size(), InfoBarController::MAX_HINTS));
        return Described(shown);
      };
      const std::vector<std::string> before = hints();
      OpenAndCloseAWindow();
      EXPECT_EQ(hints(), before) << "after a window" << where;
      EXPECT_EQ(BarsOutOfTheirStack(), std::vector<std::string>()) << "after a window" << where;
      App().Save().SetLong(SAVEL::ELAPSED_TIME, moment);  // no month's report over the bars
    }
  }
}

// The bars on show that lie over one another.
std::set<std::string> OverlappingBars() {
  const std::vector<BoxI> bars = InfoBarController::GetInstance().ShownBoxes();
  std::set<std::string> overlaps;
  for (size_t upper = 0; upper < bars.size(); ++upper) {
    for (size_t lower = upper + 1; lower < bars.size(); ++lower) {
      if (!ToArea(bars[upper]).Overlaps(ToArea(bars[lower]))) continue;
      overlaps.insert(Describe(ToArea(bars[upper])) + " and " + Describe(ToArea(bars[lower])));
    }
  }
  return overlaps;
}

// Where the hints stand aside from their slots, off the stairs that they name, a notice that comes
// enters at its own place among them: in no frame does a bar lie over another.
TEST_F(CoverTest, NoticesThatComeBesideHintsStandingAsideNeverOverlapThem) {
  constexpr int kStairsHints[] = {0, 3};
  constexpr int kNoticeFrames = 200;  // each notice has come in and glided to its place
  constexpr int kNotices[] = {PopupData::ID_NEW_QUEST, PopupData::ID_TENANT_LVUP};
  for (const int hint : kStairsHints) InfoBarController::GetInstance().AddTutorial(hint);
  for (const auto& [width, height] : AllWindows()) {
    game_.Resize(width, height);
    game_.Run(2 * kBarFrames);
    for (const int notice : kNotices) InfoBarController::GetInstance().AddInfo(notice, "1", -1);
    std::set<std::string> overlaps;
    for (int frame = 0; frame < kNoticeFrames; ++frame) {
      game_.Run();
      overlaps.merge(OverlappingBars());
    }
    EXPECT_EQ(overlaps, std::set<std::string>()) << fmt::format("at {} x {}", width, height);
  }
}

// A hint that goes while notices come in below it lets the bars under it move up, and one that
// goes while it is still coming in fades where it stands: in no frame does a bar lie over another,
// whenever the hint goes.
TEST_F(CoverTest, BarsThatMoveUpAsAHintGoesNeverOverlap) {
  constexpr int kHintsAbove[] = {5, 6};  // which name no place that they would fold off
  constexpr int kNotices[] = {PopupData::ID_UNLOCK_MENU, PopupData::ID_UNLOCK_MENU};
  constexpr int kMoments = 25;       // the hint goes this many frames after the last notice shows
  constexpr int kLeaveFrames = 120;  // the hint has faded and the bars under it have moved up
  InfoBarController& bars = InfoBarController::GetInstance();
  std::map<std::string, std::set<std::string>> overlaps;  // by the moment
  const auto watch = [&](const std::string& moment, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      game_.Run();
      std::set<std::string> found = OverlappingBars();
      if (!found.empty()) overlaps[moment].merge(found);
    }
  };
  bars.AddTutorial(kHintsAbove[0]);
  bars.AddInfo(kNotices[0], "1", -1);
  game_.Run();
  bars.DeleteInfo(kHintsAbove[0]);
  watch("as the hint comes in", kLeaveFrames);

  const int allShown = std::ssize(kHintsAbove) + std::ssize(kNotices);
  const int64_t start = App().Save().GetLong(SAVEL::ELAPSED_TIME);
  for (int moment = 0; moment < kMoments; ++moment) {
    App().Save().SetLong(SAVEL::ELAPSED_TIME, start);  // no month's talk comes over the store
    bars.Reset();
    for (const int hint : kHintsAbove) bars.AddTutorial(hint);
    game_.Run(std::ssize(kHintsAbove) * kBarFrames);
    for (const int notice : kNotices) bars.AddInfo(notice, "1", -1);
    for (int frame = 0; frame < kLeaveFrames && std::ssize(bars.ShownBoxes()) < allShown; ++frame) {
      game_.Run();
    }
    const std::string when = fmt::format("{} frames after the last notice showed", moment);
    watch(when, moment);
    ASSERT_EQ(std::ssize(bars.ShownBoxes()), allShown) << when;
    bars.DeleteInfo(kHintsAbove[0]);
    watch(when, kLeaveFrames);
  }
  EXPECT_EQ(overlaps, (std::map<std::string, std::set<std::string>>()));
}

// The modes that wait for a tap keep the cells on offer clear of the hints, of a notice that comes
// meanwhile and of their own banners, at every shape, the store as a new game has it.
TEST_F(CoverTest, NoBarOrNoticeLiesOverACellOnOffer) {
  constexpr int kHintsShown = 3;
  constexpr int kSettleFrames = 60;  // the bars have moved aside and the view has settled
  Store().flg_eventAct |= PlayerData::EVENT_ACT_INIT_BUILD;  // no first-time talks in the way
  Store().flg_eventAct2 |= PlayerData::EVENT_ACT2_CHANGE_T;
  ShowEveryMenuButtonAndHint(kHintsShown);
  SelectForm& screen = Deref(SelectForm::selectForm_);
  for (const auto& [width, height] : AllWindows()) {
    game_.Resize(width, height);
    game_.Run(kBarFrames);
    for (const TapMode& mode : kTapModes) {
      mode.enter(screen);
      InfoBarController::GetInstance().AddInfo(PopupData::ID_TENANT_LVUP, "", -1);
      game_.Run(kSettleFrames);
      ASSERT_TRUE(screen.IsTopForm()) << mode.name << "\n" << game_.Describe();
      EXPECT_EQ(TargetsUnderBars(screen, mode, StandingHints()), std::vector<std::string>())
          << mode.name << fmt::format(" at {} x {}", width, height);
      LeaveTapMode(screen);
      game_.Run();
    }
  }
}

// Where the bars find no clear place while a shop is placed, the hint that asks for that shop is
// the last to fold, so that the player places it by the hint's words: here the oldest of three,
// under a notice that comes meanwhile. The others fold one by one before it; where even it alone
// would cover a cell on offer, it folds.
TEST_F(CoverTest, PlacingTheShopOfAHintKeepsThatHintLongest) {
  constexpr int kHintsShown = 3;
  constexpr int kBakeryHint = 0;
  constexpr int kSettleFrames = 60;
  Store().flg_eventAct |= PlayerData::EVENT_ACT_INIT_BUILD;
  // The view of a new game: there the bars find no clear place at some shapes.
  const Pixel newGameView = Camera::getCurrentCameraPosition();
  ShowEveryMenuButtonAndHint(kHintsShown);
  SelectForm& screen = Deref(SelectForm::selectForm_);
  const TapMode placing{"placing a bakery", nullptr, &IsMarked};
  int shapesFoldingSome = 0;
  for (const auto& [width, height] : AllWindows()) {
    game_.Resize(width, height);
    game_.Run(kBarFrames);
    Camera::GetInstance().SetCameraPosition(newGameView.x, newGameView.y);
    screen.changeState(MainState::BUILD, MODEL::BAKERY);
    InfoBarController::GetInstance().AddInfo(PopupData::ID_TENANT_LVUP, "", -1);
    game_.Run(kSettleFrames);
    std::vector<int> shown;
    for (const int hint : FirstHints(kHintsShown)) {
      if (game_.Shows(Data::tutorialData()[hint].text_)) shown.push_back(hint);
    }
    const std::string size = fmt::format(" at {} x {}", width, height);
    EXPECT_TRUE(shown.empty() || std::ranges::find(shown, kBakeryHint) != shown.end())
        << "hints shown: " << fmt::format("{}", fmt::join(shown, " ")) << size;
    const bool someFolded = std::ssize(shown) > 1 && std::ssize(shown) < kHintsShown;
    if (someFolded) ++shapesFoldingSome;
    EXPECT_EQ(TargetsUnderBars(screen, placing, shown), std::vector<std::string>()) << size;
    LeaveTapMode(screen);
    game_.Run();
  }
  EXPECT_GT(shapesFoldingSome, 0) << "no shape folds a hint and keeps the others with it";
}

// The second hint's shop, placed beside the first: wherever the player marks it, the hint bar
// and a notice that comes meanwhile leave the other cells on offer, the tick, the price and the
// floor's sign clear.
TEST_F(JapaneseCoverTest, NoBarLiesOverACellOnOfferWhereverTheSpotIsMarked) {
  constexpr int kGreengrocerHint = 1;
  constexpr int kSettleFrames = 60;
  Store().flg_eventAct |= PlayerData::EVENT_ACT_INIT_BUILD;
  const Address stairs = FirstCell(&IsStairs, "stairs");
  ASSERT_TRUE(StoreCommands::Build(Data::chipModelData()[MODEL::BAKERY], stairs, 0).WasDone());
  game_.Run(kBarFrames);
  game_.TapUntil("SelectForm");  // through the talk about the first shop
  InfoBarController::GetInstance().AddTutorial(kGreengrocerHint);
  SelectForm& screen = Deref(SelectForm::selectForm_);
  const TapMode placing{"placing a greengrocer", nullptr, &IsMarked};
  for (const auto& [width, height] : AllWindows()) {
    game_.Resize(width, height);
    game_.Run(kBarFrames);
    screen.changeState(MainState::BUILD, MODEL::GREENGROCER);
    InfoBarController::GetInstance().AddInfo(PopupData::ID_NEW_QUEST, "1", -1);
    std::vector<Address> spots;
    for (const Tenant& cell : Building().Cells()) {
      if (cell.flg_build && CellArea(screen, cell).Overlaps(ViewArea())) {
        spots.push_back({cell.house_number, cell.floor});
      }
    }
    ASSERT_FALSE(spots.empty()) << width << " x " << height;
    for (const Address spot : spots) {
      Cursor() = spot;
      screen.touch().Mark(spot);
      game_.Run(kSettleFrames);
      ASSERT_TRUE(screen.IsTopForm()) << game_.Describe();
      EXPECT_EQ(TargetsUnderBars(screen, placing, {kGreengrocerHint}), std::vector<std::string>())
          << fmt::format("the spot {},{} at {} x {}", spot.x, spot.y, width, height);
    }
    LeaveTapMode(screen);
    game_.Run();
  }
}

// What fresh players had up at once while a mode waited for a tap, in stores that they had built
// by following the placing hints before: the hints on show, oldest first, the last of them the one
// whose shop they were placing.
struct PlayersMoment {
  const char* name;
  std::vector<int> hintsUp;  // rows of the hint table
};

constexpr int kCornerShopRow = 3;
constexpr int kToyCapsuleRow = 11;
// The Lamp Shop after the Cafe, which its hint after the first rank asks for.
constexpr int kLampShopRow = 42;
constexpr int kStationerRow = 13;
constexpr int kTShirtsRow = 15;
constexpr int kRankRow = 9;
constexpr int kRegularsRow = 17;
constexpr int kCafeRow = 18;
constexpr int kGoldfishLevelRow = 34;
// The placing hints in the order that a hint-follower meets them.
constexpr int kPlacingRowsInOrder[] = {
    0,  1,           2, kCornerShopRow, 7, kCafeRow, kToyCapsuleRow, kLampShopRow, kStationerRow,
    14, kTShirtsRow, 16};

const PlayersMoment kPlayersMoments[] = {
    {"the stationer", {kRankRow, kRegularsRow, kStationerRow}},
    {"the t-shirts", {kRankRow, kRegularsRow, kTShirtsRow}},
    {"the toy capsule", {kCornerShopRow, kRankRow, kRegularsRow, kToyCapsuleRow}},
    {"the corner shop", {kRankRow, kRegularsRow, kToyCapsuleRow, kCornerShopRow}},
    {"the lamp shop", {kRankRow, kRegularsRow, kLampShopRow}},
    // Its two bars had lain over the shops of 1F right of the Goldfish at 1600 x 900.
    {"the cafe", {kGoldfishLevelRow, kCafeRow}},
};

// A placing hint's last words say where its shop goes: after its last arrow in Japanese, after
// its colon in English.
String PlaceWordsOf(const String& hint) {
  const int arrow = hint.LastIndexOf(String("→"));
  if (arrow >= 0) return hint.Substring(arrow + 1);
  const int colon = hint.LastIndexOf(String(": "));
  return hint.Substring(colon + 2);
}

int PlacedRow(const PlayersMoment& moment) { return moment.hintsUp.back(); }

ChipModelData& ModelOfHint(int row) {
  return Data::chipModelData()[Data::tutorialData()[row].placedModel_];
}

// Builds the shop of a placing hint where the hint names, as a player who followed it did, with
// the money and the right to build it at hand.
void BuildAsHinted(int row) {
  TutorialData& hint = Data::tutorialData()[row];
  ChipModelData& model = ModelOfHint(row);
  hint.tutorialState_ = TutorialData::EXCUTING;
  const std::optional<Address> spot = HintedPlace::For(model);
  if (!spot) throw std::runtime_error(fmt::format("no place for the shop of hint {}", row));
  if (AppData::GetTotalBuildable(model.id_) == 0) ++model.additionBuildTotal;
  Store().chipModel_find[model.id_] = true;
  App().AddMoney(Placement::GetTenantCost(model, spot->y));
  if (!StoreCommands::Build(model, *spot, 0).WasDone()) {
    throw std::runtime_error(fmt::format("the shop of hint {} was refused", row));
  }
  hint.tutorialState_ = TutorialData::COMPLETE;
}

std::vector<std::pair<TapMode, ViewShift>> ModesFromEachView(const std::vector<TapMode>& modes) {
  std::vector<std::pair<TapMode, ViewShift>> pairs;
  for (const TapMode& mode : modes) {
    for (const ViewShift& view : kPlayersViews) pairs.emplace_back(mode, view);
  }
  return pairs;
}

// Players see the hints of a moment, with a notice coming in, in each mode that waits for a tap,
// at every shape.
class PlayersMomentTest : public CoverTest,
                          public testing::WithParamInterface<std::tuple<play::Language, int>> {
 protected:
  PlayersMomentTest() : CoverTest(std::get<0>(GetParam())) {}

  const PlayersMoment& Moment() const { return kPlayersMoments[std::get<1>(GetParam())]; }

  // The store as the player had it, with a ranking on its way, and the moment's hints up in their
  // order.
  void ReachTheMoment() {
    constexpr int kAllFloors = 6;
    Store().flg_eventAct |= PlayerData::EVENT_ACT_INIT_BUILD;  // no first-time talks in the way
    Store().flg_eventAct2 |= PlayerData::EVENT_ACT2_CHANGE_T;
    Store().flg_game |= PlayerData::GAME_COMPLETE_ALL_TUTORIAL;  // the hints stay as set here
    Store().menu_find[MenuData::ID_ACTION] = true;
    Store().menu_find[MenuData::ID_QUESTIONAIRE] = true;
    Store().depart_now_ranking_condition = {kAllFloors, RankingSlotData::ID_ALL_TENANT_TYPE,
                                            RankingSlotData::ID_MONEY};
    const std::vector<int>& up = Moment().hintsUp;
    for (const int row : kPlacingRowsInOrder) {
      if (row == PlacedRow(Moment())) break;
      if (std::ranges::find(up, row) == up.end()) BuildAsHinted(row);
    }
    CloseWhatTheStoreOpens();
    InfoBarController::GetInstance().Reset();
    for (const int row : up) {
      Data::tutorialData()[row].tutorialState_ = TutorialData::EXCUTING;
      InfoBarController::GetInstance().AddTutorial(row);
      game_.Run(kBarFrames);
    }
  }

  // What placing the shop of the moment's last hint works with. The hint's shop has no mode of its
  // own to enter.
  struct PlacingTheHintsShop {
    SelectForm& screen;
    const ChipModelData& model;
    TapMode placing;
    Address spot;  // the one that the hint names
  };

  // The moment reached, ready to place the hint's shop; none where the hint names no spot for it.
  std::optional<PlacingTheHintsShop> ReachTheMomentToPlace() {
    ReachTheMoment();
    const ChipModelData& model = ModelOfHint(PlacedRow(Moment()));
    const std::optional<Address> spot = HintedPlace::For(model);
    if (!spot) return std::nullopt;
    return PlacingTheHintsShop{Deref(SelectForm::selectForm_),
                               model,
                               {"placing the hint's shop", nullptr, &IsMarked},
                               *spot};
  }

  // The moment's hints come up again, one after another, over the view as it stands; the notices
  // that the store sends meanwhile queue behind them.
  void BringTheHintsUpAgain() {
    InfoBarController::GetInstance().Reset();
    game_.Run();  // the view sees them go, so that they come up anew
    for (const int row : Moment().hintsUp) InfoBarController::GetInstance().AddTutorial(row);
    // A talk that the store opens meanwhile holds the hints back until it is read.
    for (size_t hint = 0; hint < Moment().hintsUp.size(); ++hint) SettleInTheMode(kBarFrames);
  }

  // A talk that the store opens meanwhile is read through, as a player would.
  void SettleInTheMode(int frames) {
    game_.Run(frames);
    if (Deref(SelectForm::selectForm_).IsTopForm()) return;
    game_.TapUntil("SelectForm");
    game_.Run(frames);
  }

  // The rows of the moment's hints that show now, whole or as the words of where their shops go.
  std::vector<int> HintsShown() {
    std::vector<int> shown;
    for (const int row : Moment().hintsUp) {
      const String& text = Data::tutorialData()[row].text_;
      if (game_.Shows(text) || game_.Shows(PlaceWordsOf(text))) shown.push_back(row);
    }
    return shown;
  }
};

// Wherever the modes wait for a tap, from wherever the player had the view, the moment's hints and
// a notice that comes meanwhile leave the cells on offer, the marks beside the model in hand and
// the places that the hints on show name clear; and placing the shop of a hint keeps that hint in
// sight, where the bars rise above the store or move where the hidden menu buttons stood, or, where
// even it alone finds no room, as the words of where its shop goes.
TEST_P(PlayersMomentTest, NothingLiesOverTheCellsAndTheHintForTheShopInHandShows) {
  constexpr int kSettleFrames = 60;  // the bars have moved aside and the view has settled
  ReachTheMoment();
  SelectForm& screen = Deref(SelectForm::selectForm_);
  const int placedModel = ModelOfHint(PlacedRow(Moment())).id_;
  // The hint's shop has no mode of its own to enter.
  const TapMode placing{"placing the hint's shop", nullptr, &IsMarked};
  std::vector<TapMode> modes{
      placing,
      {"placing stairs",
       [](SelectForm& s) { s.changeState(MainState::BUILD, ChipModelData::ID_BUILDING_STAIR); },
       &IsMarked}};
  std::ranges::copy(kTapModes | std::views::drop(1), std::back_inserter(modes));
  // The calendar stays at the moment, so that no month's news comes over the modes.
  const int64_t moment = App().Save().GetLong(SAVEL::ELAPSED_TIME);
  for (const auto& [width, height] : AllWindows()) {
    game_.Resize(width, height);
    game_.Run(kBarFrames);
    const Pixel start = Camera::getCurrentCameraPosition();
    for (const auto& [mode, view] : ModesFromEachView(modes)) {
      const Pixel camera = {start.x + screen.ToDisplayUnits(view.x * Painting::ViewWidth()),
                            start.y + screen.ToDisplayUnits(view.y * Painting::ViewHeight())};
      Camera::GetInstance().SetCameraPosition(camera.x, camera.y);
      game_.Run();
      const bool placesTheHintsShop = mode.enter == nullptr;
      if (placesTheHintsShop) {
        screen.changeState(MainState::BUILD, placedModel);
      } else {
        mode.enter(screen);
      }
      SettleInTheMode(kSettleFrames);
      InfoBarController::GetInstance().AddInfo(PopupData::ID_TENANT_LVUP, "", -1);
      SettleInTheMode(kSettleFrames);
      const std::string where = fmt::format("{}, {} from the view {},{} at {} x {}", Moment().name,
                                            mode.name, view.x, view.y, width, height);
      ASSERT_TRUE(screen.IsTopForm()) << where << "\n" << game_.Describe();
      const std::vector<int> shown = HintsShown();
      EXPECT_EQ(TargetsUnderBars(screen, mode, shown), std::vector<std::string>()) << where;
      if (placesTheHintsShop) {
        EXPECT_NE(std::ranges::find(shown, PlacedRow(Moment())), shown.end())
            << where << ": hints shown " << fmt::format("{}", fmt::join(shown, " "));
      }
      LeaveTapMode(screen);
      game_.Run(kSettleFrames);
      App().Save().SetLong(SAVEL::ELAPSED_TIME, moment);
    }
  }
}

// Where the side buttons show their badges, which the notices' column stops short of.
std::vector<std::pair<Area, std::string>> BadgePlaces() {
  std::vector<std::pair<Area, std::string>> badges;
  for (const BoxI& badge : MainMenuBar::BadgeBoxes()) {
    badges.emplace_back(ToArea(badge), "a badge " + Describe(ToArea(badge)));
  }
  return badges;
}

// Outside the modes, as the hints come up over wherever the player has the view, the view stays
// where the player has it, though they lie over places that they name, and neither then nor once a
// window over the store has closed does a hint or notice lie over a shop or stairs in view or over
// a side button's badge: the bars stand aside from the shops instead.
TEST_P(PlayersMomentTest, OutsideTheModesTheViewStaysAndNoBarLiesOverAShopOrABadge) {
  ReachTheMoment();
  SelectForm& screen = Deref(SelectForm::selectForm_);
  const int64_t moment = App().Save().GetLong(SAVEL::ELAPSED_TIME);
  const auto faults = [&] {
    std::vector<std::string> covered = StoreCellsUnderBars(screen, &IsShopCell);
    AddCovered(BarsAndNotices(), BadgePlaces(), covered);
    return covered;
  };
  for (const auto& [width, height] : AllWindows()) {
    game_.Resize(width, height);
    game_.Run(kBarFrames);
    const Pixel start = Camera::getCurrentCameraPosition();
    for (const ViewShift& view : kPlayersViews) {
      MoveViewFrom(start, view);
      const Pixel playersView = Camera::getCurrentCameraPosition();
      BringTheHintsUpAgain();
      InfoBarController::GetInstance().AddInfo(PopupData::ID_NEW_QUEST, "1", -1);
      SettleInTheMode(kBarFrames);
      const std::string where = fmt::format("{} from the view {},{} at {} x {}", Moment().name,
                                            view.x, view.y, width, height);
      ASSERT_TRUE(screen.IsTopForm()) << where << "\n" << game_.Describe();
      EXPECT_EQ(Camera::getCurrentCameraPosition(), playersView) << where;
      EXPECT_EQ(faults(), std::vector<std::string>()) << where;
      OpenAndCloseAWindow();
      EXPECT_EQ(Camera::getCurrentCameraPosition(), playersView) << "after a window, " << where;
      EXPECT_EQ(faults(), std::vector<std::string>()) << "after a window, " << where;
      App().Save().SetLong(SAVEL::ELAPSED_TIME, moment);
    }
  }
}

// The store as players had it in their second and third months: the shops built by then (the
// hint rows that placed them), the hints up and the notices that the month's turn brought.
struct MonthMoment {
  const char* name;
  std::vector<int> shopsBuilt;
  std::vector<int> hintsUp;
  std::vector<std::pair<int, const char*>> notices;  // the row and its text argument
};

const MonthMoment kMonthMoments[] = {
    // The Bakery, Greengrocer and Goldfish; a level of the Bakery and the letters.
    {"second month",
     {0, 1, 2},
     {4, 6},
     {{PopupData::ID_NEW_QUEST, "5"}, {PopupData::ID_TENANT_LVUP, "5"}}},
    // The Corner Shop too; its level and the first rank's letters; its first-build reward and the
    // month's running costs. Four bars had stood over the right of 2F at 1600 x 900 and 1280 x 720.
    {"third month",
     {0, 1, 2, 3},
     {35, 17},
     {{PopupData::ID_DPOINT_INIT_BUILD_BONUS, "Corner Shop"},
      {PopupData::ID_MONTHLY_UPKEEP, "129"}}},
};

class SecondMonthCoverTest : public CoverTest,
                             public testing::WithParamInterface<std::tuple<play::Language, int>> {
 protected:
  SecondMonthCoverTest() : CoverTest(std::get<0>(GetParam())) {}

  const MonthMoment& Moment() const { return kMonthMoments[std::get<1>(GetParam())]; }
};

// Outside the modes, in the store that players had in their second and third months with two
// hints and two notices coming up over it, the view stays where the player has it, and no bar or
// notice lies over a shop or stairs in view, nor over the status frame's date or money, in any
// frame, at the shapes that players played in and from the views that they had: the view leaves
// room above the store, beside it or under the road, and the bars had stood over the right of its
// floors.
TEST_P(SecondMonthCoverTest, OutsideTheModesNoBarLiesOverAShop) {
  constexpr std::pair<int, int> kPlayersWindows[] = {
      {1600, 900}, {1280, 720}, {1024, 768}, kTallWindow};
  constexpr int kNoticeFrames = 150;  // both have come in and stood
  constexpr ViewShift kSideways[] = {{0, 0}, {-kThird, 0}, {kThird, 0}};
  Store().flg_eventAct |= PlayerData::EVENT_ACT_INIT_BUILD;
  Store().flg_game |= PlayerData::GAME_COMPLETE_ALL_TUTORIAL;  // the hints stay as set here
  ShowEveryMenuButtonAndHint(0);
  for (const int row : Moment().shopsBuilt) BuildAsHinted(row);
  CloseWhatTheStoreOpens();
  const SelectForm& screen = Deref(SelectForm::selectForm_);
  InfoBarController& bars = InfoBarController::GetInstance();
  const int64_t moment = App().Save().GetLong(SAVEL::ELAPSED_TIME);
  std::set<std::string> covered;
  size_t mostShown = 0;
  game_.WatchEachFrame([&] {
    for (const std::string& cell : StoreCellsUnderBars(screen, &IsShopCell)) covered.insert(cell);
    std::vector<std::pair<Area, std::string>> readings;
    for (const Area& reading : StatusBarTop::DateAndMoney()) {
      readings.emplace_back(reading, "the status frame's " + Describe(reading));
    }
    std::vector<std::string> hidden;
    AddCovered(BarsAndNotices(), readings, hidden);
    covered.insert(hidden.begin(), hidden.end());
    mostShown = std::max(mostShown, bars.ShownBoxes().size());
  });
  for (const auto& [width, height] : kPlayersWindows) {
    game_.Resize(width, height);
    game_.Run(kBarFrames);
    const Pixel start = Camera::getCurrentCameraPosition();
    for (const ViewShift& view : kSideways) {
      Pixel playersView{};
      const auto bringTheBarsUp = [&] {
        bars.Reset();
        MoveViewFrom(start, view);
        playersView = Camera::getCurrentCameraPosition();
        covered.clear();
        mostShown = 0;
        for (const int row : Moment().hintsUp) {
          Data::tutorialData()[row].tutorialState_ = TutorialData::EXCUTING;
          bars.AddTutorial(row);
        }
        game_.Run(std::ssize(Moment().hintsUp) * kBarFrames);
        for (const auto& [notice, text] : Moment().notices) bars.AddInfo(notice, text, -1);
        game_.Run(kNoticeFrames);
      };
      bringTheBarsUp();
      if (!screen.IsTopForm()) {  // a talk of the store's came over them: read, and again
        game_.TapUntil("SelectForm");
        bringTheBarsUp();
      }
      ASSERT_TRUE(screen.IsTopForm()) << game_.Describe();
      const std::string where = fmt::format("{} from the view {},{} at {} x {}", Moment().name,
                                            view.x, view.y, width, height);
      EXPECT_EQ(Camera::getCurrentCameraPosition(), playersView) << where;
      EXPECT_EQ(covered, std::set<std::string>()) << where;
      EXPECT_EQ(mostShown, size_t{InfoBarController::MAX_DISPLAY})
          << "bars shown at once " << where;
      App().Save().SetLong(SAVEL::ELAPSED_TIME, moment);  // no month's news over the bars
    }
  }
  game_.WatchEachFrame({});
}

INSTANTIATE_TEST_SUITE_P(
    LanguagesAndMonths, SecondMonthCoverTest,
    testing::Combine(testing::Values(play::Language::English, play::Language::Japanese),
                     testing::Range(0, static_cast<int>(std::size(kMonthMoments)))),
    play::ByLanguageAndNumber());

// At 1024 x 768 the third month's bars rise over the sky at the top right, where a fever shows how
// long it lasts: there they stand below its gauge, once they have moved.
TEST_F(CoverTest, BarsRaisedOverTheSkyLeaveTheFeversGaugeClear) {
  constexpr int kNoticeFrames = 150;  // both have come in and stood
  constexpr int kGlideFrames = 20;
  constexpr int kFeverFrames = 60;
  const MonthMoment& thirdMonth = kMonthMoments[1];
  Store().flg_eventAct |= PlayerData::EVENT_ACT_INIT_BUILD;
  Store().flg_game |= PlayerData::GAME_COMPLETE_ALL_TUTORIAL;  // the hints stay as set here
  ShowEveryMenuButtonAndHint(0);
  for (const int row : thirdMonth.shopsBuilt) BuildAsHinted(row);
  CloseWhatTheStoreOpens();
  game_.Resize(1024, 768);
  game_.Run(kBarFrames);
  InfoBarController& bars = InfoBarController::GetInstance();
  const Pixel start = Camera::getCurrentCameraPosition();
  int framesRaised = 0;
  std::set<std::string> covered;
  for (const ViewShift& view : kPlayersViews) {
    bars.Reset();
    MoveViewFrom(start, view);
    for (const int row : thirdMonth.hintsUp) {
      Data::tutorialData()[row].tutorialState_ = TutorialData::EXCUTING;
      bars.AddTutorial(row);
    }
    game_.Run(std::ssize(thirdMonth.hintsUp) * kBarFrames);
    for (const auto& [notice, text] : thirdMonth.notices) bars.AddInfo(notice, text, -1);
    game_.Run(kNoticeFrames);
    Store().flg_fever = 1;
    PlayerData::fever_cnt = 0;
    game_.Run(kGlideFrames);  // bars that stood over its place glide down from it
    game_.WatchEachFrame([&] {
      const std::optional<BoxI> gauge = StatusBarTop::FeverDurationBox();
      ASSERT_TRUE(gauge);
      for (const BoxI& bar : bars.ShownBoxes()) {
        if (bar.y < Painting::NoticeSlotsTop()) ++framesRaised;
        if (TapRoom::Meets(bar, *gauge)) covered.insert(Describe(ToArea(bar)));
      }
    });
    game_.Run(kFeverFrames);
    game_.WatchEachFrame({});
    Store().flg_fever = 0;
  }
  EXPECT_GT(framesRaised, 0) << "the bars never rose over the sky";
  EXPECT_EQ(covered, std::set<std::string>());
}

// Four hints due at once, as players had them while the Corner Shop waited for its level: two of
// them stand, first those that can be done at once, oldest first, and the others come up in turn
// as those are done. In the tall window the bars then leave the store as a new game shows it clear.
TEST_F(CoverTest, OfFourHintsDueTwoStandTheReadiestFirstAndTheOthersComeInTurn) {
  constexpr int kTakingsRow = 5;           // a goal, which takes the store a while
  constexpr int kCornerShopLevelRow = 35;  // a level that the points at hand pay for
  const Hints due = {kTakingsRow, kRegularsRow, kCornerShopLevelRow, kToyCapsuleRow};
  struct Turn {
    int done;  // the hint that the player has just done; -1 for none yet
    Hints shown;
  };
  const Turn turns[] = {{-1, {kCornerShopLevelRow, kToyCapsuleRow}},
                        {kToyCapsuleRow, {kCornerShopLevelRow, kTakingsRow}},
                        {kCornerShopLevelRow, {kTakingsRow, kRegularsRow}}};
  Store().flg_game |= PlayerData::GAME_COMPLETE_ALL_TUTORIAL;  // the hints stay as set here
  game_.Resize(kTallWindow.first, kTallWindow.second);
  const SelectForm& screen = Deref(SelectForm::selectForm_);
  InfoBarController& bars = InfoBarController::GetInstance();
  for (const int row : due) {
    Data::tutorialData()[row].tutorialState_ = TutorialData::EXCUTING;
    bars.AddTutorial(row);
  }
  for (const Turn& turn : turns) {
    if (turn.done >= 0) bars.DeleteInfo(turn.done);
    game_.Run(std::ssize(due) * kBarFrames);
    Hints shown;
    for (const int row : due) {
      if (game_.Shows(Data::tutorialData()[row].text_)) shown.push_back(row);
    }
    std::ranges::sort(shown);
    Hints expected = turn.shown;
    std::ranges::sort(expected);
    const std::string after = fmt::format("after hint {} was done", turn.done);
    EXPECT_EQ(shown, expected) << after;
    EXPECT_EQ(StoreCellsUnderBars(screen), std::vector<std::string>()) << after;
  }
}

// The hint that names what to do next stands until it is done, as the players' level of the Bakery
// had to: advice that comes with it, to save hearts or money, takes turns on the bars beside it,
// each piece once the other has been read for its turn, and never in its place.
TEST_F(CoverTest, AdviceTakesTurnsBesideAHintOfWhatToDo) {
  constexpr int kLevelRow = 4;            // the Bakery's first level, worked towards
  constexpr int kHeartsRow = 10;          // save hearts for the Cafe
  constexpr int kCornerShopSaveRow = 19;  // save for the Corner Shop
  const Hints advice = {kHeartsRow, kCornerShopSaveRow};
  const Hints due = {kHeartsRow, kCornerShopSaveRow, kLevelRow};
  using HintReadiness::Readiness;
  for (const int row : advice) {
    ASSERT_EQ(HintReadiness::Of(Data::tutorialData()[row]), Readiness::WAITING) << row;
  }
  Store().flg_game |= PlayerData::GAME_COMPLETE_ALL_TUTORIAL;  // the hints stay as set here
  game_.Resize(kTallWindow.first, kTallWindow.second);
  InfoBarController& bars = InfoBarController::GetInstance();
  for (const int row : due) {
    Data::tutorialData()[row].tutorialState_ = TutorialData::EXCUTING;
    bars.AddTutorial(row);
  }
  const auto shows = [&](int row) { return game_.Shows(Data::tutorialData()[row].text_); };
  game_.Run(std::ssize(due) * kBarFrames);  // the first two have come in
  std::set<int> adviceSeen;
  int framesWithoutTheLevel = 0;
  int mostAtOnce = 0;
  game_.WatchEachFrame([&] {
    int atOnce = 0;
    for (const int row : due) atOnce += shows(row) ? 1 : 0;
    for (const int row : advice) {
      if (shows(row)) adviceSeen.insert(row);
    }
    framesWithoutTheLevel += shows(kLevelRow) ? 0 : 1;
    mostAtOnce = std::max(mostAtOnce, atOnce);
  });
  const int turnFrames = InfoBarController::TURN_FRAMES + 2 * kBarFrames;
  game_.Run(std::ssize(advice) * turnFrames);
  game_.WatchEachFrame({});
  EXPECT_EQ(framesWithoutTheLevel, 0) << "the level's hint was off the bars";
  EXPECT_EQ(adviceSeen, std::set<int>(advice.begin(), advice.end()));
  EXPECT_EQ(mostAtOnce, InfoBarController::MAX_HINTS);
}

// The bars on show read as one column: as players had them in the second month, two hints and two
// notices of new menus, the widest a hint, each reaches from the same left edge to the same right.
TEST_F(CoverTest, TheBarsOnShowStandAsOneColumnOfEqualWidth) {
  constexpr int kLettersRow = 6;
  constexpr int kHeartsRow = 36;
  constexpr int kNoticeFrames = 40;                            // in and at rest, and not yet gone
  Store().flg_game |= PlayerData::GAME_COMPLETE_ALL_TUTORIAL;  // the hints stay as set here
  InfoBarController& bars = InfoBarController::GetInstance();
  for (const auto& [width, height] : {kTallWindow, std::pair{1024, 768}}) {
    game_.Resize(width, height);
    bars.Reset();
    Data::tutorialData()[kHeartsRow].endScript_ = {};  // not done: a letter asks for hearts
    for (const int row : {kLettersRow, kHeartsRow}) {
      Data::tutorialData()[row].tutorialState_ = TutorialData::EXCUTING;
      bars.AddTutorial(row);
    }
    game_.Run(2 * kBarFrames);
    bars.AddInfo(PopupData::ID_UNLOCK_MENU, Data::menuData()[MenuData::ID_QUESTIONAIRE].titleName_,
                 -1);
    game_.Run(kBarFrames);
    bars.AddInfo(PopupData::ID_UNLOCK_MENU, Data::menuData()[MenuData::ID_ACTION].titleName_, -1);
    game_.Run(kNoticeFrames);
    const std::vector<BoxI> shown = bars.ShownBoxes();
    const std::string where = fmt::format("at {} x {}", width, height);
    ASSERT_EQ(shown.size(), size_t{InfoBarController::MAX_DISPLAY}) << where;
    for (const BoxI& box : shown) {
      EXPECT_EQ(box.x, shown.front().x) << where;
      EXPECT_EQ(box.width, shown.front().width) << where;
    }
  }
}

// A hint that comes up between the two taps on a shop leaves the view where it is, so that the
// second tap finds the shop where the first did and opens it.
class TwoTapsMomentTest : public PlayersMomentTest {
 protected:
  // A view of the player's, panned sideways from the foot of the store, with a shop in it that the
  // hints up leave clear.
  std::optional<std::pair<Pixel, Area>> AViewWithAShopToTap() {
    const SelectForm& screen = Deref(SelectForm::selectForm_);
    InfoBarController& bars = InfoBarController::GetInstance();
    // From the view of a new game, at the foot of the store.
    const Pixel start{Camera::getCurrentCameraPosition().x,
                      Camera::GetInstance().GetPositionBounds().lowestY};
    constexpr int kShares = 12;
    for (int share = 0; share < kShares; ++share) {
      MoveViewFrom(start, {-static_cast<float>(share) / kShares, 0});
      game_.Run();
      const std::vector<BoxI> slots = bars.HintSlots();
      const auto underAHint = [&](const BoxI& box) {
        return std::ranges::any_of(slots,
                                   [&](const BoxI& slot) { return TapRoom::Meets(box, slot); });
      };
      const Area inView{0, Painting::StatusFrameHeight(), Painting::ViewWidth(),
                        screen.bottomBars().Top() - Painting::StatusFrameHeight()};
      for (const Tenant& cell : Building().Cells()) {
        if (!cell.flg_exist || !cell.tenantData) continue;
        const Area area = CellArea(screen, cell);
        const BoxI box{area.x, area.y, area.w, area.h};
        if (IsWithin(area, inView, 0) && !underAHint(box)) {
          return std::pair(Camera::getCurrentCameraPosition(), area);
        }
      }
    }
    return std::nullopt;
  }
};

TEST_P(TwoTapsMomentTest, AHintThatComesBetweenTheTwoTapsOnAShopWaitsForTheSecond) {
  constexpr int64_t kBetweenTheTapsMillis = 2500;  // past the shop's card, as players take
  ReachTheMoment();
  const std::optional<std::pair<Pixel, Area>> found = AViewWithAShopToTap();
  ASSERT_TRUE(found) << "no view where the hints of " << Moment().name << " leave a shop clear";
  const auto& [playersView, shop] = *found;
  // The other hints are up at the player's view before the last, which names places, comes.
  const auto upToTheLastHint = [&] {
    Camera::GetInstance().SetCameraPosition(playersView.x, playersView.y);
    InfoBarController::GetInstance().Reset();
    const std::vector<int>& rows = Moment().hintsUp;
    for (const int row : rows | std::views::take(rows.size() - 1)) {
      InfoBarController::GetInstance().AddTutorial(row);
    }
    game_.Run(kBarFrames * static_cast<int>(rows.size()));
    ASSERT_EQ(Camera::getCurrentCameraPosition(), playersView);
  };
  const auto theLastHintComes = [&] {
    const int row = PlacedRow(Moment());
    InfoBarController::GetInstance().AddTutorial(row);
    game_.RunUntil(
        [row] { return InfoBarController::GetInstance().CellsNamedByHints().contains(row); },
        "the last hint comes");
  };

  upToTheLastHint();
  const float toDriver = game_.Size().x / static_cast<float>(Painting::ViewWidth());
  const float x = (shop.x + shop.w / 2.0f) * toDriver;
  const float y = (shop.y + shop.h / 2.0f) * toDriver;
  const int64_t firstTap = JSystem::CurrentTimeMillis();
  game_.QuickClick(x, y);
  game_.Run();
  ASSERT_NE(Deref(SelectForm::selectForm_).shopPicker().Selected(), nullptr)
      << "the first tap chose no shop";
  theLastHintComes();
  const auto sinceTheFirstTap = [&] { return JSystem::CurrentTimeMillis() - firstTap; };
  ASSERT_LT(sinceTheFirstTap(), kBetweenTheTapsMillis) << "the hint came after the second tap";
  game_.RunUntil([&] { return sinceTheFirstTap() >= kBetweenTheTapsMillis; }, "the second tap");
  EXPECT_EQ(Camera::getCurrentCameraPosition(), playersView);
  game_.QuickClick(x, y);
  game_.Run();
  EXPECT_TRUE(game_.IsOnTop(play::windows::kShopWindow)) << game_.Describe();
}

INSTANTIATE_TEST_SUITE_P(TheStationer, TwoTapsMomentTest,
                         testing::Values(std::tuple(play::Language::English, 0)));

// With the spot that the hint names brought under the panel of what the next ranking counts, at
// the view's top left, placing the hint's shop slides the marked spot out from under it, and so
// does marking that spot again after the view has been moved back.
TEST_P(PlayersMomentTest, ThePanelOverTheStoreNeverHidesTheMarkedSpot) {
  constexpr int kSettleFrames = 60;
  const std::optional<PlacingTheHintsShop> moment = ReachTheMomentToPlace();
  ASSERT_TRUE(moment) << Moment().name << ": the hint names no spot";
  const auto& [screen, model, placing, spot] = *moment;
  // Puts the spot's cell at the panel's top left, as far as the view's bounds let it.
  const auto bringUnderThePanel = [&](const Area& panel) {
    Building().UpdateDispPos();
    const Pixel corner = Building().At(spot).disp_pos;
    const Pixel camera = Camera::getCurrentCameraPosition();
    Camera::GetInstance().SetCameraPosition(
        camera.x + std::max(screen.ToDisplayUnits(panel.x), 0) - corner.x,
        camera.y + screen.ToDisplayUnits(panel.y) - corner.y);
    Building().UpdateDispPos();
    return CellArea(screen, Building().At(spot)).Overlaps(panel);
  };
  int shapesWithTheSpotUnderThePanel = 0;
  for (const auto& [width, height] : AllWindows()) {
    game_.Resize(width, height);
    game_.Run(kBarFrames);
    screen.changeState(MainState::BUILD, model.id_);
    const std::vector<Area> panels = PanelsOverTheStore();
    ASSERT_EQ(panels.size(), 1u) << "the ranking's panel shows while placing";
    LeaveTapMode(screen);
    game_.Run();
    if (!bringUnderThePanel(panels.front())) continue;
    ++shapesWithTheSpotUnderThePanel;
    const std::string size = fmt::format("{} at {} x {}", Moment().name, width, height);
    screen.changeState(MainState::BUILD, model.id_);
    SettleInTheMode(kSettleFrames);
    ASSERT_EQ(screen.target_address, spot) << size;
    EXPECT_EQ(TargetsUnderBars(screen, placing, HintsShown()), std::vector<std::string>())
        << "placing begins, " << size;
    bringUnderThePanel(panels.front());
    screen.touch().Mark(spot);
    SettleInTheMode(kSettleFrames);
    EXPECT_EQ(TargetsUnderBars(screen, placing, HintsShown()), std::vector<std::string>())
        << "the spot marked again, " << size;
    LeaveTapMode(screen);
    game_.Run();
  }
  EXPECT_GT(shapesWithTheSpotUnderThePanel, 0) << "the view never brings the spot under the panel";
}

// While the hint's shop is placed, from wherever the player had the view, a notice that joins the
// bars and the spot marked again move the stack to new places: on no frame on the way does a bar
// lie over the cells on offer or the shops in view. The marks beside the ghost are drawn at a newly
// marked spot before the bars can see them, so they count once the stack has settled.
TEST_P(PlayersMomentTest, BarsThatMoveWhilePlacingNeverPassOverTheCells) {
  constexpr int kSettleFrames = 60;
  const std::optional<PlacingTheHintsShop> moment = ReachTheMomentToPlace();
  ASSERT_TRUE(moment) << Moment().name << ": the hint names no spot";
  const auto& [screen, model, placing, spot] = *moment;
  const auto noBarPassesOver = [&](const std::string& what) {
    for (int frame = 0; frame < kSettleFrames && screen.IsTopForm(); ++frame) {
      game_.Run();
      std::vector<std::string> covered = StoreCellsUnderBars(screen, placing.offers);
      std::ranges::copy(StoreCellsUnderBars(screen, &IsShopCell), std::back_inserter(covered));
      ASSERT_EQ(covered, std::vector<std::string>()) << what << ", frame " << frame;
    }
  };
  for (const auto& [width, height] : AllWindows()) {
    game_.Resize(width, height);
    game_.Run(kBarFrames);
    const Pixel start = Camera::getCurrentCameraPosition();
    for (const ViewShift& view : kPlayersViews) {
      const std::string where = fmt::format("{} from the view {},{} at {} x {}", Moment().name,
                                            view.x, view.y, width, height);
      Camera::GetInstance().SetCameraPosition(
          start.x + screen.ToDisplayUnits(view.x * Painting::ViewWidth()),
          start.y + screen.ToDisplayUnits(view.y * Painting::ViewHeight()));
      game_.Run();
      screen.changeState(MainState::BUILD, model.id_);
      SettleInTheMode(kSettleFrames);
      InfoBarController::GetInstance().AddInfo(PopupData::ID_COMPLETE_QUEST, "", -1);
      noBarPassesOver("a notice joins, " + where);
      screen.touch().Mark(spot);
      noBarPassesOver("the spot marked again, " + where);
      EXPECT_EQ(TargetsUnderBars(screen, placing, HintsShown()), std::vector<std::string>())
          << "settled, " << where;
      LeaveTapMode(screen);
      game_.Run(kSettleFrames);
    }
  }
}

// The box of game pixels on the view that the built cells take, where the view has them now.
Area StoreArea(const SelectForm& screen) {
  Building().UpdateDispPos();
  int left = std::numeric_limits<int>::max();
  int top = std::numeric_limits<int>::max();
  int right = std::numeric_limits<int>::min();
  int bottom = std::numeric_limits<int>::min();
  for (const Tenant& built : Building().Cells()) {
    if (!built.flg_exist) continue;
    const Area cell = CellArea(screen, built);
    left = std::min(left, cell.x);
    top = std::min(top, cell.y);
    right = std::max(right, cell.x + cell.w);
    bottom = std::max(bottom, cell.y + cell.h);
  }
  return {left, top, right - left, bottom - top};
}

// What a player must see to have the store and the spot in sight before placing a shop: the built
// cells, with the tick that hangs below a spot on the ground floor, and the ghost at the place
// that the hint names with the floor's sign beside it, which can stand past the store's end.
Area StoreWithTheHintedSpot(const SelectForm& screen, const ChipModelData& model) {
  const Area built = StoreArea(screen);
  const int tick = screen.ToGamePixels(CELL_H) / 2;
  const Area store{built.x, built.y, built.w, built.h + tick};
  const Area spot = CellArea(screen, Building().At(Deref(HintedPlace::For(model))));
  constexpr int kSignCells = 1;
  return store.Joined({spot.x, spot.y, spot.w * (model.size_yoko_ + kSignCells), spot.h});
}

// At half size, where the player sees the whole store, placing the hint's shop leaves the view
// where it is: the spot that the hint names is in sight already, with nothing drawn over it.
TEST_P(PlayersMomentTest, AtHalfSizePlacingLeavesAViewOfTheWholeStoreWhereItIs) {
  constexpr int kHalfSize = 50;
  constexpr int kSettleFrames = 60;
  ReachTheMoment();
  // No ranking on its way: its panel, which the marked spot keeps out from under, stays away.
  Store().depart_now_ranking_condition[PlayerData::CONDITION_FLOOR] = -1;
  SelectForm& screen = Deref(SelectForm::selectForm_);
  screen.SetScale(kHalfSize);
  int shapesWithTheWholeStore = 0;
  for (const auto& [width, height] : AllWindows()) {
    game_.Resize(width, height);
    game_.Run(kBarFrames);
    const ChipModelData& model = ModelOfHint(PlacedRow(Moment()));
    screen.changeState(MainState::BUILD, model.id_);
    game_.Run();
    const int barsTop = screen.bottomBars().Top();  // as the mode has them, with the shop's
    LeaveTapMode(screen);
    game_.Run();
    const Area store = StoreWithTheHintedSpot(screen, model);
    const Area view{0, Painting::StatusFrameHeight(), Painting::ViewWidth(),
                    barsTop - Painting::StatusFrameHeight()};
    const Pixel camera = Camera::getCurrentCameraPosition();
    Camera::GetInstance().SetCameraPosition(
        camera.x + screen.ToDisplayUnits(view.x + view.w / 2 - store.x - store.w / 2),
        camera.y + screen.ToDisplayUnits(view.y + view.h / 2 - store.y - store.h / 2));
    game_.Run();
    if (!IsWithin(StoreWithTheHintedSpot(screen, model), view, 0)) continue;
    ++shapesWithTheWholeStore;
    const Pixel before = Camera::getCurrentCameraPosition();
    screen.changeState(MainState::BUILD, model.id_);
    SettleInTheMode(kSettleFrames);
    const Pixel after = Camera::getCurrentCameraPosition();
    EXPECT_EQ(std::pair(after.x, after.y), std::pair(before.x, before.y))
        << Moment().name << fmt::format(" at {} x {}", width, height);
    LeaveTapMode(screen);
    game_.Run();
  }
  if (shapesWithTheWholeStore == 0) {
    GTEST_SKIP() << "no window shows the whole store and the spot's marks at half size";
  }
}

// The sale's ribbon is all that tells the player what the mode waits for. In the store as players
// had it, from wherever they had the view and however near, it shows whole at every shape with a
// notice coming in: the bars make way for it, it keeps clear of the shops and of the status frame's
// date and money, and nothing lies over the cells on offer.
class SaleRibbonTest : public PlayersMomentTest {
 protected:
  static const TapMode& PlacingASale() {
    for (const TapMode& mode : kTapModes) {
      if (std::string_view(mode.name) == "placing a sale") return mode;
    }
    throw std::logic_error("no mode places a sale");
  }

  // What keeps the ribbon from being seen whole where it stands.
  static std::vector<std::string> WhatHidesTheRibbon(const SelectForm& screen) {
    const std::optional<BoxI> ribbon = SaleMode::RibbonBox();
    if (!ribbon) return {"no ribbon"};
    std::vector<std::string> hiding;
    const Area shown = ToArea(*ribbon);
    const Area view{0, 0, Painting::ViewWidth(), screen.bottomBars().Top()};
    if (!IsWithin(shown, view, 0)) hiding.push_back("the view's edge");
    for (const BoxI& bar : InfoBarController::GetInstance().ShownBoxes()) {
      if (TapRoom::Meets(bar, *ribbon)) hiding.push_back("a bar " + Describe(ToArea(bar)));
    }
    for (const Area& reading : StatusBarTop::DateAndMoney()) {
      if (reading.Overlaps(shown)) hiding.push_back("the status frame's " + Describe(reading));
    }
    return hiding;
  }
};

TEST_P(SaleRibbonTest, TheRibbonShowsWholeWhereverThePlayerHasTheView) {
  constexpr int kSettleFrames = 60;  // the bars have moved aside and the view has settled
  constexpr int kNearerZooms[] = {75, 100};
  ASSERT_STREQ(Moment().name, "the cafe");
  ReachTheMoment();
  SelectForm& screen = Deref(SelectForm::selectForm_);
  const TapMode& sale = PlacingASale();
  const int64_t moment = App().Save().GetLong(SAVEL::ELAPSED_TIME);
  for (const auto& [width, height] : AllWindows()) {
    game_.Resize(width, height);
    game_.Run(kBarFrames);
    const Pixel start = Camera::getCurrentCameraPosition();
    std::vector<int> zooms{screen.scale_};
    std::ranges::copy(kNearerZooms, std::back_inserter(zooms));
    for (const int zoom : zooms) {
      for (const ViewShift& view : kPlayersViews) {
        screen.SetScale(zoom);
        MoveViewFrom(start, view);
        game_.Run();
        sale.enter(screen);
        SettleInTheMode(kSettleFrames);
        InfoBarController::GetInstance().AddInfo(PopupData::ID_TENANT_LVUP, "", -1);
        SettleInTheMode(kSettleFrames);
        const std::string where = fmt::format("{} from the view {},{} at zoom {}, {} x {}",
                                              Moment().name, view.x, view.y, zoom, width, height);
        ASSERT_TRUE(screen.IsTopForm()) << where << "\n" << game_.Describe();
        EXPECT_EQ(WhatHidesTheRibbon(screen), std::vector<std::string>()) << where;
        // The cells on offer are the shops; a near view may show none.
        EXPECT_EQ(StoreCellsUnderBars(screen, &IsShopCell), std::vector<std::string>()) << where;
        LeaveTapMode(screen);
        game_.Run(kSettleFrames);
        App().Save().SetLong(SAVEL::ELAPSED_TIME, moment);
      }
    }
  }
}

// The player who missed the ribbon at 1600 x 900 had the Goldfish on 2F, over the shops of 1F.
constexpr int kTheCafeMoment = 5;

INSTANTIATE_TEST_SUITE_P(TheCafe, SaleRibbonTest,
                         testing::Combine(testing::Values(play::Language::English,
                                                          play::Language::Japanese),
                                          testing::Values(kTheCafeMoment)),
                         play::ByLanguageAndNumber());

INSTANTIATE_TEST_SUITE_P(
    Moments, PlayersMomentTest,
    testing::Combine(testing::Values(play::Language::English, play::Language::Japanese),
                     testing::Range(0, static_cast<int>(std::size(kPlayersMoments)))),
    play::ByLanguageAndNumber());

// A placing mode opens with a spot marked where the player sees the whole ghost: in the view,
// below the status frame and above the bars at the bottom.
TEST_F(CoverTest, APlacingModeMarksASpotWhollyInView) {
  Store().flg_eventAct |= PlayerData::EVENT_ACT_INIT_BUILD;
  SelectForm& screen = Deref(SelectForm::selectForm_);
  for (const auto& [width, height] : AllWindows()) {
    game_.Resize(width, height);
    game_.Run(kBarFrames);
    screen.changeState(MainState::BUILD, MODEL::BAKERY);
    game_.Run();
    const std::string size = fmt::format(" at {} x {}", width, height);
    ASSERT_TRUE(screen.target_address) << size;
    const Area clear{0, Painting::StatusFrameHeight(), Painting::ViewWidth(),
                     screen.bottomBars().Top() - Painting::StatusFrameHeight()};
    const int cells = Data::chipModelData()[MODEL::BAKERY].size_yoko_;
    for (const Address at : CellsOf(Footprint(*screen.target_address, cells, 1))) {
      const Area cell = CellArea(screen, Building().At(at));
      EXPECT_TRUE(IsWithin(cell, clear, 0))
          << Describe(cell) << " outside " << Describe(clear) << size;
    }
    LeaveTapMode(screen);
    game_.Run();
  }
}

// A tap marks a spot at the edge of the view, where the ghost would run past it: the view glides
// until the ghost, its tick, its price and the floor's sign beside it are in sight.
TEST_F(CoverTest, ASpotMarkedAtTheViewsEdgeComesIntoSight) {
  constexpr int kGlideFrames = 60;
  Store().flg_eventAct |= PlayerData::EVENT_ACT_INIT_BUILD;
  SelectForm& screen = Deref(SelectForm::selectForm_);
  const ChipModelData& bakery = Data::chipModelData()[MODEL::BAKERY];
  const auto marksOf = [&screen](Address spot) {
    std::vector<std::pair<Area, std::string>> marks;
    const int cells = Data::chipModelData()[MODEL::BAKERY].size_yoko_;
    for (const Address at : CellsOf(Footprint(spot, cells, 1))) {
      marks.emplace_back(CellArea(screen, Building().At(at)), "the ghost");
    }
    for (const auto& [mark, name] : {std::pair{screen.build_rect_tmp, "the tick"},
                                     {screen.priceLabel, "the price"},
                                     {screen.floorSign, "the floor's sign"}}) {
      if (!mark) continue;
      marks.emplace_back(Area{screen.ToGamePixels(mark->x), screen.ToGamePixels(mark->y),
                              screen.ToGamePixels(mark->width), screen.ToGamePixels(mark->height)},
                         name);
    }
    return marks;
  };
  for (const auto& [width, height] : AllWindows()) {
    game_.Resize(width, height);
    game_.Run(kBarFrames);
    screen.changeState(MainState::BUILD, MODEL::BAKERY);
    game_.Run();
    const Address spot = FirstCell(&IsMarked, "cell on offer");
    for (const bool rightEdge : {true, false}) {
      const Area cell = CellArea(screen, Building().At(spot));
      const int edge = rightEdge ? Painting::ViewWidth() - cell.w : 0;
      const Pixel camera = Camera::getCurrentCameraPosition();
      Camera::GetInstance().SetCameraPosition(camera.x + screen.ToDisplayUnits(edge - cell.x),
                                              camera.y);
      game_.Run();
      Cursor() = spot;
      screen.touch().Mark(spot);
      game_.Run(kGlideFrames);
      ASSERT_TRUE(Placement::ChPutTenant(bakery, spot, false));
      const std::string where =
          fmt::format(" at the {} edge at {} x {}", rightEdge ? "right" : "left", width, height);
      for (const auto& [area, name] : marksOf(spot)) {
        EXPECT_TRUE(IsWithin(area, ViewArea(), 0)) << name << " " << Describe(area) << where;
      }
    }
    LeaveTapMode(screen);
    game_.Run();
  }
}

// The month's report is a window over the store: where it meets a menu button it lies over the
// button, and a tap there is the report's, which pages on, and opens nothing.
TEST_F(CoverTest, TheMonthsReportLiesOverTheMenuButtons) {
  constexpr int kTapFrames = 10;
  ShowEveryMenuButtonAndHint(0);
  int buttonsMet = 0;
  for (const auto& [width, height] : AllWindows()) {
    game_.Resize(width, height);
    game_.Run(kBarFrames);
    const auto openTheReport = [this] {
      Store().flg_middleWindow = true;  // on its weather page, which a tap ends
      Store().cnt_middleWindow = ReportPages::kForecastTick;
      game_.Run();
    };
    openTheReport();
    const Area report = ToArea(ReportPages::WindowBox());
    const float toDriver = game_.Size().x / static_cast<float>(Painting::ViewWidth());
    for (const BoxI& box : MainMenuBar::Boxes()) {
      const Area button = ToArea(box);
      if (!button.Overlaps(report)) continue;
      ++buttonsMet;
      openTheReport();
      const int left = std::max(button.x, report.x);
      const int top = std::max(button.y, report.y);
      const int right = std::min(button.x + button.w, report.x + report.w);
      const int bottom = std::min(button.y + button.h, report.y + report.h);
      game_.Click((left + right) / 2.0f * toDriver, (top + bottom) / 2.0f * toDriver);
      game_.Run(kTapFrames);
      ASSERT_TRUE(Deref(SelectForm::selectForm_).IsTopForm())
          << Describe(button) << " under the report " << Describe(report)
          << fmt::format(" at {} x {}\n", width, height) << game_.Describe();
    }
    Store().flg_middleWindow = false;
  }
  EXPECT_GT(buttonsMet, 0) << "the report met no button at any shape";
}

// Where the money matters to a window, the money stays in sight beside it at every shape, or the
// hearts where its prices are in hearts; and once the window has closed, the status frame is whole
// again.
TEST_F(CoverTest, WindowsThatShowPricesKeepTheMoneyInSight) {
  using ui::Purse;
  using ui::StatusFrameLook;
  using ui::WindowPlacement;
  constexpr std::pair<FORM_EDITOR, Purse> kPricedWindows[] = {
      {FORM_EDITOR::BuildWindow, Purse::Money},
      {FORM_EDITOR::MerchantShop, Purse::Hearts},
      {FORM_EDITOR::TenantBuy, Purse::Hearts},
      {FORM_EDITOR::TenantInfo, Purse::Money}};
  for (const auto& [width, height] : kWideWindows) {
    game_.Resize(width, height);
    game_.Run(kBarFrames);
    const std::string size = fmt::format(" at {} x {}", width, height);
    for (const auto& [id, purse] : kPricedWindows) {
      const std::shared_ptr<SubFormEx> screen = SubFormEx::MakeFormEditor(id);
      FormManager::GetInstance().Push(screen);
      game_.Run(kOpeningFrames);
      EXPECT_NE(WindowPlacement::Shown(), StatusFrameLook::Aside)
          << FormEditorName(id).Utf8() << size;
      if (WindowPlacement::Shown() == StatusFrameLook::MoneyTag) {
        EXPECT_EQ(WindowPlacement::TaggedPurse(), purse) << FormEditorName(id).Utf8() << size;
      }
      screen->Pop();
      game_.Run(kOpeningFrames);
      EXPECT_EQ(WindowPlacement::Shown(), StatusFrameLook::Whole)
          << FormEditorName(id).Utf8() << size;
    }
  }
}

// A tall view has room under the status frame: the settings and the merchant stand below its
// rows, where the hearts and the points show whole.
TEST_F(CoverTest, InATallViewWindowsWithRoomLeaveTheStatusRowsWhole) {
  constexpr int kRowsWidth = 150;  // the plate, the purses beside it included
  constexpr FORM_EDITOR kWindows[] = {FORM_EDITOR::Config, FORM_EDITOR::MerchantShop,
                                      FORM_EDITOR::Questionnaire};
  game_.Resize(kTallWindow.first, kTallWindow.second);
  game_.Run(kBarFrames);
  const Area rows{0, 0, kRowsWidth, Painting::StatusRowsBottom()};
  for (const FORM_EDITOR id : kWindows) {
    const std::shared_ptr<SubFormEx> screen = SubFormEx::MakeFormEditor(id);
    FormManager::GetInstance().Push(screen);
    game_.Run(kOpeningFrames);
    std::vector<std::string> over;
    screen->onWidgetDrawn_ = [&](const SubFormEx::DrawnWidget& widget) {
      if (widget.alpha > 0 && widget.area.Overlaps(rows)) over.push_back(Describe(widget.area));
    };
    game_.Run();
    screen->onWidgetDrawn_ = nullptr;
    EXPECT_EQ(over, std::vector<std::string>()) << FormEditorName(id).Utf8();
    screen->Pop();
    game_.Run(2);
  }
}

}  // namespace
}  // namespace game
