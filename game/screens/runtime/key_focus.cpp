/*
 * Turns key presses into a focus that moves over rectangles offered by the screen. OnTouch scrolls
 * a list, returns the focused rectangle or opens a search; BeginGathering records that a draw has
 * begun during that search, which lets Update tell "nothing to focus" from "not drawn yet". Update
 * then runs Search over the gathered rectangles and closes the search. SetFocus is where the focus
 * changes, and it may pass control to a ScrollList. The direction in keyId_ outlives the search,
 * as the choice, the automatic scrolling and KeyId() all depend on it.
 */
#include "game/screens/runtime/key_focus.h"

#include "framework/app/canvas.h"
#include "framework/graphics/draw_scopes.h"
#include "framework/media/image.h"
#include "game/core/res.h"
#include "game/screens/runtime/game_view.h"
#include "game/screens/runtime/my_math.h"
#include "game/screens/runtime/scroll_list.h"
#include "res/form_editor.h"

namespace game {
namespace {

constexpr int kBobFrames = 16;
constexpr int kBobDistance = 4;
// The finger disappears after this many updates, until a search or a change of focus sets its
// counter back to 0.
constexpr int kFingerUpdates = 120;

// Relies on LEFT, UP, RIGHT and DOWN having consecutive numbers.
bool IsDirection(Key::ID key) { return key >= Key::LEFT && key <= Key::DOWN; }
bool IsVertical(Key::ID key) { return key == Key::UP || key == Key::DOWN; }
int SignOf(Key::ID key) { return key == Key::LEFT || key == Key::UP ? -1 : 1; }

// How far a rectangle's corner lies in the key's direction.
int Progress(const Area& area, Key::ID key) {
  // The sign makes "further on" larger for each direction: for LEFT, x 40 gives -40, which beats
  // the -100 of x 100.
  return SignOf(key) * (IsVertical(key) ? area.y : area.x);
}

// A whole list's area is one cell, so it is multiplied out for comparisons: a 50 by 20 cell shown
// 3 across and 4 down covers 150 by 80.
Area Extent(const KeyFocusRect& rect) {
  if (!rect.IsWholeList()) return rect.area;
  const ScrollList::Settings& list = rect.scrollList->GetSettings();
  return {rect.area.x, rect.area.y, rect.area.w * list.dispXNum, rect.area.h * list.dispYNum};
}

// A rectangle that is partly in view, or just touches its edge, counts.
bool IsOnView(const Area& area) {
  const GameView& view = GameView::GetInstance();
  return area.x <= view.GetGameWidth() && area.y <= view.GetGameHeight() && area.x + area.w >= 0 &&
         area.y + area.h >= 0;
}

// A vertical key compares the horizontal spans, and a horizontal key the vertical ones.
bool IsInLine(const Area& a, const Area& b, Key::ID key) {
  return IsVertical(key) ? MyMath::IsHit(a.x, a.w, b.x, b.w) : MyMath::IsHit(a.y, a.h, b.y, b.h);
}

}  // namespace

std::optional<KeyFocusRect> KeyFocus::OnTouch(Key::ID key) {
  if (!IsEnable) return {};
  // While a scroll bar is selected it takes every key, so this comes before the search and the
  // select handling. The select key ends that mode in ScrollByKey.
  if (isSelectingScrollBar_ && rectFocus_ && rectFocus_->scrollList) {
    ScrollByKey(key);
    return {};
  }
  isSelectingScrollBar_ = false;
  if (!IsDirection(key) && key != Key::SELECT) return {};
  // With the focus hidden or in enter-only mode, even the select key becomes a search downwards,
  // so it cannot press something the user does not see focused.
  if (!IsVisible || IsEnterOnly) key = Key::DOWN;
  if (key != Key::SELECT) {
    StartSearch(key);
    return {};
  }
  if (!rectFocus_) return {};
  isSelectingScrollBar_ =
      rectFocus_->scrollList && rectFocus_->option == KeyFocusRect::OPTION::SCROLL_BAR;
  if (isSelectingScrollBar_ || !rectFocus_->HasKey()) return {};
  return rectFocus_;
}

// A key along the list's axis scrolls a line, and one across it a page.
void KeyFocus::ScrollByKey(Key::ID key) {
  if (key == Key::SELECT) isSelectingScrollBar_ = false;
  if (!IsDirection(key)) return;
  ScrollList& list = *rectFocus_->scrollList;
  const int lines = IsVertical(key) == list.IsHorizontal() ? list.VisibleLines() : 1;
  list.SetScroll(list.TopLine() + SignOf(key) * lines);
}

void KeyFocus::StartSearch(Key::ID key) {
  EndSearch();
  keyId_ = key;
  isSearching_ = true;
}

void KeyFocus::EndSearch() {
  isSearching_ = false;
  isGathered_ = false;
  rects_.clear();
}

void KeyFocus::BeginGathering() {
  // Starting empty keeps a second draw before the next update from offering everything twice.
  rects_.clear();
  isGathered_ = isSearching_;
}

void KeyFocus::Offer(const KeyFocusRect& rect) {
  if (isSearching_) rects_.push_back(rect);
}

KeyFocus::Outcome KeyFocus::Update() {
  if (!IsEnable) return {};
  if (Canvas::GetInstance().WasPrimaryButtonPressed()) IsVisible = false;
  UpdateFinger();
  effectSelect_.Update();
  // The search stays open in this case, since the return below comes before EndSearch, and later
  // draws can still offer something.
  if (isGathered_ && rects_.empty()) hasFocusRects_ = false;

  // A list that holds the key focus moves among its own cells, so the pending search is dropped.
  const bool keysBelongToList =
      rectFocus_ && rectFocus_->IsWholeList() && rectFocus_->scrollList->IsKeyFocus();
  if (keysBelongToList) EndSearch();
  if (rects_.empty()) return {};

  // The press that reveals the focus only shows it at the first-focus rectangle, if that was
  // offered. In enter-only mode ShowAtFirstFocus still runs, and Search then goes on from there.
  const bool onlyShown = !IsVisible && ShowAtFirstFocus() && !IsEnterOnly;
  const Outcome outcome = onlyShown ? Outcome() : Search();
  const Key::ID key = keyId_;
  EndSearch();
  // EndSearch has just cleared the search state, so a repeat has to be opened after it.
  if (std::exchange(searchesAgain_, false)) StartSearch(key);
  return outcome;
}

bool KeyFocus::ShowAtFirstFocus() {
  IsVisible = true;
  // Rectangles without a uid carry kNone too, so the test below stops an unset FirstFocusUid from
  // matching one of them.
  const auto first = std::ranges::find(rects_, FirstFocusUid, &KeyFocusRect::uId);
  if (FirstFocusUid == KeyFocusRect::kNone || first == rects_.end()) return false;
  SetFocus(*first);
  return true;
}

KeyFocus::Outcome KeyFocus::Search() {
  fingerCounter_ = 0;
  Outcome outcome;
  // With buttons at y 10, 50 and 90, DOWN from 90 finds nothing beyond. The second call drops that
  // condition and takes the one least far along, 10; UP from 10 goes round to 90 in the same way.
  std::optional<KeyFocusRect> next = FindNext(rectFocus_, rectFocus_);
  outcome.isLooped = !next && rectFocus_;
  if (outcome.isLooped) next = FindNext(rectFocus_, {});

  const bool entersList =
      next && rectFocus_ && (outcome.isLooped || next->scrollList != rectFocus_->scrollList);
  // A press that scrolled the list leaves the focus where it was. Coming from outside the list, it
  // takes another press to enter.
  if (entersList && AutoScroll(*next)) {
    // Round from a list's end to its start, the focus would stay on a row now out of sight: it
    // goes on once the start has been drawn.
    searchesAgain_ = outcome.isLooped && next->scrollList == rectFocus_->scrollList;
    return outcome;
  }
  outcome.isChangedScrollListSelect = SetFocus(next, keyId_);
  if (IsEnterOnly) outcome.chosen = rectFocus_;
  return outcome;
}

// What lies in line is preferred to what is nearer.
std::optional<KeyFocusRect> KeyFocus::FindNext(const std::optional<KeyFocusRect>& inLineWith,
                                               const std::optional<KeyFocusRect>& beyond) const {
  const std::optional<KeyFocusRect> inLine = GetNextFocus(inLineWith, beyond);
  return inLine ? inLine : GetNextFocus({}, beyond);
}

// Picks the least advanced of the rectangles that pass, which is the nearest in the key's
// direction. An empty argument switches its condition off.
std::optional<KeyFocusRect> KeyFocus::GetNextFocus(
    const std::optional<KeyFocusRect>& inLineWith,
    const std::optional<KeyFocusRect>& beyond) const {
  std::optional<KeyFocusRect> best;
  for (const KeyFocusRect& rect : rects_) {
    const Area extent = Extent(rect);
    if (rect.uId == KeyFocusRect::kNone || !IsOnView(extent)) continue;
    if (inLineWith && !IsInLine(inLineWith->area, extent, keyId_)) continue;
    // A rectangle level with the focus is not beyond it, which also rules out the focused one
    // itself.
    if (beyond && Progress(extent, keyId_) <= Progress(beyond->area, keyId_)) continue;
    if (!best || Progress(extent, keyId_) < Progress(best->area, keyId_)) best = rect;
  }
  // Moved from the list's corner to its focused cell only now, since the comparisons above work
  // with the corner.
  if (best && best->IsWholeList()) {
    best->area = best->area.Moved(best->scrollList->KeyFocusX(), best->scrollList->KeyFocusY());
  }
  return best;
}

// Coming down to a list's row buttons first shows its start, and coming up its end.
bool KeyFocus::AutoScroll(const KeyFocusRect& next) const {
  if (!next.IsRowButton()) return false;
  ScrollList& list = *next.scrollList;
  if (keyId_ == Key::DOWN && !list.IsScrollStart()) {
    list.GotoScrollStart();
    return true;
  }
  if (keyId_ == Key::UP && !list.IsScrollEnd()) {
    list.GotoScrollEnd();
    return true;
  }
  return false;
}

bool KeyFocus::SetFocus(const std::optional<KeyFocusRect>& next, Key::ID key) {
  rectFocus_ = next;
  fingerCounter_ = 0;
  animCounter_ = 0;
  if (!rectFocus_ || !rectFocus_->scrollList) return false;

  ScrollList& list = *rectFocus_->scrollList;
  // The list then moves the focus on to one of its cells.
  if (rectFocus_->IsWholeList()) return list.TakeKeyFocus(key);
  // The rectangle was gathered before this scroll, so it is shifted back by the same distance: y
  // 300 after a scroll of 40 becomes 260.
  const int scrolled = list.SetScrollForKeyFocus(rectFocus_->scrollListElementId);
  (list.IsHorizontal() ? rectFocus_->area.x : rectFocus_->area.y) -= scrolled;
  return false;
}

void KeyFocus::ResetFocus(int uid) {
  if (uid != KeyFocusRect::kNone) FirstFocusUid = uid;
  // Has to come before OnTouch, which would otherwise scroll the list instead of starting a
  // search.
  isSelectingScrollBar_ = false;
  OnTouch(Key::DOWN);
  IsVisible = false;
}

void KeyFocus::Clear() {
  ResetFocus();
  // Leaves the search that ResetFocus opened pending, so it runs with no former focus and takes
  // the topmost rectangle.
  SetFocus({});
}

void KeyFocus::Draw(Graphics& g) {
  if (!IsVisible || !rectFocus_ || IsEnterOnly) return;
  const int bob = MyMath::GetPosByCos(kBobFrames, animCounter_, 0, kBobDistance);
  if (isSelectingScrollBar_ && rectFocus_->scrollList) {
    DrawScrollArrows(g, bob);
  } else if (IsShowFinger && fingerCounter_ < kFingerUpdates) {
    DrawFinger(g, bob);
  }
  if (IsShowRect) effectSelect_.Draw(g, rectFocus_->area);
  animCounter_ = (animCounter_ + 1) % kBobFrames;
}

// It points from the left, or from the right where the view has no room.
void KeyFocus::DrawFinger(Graphics& g, int bob) const {
  const ImagePtr finger = Res::GetImage(RESFORMEDITOR_IMG::FINGER);
  if (!finger) return;
  const Area& target = rectFocus_->area;
  const int gap = kBobDistance - bob;
  const int y = target.y + (target.h - finger->GetHeight()) / 2;
  if (target.x >= finger->GetWidth()) {
    g.DrawImage(finger, target.x - finger->GetWidth() - gap, y);
    return;
  }
  // The flip mode stays with the graphics object, so it is put back after the draw.
  g.SetFlipMode(Graphics::FLIP_HORIZONTAL);
  g.DrawImage(finger, target.x + target.w + gap, y);
  g.SetFlipMode(Graphics::FLIP_NONE);
}

// The image holds the backward arrow over the forward one, each dull and then lit.
void KeyFocus::DrawScrollArrows(Graphics& g, int bob) const {
  constexpr int kGap = 8;
  constexpr Pos kInset = {16, 10};
  constexpr int kOnItsSide = 270;
  const ImagePtr arrows = Res::GetImage(RESFORMEDITOR_IMG::ARW_TATE);
  if (!arrows) return;
  const ScrollList& list = *rectFocus_->scrollList;
  const Area& target = rectFocus_->area;
  const int w = arrows->GetWidth() / 2;
  const int h = arrows->GetHeight() / 2;
  const LocalMatrixScope turned(g,
                                Matrix::Rotate(list.IsHorizontal() ? kOnItsSide : 0, w / 2, h / 2));

  const auto draw = [&](bool forward, bool lit) {
    const int size = list.IsHorizontal() ? w : h;
    // The arrows stand 16 apart at rest, and each moves outwards by the bob.
    const int shift = forward ? size + kGap + bob : -kGap - bob;
    const int x = list.IsHorizontal() ? (target.w - 2 * w) / 2 + shift : kInset.x;
    const int y = list.IsHorizontal() ? kInset.y : (target.h - 2 * h) / 2 + shift;
    g.DrawImage(arrows, target.x + x, target.y + y, lit ? w : 0, forward ? h : 0, w, h);
  };
  draw(/*forward=*/false, list.TopLine() > 0);
  draw(/*forward=*/true, list.TopLine() + list.VisibleLines() < list.Lines());
}

}  // namespace game
