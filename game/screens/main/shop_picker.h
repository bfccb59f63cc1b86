#pragma once

#include "game/core/prelude.h"

namespace game {

class SelectForm;
class Tenant;

// What a tap on the store or the select key does to the shop or vehicle stop under the camera's
// cursor, in MAIN. A first tap selects it and shows its bubble, and a second tap on it opens its
// window; the key opens it at once. While the camera follows a person, a direction key ends that.
class ShopPicker {
 public:
  explicit ShopPicker(SelectForm& screen) : screen_(screen) {}

  // Once an update, in its first step. While the monthly report stands in the middle of the
  // view, the tap and the key are left to it.
  void Update();

  const Tenant* Selected() const { return selected_; }
  // A first tap chose a shop or a stop, and the selection's frame still stands on it: a second
  // tap on it opens it. The card over a shop fades a moment after the first tap; the frame stays.
  bool HoldsASelection() const;

 private:
  struct Press {
    bool pressed = false;  // by the key or a tap
    bool tapped = false;   // by a tap that selects before it opens
  };
  Press TakePress();
  void PickUnderCursor(Press press);
  void FollowPerson();
  bool TapSelects(const Tenant& origin, bool tapped) const;
  void ShowBubble(bool show);
  void OpenScreenOf(Tenant& origin);

  SelectForm& screen_;
  Tenant* selected_ = nullptr;  // by a first tap
};

}  // namespace game
