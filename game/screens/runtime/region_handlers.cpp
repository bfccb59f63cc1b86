/*
 * Turns one touch event on a region into key presses, touch values and effects. Run picks a
 * handler by the region's kind, and the handler then filters by the event's type. Handlers that
 * press keys read the region's value in two ways: with a type part it is a touch value to write,
 * without one it names a key for the canvas. No handler keeps anything here for the next event, so
 * the mark of a first tap lives in the view, where MarkFirstTap sets it and OnTouchUnMarker has it
 * cleared.
 */
#include "game/screens/runtime/region_handlers.h"

#include "framework/app/canvas.h"
#include "framework/media/resource_manager.h"
#include "game/core/app_data.h"
#include "game/screens/runtime/form_manager.h"
#include "game/screens/runtime/game_view.h"
#include "game/screens/runtime/touch_effect_manager.h"

namespace game {
namespace {

using STATE = Key::STATE;

constexpr int kLeftKeyId = static_cast<int>(Key::LEFT);

}  // namespace

// The option must hold at least the first two args; without a third, cursorType stays kNoCursor
// and no cursor follows the scrolling.
ScrollArgs::ScrollArgs(const TouchOption* option) {
  const Array<int>& args = Deref(option).args;
  rows = args[0];
  shown = args[1];
  if (args.HasIndex(2)) cursorType = args[2];
}

// The view, the event and its region are held by reference, so all three must outlive this object.
RegionHandlers::RegionHandlers(GameView& view, const TouchEvent& event)
    : view_(view),
      canvas_(Canvas::GetInstance()),
      event_(event),
      region_(Deref(event.component)),
      value_(region_.value) {}

void RegionHandlers::Run() {
  switch (region_.id) {
    case STATE::TITLEMENU:
      return OnTouchTitleMenu();
    case STATE::DLGPAGE:
    case STATE::ARROW:
      return OnTouchDlgPage();
    case STATE::DLGCMD:
    case STATE::DLGSEL:
    case STATE::SUBMENU:
    case STATE::START:
    case STATE::SELECT_MENU:
      return OnTouchCommand();
    case STATE::KEYCLICK:
    case STATE::PLUS:
    case STATE::MINUS:
      return OnTouchKeyClick();
    case STATE::KEYPRESS:
      return OnTouchKeyPress();
    case STATE::ARROWPRESS:
    case STATE::ARROWPRESS_L:
    case STATE::ARROWPRESS_R:
      return OnTouchArrowPress();
    case STATE::MAINMENU:
      return OnTouchMainMenu();
    case STATE::LIST:
    case STATE::SLIST:
      return OnTouchList();
    case STATE::VSCROLLBAR:
    case STATE::VSCROLLBAR2:
    case STATE::VSCROLLBAR3:
      return OnTouchVScrollBar();
    case STATE::VSCROLLBTN:
      return OnTouchVScrollButton();
    case STATE::UNMARKER:
      return OnTouchUnMarker();
    case STATE::TAB:
      return OnTouchTab();
    case STATE::SHINY:
      return OnTouchStageSelect();
    case STATE::GRADATION_BOX:
      return OnTouchGradationBox();
    case STATE::BUTTON:
      return OnTouchButton();
    case STATE::KEYDOWN:
      if (Is(TouchEvent::TYPE_DOWN)) PressKey();
      break;
    // The kind names the moment of the touch, not of the key: the finger's release puts the key
    // down.
    case STATE::KEYUP:
      if (Is(TouchEvent::TYPE_UP)) PressKey();
      break;
    case STATE::KEYENTER:
      if (Is(TouchEvent::TYPE_CLICK) || Is(TouchEvent::TYPE_ON)) SetValue();
      break;
    case STATE::OVER:
      if (Is(TouchEvent::TYPE_ON)) SetValue();
      break;
    // OnTouchCommand sees only the release here, so entering the area does not yet write the
    // value.
    case STATE::AREASELECT:
      if (Is(TouchEvent::TYPE_UP)) OnTouchCommand();
      break;
    case STATE::TRACKBAR:
      if (Is(TouchEvent::TYPE_CELL_DRAG)) GameView::Set(value_, event_.dx, &region_);
      break;
    default:
      break;  // the other kinds are the top form's alone
  }
}

// A value of 0 stands for the select key.
int RegionHandlers::PlainKey() const {
  return value_ == 0 ? Canvas::KEY_SELECT : Canvas::KeyMask(value_);
}

void RegionHandlers::SetValue() { GameView::Set(value_, &region_); }

void RegionHandlers::ClickSelect() { canvas_.KeyClick(Canvas::KEY_SELECT); }

void RegionHandlers::PressKey() {
  if (IsTyped()) return SetValue();
  canvas_.KeyDown(PlainKey());
}

// True when the region wants two taps, and this was the first.
bool RegionHandlers::MarkFirstTap() {
  // The exchange moves the mark to this region and compares the one before. The first tap finds
  // another mark and gives true; the second finds its own and gives false. As the call changes the
  // mark, callers test the event's type first.
  if (!region_.Check(TouchOption::FLAG_MARKER)) return false;
  return std::exchange(view_.markComponentKey_, region_.GetKey()) != region_.GetKey();
}

// The picture follows the way the painted arrow looks, and the drift follows the key it presses,
// so the two are passed apart.
void RegionHandlers::FlashArrow(bool looksLeft, bool movesLeft) {
  constexpr float kDrift = 10;
  const int texture = looksLeft ? GameView::TEX_LEFT_ARW_L : GameView::TEX_RIGHT_ARW_L;
  TouchEffect& flash =
      view_.AddEffect(TouchEffect::ID_BUTTON, region_.paintX, region_.paintY, texture, &region_);
  flash.vx_ = movesLeft ? -kDrift : kDrift;
}

void RegionHandlers::OnTouchTitleMenu() {
  // Entering only moves the selection; the select key waits for the release, and for the second
  // tap where the region wants two.
  if (Is(TouchEvent::TYPE_ENTER)) GameView::Set(GameView::VALUE_SELMENU, value_, &region_);
  if (Is(TouchEvent::TYPE_UP) && !MarkFirstTap()) ClickSelect();
}

void RegionHandlers::OnTouchDlgPage() {
  constexpr int kLeftPageFrame = 3;
  if (!Is(TouchEvent::TYPE_CLICK)) return;
  canvas_.KeyClick(Canvas::KeyMask(value_));
  FlashArrow(region_.paintFrame == kLeftPageFrame, value_ == kLeftKeyId);
}

void RegionHandlers::OnTouchCommand() {
  // A release passes both tests: the value is written first, so that it is in place when the
  // select key is clicked.
  if (IsChoosing()) SetValue();
  if (Is(TouchEvent::TYPE_UP)) ClickSelect();
}

void RegionHandlers::OnTouchKeyClick() {
  if (!Is(TouchEvent::TYPE_CLICK)) return;
  if (IsTyped()) return SetValue();
  canvas_.KeyClick(PlainKey());
}

void RegionHandlers::OnTouchKeyPress() {
  if (Is(TouchEvent::TYPE_DOWN)) PressKey();
  // For a typed region PressKey wrote a value and put no key down, so there is none to let go.
  if (IsReleasing() && !IsTyped()) canvas_.KeyUp(PlainKey());
}

void RegionHandlers::OnTouchArrowPress() {
  const bool isLeftKind = region_.id == STATE::ARROWPRESS_L;
  int key = GameView::GetKey(region_, PlainKey());
  if (IsTyped()) {
    // A typed value names no key, so the region's kind gives the direction: left for ARROWPRESS_L,
    // right for ARROWPRESS_R, and KEY_NONE for plain ARROWPRESS.
    const int direction =
        GameView::GetKey(region_, isLeftKind ? Canvas::KEY_LEFT : Canvas::KEY_RIGHT);
    key = region_.id == STATE::ARROWPRESS ? Canvas::KEY_NONE : direction;
  }

  if (Is(TouchEvent::TYPE_DOWN)) {
    if (IsTyped()) SetValue();
    canvas_.KeyDown(key);
  } else if (Is(TouchEvent::TYPE_CLICK)) {
    FlashArrow(IsLeftArrowFrame(region_.paintFrame), value_ == kLeftKeyId || isLeftKind);
  } else if (IsReleasing()) {
    canvas_.KeyUp(key);
  }
}

// With a submenu open, choosing another entry of the menu beneath closes the submenu.
void RegionHandlers::OnTouchMainMenu() {
  if (!view_.GetComponentId(STATE::SUBMENU)) return OnTouchCommand();
  FormManager& forms = FormManager::GetInstance();
  if (!IsChoosing() || forms.GetFormsNum() < 2) return;

  // The submenu is the top form, so the menu beneath is second from the top. Choosing the entry it
  // already has leaves the submenu open.
  const FormPtr mainMenu = forms.GetForm(forms.GetFormsNum() - 2);
  if (GameView::Get(*mainMenu, value_) == Key::ItemOf(value_)) return;
  forms.Pop();
  GameView::Set(*mainMenu, value_, &region_);
}

void RegionHandlers::OnTouchList() {
  if (IsChoosing()) SetValue();
  if (Is(TouchEvent::TYPE_UP) && !MarkFirstTap()) ClickSelect();
}

void RegionHandlers::OnTouchVScrollBar() {
  constexpr int kNoCell = std::numeric_limits<int>::max();
  if (!Is(TouchEvent::TYPE_GRID_DRAG) && !Is(TouchEvent::TYPE_CELL_DRAG)) return;
  const ScrollArgs args(region_.option);
  const int before = GameView::Get(value_);
  // A grid drag gives a distance from the present position, a cell drag the position itself.
  const int wanted = event_.dy + (Is(TouchEvent::TYPE_GRID_DRAG) ? before : 0);
  // The outer max comes last so that a list shorter than its view stays at 0. With 20 rows and 5
  // shown, a wanted 18 becomes 15.
  const int position = std::max(0, std::min(wanted, args.rows - args.shown));
  if (wanted == kNoCell || position == before) return;

  GameView::Set(value_, position, &region_);
  if (args.cursorType == ScrollArgs::kNoCursor) return;
  const bool twoColumns = region_.id == STATE::VSCROLLBAR2;
  // The cursor moves along with the rows. In two columns a row holds two entries, so scrolling
  // from 4 to 7 moves it by 6; the cap at rows - 1 is for one column only.
  const int moved = (position - before) * (twoColumns ? 2 : 1);
  const int cursor = std::max(GameView::Get(args.cursorType) + moved, 0);
  GameView::Set(args.cursorType, twoColumns ? cursor : std::min(cursor, args.rows - 1), &region_);
}

// Steps the cursor, and scrolls to keep it in view.
void RegionHandlers::OnTouchVScrollButton() {
  if (!Is(TouchEvent::TYPE_ON)) return;
  const ScrollArgs args(region_.option);
  if (args.cursorType == ScrollArgs::kNoCursor) return;

  int cursor = GameView::Get(args.cursorType);
  const bool down = Key::ItemOf(value_) == ScrollArgs::kDownButton;
  if (down && cursor < args.rows - 1) ++cursor;
  if (!down && cursor > 0) --cursor;
  GameView::Set(args.cursorType, cursor, &region_);

  const int before = GameView::Get(value_);
  // Scrolls no further than the cursor needs. With 5 shown from row 3, a cursor on 9 gives 5, so
  // that 9 is the last row in view; a cursor on 2 gives 2, the first.
  const int showingCursor = std::min(std::max(before, cursor - args.shown + 1), cursor);
  const int scroll = std::min(showingCursor, std::max(args.rows - args.shown, 0));
  if (scroll != before) GameView::Set(value_, scroll, &region_);
}

// The mark survives only touches on its own region, or on a scroll bar.
void RegionHandlers::OnTouchUnMarker() {
  if (!Is(TouchEvent::TYPE_DOWN) && !Is(TouchEvent::TYPE_UP) && !Is(TouchEvent::TYPE_DRAG)) return;
  if (Is(TouchEvent::TYPE_DOWN)) view_.markComponentFrame_ = 0;
  if (view_.markComponentKey_ == GameView::kNoMark) return;

  // Looks for a region of that kind under the same type of event, as regions can overlap.
  const auto alsoHit = [this](int kind) {
    return view_.GetTouchEventId(kind, event_.type) != nullptr;
  };
  const bool onScrollBar =
      alsoHit(STATE::VSCROLLBAR) || alsoHit(STATE::VSCROLLBAR2) || alsoHit(STATE::VSCROLLBAR3);
  // A press or release on a bar spares the mark. A drag there goes on to the next test, and clears
  // the mark unless it also hits the marked region.
  if (onScrollBar && !Is(TouchEvent::TYPE_DRAG)) return;
  if (!view_.GetTouchEventKey(view_.markComponentKey_, event_.type)) GameView::ClearMarker();
}

void RegionHandlers::OnTouchTab() {
  if (!Is(TouchEvent::TYPE_DOWN)) return;
  SetValue();
  TouchEffect& flash = view_.AddEffect(TouchEffect::ID_TAB, region_.paintX, region_.paintY,
                                       GameView::TEX_NONE, &region_);
  flash.arg_ = BoxI{region_.x, region_.y, region_.width, region_.height};
}

void RegionHandlers::OnTouchStageSelect() {
  OnTouchCommand();
  // OnTouchCommand has already written the value when the down key is clicked.
  if (Is(TouchEvent::TYPE_ENTER)) canvas_.KeyClick(Canvas::KEY_DOWN);
}

void RegionHandlers::OnTouchGradationBox() {
  // The type is tested first, so only a click can set the mark. A first tap ends here, with no key
  // and no effect.
  if (!Is(TouchEvent::TYPE_CLICK) || MarkFirstTap()) return;
  if (IsTyped()) SetValue();
  canvas_.KeyClick(IsTyped() ? GameView::GetKey(region_, Canvas::KEY_SELECT)
                             : Canvas::KeyMask(value_));

  BoxI box = {region_.paintX, region_.paintY, region_.width, region_.height};
  if (region_.option && !region_.option->margin.IsEmpty()) {
    const Array<int>& margin = region_.option->margin;
    // Margins shrink the flash but do not move it: a width of 100 with 5 on either side leaves 90,
    // still starting at paintX.
    box.width -= margin[TouchOption::MARGIN_LEFT] + margin[TouchOption::MARGIN_RIGHT];
    box.height -= margin[TouchOption::MARGIN_TOP] + margin[TouchOption::MARGIN_BOTTOM];
  }
  view_.AddEffect(TouchEffect::ID_GRADATION_BOX, box.x, box.y, GameView::TEX_NONE, &region_).arg_ =
      box;
}

void RegionHandlers::OnTouchButton() {
  enum : int { kSet, kSeb, kFrame, kLayer };  // the option's args, which name the button's picture
  const int key = GameView::GetKey(region_, Canvas::KEY_NONE);
  if (Is(TouchEvent::TYPE_ENTER)) canvas_.KeyDown(key, /*pulse=*/false);
  // Whichever way the touch ends, the key that went down on entering is let go, so sliding off the
  // button does not leave it held.
  if (Is(TouchEvent::TYPE_UP) || Is(TouchEvent::TYPE_LEAVE) || IsReleasing()) canvas_.KeyUp(key);
  if (!Is(TouchEvent::TYPE_CLICK)) return;

  canvas_.KeyClick(key);
  // The effect needs a picture, so a button without args only clicks its key. Args that are there
  // must reach as far as kLayer.
  if (!region_.option || region_.option->args.IsEmpty()) return;
  const Array<int>& args = region_.option->args;
  const ResourceManager& res = Deref(App().GetResourceManager(args[kSet]));
  view_.AddButtonEffect(region_, Deref(res.seb[args[kSeb]]), args[kFrame], args[kLayer]);
}

// Arriving writes the value and steps on with the down key; leaving writes it and confirms with
// the select key. A lost or cancelled touch confirms without writing.
void RegionHandlers::OnTouchMagicSelect() {
  const bool leaves = Is(TouchEvent::TYPE_UP) || Is(TouchEvent::TYPE_LEAVE);
  const bool arrives =
      Is(TouchEvent::TYPE_ENTER) || Is(TouchEvent::TYPE_CLICK) || Is(TouchEvent::TYPE_ON);
  if (leaves || arrives) SetValue();
  if (leaves || IsReleasing()) ClickSelect();
  if (arrives) canvas_.KeyClick(Canvas::KEY_DOWN);
}

}  // namespace game
