/*
 * Builds a small working store and steps it through a month. The constructor loads the tables,
 * starts a game, lays the ways, places the shops and then links the paths. RunUntil drives the
 * simulation, which calls the Onlooker back in each tick to send customers in, all timed by the
 * fixture's one tick counter. The removal helpers change the building but not the links, so their
 * callers run Reconnect afterwards, while OpenStop does so itself.
 */
#pragma once

// A seeded store on the game's own tables, with a shop for every kind of visit, that the tests of
// this folder run through the store's own step.

#include <algorithm>

#include "framework/codec/jar_inflater.h"
#include "framework/codec/streams.h"
#include "framework/io/record_store.h"
#include "framework/media/resource_manager.h"
#include "game/building/temp_node.h"
#include "game/customers/character_kit.h"
#include "game/store/cells.h"
#include "game/store/model_in_hand.h"
#include "game/store/simulation.h"
#include "game/vehicles/vehicle_manager.h"
#include "tests/support/rules/rules_fixture.h"

namespace game {

using namespace character_kit;

constexpr int MONTH_TICKS = 2400;
constexpr int RUSH_TICKS = MONTH_TICKS / 2;
constexpr int ARRIVAL_INTERVAL = 15;
constexpr int CUSTOMER_KINDS = 39;
constexpr int VISIT_KINDS = 9;
constexpr int LOWEST_FLOOR = 6;
constexpr int TOP_FLOOR = 11;
// Used as indices into the chip model table, so the order must match the table's first four
// entries.
enum : int { kWalkway, kStair, kEscalator, kElevator };

class LivingStore : public test::RulesTest {
 protected:
  LivingStore() {
    LoadContent();
    App().NewGame(0, "Testoria");
    Store().flg_eventAct = -1;
    Store().flg_eventAct3 = -1;
    PlayerData::now_BFNum = 2;
    // Sets `left` and `shaft`, between which BuildShops lays out its rows, so it has to run first.
    BuildWays();
    BuildShops();
    Reconnect();
    for (int id = 1; id <= CUSTOMER_KINDS; ++id) {
      CustomerData& kind = Data::customerData()[id];
      if (kind.Check(CustomerData::FLAG_CLERK)) continue;
      Store().customer_find[id] = true;
      // Spreads the kinds over the values 0 to 2: id 1 gets 1, id 2 gets 2, id 3 gets 0.
      kind.regular_info = id % 3;
    }
  }

  static std::shared_ptr<ResourceManager> LoadSet(int record) {
    auto set = std::make_shared<ResourceManager>();
    set->Load(AppData::RS_RESOURCE, record);
    return set;
  }

  static void LoadContent() {
    JarInflater tables(RecordStore::ReadRecord(AppData::RS_RESOURCE, RSRES::XLS));
    int progress = 0;
    Data::Load(tables, progress);
    Store().SetTenantKindRate();
    App().resEffect_ = LoadSet(RSRES::EFFECT);
    App().resChara_ = LoadSet(RSRES::CHARA);
    App().resCom_ = LoadSet(RSRES::COM);
    App().resClerk_ = LoadSet(RSRES::CLERK);
  }

  // Puts up a stair or escalator from floor y to the one above, then adds it to the path nodes.
  // Without the second call it would stand in the building but be missing from the nodes that
  // paths are made of.
  static void BuildStep(int modelId, int x, int y) {
    ChipModelData& model = Data::chipModelData()[modelId];
    InHand().buildDirection_ = 0;
    Building().At(x, y).Build(model, x, y, model.size_yoko_, model.size_tate_, true);
    TempNode::GetInstance().Build_step(model, x, y, 0);
  }

  void BuildWays() {
    const auto area = Building().GetSetSpaceAddress();
    left = area.first;
    shaft = area.last;
    for (int y : {8, 9, 10, 11, 7, 6}) {
      Building().Build_route(Data::chipModelData()[kWalkway], left, y, shaft, y);
    }
    for (int y = LOWEST_FLOOR; y <= TOP_FLOOR; ++y) {
      Tenant& cell = Building().At(shaft, y);
      cell.Build(Data::chipModelData()[kElevator], shaft, y, 1, 1, true);
      cell.elevator = std::make_unique<Elevator>(cell);
    }
    // Runs after the loop, when all six floors have their elevator cell.
    Building().ConnectElevatorShafts(shaft);
    TempNode::GetInstance().Build_elevator(shaft);
    // Steps start on floors 7 to 10 and none on 6, so the lowest floor is linked to the others by
    // elevator alone.
    BuildStep(kEscalator, left + 4, 8);
    BuildStep(kStair, left + 4, 9);
    BuildStep(kStair, left, 7);
    BuildStep(kStair, left + 3, 10);
  }

  // Builds the first suitable model for each visit kind, from the last kind down to 0, and fills
  // the rows from left to right. There are four floors to fill; models too wide for a fifth row
  // would run past the list.
  void BuildShops() {
    const Array<int> floors = {11, 6, 10, 7};
    int row = 0;
    int x = left + 1;
    for (int visit = VISIT_KINDS - 1; visit >= 0; --visit) {
      for (ChipModelData& model : Data::chipModelData()) {
        if (model.type_ != Tenant::TYPE_TENANT || model.proc_id_ != visit) continue;
        // Models taller than one floor are passed over, except for the last visit kind, which
        // takes its first model whatever its height.
        if (model.size_tate_ > 1 && visit != VISIT_KINDS - 1) continue;
        // The shaft's column belongs to the elevator. A shop three cells wide still fits at shaft
        // - 3, but at shaft - 2 it moves to the next floor.
        if (x + model.size_yoko_ > shaft) {
          ++row;
          x = left + 1;
        }
        // Changes the shared table entry, so a test that rebuilds this shop later gets it one
        // floor high too.
        model.size_tate_ = 1;
        shops.push_back(&BuildShop(model.id_, x, floors[row]));
        x += model.size_yoko_;
        break;
      }
    }
  }

  // Has to follow each change to ways or shops, or people would go on using the paths of the old
  // layout.
  static void Reconnect() {
    TempNode::GetInstance().SetMovePathData();
    Building().ChMoveGround();
  }

  // Stands in for the main screen: sends the fixture's customers in at the start of each tick,
  // keeps every shop talked about, and notes what the store shows.
  class Onlooker : public test::StandInViewer {
   public:
    explicit Onlooker(LivingStore& fixture) : fixture_(fixture) {}

    void AfterCalendarTick(bool monthBegan) override {
      ++calendarTicks;
      if (monthBegan) ++monthsBegun;
      fixture_.SendCustomersIn();
    }
    void AfterStoreTick() override { ++storeTicks; }
    void Show(const StoreNotice& notice) override {
      shown.push_back(notice.kind);
      StandInViewer::Show(notice);
    }

    int Count(StoreNotice::Kind kind) const {
      return static_cast<int>(std::ranges::count(shown, kind));
    }

    int calendarTicks = 0;
    int monthsBegun = 0;
    int storeTicks = 0;
    std::vector<StoreNotice::Kind> shown;

   private:
    LivingStore& fixture_;
  };

  void SendCustomersIn() const {
    constexpr int HIGH_TOPIC = 300;
    // Kinds arrive in turn: tick 0 sends kind 1, tick 15 kind 2, tick 570 kind 39 and tick 585
    // kind 1 again. The last arrival of the rush is at tick 1185.
    if (tick < RUSH_TICKS && tick % ARRIVAL_INTERVAL == 0) {
      AppData::ForceAppear(1 + tick / ARRIVAL_INTERVAL % CUSTOMER_KINDS);
    }
    // Renewed in each tick, also after the rush, so whatever the step does to a shop's topic does
    // not last.
    for (auto& shop : Store().tenantData_v) shop->topic = HIGH_TOPIC;
  }

  // Runs the store's own step; `watch` looks at the store after each tick.
  void RunUntil(
      int end, const std::function<void()>& watch = [] {}) {
    Simulation& simulation = Simulation::GetInstance();
    // `end` is a point in the month, not a number of ticks. The counter is kept between calls, so
    // a second call carries on where the first stopped, and one whose end has passed does nothing.
    for (; tick < end; ++tick) {
      simulation.Step();
      watch();
    }
  }

  // The removals below leave the building as the player's demolition does.
  static void RemoveShop(const Tenant& origin) {
    for (const Address at : CellsOf(Footprint(origin))) {
      // Asked for each cell right before it goes, so the answer takes account of the cells already
      // removed.
      const int mode = Building().GetDestructModeTenant(at.x, at.y, /*explain=*/false);
      Building().At(at).Destruct(mode, at.x, at.y);
    }
  }

  static void RemoveStep(Address at) {
    const Tenant& cell = Building().At(at);
    // Any cell covered by the step will do as the argument, since each one knows the origin.
    const Tenant& origin =
        Building().At(cell.body_x[Tenant::ID_STEP], cell.body_y[Tenant::ID_STEP]);
    const CellArea area = Footprint(origin, Tenant::ID_STEP);
    // Worked out before the loop, because the origin is itself among the cells destroyed there.
    // The lower end is on the left for direction 0 and on the right otherwise; its node is what
    // Destruct_step needs.
    const int lowerEnd = origin.direct == 0 ? area.first : area.last;
    for (const Address covered : CellsOf(area)) {
      Building().At(covered).Destruct(Tenant::DESTRUCT_MODE_STEP_ONLY, covered.x, covered.y);
    }
    TempNode::GetInstance().Destruct_step(Building().At(lowerEnd, area.bottom).move_point);
  }

  // Builds the stop of one of the nine vehicles above the top floor (the pier on the ground floor),
  // reached by a stair, and sends the vehicle on its way.
  Vehicle& OpenStop(int kind) {
    VehicleManager& all = VehicleManager::GetInstance();
    // Tests pick a vehicle by its place in this list, such as 2 for the helicopter and 4 for the
    // carpet, so the order must not change.
    const Array<Vehicle*> kinds = {&all.train, &all.bus, &all.heli,        &all.portal, &all.carpet,
                                   &all.cable, &all.ufo, &all.timeMachine, &all.ship};
    Vehicle& vehicle = *kinds[kind];
    ChipModelData& model = Data::chipModelData()[vehicle.ModelId()];
    stop = {left + 1, &vehicle == &all.ship ? OFF_GFLOOR : TOP_FLOOR + 1};
    Building().At(stop).Build(model, stop.x, stop.y, model.size_yoko_, model.size_tate_, true);
    // Opens the stop at once instead of leaving it under construction.
    Building().At(stop).construction_cnt = 0;
    Building().Build_route(Data::chipModelData()[kWalkway], left, TOP_FLOOR + 1, left,
                           TOP_FLOOR + 1);
    BuildStep(kStair, left, TOP_FLOOR);
    // The new stair and walkway must be part of the paths before the vehicle starts bringing
    // passengers.
    Reconnect();
    all.StartVehicle(model.id_, stop.x, stop.y);
    VehicleManager::ServeArea(stop, 0, 0);
    all.Start_vehicle();
    return vehicle;
  }

  void RemoveElevatorFloor(int floor) {
    // Takes the floor out of the elevator's path nodes while its cell still stands, and only then
    // removes the cell.
    TempNode::GetInstance().Destruct_elevator(shaft, floor, floor + 1);
    RemoveShop(Building().At(shaft, floor));
  }

  static Bytes SavedPeople() {
    ByteArrayOutputStream out;
    People().Serialize(out);
    return out.ToByteArray();
  }

  static int64_t Paid() {
    int64_t sum = 0;
    for (const CustomerData& kind : Data::customerData()) sum += kind.total_paid_money;
    return sum;
  }

  static int Inside() { return People().GetCustomerNumInDepart(CharacterManager::ANY_KIND); }

  int left = 0;
  int shaft = 0;
  Address stop;
  int tick = 0;
  std::vector<Tenant*> shops;
  Onlooker viewer{*this};
  // Declared after `viewer` because members are destroyed in reverse order: the registration ends
  // before the viewer it refers to is gone.
  ViewerRegistration viewing{viewer};
};

}  // namespace game
