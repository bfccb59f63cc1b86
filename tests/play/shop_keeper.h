#pragma once

#include "tests/play/window_clerk.h"

namespace game {
class TenantData;
}  // namespace game

namespace play {

// The automatic player's care of the shops that stand: their bonuses, levels, services and sales.
class ShopKeeper {
 public:
  explicit ShopKeeper(WindowClerk& windows) : windows_(windows) {}

  void CollectBonuses();
  void RaiseLevels();
  void DevelopAService();
  void StartASale();

 private:
  void OpenDetails(game::TenantData& shop);

  WindowClerk& windows_;
};

}  // namespace play
