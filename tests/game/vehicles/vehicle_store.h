#pragma once

// A new game on the shipped tables, in which whoever an area sends comes. Tests build the stops of
// vehicles into it.

#include "game/customers/character_kit.h"
#include "game/vehicles/vehicle_manager.h"
#include "tests/support/rules/rules_fixture.h"
#include "tests/support/rules/shipped_content.h"

namespace game {

class VehicleStore : public test::RulesTest {
 protected:
  static constexpr int kHomeArea = 0;

  VehicleStore() {
    constexpr int kCustomerKinds = 39;
    constexpr int kCertain = 100;
    test::LoadShippedContent();
    App().NewGame(0, "Testoria");
    for (int id = 1; id <= kCustomerKinds; ++id) {
      Store().customer_find[id] = true;
      Store().customerAdverBonus[id][AdData::BONUS_APPEAR_RATE] = kCertain;
    }
  }

  static VehicleManager& Vehicles() { return VehicleManager::GetInstance(); }
  static TenantMap& Building() { return TenantMap::GetInstance(); }
  static int FirstBlock() { return Building().GetSetSpaceAddress().first; }

  // The shops of one block, after `skipped` of them. Passengers come for the shops: without one
  // they stay in the street.
  static Tenant& OpenAShop(int x, int y, int skipped = 0) {
    for (const ChipModelData& model : Data::chipModelData()) {
      if (model.type_ != Tenant::TYPE_TENANT || model.size_yoko_ != 1 || model.size_tate_ != 1)
        continue;
      if (skipped-- == 0) return BuildShop(model.id_, x, y);
    }
    throw std::logic_error("There are not so many shops of one block.");
  }

  // Builds the stop of `vehicle` as the build mode does, and leaves it serving no area yet.
  static Address BuildStop(const Vehicle& vehicle, int floor, int block = FirstBlock() + 1) {
    ChipModelData& model = Data::chipModelData()[vehicle.ModelId()];
    const Address stop{block, floor};
    Tenant& cell = Building().At(stop);
    cell.Build(model, stop.x, stop.y, model.size_yoko_, model.size_tate_, true);
    cell.construction_cnt = 0;
    Building().ChMoveGround();
    Vehicles().StartVehicle(model.id_, stop.x, stop.y);
    ++Vehicles().totalVehicle_;
    return stop;
  }

  static FixedArray<Vehicle*, 9> AllKinds() {
    VehicleManager& all = Vehicles();
    return {&all.train, &all.bus, &all.heli,        &all.portal, &all.carpet,
            &all.cable, &all.ufo, &all.timeMachine, &all.ship};
  }
};

}  // namespace game
