// A whole game saved in the middle of a busy month, and loaded again.

#include "framework/codec/property.h"
#include "framework/io/record_store.h"
#include "game/building/elevator.h"
#include "game/building/temp_node.h"
#include "game/store/tenant_data.h"
#include "tests/game/vehicles/vehicle_store.h"
#include "tests/support/byte_literals.h"

namespace game {
namespace {

using namespace character_kit;

constexpr int kMonthTicks = CElapsedTime::MONTH_FRAME;
constexpr int kArrivalInterval = 15;
constexpr int kCustomerKinds = 39;
constexpr int kShops = 5;
constexpr int kHighTopic = 300;              // every shop is the talk of the town
constexpr int kUpperFloor = OFF_GFLOOR + 2;  // above the first store's stairs
constexpr int kWalkway = 0;                  // models
constexpr int kElevator = 3;

// Walkways on the ground floor and the two above, joined by an elevator at the far end. The
// shops are at the top; the stops of a bus, a carpet and a portal stand on the ground floor.
class SavedStore : public VehicleStore {
 protected:
  SavedStore() {
    // Enough of each kind for the walk-ins and the passengers of the month.
    constexpr int kPlenty = 99;
    for (int id = 1; id <= kCustomerKinds; ++id) {
      Store().customer_canComeLeft[id] = kPlenty;
      CustomerData& kind = Data::customerData()[id];
      if (kind.apartArea_id_ == kHomeArea) {
        kind.regular_info = CustomerData::CUSTOMER_ID_REGULAR;  // more than one may come at once
      } else if (!kind.Check(CustomerData::FLAG_CLERK)) {
        walkIns_.push_back(id);
      }
    }
    const CellArea area = Building().GetSetSpaceAddress();
    for (int y = OFF_GFLOOR; y <= kUpperFloor; ++y) {
      Building().Build_route(Data::chipModelData()[kWalkway], area.first, y, area.last, y);
      Tenant& shaft = Building().At(area.last, y);
      shaft.Build(Data::chipModelData()[kElevator], area.last, y, 1, 1, true);
      shaft.elevator = std::make_unique<Elevator>(shaft);
    }
    Building().ConnectElevatorShafts(area.last);
    TempNode::GetInstance().Build_elevator(area.last);
    for (int shop = 0; shop < kShops; ++shop) OpenAShop(area.first + 1 + shop, kUpperFloor, shop);
    // Beside the first store's stairs, entrance and facilities, of which one gives way.
    const Address facility{area.first + 7, OFF_GFLOOR};
    Building().At(facility).Destruct(Tenant::DESTRUCT_MODE_TENANT_ONLY, facility.x, facility.y);
    const std::pair<const Vehicle*, int> stops[] = {{&Vehicles().bus, area.first},
                                                    {&Vehicles().portal, area.first + 3},
                                                    {&Vehicles().carpet, facility.x}};
    int slot = 0;
    for (const auto& [vehicle, block] : stops) {
      VehicleManager::ServeArea(BuildStop(*vehicle, OFF_GFLOOR, block), kHomeArea, slot++);
    }
    TempNode::GetInstance().SetMovePathData();
    Building().ChMoveGround();
  }

  // The main screen's step, with customers sent in on foot now and then and the vehicles sent out
  // at the start of the first two weeks.
  void Step() {
    CElapsedTime& calendar = CElapsedTime::GetInstance();
    calendar.Update();
    if (calendar.isUpdateWeek() && calendar.GetWeek() < 2) Vehicles().Start_vehicle();
    if (tick_ % kArrivalInterval == 0) {
      AppData::ForceAppear(walkIns_[tick_ / kArrivalInterval % walkIns_.size()]);
    }
    ++tick_;
    for (auto& shop : Store().tenantData_v) shop->topic = kHighTopic;
    People().Update();
    Building().Update();
    Vehicles().Update();
    for (auto& shop : Store().tenantData_v) shop->Update();
  }

  static bool SomebodyQueues() {
    return std::ranges::any_of(Building().Cells(), [](const Tenant& cell) {
      return std::ranges::any_of(cell.procession, [](int slot) { return slot != -1; });
    });
  }

  static bool SomebodyIs(int flag) {
    return std::ranges::any_of(People().CustomerSlots(), [flag](const Character& person) {
      return person.flg_exist && (person.flg_move & flag) != 0;
    });
  }

  static bool SomebodyRidesAnElevator() {
    return std::ranges::any_of(People().CustomerSlots(), [](const Character& person) {
      return person.flg_exist && person.script_.StartsWith(Command::SCR_ELEVATOR_USE);
    });
  }

  bool IsBusy() const {
    return SomebodyQueues() && SomebodyRidesAnElevator() &&
           SomebodyIs(Character::FLG_USE_VEHICLE) &&
           Vehicles().bus.mode != Vehicle::VEHICLE_MODE_STANDBY;
  }

  static Bytes SaveNow() {
    App().SaveGame(/*automatic=*/false, /*immediate=*/true);
    return RecordStore::ReadRecord(AppData::RS_SYSTEM, RSSYS::SAVE1 + AppData::currentSaveSlot_);
  }

  static Property Blocks(const Bytes& save) {
    Property blocks;
    blocks.Load(save);
    return blocks;
  }

  static int64_t Paid() {
    int64_t sum = 0;
    for (const CustomerData& kind : Data::customerData()) sum += kind.total_paid_money;
    return sum;
  }

  // Those of the kinds that the vehicles do not bring, who come on foot.
  std::vector<int> walkIns_;
  int tick_ = 0;
};

TEST_F(SavedStore, ABusyMonthSavedAndLoadedSavesTheSameAndCarriesOn) {
  while (!IsBusy() && tick_ < kMonthTicks / 2) Step();
  ASSERT_TRUE(IsBusy());
  const Bytes first = SaveNow();

  App().LoadGame(0);
  const Bytes second = SaveNow();
  const Property before = Blocks(first);
  const Property after = Blocks(second);
  for (int block = 0; block < SAVEB::END; ++block) {
    EXPECT_EQ(test::ToHex(after.bins[block].value_or(Bytes())),
              test::ToHex(before.bins[block].value_or(Bytes())))
        << "block " << block;
  }

  EXPECT_TRUE(IsBusy());
  const int64_t paidBefore = Paid();
  while (tick_ < kMonthTicks - 2) Step();
  EXPECT_GT(Paid(), paidBefore);
  EXPECT_FALSE(SomebodyIs(Character::FLG_USE_VEHICLE));
  EXPECT_EQ(Vehicles().carpet.mode, Vehicle::VEHICLE_MODE_STANDBY);
}

}  // namespace
}  // namespace game
