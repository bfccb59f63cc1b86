#pragma once

// Where a window stands in a landscape view over the store, so that the store's status frame is
// never left half shown under it. In order of preference the window stands beside the frame, or
// below it; where neither fits, the frame steps aside while the window is open. A window that
// shows prices keeps the money in sight: the frame then leaves a money tag at the top left, and
// the window stands clear of that. A tall view has room under the frame: a window that would hide
// a part of it moves down below it where there is room, and otherwise stays where its layout puts
// it.

#include <optional>

#include "game/screens/runtime/area.h"
#include "game/screens/runtime/rect.h"

namespace game::ui {

// What the status frame shows while a window is drawn over it.
enum class StatusFrameLook { Whole, MoneyTag, Aside };
// What a window's prices are paid in, which the tag then shows.
enum class Purse { Money, Hearts };
// The pad's soft keys that a window shows while it is on top. It keeps clear of these, and of
// them alone, even while another window stands over it and shows other keys or none, so that it
// stands still as that window comes and goes.
struct SoftKeysShown {
  bool left = false;
  bool back = false;
};

class WindowPlacement {
 public:
  // The main screen, as it draws its status frame: the frame's box on the view. The answer is how
  // much of the frame to draw, as the windows of the last repaint asked.
  static StatusFrameLook OfferStatusFrame(const Area& frame);
  // The main screen is gone: windows no longer make room for its frame.
  static void WithdrawStatusFrame();
  // The box of the money tag, at the view's top left.
  static Area MoneyTag();
  // How the frame was drawn last, and what its tag showed.
  static StatusFrameLook Shown() { return shown_; }
  static Purse TaggedPurse() { return shownPurse_; }

  // A window, as it is drawn: `window` is its box on the view where its layout puts it, and
  // `painted` the part of that box that it paints, by which it keeps clear of the soft `keys` it
  // shows. The answer is how far it moves from there. `footPanelWidth` is the width of a panel of
  // the same screen in the view's bottom left corner, which a window beside the frame stands clear
  // of where the view is wide enough.
  static Pos Place(const Area& window, const Area& painted, SoftKeysShown keys,
                   bool keepsMoneyInSight, Purse purse = Purse::Money, int footPanelWidth = 0);
  // Any other part of a screen that stands on the view, as it is drawn: where it hides a part of
  // the frame, the frame steps aside.
  static void Drawn(const Area& part);
  // How far the window that is being drawn has moved, for the parts of it that place themselves
  // by the view; nothing once it has been drawn.
  static Pos Current() { return current_; }
  // Whether the window that is being drawn shows the back key, for the parts of it that stand
  // clear of the key; not once it has been drawn.
  static bool ShowsBackKey() { return keys_.back; }
  static void WindowDrawn() {
    current_ = {};
    keys_ = {};
  }
  // The box on the view of the window placed last, where it stands, for what stands beside it.
  static Area LastPlaced() { return placed_; }
  // Whether the window placed last wants the pad's soft keys in the column under the status
  // frame, because it stands where the back key usually does.
  static bool WantsSoftKeysAtLeft() { return softKeysAtLeft_; }
  // The pad has drawn its keys: the next repaint's windows ask again.
  static void ForgetSoftKeys() { softKeysAtLeft_ = false; }

 private:
  static Pos Shift(const Area& window, bool keepsMoneyInSight, Purse purse);
  static std::optional<Pos> Beside(const Area& window, const Area& frame);
  static int BesideLeftEdge(const Area& window, const Area& frame);
  static std::optional<Pos> Below(const Area& window, const Area& frame);
  static std::optional<Pos> ClearOf(const Area& window, const Area& frame);
  static Pos BelowInTallView(const Area& window, const Area& frame);
  static void AskFor(StatusFrameLook look);
  static Area PaintedPart(const Area& window);
  static int LeftOfBackKey(const Area& window);
  static int ClearOfSoftKeys(const Area& window);

  static inline std::optional<Area> frame_;
  static inline StatusFrameLook asked_ = StatusFrameLook::Whole;  // by this repaint's windows
  static inline StatusFrameLook shown_ = StatusFrameLook::Whole;  // as the frame was last drawn
  static inline Purse askedPurse_ = Purse::Money;
  static inline Purse shownPurse_ = Purse::Money;
  static inline bool softKeysAtLeft_ = false;
  static inline SoftKeysShown keys_;      // of the window being placed
  static inline int footPanelWidth_ = 0;  // of the window being placed
  static inline Margin clearEdges_;       // of the window being placed, which it leaves unpainted
  static inline Pos current_;
  static inline Area placed_;
};

}  // namespace game::ui
