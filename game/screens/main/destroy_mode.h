#pragma once

#include <optional>

#include "game/building/address.h"

namespace game {

class SelectForm;
class Tenant;

// The state DESTROY. Where a tenant shares its cell with a stair, a dialog asks which is to go, and
// does the demolition itself.
class DestroyMode {
 public:
  explicit DestroyMode(SelectForm& screen) : screen_(screen) {}

  void StateDestroy();

 private:
  void OnTap(Address at);
  void Demolish(const Tenant& cell);

  SelectForm& screen_;
  std::optional<int> floorInQuestion_;  // while the dialog is open
};

}  // namespace game
