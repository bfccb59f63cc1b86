/*
 * Checks the store's grid of cells: its area and coordinates, what a placed model writes into the
 * cells, the state derived from neighbouring cells, and the saved form. Put and Walkway fill cells
 * of the shared map directly, and the method under test then works on what they left, so the cells
 * must be in place before shafts are joined or the outline is set. Row 8 is the ground floor;
 * higher rows lie above it and lower ones are basements. The popup and door tests need only a
 * single cell and count its ticks.
 */
#include "framework/codec/streams.h"
#include "game/building/camera.h"
#include "tests/game/building/bare_grid.h"

namespace game {
namespace {

using Grid = BareGrid;

TEST_F(Grid, TheStoreStaysCentredAsItGrows) {
  // Rows 12 down to 8 and columns 6 to 17, which is 5 x 12 = 60 cells with six of the 24 columns
  // free on either side.
  EXPECT_EQ(map.GetSetSpaceAddress(), (CellArea{12, 8, 6, 17}));
  EXPECT_EQ(map.GetSetSpaceTenantArea(), 60);
  const ChipModelData& hall = NewModel(Tenant::TYPE_TENANT, 3, 2);
  EXPECT_TRUE(map.ChSetSpace(hall, 15, 11));
  // The hall is 3 wide and 2 high: from 15, 11 it ends exactly at column 17 and row 12, and one
  // step further either way sticks out.
  EXPECT_FALSE(map.ChSetSpace(hall, 16, 11));
  EXPECT_FALSE(map.ChSetSpace(hall, 15, 12));

  // Ten calls with each of 0, 1 and 2. Only eight rows lie below the ground floor, so the area has
  // to stop at row 0 however often it is asked to grow.
  for (int i = 0; i < 30; ++i) PlayerData::ExpandDepart(i % 3);
  EXPECT_EQ(map.GetSetSpaceAddress(), (CellArea{22, 0, 0, 23}));
}

TEST_F(Grid, MapPositionsFallIntoCellsTheRoadOrOutside) {
  // Columns are 60 wide and rows 64 high, with the road from 60 up to 116 between rows 7 and 8.
  // Row 0 begins at -452, and positions below it round downwards: -600 is 148 lower, a little over
  // two rows, which gives -3.
  const std::pair<Vector3D, Address> cases[] = {
      {{30, 116, 0}, {0, 8}}, {{30, 115.9f, 0}, ROAD_ADDRESS}, {{30, 60, 0}, ROAD_ADDRESS},
      {{-30, 0, 0}, {-1, 7}}, {{60, -452, 0}, {1, 0}},         {{0, -453, 0}, {0, -1}},
      {{0, -600, 0}, {0, -3}}};
  for (const auto& [position, address] : cases) {
    EXPECT_EQ(map.GetAddressFromPos(position), address) << position.x_ << ", " << position.y_;
  }
  for (const Tenant& cell : map.Cells()) {
    // A point 20 units in from the corner must lead back to the same cell, so the two conversions
    // have to agree for the whole grid.
    const Vector3D corner = map.GetGlobalPosFromAdress(cell.house_number, cell.floor);
    ASSERT_EQ(map.GetAddressFromGlobal(corner + Vector3D(20, 20, 0)), cell.move_point.address);
  }
}

TEST(CameraSpaces, GlobalPositionsLandOnTheMapWithTheirOnePixelQuirks) {
  // At 0.228 pixels a unit, -2 gives 720 - 0.456 = 719.544, but -0.5 gives 718.886, one pixel less
  // than 720 - 0.114. Likewise 100 up adds 20.88 to 413, while 100 down takes off 21.88.
  const std::pair<Vector3D, Vector3D> cases[] = {
      {{0, 0, 0}, {720, 413, 0}},
      {{-0.5f, -100, 0}, {718.886f, 391.12f, 0}},
      {{-2, 100, 0}, {719.544f, 433.88f, 0}},
      {{Camera::DEPART_GLOBAL_LEFT, 0, Camera::MAP_GLOBAL_Z_DIS}, {0, 431, 0}}};
  for (const auto& [global, screen] : cases) {
    EXPECT_NEAR(Camera::ConvertGlobalToScreen(global).x_, screen.x_, 0.01);
    EXPECT_NEAR(Camera::ConvertGlobalToScreen(global).y_, screen.y_, 0.01);
  }
}

TEST_F(Grid, AShopHandsItsOriginAndSizeButNotItsIdToTheCellsItCovers) {
  Walkway(9, 7, 8);
  ChipModelData& shop = NewModel(Tenant::TYPE_TENANT, 2, 2);
  Put(shop, 7, 9);
  EXPECT_EQ(map.At(7, 9).chip_tenantId, shop.id_);
  // Only the origin carries the id; the other cells lead back to it, as the lookups from 8, 10
  // show. The walkway laid first stays walkable under the shop, but the row above never had one.
  EXPECT_EQ(map.At(8, 9).chip_tenantId, -1);
  EXPECT_EQ(map.getSelectedTenant(8, 10), &map.At(7, 9));
  EXPECT_EQ(map.GetTenantSize(8, 10).width, 2);
  EXPECT_TRUE(map.At(8, 9).IsWalkable());
  EXPECT_FALSE(map.At(8, 10).IsWalkable());
}

TEST_F(Grid, ShaftsThatTouchBecomeOne) {
  Put(NewModel(Tenant::TYPE_ELEVATOR, 1, 2), 6, 8);
  Put(NewModel(Tenant::TYPE_ELEVATOR, 1, 1), 6, 10);
  Put(NewModel(Tenant::TYPE_ELEVATOR, 1, 1), 6, 12);
  // Rows 8 to 10 are covered without a gap and become one shaft of height 3. Row 11 is empty, so
  // the shaft at 12 stays its own.
  map.ConnectElevatorShafts(6);
  EXPECT_EQ(map.GetTenantOriginAddress(6, 10), (Address{6, 8}));
  EXPECT_EQ(map.GetTenantSize(6, 10).height, 3);
  EXPECT_EQ(map.GetTenantOriginAddress(6, 12), (Address{6, 12}));
}

TEST_F(Grid, NothingMayBeLeftHangingInTheAir) {
  Walkway(8, 6, 6);
  Walkway(9, 6, 8);
  // The answer is for taking the cell away: without 7, 9 the cell at 8, 9 would lose its only way
  // to the ground through column 6, whereas 8, 9 is an end that carries nothing. A walkway beneath
  // it at 8, 8 then frees 7, 9 too.
  EXPECT_FALSE(map.ChConnectGround(7, 9));
  EXPECT_TRUE(map.ChConnectGround(8, 9));
  Walkway(8, 8, 8);
  EXPECT_TRUE(map.ChConnectGround(7, 9));
}

TEST_F(Grid, TheOutlineFollowsTheBuildingsShape) {
  Walkway(8, 6, 9);
  Walkway(8, 11, 11);
  Walkway(9, 6, 6);
  Walkway(7, 6, 6);
  ChipModelData& terrace = NewModel(Tenant::TYPE_TENANT);
  terrace.flag_ = ChipModelData::FLAG_DONT_SHOW_ROOF;
  Put(terrace, 12, 8);
  map.SetDepartParts();

  // Column 10 is a gap one cell wide, and the ground-floor walls on both sides of it are the half
  // kind; the open left side at column 6 gets the whole one. The terrace, flagged to show no roof,
  // gets no part at all.
  const int walls = Tenant::DEPART_FLOORLEFT | Tenant::DEPART_FLOORRIGHT;
  const std::pair<Address, int> cases[] = {{{6, 9}, Tenant::DEPART_ROOFTOP | walls},
                                           {{6, 8}, Tenant::DEPART_FLOORLEFT_ENTRANCE},
                                           {{6, 7}, walls},
                                           {{7, 8}, Tenant::DEPART_ROOFTOP},
                                           {{9, 8},
                                            Tenant::DEPART_ROOFTOP | Tenant::DEPART_ROOFTOP_RIGHT |
                                                Tenant::DEPART_FLOORRIGHT_ENTRANCE_HALF},
                                           {{11, 8},
                                            Tenant::DEPART_ROOFTOP | Tenant::DEPART_ROOFTOP_LEFT |
                                                Tenant::DEPART_FLOORLEFT_ENTRANCE_HALF},
                                           {{12, 8}, Tenant::DEPART_NORAML}};
  for (const auto& [address, parts] : cases) {
    EXPECT_EQ(map.At(address).depart_setup, parts) << address.x << ", " << address.y;
  }
  EXPECT_EQ(map.At(6, 9).roof_type, Tenant::ROOF_MID_4);
}

TEST_F(Grid, CellsAndDoorsAreSavedAtTheirFixedOffsets) {
  Put(NewModel(Tenant::TYPE_ELEVATOR), 2, 0);
  Tenant& cell = map.At(2, 0);
  // Replaces the id that Put gave, so that the byte expected at + 76 is known.
  cell.chip_tenantId = 3;
  cell.animSebID[1] = 9;
  cell.elevator = std::make_unique<Elevator>(cell);
  cell.elevator->pro_inElevator[0] = 7;
  ByteArrayOutputStream out;
  map.Serialize(out);
  const Bytes block = out.ToByteArray();

  constexpr int kCell = 2;  // after two empty cells
  // An empty cell takes one byte and the filled one 146, so the door follows 671 single bytes and
  // those 146.
  constexpr int kDoor = 671 + 146;
  ASSERT_EQ(block.Length(), kDoor + 30);
  const std::pair<int, int> cases[] = {{kCell, 1},      {kCell + 4, 2},    {kCell + 72, 1},
                                       {kCell + 76, 3}, {kCell + 77, 255}, {kCell + 145, 9},
                                       {kDoor + 1, 1},  {kDoor + 7, 7},    {kDoor + 8, 255}};
  for (const auto& [offset, value] : cases) EXPECT_EQ(block[offset], value) << offset;
}

// A cell looks at its popups only while one is on show, so a registered amount must keep moving
// until the last of them rests, and then the cell goes quiet.
TEST(MoneyPopups, RiseAndRestEachOnItsOwnDelayAndThenLeaveTheCellQuiet) {
  constexpr int kDelay = 2;
  constexpr int kShownTicks = MoneyPopup::MONEY_UP_TIME + MoneyPopup::MONEY_DOWN_TIME +
                              MoneyPopup::MONEY_STOP_TIME;  // from its first move until it goes
  Tenant cell;
  EXPECT_FALSE(cell.money_inFlight);
  cell.Regist_money(120, 0, MoneyPopup::CENTRED);
  cell.Regist_money(80, kDelay, MoneyPopup::CENTRED);
  const MoneyPopup& first = cell.money[0];
  const MoneyPopup& second = cell.money[1];

  cell.Update();
  EXPECT_GT(first.off_py, MoneyPopup::MONEY_INITPY);
  EXPECT_EQ(second.off_py, MoneyPopup::MONEY_INITPY);
  // Starts at 1 because the update above was the first tick. The second popup began kDelay ticks
  // later and needs just as many more to finish, which keeps the cell in flight until then.
  for (int tick = 1; tick < kShownTicks; ++tick) cell.Update();
  EXPECT_FALSE(first.active);
  EXPECT_TRUE(second.active);
  EXPECT_TRUE(cell.money_inFlight);
  for (int tick = 0; tick < kDelay; ++tick) cell.Update();
  EXPECT_FALSE(second.active);
  EXPECT_FALSE(cell.money_inFlight);

  // A new amount must wake a cell that has gone quiet; it takes the next slot, not one of the two
  // that are finished.
  cell.Regist_money(50, 0, MoneyPopup::CENTRED);
  cell.Update();
  EXPECT_TRUE(cell.money[2].active);
  EXPECT_GT(cell.money[2].off_py, MoneyPopup::MONEY_INITPY);
}

TEST(EntranceDoor, OpensWaitsClosesAndTurnsRoundOnRequest) {
  Tenant cell;
  Entrance door(cell);
  const auto ticksUntil = [&](int mode) {
    int ticks = 0;
    // The limit of 100 ends the loop when a mode is never reached, so the count comes out wrong
    // instead of the test hanging.
    for (; door.mode != mode && ticks < 100; ++ticks) door.Update();
    return ticks;
  };
  door.OpenCommand();
  EXPECT_EQ(ticksUntil(Door::MODE_OPEN), 12);
  EXPECT_EQ(door.animeF, Door::FRAME_OPEN);
  EXPECT_EQ(ticksUntil(Door::MODE_OPEN_C), 44);
  for (int i = 0; i < 5; ++i) door.Update();
  door.OpenCommand();
  // After five ticks of closing the door turns round where it stands and needs five to open again,
  // not the full 12. It then waits its whole 44 ticks once more.
  EXPECT_EQ(ticksUntil(Door::MODE_OPEN), 5);
  EXPECT_EQ(ticksUntil(Door::MODE_CLOSE), 44 + 12);
  EXPECT_EQ(door.animeF, Door::FRAME_CLOSED);
}

}  // namespace
}  // namespace game
