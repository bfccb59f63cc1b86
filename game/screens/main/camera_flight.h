#pragma once

#include <optional>

#include "game/building/address.h"
#include "game/core/prelude.h"

namespace game {

class SelectForm;
class Tenant;
class TenantData;

// Flies the camera through the main screen's queue of camera positions, `focus_cam_pos_list`: each
// step covers a growing share of what is left of the way to the first. The screen drops the
// positions reached; once none is left, the flight returns the screen to MAIN.
class CameraFlight {
 public:
  explicit CameraFlight(SelectForm& screen) : screen_(screen) {}

  // Zooms out, marks the shop and flies there, in the state FOCUS, and leaves the view there: the
  // player asked to be shown the shop.
  void FocusOn(const TenantData& shop);
  // The game's own flight to show the player a shop: it waits until no click of a double click is
  // under way, flies there, lingers, and brings the view back to where the player had it, at his
  // zoom.
  void ShowAndReturn(const Tenant& shop);
  // Flies to the positions already queued.
  void Start();
  // Once for each update of the main screen.
  void Update();

 private:
  struct PlayersView {
    Pixel position;
    int scale = 0;
  };

  bool IsAClickUnderWay() const;
  void TakeOffForTheShopShown();
  void Land();

  SelectForm& screen_;
  const Tenant* shopToShow_ = nullptr;  // waits for the player's clicks to end
  std::optional<PlayersView> playersView_;
};

}  // namespace game
