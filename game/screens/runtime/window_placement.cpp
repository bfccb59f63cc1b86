#include "game/screens/runtime/window_placement.h"

#include <algorithm>

#include "game/screens/runtime/game_pad.h"
#include "game/screens/runtime/game_view.h"
#include "game/screens/runtime/sub_form_ex.h"

namespace game::ui {
namespace {

constexpr int kGap = 2;  // between a window and what it stands clear of
// Wide enough for the coin and an amount of ten digits with their commas.
constexpr Area kMoneyTag = {0, 0, 86, 20};

int ViewWidth() { return SubFormEx::GetGameWidth(); }
int ViewHeight() { return GameView::GetInstance().GetGameHeight(); }

int Right(const Area& area) { return area.x + area.w; }
int Bottom(const Area& area) { return area.y + area.h; }

// A landscape view is short: a window that would reach below its foot moves up, as far as the
// view is high.
Area StandingWhole(const Area& window) {
  if (SubFormEx::IsScreenTate()) return window;
  const int top = std::max(0, std::min(window.y, ViewHeight() - window.h));
  return {window.x, top, window.w, window.h};
}

// A backdrop over the whole frame hides none of it half.
bool Surrounds(const Area& outer, const Area& inner) {
  return outer.x <= inner.x && outer.y <= inner.y && Right(inner) <= Right(outer) &&
         Bottom(inner) <= Bottom(outer);
}

}  // namespace

StatusFrameLook WindowPlacement::OfferStatusFrame(const Area& frame) {
  frame_ = frame;
  shown_ = asked_;
  shownPurse_ = askedPurse_;
  asked_ = StatusFrameLook::Whole;
  askedPurse_ = Purse::Money;
  return shown_;
}

void WindowPlacement::WithdrawStatusFrame() {
  frame_.reset();
  asked_ = StatusFrameLook::Whole;
  shown_ = StatusFrameLook::Whole;
  askedPurse_ = Purse::Money;
  shownPurse_ = Purse::Money;
}

Area WindowPlacement::MoneyTag() { return kMoneyTag.Moved(frame_ ? frame_->x : 0, 0); }

Pos WindowPlacement::Place(const Area& window, const Area& painted, SoftKeysShown keys,
                           bool keepsMoneyInSight, Purse purse, int footPanelWidth) {
  keys_ = keys;
  footPanelWidth_ = footPanelWidth;
  clearEdges_ = {.left = painted.x - window.x,
                 .right = Right(window) - Right(painted),
                 .top = painted.y - window.y,
                 .bottom = Bottom(window) - Bottom(painted)};
  const Area whole = StandingWhole(window);
  const Pos shift = Shift(whole, keepsMoneyInSight, purse);
  current_ = {shift.x, whole.y - window.y + shift.y};
  placed_ = window.Moved(current_.x, current_.y);
  return current_;
}

Pos WindowPlacement::Shift(const Area& window, bool keepsMoneyInSight, Purse purse) {
  if (!frame_) return {};
  if (SubFormEx::IsScreenTate()) return BelowInTallView(window, *frame_);
  if (const std::optional<Pos> shift = ClearOf(window, *frame_)) return *shift;
  if (keepsMoneyInSight) {
    if (const std::optional<Pos> shift = ClearOf(window, MoneyTag())) {
      AskFor(StatusFrameLook::MoneyTag);
      askedPurse_ = purse;
      return *shift;
    }
  }
  AskFor(StatusFrameLook::Aside);
  const Area painted = PaintedPart(window);
  return {ClearOfSoftKeys(painted) - painted.x, 0};
}

void WindowPlacement::Drawn(const Area& part) {
  if (SubFormEx::IsScreenTate() || !frame_) return;
  const bool hidesPart = part.Overlaps(*frame_) && !Surrounds(part, *frame_);
  if (!hidesPart) return;
  const bool leavesTag = asked_ == StatusFrameLook::MoneyTag && !part.Overlaps(MoneyTag());
  if (!leavesTag) AskFor(StatusFrameLook::Aside);
}

std::optional<Pos> WindowPlacement::ClearOf(const Area& window, const Area& frame) {
  if (!window.Overlaps(frame)) return Pos{};
  if (const std::optional<Pos> shift = Beside(window, frame)) return shift;
  return Below(window, frame);
}

// Centred in the room right of the frame. The back key's corner is then under the window, so the
// soft keys move to the column under the frame, which the window leaves free.
std::optional<Pos> WindowPlacement::Beside(const Area& window, const Area& frame) {
  const int room = ViewWidth() - Right(frame);
  if (room < window.w) return std::nullopt;
  const Area placed = {BesideLeftEdge(window, frame), window.y, window.w, window.h};
  if (keys_.back && PaintedPart(placed).Overlaps(GamePad::BackKeyOnView(false))) {
    const Area moved = GamePad::BackKeyOnView(true);
    if (Right(moved) > placed.x || Bottom(moved) > ViewHeight()) return std::nullopt;
    softKeysAtLeft_ = true;
  }
  return Pos{placed.x - window.x, placed.y - window.y};
}

// In the middle of the room right of the frame, or as far right as a panel in the view's bottom
// left corner needs, up to the view's right edge.
int WindowPlacement::BesideLeftEdge(const Area& window, const Area& frame) {
  const int room = ViewWidth() - Right(frame);
  const int centred = Right(frame) + (room - window.w) / 2;
  if (footPanelWidth_ == 0) return centred;
  const int clearOfPanel = footPanelWidth_ + kGap;
  return std::min(std::max(centred, clearOfPanel), ViewWidth() - window.w);
}

// Below the frame, and as far left as the back key needs, where the view is high enough.
std::optional<Pos> WindowPlacement::Below(const Area& window, const Area& frame) {
  const int top = Bottom(frame) + kGap;
  if (top + window.h > ViewHeight()) return std::nullopt;
  const Area painted = PaintedPart({window.x, top, window.w, window.h});
  return Pos{LeftOfBackKey(painted) - painted.x, top - window.y};
}

// A tall view has room to spare under the frame: a window that would hide a part of it, the hearts
// and the points included, moves down below it where it still ends above the soft keys, and
// otherwise stays where its layout puts it. A window that only just fits gives up the gaps, first
// the one above it, and touches the frame or the back key rather than hide either.
Pos WindowPlacement::BelowInTallView(const Area& window, const Area& frame) {
  if (!window.Overlaps(frame) || Surrounds(window, frame)) return {};
  const int foot = keys_.back ? GamePad::BackKeyOnView(false).y : ViewHeight();
  const int height = Bottom(PaintedPart(window)) - window.y;
  const int spare = foot - Bottom(frame) - height;
  if (spare < 0) return {};
  const int gapAbove = std::min(kGap, spare / 2);
  return {0, Bottom(frame) + gapAbove - window.y};
}

// Where the window's left edge moves to end short of the back key, as far as the view allows.
int WindowPlacement::LeftOfBackKey(const Area& window) {
  const Area backKey = GamePad::BackKeyOnView(false);
  if (!keys_.back || !window.Overlaps(backKey)) return window.x;
  return std::max(0, std::min(window.x, backKey.x - kGap - window.w));
}

// Where the window's left edge moves to stand clear of the soft keys at the view's foot, as far as
// the view allows: short of the back key, and then beyond the left key.
int WindowPlacement::ClearOfSoftKeys(const Area& window) {
  const int left = LeftOfBackKey(window);
  const Area leftKey = GamePad::LeftKeyOnView();
  const Area placed = {left, window.y, window.w, window.h};
  if (!keys_.left || !placed.Overlaps(leftKey)) return left;
  return std::min(Right(leftKey) + kGap, ViewWidth() - window.w);
}

void WindowPlacement::AskFor(StatusFrameLook look) { asked_ = std::max(asked_, look); }

Area WindowPlacement::PaintedPart(const Area& window) {
  return {window.x + clearEdges_.left, window.y + clearEdges_.top,
          window.w - clearEdges_.left - clearEdges_.right,
          window.h - clearEdges_.top - clearEdges_.bottom};
}

}  // namespace game::ui
