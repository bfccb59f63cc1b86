#pragma once

#include <optional>

#include "framework/surface/touch_event.h"
#include "game/building/address.h"
#include "game/core/prelude.h"
#include "game/screens/main/drag_speed.h"
#include "game/screens/main/frame_held.h"
#include "game/screens/main/tick_pulse.h"
#include "game/screens/runtime/game_view.h"

namespace game {

class SelectForm;

// Turns the touches on the main screen into camera moves, zooms and commands. In MAIN a tap on the
// store points the camera's cursor at a cell, for the shop picker. In the build modes a first tap
// marks a cell and a second one confirms it, for the mode to act on.
class StoreTouch {
 public:
  // A tap on the store in MAIN.
  struct Tap {
    bool selectsFirst = true;  // false after following a person: the tap then acts as the key
  };

  explicit StoreTouch(SelectForm& screen) : screen_(screen) {}

  void Init();
  // False when the event has been used.
  bool OnTouchEvent(const TouchEvent& e);
  // The camera's glide after a drag; once a step.
  void MoveCursor();
  // After a tap has chosen where to build or move a shop, glides the view up until the confirming
  // tick stands clear of the bars at the foot of the view, and sideways until the ghost and its
  // marks are in sight; once a step.
  void KeepTheChoiceInSight();
  // The view glides on after a drag.
  bool IsGliding() const;
  // Once a frame, so that a drag's pace is measured frame by frame.
  void EndFrame() { dragSpeed_.EndFrame(); }
  // The tap of this frame, once. A tap waits for the steps of its frame's update, as a key pressed
  // in that frame would, and is forgotten in the next frame.
  std::optional<Tap> TakeTap() { return tap_.Take(); }
  bool HasTapToTake() const { return tap_.Waits(); }
  // The cell that a tap confirmed in a build mode in this frame, once; it waits as a tap does.
  std::optional<Address> TakeConfirmation() { return confirmation_.Take(); }
  // A finger went down on the store or one of its buttons and is still down.
  bool IsPressing() const;
  // Marks the cell in a build mode, as a first tap on it does, so that a second one confirms it.
  void Mark(Address cell);
  const TickPulse& tickPulse() const { return tickPulse_; }

  int pinchScaleValue_ = 0;      // runs beyond the zoom's range, by the width of its sticky levels
  int pinchScaleFrame_ = -1;     // draws of the debug read-out since the last pinch; -1 before any
  bool touchBuildDrag_ = false;  // the finger drags the end of a route
  int touchBuildDragFrame_ = 0;  // draws of the drag arrows since the finger went down
  bool touchNow = false;         // a finger is on the store
  bool resizeNow = false;        // set when it leaves
  bool dragSlideNow = false;

 private:
  // How far the view must glide sideways, in display units, to show the ghost at the marked spot
  // with its tick, price and floor's sign, and out from under the panels over the store; 0 when
  // they are in clear sight.
  int AcrossIntoSight() const;
  void OnMenuButton(const TouchEvent& e, bool clicked);
  void OnTouchCamera(int type, const TouchEvent& e);
  void OnDown(const TouchEvent& e);
  void CheckConfirmation();
  void Confirm();
  void OnUp(const TouchEvent& e);
  void OnClick();
  void OnTap();
  void OnDrag(const TouchEvent& e);
  void DragRouteEnd(const TouchEvent& e, int dx, int dy);
  void OnPinch(int change);

  Address AddressUnder(const TouchEvent& e) const;
  // The cell to mark where the finger lifts.
  Address LiftedOn(const TouchEvent& e) const;
  void PickAddress(const TouchEvent& e);

  SelectForm& screen_;
  Pixel down_;                    // in game pixels
  bool dragged_ = false;          // the finger has left the dead zone around that
  bool picksNothing_ = false;     // the press is on a notice, which takes the tap, or repeats one
                                  // that closed a window
  bool touchDragCamera_ = false;  // the finger drags the view
  bool touchConfirm_ = false;     // the release will confirm the cell
  bool pressOnGhost_ = false;     // in placing, the finger came down on the ghost, not its tick
  bool keepInSight_ = false;      // a tap chose a spot, whose tick or price may lie under a bar
  float addX_ = 0;                // the glide, in display units a step
  float addY_ = 0;
  DragSpeed dragSpeed_;  // of the drag under way, which the glide goes on at
  // The press that came down on the store last; a window over it may have taken a later one.
  std::optional<GameView::Press> pressOnTheStore_;
  FrameHeld<Tap> tap_;
  FrameHeld<Address> confirmation_;
  TickPulse tickPulse_;
};

}  // namespace game
