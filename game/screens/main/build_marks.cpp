#include "game/screens/main/build_marks.h"

#include <algorithm>
#include <cstdint>

#include "game/screens/main/build_labels.h"
#include "game/screens/main/hinted_place.h"
#include "game/screens/main/shortcuts.h"
#include "game/store/cells.h"
#include "game/store/placement.h"
#include "game/store/tenant_data.h"

namespace game::BuildMarks {
namespace {

constexpr int kShaftsOfferedPerFloor = 2;

bool HasRoomForShaft(const CellArea& run) {
  for (int floor = run.bottom; floor <= run.top; ++floor) {
    if (Placement::CountElevatorCells(floor) >= kShaftsOfferedPerFloor) return false;
  }
  return true;
}

bool CanEndAt(const ChipModelData& model, Address start, Address end) {
  const bool elevator = model.type_ == Tenant::TYPE_ELEVATOR;
  const bool inLine = end.x == start.x || (!elevator && end.y == start.y);
  if (!inLine || !Placement::ChPutRoute(model, start, end, false)) return false;
  return !elevator || HasRoomForShaft(Placement::RouteArea(model, start, end));
}

}  // namespace

void SetPutTenantRect(SelectForm& screen, int modelId) {
  screen.ResetBuildFlag();
  if (modelId == SelectForm::kNoModel) return;
  const ChipModelData& model = Data::chipModelData()[modelId];
  for (const Address origin : CellsOf(TenantMap::GetSetSpaceAddress())) {
    if (!Placement::ChPutTenant(model, origin, false)) continue;
    for (const Address at : CellsOf(Footprint(origin, model.size_yoko_, 1))) {
      Building().At(at).flg_build = true;
    }
  }
}

bool IsGhostInside(const ChipModelData& model, Address origin, const BoxI& view) {
  const Pixel corner = Building().At(origin).disp_pos;
  return corner.x >= view.x && corner.y >= view.y &&
         corner.x + model.size_yoko_ * CELL_W <= view.x + view.width &&
         corner.y + CELL_H <= view.y + view.height;
}

namespace {

constexpr int kBeside = CELL_W;  // the tick and the floor's sign, right of the ghost

bool Overlap(const BoxI& a, const BoxI& b) {
  const bool across = a.x < b.x + b.width && b.x < a.x + a.width;
  const bool down = a.y < b.y + b.height && b.y < a.y + a.height;
  return across && down;
}

// The ghost's cells with the price just over them, the floor's sign beside them and the tick that
// hangs below them.
BoxI ReachOf(const ChipModelData& model, Address origin) {
  const Tenant& cell = Building().At(origin);
  const Pixel corner = cell.disp_pos;
  const int priceTop = corner.y - (model.size_tate_ - 1) * CELL_H - CELL_H / 2;
  const BoxI tick = BuildLabels::CheckCursorBox(model, cell);
  const int right = corner.x + model.size_yoko_ * CELL_W + kBeside;
  const int bottom = std::max(corner.y + CELL_H, tick.y + tick.height);
  return {corner.x, priceTop, right - corner.x, bottom - priceTop};
}

}  // namespace

bool IsClearOf(const ChipModelData& model, Address origin, const std::vector<BoxI>& covers) {
  const BoxI reach = ReachOf(model, origin);
  return std::ranges::none_of(covers, [&](const BoxI& cover) { return Overlap(reach, cover); });
}

int ShiftToShow(int low, int high, int first, int last) {
  if (low < first) return first - low;
  if (high > last) return std::max(last - high, first - low);
  return 0;
}

// The ghost comes to the middle of the view, where the tick and the floor's sign beside it show
// too; up or down only as far as it must. A view that shows them clear of the covers already stays
// where it is.
void ScrollToShow(const ChipModelData& model, Address origin, const BoxI& view,
                  const std::vector<BoxI>& covers) {
  Building().UpdateDispPos();
  const BoxI roomy = {view.x, view.y, view.width - kBeside, view.height};
  if (IsGhostInside(model, origin, roomy) && IsClearOf(model, origin, covers)) return;
  const Pixel corner = Building().At(origin).disp_pos;
  const int ghostMiddle = corner.x + model.size_yoko_ * CELL_W / 2;
  const int dx = view.x + view.width / 2 - ghostMiddle;
  const int dy = ShiftToShow(corner.y, corner.y + CELL_H, view.y, view.y + view.height);
  const Pixel camera = Camera::getCurrentCameraPosition();
  Camera::GetInstance().SetCameraPosition(camera.x + dx, camera.y + dy);
  Building().UpdateDispPos();
}

bool IsClimb(const ChipModelData& model) {
  return model.type_ == Tenant::TYPE_STAIR || model.type_ == Tenant::TYPE_ESCALATOR;
}

// Stairs or an escalator climb one floor from the cell they stand in. Where shoppers reach the cell
// at the top already, they bring them nowhere new.
bool LeadsNowhereNew(const ChipModelData& model, Address origin) {
  if (!IsClimb(model)) return false;
  constexpr int kClimb = 1;
  return Building().WouldBeReachedOnFoot({origin.x, origin.y + kClimb}, model.size_yoko_);
}

// How a spot that can take the model ranks for the mark, the lesser first: one that shoppers could
// walk to, so that confirming it spends on a shop that will trade; then one that leaves free the
// places that hints still to be done name for other shops; for stairs, then one that takes
// shoppers where they do not go yet; then one whose ghost shows whole; then the nearest the middle
// of the view.
struct SpotRank {
  bool unreached = false;
  bool takesAHintedPlace = false;
  bool leadsNowhereNew = false;
  bool outOfView = false;
  int64_t distance = 0;

  auto operator<=>(const SpotRank&) const = default;
};

SpotRank RankOf(const ChipModelData& model, Address origin, const BoxI& view,
                const std::vector<BoxI>& covers, const std::vector<BoxI>& hintedPlaces) {
  const Pixel middle = {view.x + view.width / 2, view.y + view.height / 2};
  const Pixel corner = Building().At(origin).disp_pos;
  const int64_t dx = corner.x + CELL_W / 2 - middle.x;
  const int64_t dy = corner.y + CELL_H / 2 - middle.y;
  return {.unreached = !Building().WouldBeReachedOnFoot(origin, model.size_yoko_),
          .takesAHintedPlace = HintedPlace::StandsOn(model, origin, hintedPlaces),
          .leadsNowhereNew = LeadsNowhereNew(model, origin),
          .outOfView = !IsGhostInside(model, origin, view) || !IsClearOf(model, origin, covers),
          .distance = dx * dx + dy * dy};
}

std::optional<Address> SpotNearest(const ChipModelData& model, const BoxI& view,
                                   const std::vector<BoxI>& covers) {
  const std::vector<BoxI> hintedPlaces = HintedPlace::KeptForOtherHints(model);
  std::optional<Address> best;
  SpotRank bestRank;
  for (const Address origin : CellsOf(TenantMap::GetSetSpaceAddress())) {
    if (!Placement::ChPutTenant(model, origin, false)) continue;
    const SpotRank rank = RankOf(model, origin, view, covers, hintedPlaces);
    if (best && !(rank < bestRank)) continue;
    best = origin;
    bestRank = rank;
  }
  return best;
}

void SetPutRoadRect(const ChipModelData& model, Address start) {
  for (Tenant& cell : Building().Cells()) {
    cell.flg_build = CanEndAt(model, start, {cell.house_number, cell.floor});
  }
}

void SetPutTenantDestroy() {
  for (Tenant& cell : Building().Cells()) {
    cell.flg_destroy = cell.IsOrigin() && cell.chip_tenant &&
                       cell.chip_tenantId != ChipModelData::ID_BUILDING_ROUTE &&
                       cell.chip_tenantId != ChipModelData::ID_BUILDING_ENTRANCE;
  }
}

void SetPutTenantMove() {
  const bool moving = SelectForm::GetState() == MainState::MOVE;
  for (const TenantDataPtr& shop : Store().tenantData_v) {
    shop->parent->flg_move = moving && shop->parent->construction_cnt == 0;
  }
}

void ResetDestoyFlag() {
  for (Tenant& cell : Building().Cells()) cell.flg_destroy = false;
}

void ResetMoveFlag() {
  for (const TenantDataPtr& shop : Store().tenantData_v) shop->parent->flg_move = false;
}

}  // namespace game::BuildMarks
