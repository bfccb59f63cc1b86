/*
 * Works out, as boxes in game pixels, what the player may want to tap on the store, and finds
 * places for banners that leave it uncovered. Cells are gathered from the building by their flags
 * or models, turned into boxes at their current display position, and cut down to those in view.
 * Targets and KeptClear build on those lists, and ClearTop searches downward for the first free
 * height. Nothing is cached, so a result holds only until the view moves or the store changes.
 */
#include "game/screens/main/tap_room.h"

#include <algorithm>
#include <limits>

#include "game/core/data/chip_model_data.h"
#include "game/screens/main/bottom_bars.h"
#include "game/screens/main/hud_gauges.h"
#include "game/screens/main/info_bar_controller.h"
#include "game/screens/main/main_menu_bar.h"
#include "game/screens/main/painting.h"
#include "game/screens/main/shortcuts.h"
#include "game/store/tenant_data.h"

namespace game::TapRoom {
namespace {

constexpr int kGap = 2;  // game pixels between a bar and what it keeps clear of

// One reason is enough. A cell without tenant data can still be on offer through its move or
// destroy flag.
bool IsOnOffer(const Tenant& origin) {
  const TenantData* shop = origin.tenantData.get();
  const bool onSaleOffer = shop && shop->Check(TenantData::FLG_PRE_SALE);
  return origin.flg_move || origin.flg_destroy || onSaleOffer;
}

// Cells marked one by one, and shops offered whole.
std::vector<Address> CellsOnOffer() {
  std::vector<Address> cells;
  for (const Tenant& cell : Building().Cells()) {
    const Address at{cell.house_number, cell.floor};
    if (cell.flg_build) cells.push_back(at);
    // Only the origin is asked, and its whole footprint is added, so a shop three cells wide gives
    // three addresses once, not once for each of its cells.
    if (!cell.IsOrigin() || !IsOnOffer(cell)) continue;
    std::ranges::copy(CellsOf(Footprint(cell)), std::back_inserter(cells));
  }
  return cells;
}

BoxI ToGamePixels(const SelectForm& screen, const BoxI& display) {
  return {screen.ToGamePixels(display.x), screen.ToGamePixels(display.y),
          screen.ToGamePixels(display.width), screen.ToGamePixels(display.height)};
}

BoxI CellBox(const SelectForm& screen, Address cell) {
  const Pixel corner = Building().At(cell).disp_pos;
  return ToGamePixels(screen, {corner.x, corner.y, CELL_W, CELL_H});
}

// Only the origin of a model keeps its id; the other cells that it covers, right of a wide shop's
// first and above a flight's foot, know that origin. None where the slot is empty.
const Tenant* OriginOfSlot(const Tenant& cell, int slot) {
  // A negative coordinate on either axis marks the slot as empty, and must be caught before it is
  // used to look up a cell.
  if (cell.body_x[slot] < 0 || cell.body_y[slot] < 0) return nullptr;
  return &Building().At(cell.body_x[slot], cell.body_y[slot]);
}

// The models that stand on the cell, by the ids that their origins keep; -1 for an empty slot.
struct ModelsOn {
  int tenant = -1;
  int step = -1;
};

ModelsOn ModelsOnCell(const Tenant& cell) {
  const Tenant* tenant = OriginOfSlot(cell, Tenant::ID_TENANT);
  const Tenant* step = OriginOfSlot(cell, Tenant::ID_STEP);
  return {tenant ? tenant->chip_tenantId : -1, step ? step->chip_stepId : -1};
}

// A walkway is walked along, not tapped; every other model built on a cell is a shop or a step.
bool HoldsAShop(const Tenant& cell) {
  if (!cell.flg_exist) return false;
  const ModelsOn models = ModelsOnCell(cell);
  // The test for 0 or more keeps an empty slot, which is -1 and so differs from the walkway's id,
  // from passing as a shop.
  const bool shop = models.tenant >= 0 && models.tenant != ChipModelData::ID_BUILDING_ROUTE;
  return shop || models.step >= 0;
}

// The ids asked for must be real ones: -1 stands for an empty slot here and would match built
// cells that lack a tenant or a step.
bool IsOfAny(const Tenant& cell, const std::vector<int>& models) {
  if (!cell.flg_exist) return false;
  const ModelsOn on = ModelsOnCell(cell);
  const auto built = [&on](int model) { return on.tenant == model || on.step == model; };
  return std::ranges::any_of(models, built);
}

std::optional<BoxI> BannerBoxClearOf(const BoxI& box, const std::vector<BoxI>& covered) {
  const std::optional<int> top = ClearTop(box, LowestTop(box.height), covered);
  if (!top) return std::nullopt;
  return BoxI{box.x, *top, box.width, box.height};
}

}  // namespace

// Edges that merely touch do not count: a box from 0 with height 10 and one from 10 share no pixel
// and do not meet. ClearTop depends on this strictness.
bool Meets(const BoxI& a, const BoxI& b) {
  const bool across = a.x < b.x + b.width && b.x < a.x + a.width;
  const bool down = a.y < b.y + b.height && b.y < a.y + a.height;
  return across && down;
}

// Targets and KeptClear are empty in every other state, so banners are then not held off the
// shops.
bool IsWaitingForTap() {
  switch (SelectForm::GetState()) {
    case MainState::BUILD:
    case MainState::BUILD_ROUTE:
    case MainState::DESTROY:
    case MainState::MOVE:
    case MainState::EVENT:
      return true;
    default:
      return false;
  }
}

std::vector<Address> BuiltCells(const std::vector<int>& models) {
  if (models.empty()) return {};
  std::vector<Address> built;
  for (const Tenant& cell : Building().Cells()) {
    if (IsOfAny(cell, models)) built.push_back({cell.house_number, cell.floor});
  }
  return built;
}

std::vector<BoxI> ShopsInView() {
  std::vector<Address> shops;
  for (const Tenant& cell : Building().Cells()) {
    if (HoldsAShop(cell)) shops.push_back({cell.house_number, cell.floor});
  }
  return InView(shops);
}

// Unlike KeptClear this does not depend on the state, so it also lists the shops while no cell is
// awaited.
std::vector<BoxI> ShopsAndButtons() {
  std::vector<BoxI> targets = ShopsInView();
  std::ranges::copy(MainMenuBar::Boxes(), std::back_inserter(targets));
  std::ranges::copy(MainMenuBar::BadgeBoxes(), std::back_inserter(targets));
  return targets;
}

std::vector<BoxI> BuiltInView(const std::vector<int>& models) { return InView(BuiltCells(models)); }

std::vector<BoxI> InView(const std::vector<Address>& cells) {
  const BoxI view{0, 0, Painting::ViewWidth(), Painting::ViewHeight()};
  std::vector<BoxI> boxes = OnTheView(cells);
  // A cell that is partly in view stays, with its full box, not one cut at the view's edge.
  std::erase_if(boxes, [&view](const BoxI& box) { return !Meets(box, view); });
  return boxes;
}

// Gives one box for each cell in the order given, including those outside the view; without a
// screen there are no positions to read and the list is empty.
std::vector<BoxI> OnTheView(const std::vector<Address>& cells) {
  const SelectForm* screen = SelectForm::selectForm_;
  if (!screen) return {};
  std::vector<BoxI> boxes;
  for (const Address cell : cells) boxes.push_back(CellBox(*screen, cell));
  return boxes;
}

std::vector<BoxI> Targets() {
  const SelectForm* screen = SelectForm::selectForm_;
  if (!screen || !IsWaitingForTap()) return {};
  std::vector<BoxI> targets = InView(CellsOnOffer());
  // These marks are kept in display units and may be unset. They are added without the view test
  // that the cells went through.
  for (const std::optional<BoxI>& mark :
       {screen->build_rect_tmp, screen->priceLabel, screen->floorSign}) {
    if (mark) targets.push_back(ToGamePixels(*screen, *mark));
  }
  return targets;
}

std::vector<BoxI> KeptClear() {
  if (!IsWaitingForTap()) return {};
  std::vector<BoxI> kept = Targets();
  std::ranges::copy(ShopsInView(), std::back_inserter(kept));
  if (const std::optional<BoxI> panel = HudGauges::UpperRankingInfoBox()) kept.push_back(*panel);
  return kept;
}

// Only the targets in the box's column can meet it, and only the box's own top and the places
// just below those targets can be the highest clear one; the cells of a floor share theirs.
std::optional<int> ClearTop(const BoxI& box, int lowest, const std::vector<BoxI>& targets) {
  // Starting at half the minimum lets the column reach both ways without overflow: it runs from
  // -1073741824 to 1073741823. Started at the minimum itself, it would end at -1 and miss
  // everything on the view.
  const BoxI column{box.x, std::numeric_limits<int>::min() / 2, box.width,
                    std::numeric_limits<int>::max()};
  std::vector<BoxI> inColumn;
  std::ranges::copy_if(targets, std::back_inserter(inColumn),
                       [&column](const BoxI& target) { return Meets(column, target); });
  std::vector<int> tops{box.y};
  // For a box at 10 with height 20 and a target at 15 with height 30, the tops to try are 10 and
  // 47. At 10 the two overlap; at 47 the box clears it by the gap of 2.
  for (const BoxI& target : inColumn) tops.push_back(target.y + target.height + kGap);
  std::ranges::sort(tops);
  tops.erase(std::unique(tops.begin(), tops.end()), tops.end());
  for (const int top : tops) {
    // The box moves only downward from where it was asked for, and no lower than the limit. If its
    // own top is already below that limit, no place is found.
    if (top < box.y || top > lowest) continue;
    const BoxI moved{box.x, top, box.width, box.height};
    const auto meets = [&moved](const BoxI& target) { return Meets(moved, target); };
    // The tops are sorted, so the first that fits is the highest. Each is tested against the whole
    // column, as the place below one target may lie on another.
    if (std::ranges::none_of(inColumn, meets)) return top;
  }
  return std::nullopt;
}

int LowestTop(int height) {
  const SelectForm* screen = SelectForm::selectForm_;
  const int floor = screen ? screen->bottomBars().Top() : Painting::ViewHeight();
  // With the bars' top at 300, a box of height 40 may start no lower than 258, which leaves the
  // gap beneath it.
  return floor - kGap - height;
}

std::optional<BoxI> BannerBox(const BoxI& box) {
  // Outside the tapping states this starts empty, and only the info bars now shown push the banner
  // down.
  std::vector<BoxI> covered = KeptClear();
  std::ranges::copy(InfoBarController::GetInstance().ShownBoxes(), std::back_inserter(covered));
  return BannerBoxClearOf(box, covered);
}

// Ignores the info bars, so the place found may lie under one that is shown.
std::optional<BoxI> BannerBoxAheadOfTheBars(const BoxI& box) {
  return BannerBoxClearOf(box, KeptClear());
}

}  // namespace game::TapRoom
