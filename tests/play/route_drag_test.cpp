// Laying a walkway with the mouse: the view stays on the store while the end is dragged and after
// the finger lifts, and the price on show is that of the walkway from its start to its end.
#include <gtest/gtest.h>

#include "game/core/data/data.h"
#include "game/screens/main/shortcuts.h"
#include "game/store/placement.h"
#include "tests/play/new_player.h"

namespace game {
namespace {

using play::NewPlayer;

constexpr int kWalkway = ChipModelData::ID_BUILDING_ROUTE;
constexpr Address kStart{7, OFF_GFLOOR + 1};

float ToUnits(int display) { return display * SelectForm::selectForm_->scale_ / 100.0f; }

NewPlayer::Point CentreOf(Address cell) {
  const Pixel corner = Building().At(cell).disp_pos;
  return {ToUnits(corner.x + CELL_W / 2), ToUnits(corner.y + CELL_H / 2)};
}

bool IsInView(Address cell) {
  const int left = Building().At(cell).disp_pos.x;
  return left >= 0 && left + CELL_W <= SelectForm::selectForm_->GetGameWidth();
}

// Dragging the end far past the store's left edge: the view stops with the store's edge in sight,
// the end waits on the store's first column, the price shown is that of the walkway to it, and
// the tick over that end lays it.
TEST(RouteDragTest, TheEndStopsAtTheStoresEdgeAndSoDoesTheView) {
  constexpr float kStride = 2;
  constexpr int kStrides = 200;  // far enough to run the view well past the store
  constexpr int kGlideFrames = 60;
  NewPlayer player(play::Options{.width = 1600, .height = 900});
  player.StartNewGame("Long Way");
  ChipModelData& walkway = Data::chipModelData()[kWalkway];
  player.PickFromBuildMenu(play::kRoutesTab, walkway.name_);
  player.TapCell(kStart);
  NewPlayer::Point finger = CentreOf(kStart);
  player.MouseDown(finger);
  for (int stride = 0; stride < kStrides; ++stride) {
    finger.x -= kStride;
    player.MouseMove(finger);
  }
  ASSERT_TRUE(SelectForm::selectForm_->buildRoadStart_) << "the press did not fix the start";
  const Address edge{TenantMap::GetSetSpaceAddress().first, kStart.y};
  EXPECT_EQ(Cursor(), edge);
  EXPECT_TRUE(IsInView(edge)) << "the view slid past the store";
  player.MouseUp();
  player.Run(kGlideFrames);
  EXPECT_TRUE(IsInView(edge)) << "the view glided past the store";
  EXPECT_EQ(Cursor(), edge);
  EXPECT_EQ(SelectForm::selectForm_->cost_buildRoad,
            Placement::GetBuildRoadCost(walkway, kStart, edge));

  const auto tick = SelectForm::selectForm_->build_rect_tmp;
  ASSERT_TRUE(tick) << "no tick shows what a click lays";
  player.Tap({ToUnits(tick->x + tick->width / 2), ToUnits(tick->y + tick->height / 2)});
  EXPECT_TRUE(IsBuilt(kStart) && IsBuilt(edge));
}

}  // namespace
}  // namespace game
