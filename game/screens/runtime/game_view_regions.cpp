// Registering touch regions, and the ones that the view adds when the forms have drawn.

#include "framework/app/application.h"
#include "framework/app/dialog.h"
#include "framework/base/config.h"
#include "framework/graphics/graphics.h"
#include "framework/media/seb.h"
#include "game/core/app_data.h"
#include "game/screens/main/select_form.h"
#include "game/screens/runtime/form_manager.h"
#include "game/screens/runtime/game_view.h"
#include "game/screens/runtime/region_handlers.h"
#include "game/screens/runtime/transition_system.h"

namespace game {
namespace {

using STATE = Key::STATE;

constexpr int kThumbReach = 20;        // above and below a scroll bar's thumb
constexpr int kScrollRowMargin = 120;  // to the right of a list's rows
constexpr int kEndRowReach = 10;       // beyond a list's first and last rows
constexpr int kIdleBarShift = 20;      // the room that rows take from a bar with nothing to scroll
// The height of the button below the last row. The one above the first row reaches up to the top
// of the view instead.
constexpr int kScrollDownReach = 240;

bool HasFlag(const TouchOption* opt, int flag) { return opt && (opt->flag & flag) != 0; }

// Takes the pointer by reference so that an option made here ends up in the request or the
// component. An option that is already there is changed in place.
void AddFlag(TouchOption*& opt, int flag) {
  if (!opt) opt = TouchOption::Create();
  opt->flag |= flag;
}

bool IsArrow(int id) {
  return id == STATE::DLGPAGE || id == STATE::ARROW || id == STATE::ARROWPRESS ||
         id == STATE::ARROWPRESS_L || id == STATE::ARROWPRESS_R;
}

bool IsDrawingPressedForm() {
  return FormManager::GetInstance().GetCurrentForm() == TransitionSystem::PressedForm();
}

bool IsMenu(const FormPtr& form) {
  const auto* subScreen = dynamic_cast<const SubForm*>(form.get());
  return subScreen && subScreen->IsMenu();
}

// A covered form takes no touches, unless it is a menu under its submenu or a wipe uncovers it.
bool DrawingFormTakesTouches() {
  const FormManager& forms = FormManager::GetInstance();
  return IsDrawingPressedForm() || (IsMenu(forms.GetCurrentForm()) && IsMenu(forms.GetTopForm()));
}

void ReportNegativeValue(int id, int value) {
  // The unsigned cast makes the shift fill with zeros: -65536 is shown with a high part of 65535,
  // not -1.
  const String text = String("value　の値が不正です。\n(id = ") + id +
                      ", value high = " + (static_cast<uint32_t>(value) >> 16) +
                      ", value low = " + (value & Key::kItemMask) + ")";
  Dialog::Show(Dialog::DIALOG_WARNING, "GameTouch._addTouch", text);
  IApplication::GetCurrentApp().Terminate();
}

bool Touches(const TouchComponent& c, const BoxI& box) {
  return GameView::CheckHitRect(c.x, c.y, c.width, c.height, box.x, box.y, box.width, box.height);
}

// Kinds whose ids are 32 apart share a bit: 3 and 35 cannot be told apart in a mask. The id must
// not be negative, or the shift is undefined.
int CollisionBit(const TouchComponent& c) { return static_cast<int>(1u << (c.id % 32)); }

// A kind with the collision setting repels its own kind; the bits in a region's option name
// further kinds that it repels.
int CollisionMask(const TouchComponent& c) {
  const int own = Key::TOUCHPARAMS(c.id).collision ? CollisionBit(c) : 0;
  return own | (c.option ? c.option->collisionBits : 0);
}

bool Collide(const TouchComponent& a, const TouchComponent& b) {
  // It is enough that one of the two repels the other. Regions of different priority are left to
  // overlap. Regions that merely share an edge pass the test too, but their overlap is 0 and
  // parting them changes nothing.
  const bool repel = (CollisionMask(a) & CollisionBit(b)) || (CollisionMask(b) & CollisionBit(a));
  return repel && a.GetPriority() == b.GetPriority() && Touches(a, {b.x, b.y, b.width, b.height});
}

// A region's place along one axis.
struct Extent {
  // These refer into the component itself, so writing through a copy of an Extent still moves or
  // resizes the real region.
  int& start;
  int& length;

  bool operator==(const Extent& other) const {
    return start == other.start && length == other.length;
  }
};

int Overlap(Extent earlier, Extent added) {
  if (earlier.start < added.start) return earlier.start + earlier.length - added.start;
  return added.start + added.length - earlier.start;
}

void ShareOverlap(Extent earlier, Extent added) {
  // Measured before anything is changed, because both extents refer to live regions.
  const int overlap = Overlap(earlier, added);
  const auto [first, second] =
      earlier.start < added.start ? std::pair(earlier, added) : std::pair(added, earlier);
  // The outer edges stay and the shared part is halved, with an odd unit taken from the second.
  // With 0 to 10 and 5 to 15 the overlap is 5: the first shrinks to 0 to 8, the second to 8 to 15.
  first.length -= overlap / 2;
  second.start += overlap - overlap / 2;
  second.length -= overlap - overlap / 2;
}

// Parts two regions along the axis on which they overlap less.
void Separate(TouchComponent& earlier, TouchComponent& added) {
  const Extent earlierX = {earlier.x, earlier.width};
  const Extent earlierY = {earlier.y, earlier.height};
  const Extent addedX = {added.x, added.width};
  const Extent addedY = {added.y, added.height};
  const bool narrower = Overlap(earlierX, addedX) < Overlap(earlierY, addedY);
  // An axis on which both have the same extent is avoided, so that a column keeps its full width.
  // Two regions at x 0 to 10, with y 0 to 40 and 20 to 60, overlap less in x, yet they are parted
  // in y, at 30. If y is the same for both, x is used.
  if ((narrower && earlierX != addedX) || earlierY == addedY) {
    ShareOverlap(earlierX, addedX);
  } else {
    ShareOverlap(earlierY, addedY);
  }
}

// From the units of a context with a scale of its own to the surface's.
BoxI ToSurfaceUnits(const BoxI& box, const Graphics& g, float surfaceRatio) {
  // Origin and offset are converted separately and then added. From a context scale of 100 to a
  // surface ratio of 200, a position of 50 with an origin of 30 becomes 15 + 10 = 25. The box must
  // already include the origin.
  const double factor = static_cast<double>(g.GetScale()) / surfaceRatio;
  const auto convert = [&](int position, int origin) {
    return ToInt(origin * 100 / (surfaceRatio * 100 / g.GetScale())) +
           ToInt((position - origin) * factor);
  };
  return {convert(box.x, g.GetOriginX()), convert(box.y, g.GetOriginY()), ToInt(box.width * factor),
          ToInt(box.height * factor)};
}

// The regions of a scrolling list; each is null when there is none.
struct ListRegions {
  TouchComponent* bar = nullptr;
  TouchComponent* firstRow = nullptr;
  TouchComponent* lastRow = nullptr;
};

// Rows are ranked by the item number in their value, so the order in which they were registered
// does not matter. The first and last row are set together: testing one for null covers both, and
// a single row is both. Of several bars the latest is kept, and VSCROLLBAR2 does not count as one.
ListRegions FindListRegions(const Vector<TouchComponent*>& components) {
  ListRegions list;
  for (TouchComponent* c : components) {
    if (c->id == STATE::VSCROLLBAR || c->id == STATE::VSCROLLBAR3) list.bar = c;
    if (c->id != STATE::SLIST) continue;
    const int row = Key::ItemOf(c->value);
    if (!list.firstRow || row < Key::ItemOf(list.firstRow->value)) list.firstRow = c;
    if (!list.lastRow || row > Key::ItemOf(list.lastRow->value)) list.lastRow = c;
  }
  return list;
}

// They exist only under a finger that has reached an end of the list, and scroll it on.
void AddScrollButtons(GameView& view, const ListRegions& list) {
  // The bar must have an option, since both buttons take their scroll arguments from it. They
  // share this one new option.
  TouchOption* opt = TouchOption::Create(Deref(list.bar->option).args);
  const auto add = [&](const TouchComponent& row, int y, int height, int value) {
    // The second test lets a button that already has the touch be registered again at the next
    // paint, when the end row may not have the touch itself.
    if (view.CheckTouch(STATE::SLIST, row.value) || view.CheckTouch(STATE::VSCROLLBTN, value)) {
      view.AddTouchComponent(STATE::VSCROLLBTN, row.x, y, row.width, height, value, opt);
    }
  };
  const TouchComponent& first = *list.firstRow;
  const TouchComponent& last = *list.lastRow;
  // The upper button fills the space from the top of the view to the first row: with that row at
  // 50, it covers 0 to 50. The lower one differs by kDownButton in its value.
  add(first, 0, first.y, list.bar->value);
  add(last, last.y + last.height, kScrollDownReach, list.bar->value | ScrollArgs::kDownButton);
}

}  // namespace

TouchComponent* GameView::AddTouch(int id, RegionValue value, TouchOption* opt) {
  GameView& view = GetInstance();
  return view._addTouch(nullptr, id, 0, 0, view.GetGameWidth(), view.GetGameHeight(), value.number,
                        opt);
}

TouchComponent* GameView::AddTouch(Graphics& g, int id, int x, int y, int w, int h,
                                   RegionValue value, TouchOption* opt) {
  return GetInstance()._addTouch(&g, id, x, y, w, h, value.number, opt);
}

TouchComponent* GameView::AddTouch(Graphics& g, int id, const ImagePtr& img, int x, int y, int u,
                                   int v, int w, int h, RegionValue value, TouchOption* opt) {
  // Drawn whether or not a region follows, so the picture also appears on a covered form.
  g.DrawImage(img, x, y, u, v, w, h);
  TouchComponent* c = AddTouch(g, id, x, y, w, h, value, opt);
  if (c) c->SetPaint(x + g.GetOriginX(), y + g.GetOriginY());
  return c;
}

TouchComponent* GameView::AddTouch(Graphics& g, int id, int x, int y, const Seb& seb, int frame,
                                   RegionValue value, TouchOption* opt) {
  const fw::Rect bounds = seb.GetBoundingRect(frame);
  Request request = {
      id, {x + bounds.X, y + bounds.Y, bounds.Width, bounds.Height}, value.number, opt};
  // DrawArrow gets the request by reference and can change its box, so the box is read only after
  // this call.
  const Vec2i paint =
      IsArrow(id) ? GetInstance().DrawArrow(g, request, {x, y}, frame) : Vec2i{x, y};

  const BoxI& box = request.box;
  TouchComponent* c = AddTouch(g, id, box.x, box.y, box.width, box.height, value, opt);
  // Replaces the point that Register stored, which includes the frame's own offset. With x at 100
  // and a bounding rectangle that starts 4 to the right, the region starts from 104 but the paint
  // point is 100.
  if (c) c->SetPaint(paint.x + g.GetOriginX(), paint.y + g.GetOriginY(), frame);
  return c;
}

void GameView::AddTouchInOffscreen(int id, int x, int y, int w, int h, int customKeyId) {
  SelectForm& store = App().frmSelect();
  // The id is merged into the low bits of the value, so it must fit below VALUE_KEY_CUSTOM.
  store.AddTouchListExScale(id, x, y, w, h, customKeyId | VALUE_KEY_CUSTOM, nullptr, store.scale_);
}

void GameView::AddTouchDelay(Graphics& g, int id, int x, int y, const SebPtr& seb, int frame,
                             int value, TouchOption* opt) {
  // The origin is added now because the context may have another one by the time the queue is
  // registered. The option is held as a plain pointer and must live until then.
  const BoxI at = {x + g.GetOriginX(), y + g.GetOriginY()};
  GetInstance().delayTouches_.push_back({{id, at, value, opt}, seb, frame});
}

void GameView::AddDelayTouches(Graphics& g, int scaleRate) {
  GameView& view = GetInstance();
  // Both factors are percentages: a ratio of 200 and a rate of 50 give 100. It is applied to the
  // size of each region, not to its position.
  const int percent = ToInt(view.scaleRatio_) * scaleRate / 100;
  g.PushOrigin(0, 0);  // the queued positions hold theirs
  // The queue is emptied before the first region is registered, so an entry is tried once and is
  // gone even if the form turns out to be covered.
  for (const auto& [request, seb, frame] : std::exchange(view.delayTouches_, {})) {
    const fw::Rect bounds = Deref(seb).GetBoundingRect(frame);
    AddTouch(g, request.id, request.box.x + bounds.X, request.box.y + bounds.Y,
             bounds.Width * percent / 100, bounds.Height * percent / 100, request.value,
             request.opt);
  }
  g.PopOrigin();
}

TouchComponent* GameView::_addTouch(Graphics* g, int id, int x, int y, int w, int h, int value,
                                    TouchOption* opt) {
  Request request = {id, {x, y, w, h}, value, opt};
  // Comes before the checks, so a widget is drawn even when its region is refused. It may also
  // change the request that the later steps use.
  if (g) DrawWidget(*g, request);
  if (!DrawingFormTakesTouches() || HasFlag(opt, TouchOption::FLAG_CANCEL_COMPONENT))
    return nullptr;
  if (value < 0 && Config::PRINT) {
    ReportNegativeValue(id, value);
    return nullptr;
  }
  if (g) {
    // Needs the box still relative to the origin, which drawing adds by itself. Only afterwards is
    // the box made absolute for the component.
    if (opt) DrawHighlights(*g, request);
    request.box.x += g->GetOriginX();
    request.box.y += g->GetOriginY();
  }
  return RegistTouch() ? Register(g, request) : nullptr;
}

TouchComponent* GameView::Register(const Graphics* g, Request& request) {
  const float scale = g ? g->GetScale() : scaleRatio_;
  // The order matters: margins can push a region past the edge of the view and the kind can
  // enlarge it again, so the limit to the view comes after both.
  Rectangle bounds = WidenedBounds(request);
  AdjustForKind(request, bounds);
  if (Key::TOUCHPARAMS(request.id).screen &&
      !HasFlag(request.opt, TouchOption::FLAG_CANCEL_SCREEN_LIMIT)) {
    // Still in the units of the context, hence the view's size at that scale: 960 pixels are 960
    // units at 100 and 480 at 200.
    bounds = {std::max(bounds.left, 0), std::max(bounds.top, 0),
              std::min(bounds.right, ToUnits(width_, scale)),
              std::min(bounds.bottom, ToUnits(height_, scale))};
  }
  BoxI box = bounds.ToRect();
  // Without a context the scale is scaleRatio_ itself, so g is never null inside this branch.
  if (scale != scaleRatio_) box = ToSurfaceUnits(box, *g, scaleRatio_);

  TouchComponent& added = Deref(AddTouchComponent(request.id, box.x, box.y, box.width, box.height,
                                                  request.value, request.opt));
  // The paint point leaves out the margins: a box at 50 with a left margin of 10 gives a region at
  // 40 that is painted at 50.
  added.SetPaint(request.box.x, request.box.y);
  for (TouchComponent* earlier : components_) {
    // The framework's own regions, such as the language button, have ids beyond our kinds.
    const bool isOurs = earlier->id >= 0 && earlier->id < STATE::MAX;
    // The id test has to come before Collide, which looks up settings and shifts a bit by the id.
    // Each parting may trim the new region, and the next comparison sees it trimmed.
    if (earlier != &added && isOurs && Collide(*earlier, added)) Separate(*earlier, added);
  }
  return &added;
}

Rectangle GameView::WidenedBounds(Request& request) {
  Key::TouchParams margins = Key::TOUCHPARAMS(request.id);
  // An option's margins replace all four of the kind's, they are not added to them. With 10 to the
  // left and 20 to the right, a box at 50 with a width of 30 spans 40 to 100.
  if (request.opt && !request.opt->margin.IsEmpty()) {
    const Array<int>& own = request.opt->margin;
    margins = {own[TouchOption::MARGIN_LEFT], own[TouchOption::MARGIN_RIGHT],
               own[TouchOption::MARGIN_TOP], own[TouchOption::MARGIN_BOTTOM]};
  }
  const BoxI& box = request.box;
  return {box.x - margins.left, box.y - margins.top, box.x + box.width + margins.right,
          box.y + box.height + margins.bottom};
}

void GameView::AdjustForKind(Request& request, Rectangle& bounds) {
  const BoxI& box = request.box;
  switch (request.id) {
    case STATE::MAINMENU:
      // A main menu that lies under its submenu gives up its right margin, and the submenu below
      // gives up its left one, so neither reaches into the other. The main menu must have been
      // registered first for the submenu to find it.
      if (!IsDrawingPressedForm()) bounds.right = box.x + box.width;
      break;
    case STATE::SUBMENU:
      if (GetComponentId(STATE::MAINMENU)) bounds.left = box.x;
      break;
    case STATE::SLIST:
      // The flag is left by the last scroll bar, so the bar has to be drawn before its rows for
      // this paint's setting to apply.
      if (addScrollMargin_) bounds.right += kScrollRowMargin;
      break;
    case STATE::VSCROLLBAR:
    case STATE::VSCROLLBAR2:
    case STATE::VSCROLLBAR3:
      // Once a touch has begun on the bar, the bar goes ahead of the other regions so that a
      // finger that strays keeps dragging it. Until then it only gets a taller area, to be easier
      // to hit.
      if (CheckFirstTouch(request.id, request.value)) {
        AddFlag(request.opt, TouchOption::FLAG_TOP_PRIORITY);
      } else {
        bounds.top -= kThumbReach;
        bounds.bottom += kThumbReach;
      }
      break;
    case STATE::VSCROLLBTN:
      StopAtCommands(bounds, Key::ItemOf(request.value) == ScrollArgs::kDownButton);
      break;
    case STATE::TRACKBAR:
      if (CheckFirstTouch(request.id, request.value)) {
        AddFlag(request.opt, TouchOption::FLAG_TOP_PRIORITY);
        // A held slider takes the whole view, so the drag goes on wherever the finger moves.
        bounds = {0, 0, GetGameWidth(), GetGameHeight()};
      }
      break;
    default:
      break;
  }
}

// Keeps a scroll button off a dialog's commands.
void GameView::StopAtCommands(Rectangle& bounds, bool downwards) const {
  for (const TouchComponent* c : components_) {
    const bool isCommand = c->id == STATE::DLGCMD || c->id == STATE::DLGSEL;
    // Tests against the bounds as cut so far, so several commands can each trim them further. A
    // downward button from 300 to 540 that meets a command at 480 ends at 480. Only commands
    // registered before the button are seen.
    if (!isCommand || !Touches(*c, bounds.ToRect())) continue;
    if (downwards) {
      bounds.bottom = c->y;
    } else {
      bounds.top = c->y + c->height;
    }
  }
}

void GameView::EndTouchRegist(Graphics& g) {
  // Rows get their final size here, before the base class ends the registration. The scroll
  // buttons are added in this step too, so AddUnmarker looks through the complete set.
  AddListRegions();
  AddUnmarker();
  PaintMarkers(g);
  CountFrame(loopFrame_);
  SurfaceBase::EndTouchRegist(g);
}

void GameView::AddListRegions() {
  const ListRegions list = FindListRegions(components_);
  if (list.firstRow) {
    // Must precede AddScrollButtons, which places its buttons against the widened rows. A lone row
    // of height 40 is both first and last: it starts 10 higher and becomes 60 high.
    list.firstRow->y -= kEndRowReach;
    list.firstRow->height += kEndRowReach;
    list.lastRow->height += kEndRowReach;
  }
  if (!list.bar) return;
  if (list.firstRow) AddScrollButtons(*this, list);

  const ScrollArgs args(list.bar->option);
  // A list with more rows than it shows keeps its layout. Otherwise, as with 5 rows and room for
  // 8, the bar drops to the lowest priority and moves 20 to the right, and each row becomes 20
  // wider to fill the gap.
  if (args.rows > args.shown) return;
  AddFlag(list.bar->option, TouchOption::FLAG_MIN_PRIORITY);
  list.bar->x += kIdleBarShift;
  for (TouchComponent* c : components_) {
    if (c->id == STATE::SLIST) c->width += kIdleBarShift;
  }
}

// Sees the touches that miss the marked region, without taking them from the others.
void GameView::AddUnmarker() {
  const auto canBeMarked = [](const TouchComponent* c) {
    return c->Check(TouchOption::FLAG_MARKER);
  };
  // Without a region that can be marked there is no mark to lift, so the view-wide region is left
  // out.
  if (std::ranges::none_of(components_, canBeMarked)) return;
  AddTouchComponent(STATE::UNMARKER, 0, 0, GetGameWidth(), GetGameHeight(), 0,
                    TouchOption::Create(TouchOption::FLAG_THROUGH));
}

}  // namespace game
