#pragma once

#include <cstdint>
#include <optional>

#include "framework/graphics/rectangle.h"
#include "game/core/prelude.h"
#include "game/screens/runtime/game_view.h"

namespace game {

// Presses on the store that come right after a window over it has closed were meant for that
// window: a player who clicks or presses Return through a talk goes on a beat after its last
// page, clicking where the talk was. Such presses pick, place and confirm nothing until the hand
// has rested for a moment, so that they neither open a shop nor spend anything. A click elsewhere
// than the one that closed the window, such as on the menu in its corner, was aimed at the store
// and is taken at once; a key, which has no point, is held, and so is any tap when the store
// missed the press that closed the window. A press that comes down again where the
// press that closed the window came down, within a double tap's time, is the second tap of a double
// tap, or a tap again because nothing seemed to happen: it does nothing on the store at all, and
// neither moves the cursor nor marks a cell. Of the buttons over the store only the menu's are
// held, as a window's way back may stand where one of them is.
//
// The rest is a player's beat of the clock, not a count of frames: on a slow machine the frames
// come far apart, and a rest of frames would drop the deliberate press that follows. It covers
// the update that uncovers the store and the next one too, whatever their length, for a press
// that came as the window closed is only taken then.
//
// A list that closes as a row is chosen hands the store a model to place. Its rows are chosen
// with two taps, the first of which only moves the highlight, except the row that a tab opens
// with highlighted, which one tap chooses: a player who taps it twice, as every other row asks,
// taps the second time at a deliberate pace, slower than a double tap, and that tap comes down
// on the store where the row was.
class PressSettle {
 public:
  enum class Closing { ByAPress, ByChoosingAModel };

  // A window over the store has just closed, maybe by the latest press.
  void Restart(const std::optional<GameView::Press>& latestPress,
               Closing closing = Closing::ByAPress);
  // A window that stood over the store, in surface units, has just gone by itself, at no press:
  // a player who clicked on it as it went, or a moment after, was clicking on the window.
  void RestUnder(const BoxI& window);
  // Once an update.
  void CountFrame();
  enum class Taken { ByAKey, ByATap };
  // Whether a press that came in this update is to be dropped; each one dropped holds the store
  // for the whole rest again. A tap came down at the latest press.
  bool Drops(Taken taken);
  // Whether a press that comes down now at that point, in surface units, repeats the press that
  // closed the window, or a press that repeated it, within a double tap's time. A repeat holds the
  // store for the whole rest again too.
  bool Repeats(int x, int y);

 private:
  static constexpr int64_t kDoubleTapMillis = GameView::kDoubleTapMillis;
  // A click within a double click's time of the window closing still went through the window.
  static constexpr int64_t kRestMillis = kDoubleTapMillis;
  static constexpr int kLeastRestUpdates = 2;
  // A second tap on a chosen row at a player's deliberate pace, about a second after the first.
  static constexpr int64_t kSecondTapOfAChoiceMillis = 1500;

  void HoldAgain();
  bool IsResting() const;
  bool CameWhereTheWindowClosed(const std::optional<GameView::Press>& tap) const;
  static bool IsWithin(const BoxI& box, int x, int y);

  bool resting_ = false;
  int64_t restStartMillis_ = 0;
  int updatesLeft_ = 0;
  // Where the press that closed the window came down; its time is when the store last saw that
  // press or one that repeated it.
  std::optional<GameView::Press> repeated_;
  // The press that closed the window, when one did.
  std::optional<GameView::Press> closing_;
  // Where a window that went by itself stood.
  std::optional<BoxI> gone_;
  // How soon a press at that point must come to repeat it.
  int64_t repeatMillis_ = kDoubleTapMillis;
};

}  // namespace game
