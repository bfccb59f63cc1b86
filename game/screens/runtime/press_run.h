#pragma once

#include <optional>

#include "framework/surface/touch_event.h"
#include "game/screens/runtime/game_view.h"

namespace game {

// The presses that a hand goes on giving after the press that closed the window before: a player
// who reads on through a talk or a row of windows at a steady pace clicks a beat or two past the
// last of them, where it lay, before they see what came in its place. While those presses keep
// coming at that point without a rest between them, they were meant for what went, and the window
// that came takes none of them, nor the release that ends one. A press elsewhere was aimed at what
// came, and ends the run; so does a rest, and so does the time in which a person who clicks on
// sees what came.
class PressRun {
 public:
  // The window has come on top. The latest press closed the window before it when it came down a
  // moment ago; else there is no run.
  void Begin(const std::optional<GameView::Press>& latest);
  // Whether the touch belongs to a press of the run, which the window is to let pass unanswered.
  // A press decides it as it reaches the window, for everything that it does until it lets go.
  bool Swallows(const fw::TouchEvent& event);
  // Whether a press that came down at the run's point now would still go on with it.
  bool IsGoingOn() const;

 private:
  void Judge(int x, int y);
  bool GoesOn(int x, int y) const;

  std::optional<GameView::Press> closing_;  // where the run came down first
  int64_t lastMillis_ = 0;                  // its latest press
  int64_t cameMillis_ = 0;                  // when the window came on top
  bool tracking_ = false;                   // a press that has been judged is down
  bool swallowing_ = false;                 // and it is the run's
};

}  // namespace game
