#pragma once

#include "tests/play/window_clerk.h"

namespace play {

// The automatic player's dealings with people: letters, floor managers, vehicles and advertising.
class FrontOffice {
 public:
  explicit FrontOffice(WindowClerk& windows) : windows_(windows) {}

  void AnswerRequests();
  void HireManagers();
  void RouteVehicles();
  void ChooseAdvertisements();

 private:
  WindowClerk& windows_;
};

}  // namespace play
