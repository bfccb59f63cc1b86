#pragma once

#include <cstdint>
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
  // The game's own flight to show the player a shop. It takes the store's buttons away while it
  // lasts, so it waits until the player rests in the running store, as the store's own windows
  // do; then it flies there, lingers, and brings the view back to where the player had it, at his
  // zoom.
  void ShowAndReturn(const Tenant& shop);
  // A shop waits to be shown, its flight not yet begun.
  bool WaitsToShow() const { return shopToShow_ != nullptr; }
  // A press that comes down while the game's own flight is under way ends it at once: the store
  // comes back as the player had it, with its buttons, for the press to reach what it shows. True
  // when so. A press in the flight's first moments, before a player can have seen it begin, was
  // aimed at the store as it stood: the shop is then flown to once more when the player rests, as
  // the store's own windows come again. A later press ends the show for good, for flying again
  // would take the buttons away once more.
  bool EndsAtAPress();
  // Flies to the positions already queued.
  void Start();
  // Once for each update of the main screen.
  void Update();

 private:
  // What the game's own flight changes, to be given back.
  struct PlayersView {
    Pixel position;
    int scale = 0;
    Address cursor;
    bool shopMarked = false;
  };

  bool PlayerRests() const;
  void TakeOffForTheShopShown();
  void BringBackThePlayersView();
  void GiveTheViewBack(const PlayersView& view);
  void Land();

  SelectForm& screen_;
  const Tenant* shopToShow_ = nullptr;  // waits for the player to rest
  int64_t askedToShowMillis_ = 0;
  const Tenant* shopShown_ = nullptr;  // while the game's own flight shows it
  int64_t takeOffMillis_ = 0;
  bool flownAgain_ = false;  // the first flight to the shop was given back to an unseen press
  std::optional<PlayersView> playersView_;
};

}  // namespace game
