#pragma once

#include "tests/play/window_clerk.h"
#include "tests/play/wish_list.h"

namespace game {
class GorraxShopData;
}  // namespace game

namespace play {

// The price of the next step of an expansion; nothing while the store may not take it.
std::optional<int> ExpansionPrice(const game::GorraxShopData& offer);

// The automatic player's building work: shops, the ways between floors, and more room.
class StoreBuilder {
 public:
  explicit StoreBuilder(WindowClerk& windows) : windows_(windows) {}

  // Builds the most wanted thing that can be paid for. False when it did nothing.
  bool BuildSomething();
  // Buys the missing copies and builds the row, which must fit and be affordable.
  void Build(const FloorPlan::Row& row, game::Address site);
  void ExtendElevators();
  // With money to spare, so that shops can have their favourite floors.
  void GrowAtLeisure();

 private:
  bool MakeRoomFor(const Wish& wish, int64_t budget);
  bool ReplaceAShop(const Wish& wish, int64_t budget);
  bool OpenFloor(int floor, int64_t budget);
  bool Expand(int direction, int64_t budget);
  void Buy(const game::ChipModelData& model);
  void Place(const game::ChipModelData& model, game::Address origin);
  void Lay(game::ChipModelData& route, game::Address cell);

  WindowClerk& windows_;
};

}  // namespace play
