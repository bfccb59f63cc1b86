// A surface's geometry, drawing, registration and queries.
#include "framework/surface/surface_base.h"

#include <algorithm>

#include "framework/app/application.h"
#include "framework/app/canvas.h"
#include "framework/form/form_manager_base.h"
#include "framework/form/ui_component.h"
#include "framework/graphics/graphics.h"
#include "framework/native/pelmo_plugin.h"
#include "platform/input/input.h"
#include "platform/window/window.h"

namespace fw {
namespace {

constexpr float kReferenceDpi = 320;
constexpr int kDiscardedDispatches = 2;

template <typename Range, typename Predicate>
int IndexWhere(const Range& range, Predicate matches) {
  const auto found = std::ranges::find_if(range, matches);
  return found == range.end() ? -1 : static_cast<int>(found - range.begin());
}

template <typename Predicate>
TouchComponent* FirstWhere(const Vector<TouchComponent*>& components, Predicate matches) {
  for (TouchComponent* component : components) {
    if (matches(*component)) return component;
  }
  return nullptr;
}

// Events without a component are skipped before the predicate runs, so a predicate can take a
// component for granted. The result keeps the order of the input.
template <typename Predicate>
SurfaceBase::TouchEvents EventsWhere(const SurfaceBase::TouchEvents& events, int type,
                                     Predicate matches) {
  SurfaceBase::TouchEvents found;
  for (TouchEvent* event : events) {
    const bool isOfType = type == TouchEvent::TYPE_ANY || event->type == type;
    if (isOfType && event->component && matches(*event->component)) found.push_back(event);
  }
  return found;
}

TouchEvent* FirstOf(const SurfaceBase::TouchEvents& events) {
  return events.empty() ? nullptr : events.front();
}

// TakeFreeComponent passes over a locked component, so this keeps its contents from being
// overwritten while something still points to it. Its option is marked along with it.
void KeepInUse(TouchComponent& component) {
  component.isLock = true;
  if (component.option) component.option->Lock = true;
}

}  // namespace

SurfaceBase::SurfaceBase()
    : multiTouchEnable_(platform::Input::GetInstance().IsMultiTouchEnabled()) {}

SurfaceBase::~SurfaceBase() = default;

void SurfaceBase::SetLocation(int x, int y) {
  x_ = x;
  y_ = y;
}

void SurfaceBase::SetSize(int width, int height) {
  width_ = width;
  height_ = height;
}

int SurfaceBase::GetGameWidth() const { return ToGameUnits(width_); }

int SurfaceBase::GetGameHeight() const { return ToGameUnits(height_); }

// At a scale ratio of 200, 1080 pixels are 540 units; the 0.01 makes up for a float quotient that
// falls just short of a whole number. While drawing at another scale the result is converted
// again: at a drawing scale of 100, half the ratio, 540 becomes 540 * 100 / 50 = 1080.
int SurfaceBase::ToGameUnits(int pixels) const {
  const int units = ToInt(pixels * 100 / scaleRatio_ + 0.01f);
  if (!graphics_ || graphics_->GetScale() == scaleRatio_) return units;
  return ToInt(units * 100 / (graphics_->GetScale() * 100 / scaleRatio_));
}

// The configured offset is scaled by screen density, then by the application's resolution
// percentage: -18 at 640 dots per inch is -36 pixels, and at a resolution ratio of 50 it is -18
// again. A status bar at the top is subtracted even when the application has no touch offset.
int SurfaceBase::GetTouchOffset() const {
  int offset = 0;
  if (const IApplication* app = IApplication::FindCurrentApp(); app && app->TouchOffset()) {
    const float pixels = touchOffset_ * platform::Window::Current().Dpi() / kReferenceDpi;
    offset = ToInt(app->GetResolutionScaleRatio() * pixels / 100);
  }
  const Canvas& canvas = Canvas::GetInstance();
  return canvas.HasStatusBarAtTop() ? offset - canvas.GetStatusBarHeight() : offset;
}

// With the surface at x 100 and a scale ratio of 200, screen x 300 becomes (300 - 100) * 100 / 200
// = 100.
Point SurfaceBase::ToLocal(float x, float y) const {
  return {ToInt((x - x_) * 100 / scaleRatio_), ToInt((y - y_) * 100 / scaleRatio_), 0};
}

Point SurfaceBase::ScreenTouchToLocal(int x, int y) const {
  return ToLocal(x, y + GetTouchOffset());
}

// Undoes ScreenTouchToLocal, so the touch offset that was added there is subtracted here.
Point SurfaceBase::LocalTouchToScreen(int x, int y) const {
  return {ToInt(x * scaleRatio_ / 100 + x_), ToInt(y * scaleRatio_ / 100 + y_ - GetTouchOffset()),
          0};
}

// The right and bottom edges are outside: x 10 with width 5 takes 10 to 14. Adjoining rectangles
// therefore never both match a point, and one of zero size matches none.
bool SurfaceBase::CheckHitPointRect(int x, int y, int rcx, int rcy, int rcw, int rch) {
  return rcx <= x && x < rcx + rcw && rcy <= y && y < rcy + rch;
}

// The device alone does not decide: the surface must also reach the bottom of the canvas.
bool SurfaceBase::IsBezelless() const {
  return PelmoPlugin::IsBezelless() && y_ + height_ >= Canvas::GetInstance().GetHeight();
}

Alignment SurfaceBase::GetSensorHousing() const {
  return IsBezelless() ? PelmoPlugin::GetSensorHousing() : Alignment::None;
}

// Pads the side where the sensor housing is, and the bottom when the canvas is wider than high.
// With the housing on the right, an inset of 44 and a scale ratio of 200, the padding is (44 - 14)
// * 300 / 200 = 45 units. An inset smaller than the overlap goes negative and is clamped to 0.
Padding SurfaceBase::GetBezellessSafeArea() const {
  constexpr int kHousingOverlap = 14;  // so much of the inset beside the housing is usable
  constexpr int kInsetScale = 300;     // insets come in points of three pixels

  Padding padding;
  if (!IsBezelless()) return padding;
  const Padding insets = PelmoPlugin::GetSafeArea(true).value();
  const auto toUnits = [&](int inset) {
    return ToInt(std::max(inset, 0) * kInsetScale / scaleRatio_);
  };
  const Alignment housing = GetSensorHousing();
  if (housing == Alignment::Right) padding.Right = toUnits(insets.Right - kHousingOverlap);
  if (housing == Alignment::Left) padding.Left = toUnits(insets.Left - kHousingOverlap);
  const Canvas& canvas = Canvas::GetInstance();
  if (canvas.GetWidth() > canvas.GetHeight()) padding.Bottom = toUnits(insets.Bottom);
  return padding;
}

// ToGameUnits reads graphics_, so sizes follow the drawing scale just for the length of this call.
// The scope exit also runs when Draw throws, so no pointer to g is left behind, in graphics_ or in
// a window that was not ended.
void SurfaceBase::OnDraw(Graphics& g) {
  graphics_ = &g;
  windows_.clear();
  ScopeExit done([this] {
    graphics_ = nullptr;
    windows_.clear();
  });
  Draw(g);
}

// The tighter of the two directions decides. For a viewport of 1280 by 720 and a surface of 960 by
// 720 units, the percentages are 75 and 100, so a scale ratio of 200 is drawn at 150. Nothing is
// ever scaled up.
void SurfaceBase::BeginWindow(Graphics& g) {
  const auto viewport = IApplication::GetCurrentApp().GetViewport();
  const int percent = std::min(Div(GetGameWidth() * 100, viewport.width),
                               Div(GetGameHeight() * 100, viewport.height));
  if (percent >= 100) return;
  windows_.push_back({&g, g.GetScale()});
  g.Scale(percent * scaleRatio_ / 100);
}

void SurfaceBase::EndWindow() {
  if (windows_.empty()) return;
  windows_.back().graphics->Scale(windows_.back().previousScale);
  windows_.pop_back();
}

bool SurfaceBase::RegistTouch() const {
  const Graphics* painting = Graphics::GetCurrent();
  return registTouch_ || (painting && !painting->IsGUI());
}

// Frees the buffered components that nothing uses any more, before a paint registers new ones. The
// order matters: locks are dropped first, then set again on whatever the last paint, the touch
// lists or a pending TouchDown still point to. Without the second step TakeFreeComponent could
// reinitialise a rectangle in the middle of a touch.
void SurfaceBase::BeginTouchRegist(Graphics& /*g*/) {
  for (TouchComponent& component : componentBuffer_) {
    if (component.hasCount < 1) component.isLock = false;
  }
  firstMaybeFree_ = 0;
  for (TouchComponent* component : components_) KeepInUse(*component);
  for (const TouchPoint& point : startTouchList_) KeepInUse(*point.component);
  for (const TouchPoint& point : lastTouchList_) KeepInUse(*point.component);
  if (touchDownComponent_) KeepInUse(*touchDownComponent_);
  registTouch_ = true;
}

void SurfaceBase::EndTouchRegist(Graphics& /*g*/) { registTouch_ = false; }

bool SurfaceBase::CanForceRegistTouch() {
  const FormPtr form = FormManagerBase::GetInstance().GetCurrentForm();
  return form && CanForceRegistTouch(*form);
}

// The index only moves forward until the next BeginTouchRegist, so a whole paint scans the buffer
// once. The buffer is a deque because adding at its end leaves pointers to the earlier components
// valid.
TouchComponent& SurfaceBase::TakeFreeComponent() {
  while (firstMaybeFree_ < componentBuffer_.size() && componentBuffer_[firstMaybeFree_].isLock) {
    ++firstMaybeFree_;
  }
  if (firstMaybeFree_ == componentBuffer_.size()) componentBuffer_.emplace_back();
  TouchComponent& component = componentBuffer_[firstMaybeFree_];
  component.Init();
  component.isLock = true;
  return component;
}

TouchComponent* SurfaceBase::AddTouchComponent(int id, int x, int y, int width, int height,
                                               int value, TouchOption* option) {
  // Checked before a component is taken, so a closed registration uses up nothing from the buffer.
  if (!RegistTouch()) return nullptr;
  TouchComponent& component = TakeFreeComponent();
  component.surface_ = this;
  component.id = id;
  component.x = x;
  component.y = y;
  component.width = width;
  component.height = height;
  component.value = value;
  component.option = option;
  // The owner is held weakly, so a registered rectangle does not keep its UI component alive.
  // SearchTouchId compares against it.
  if (UIComponent* owner = UIComponent::Current()) component.component = owner->weak_from_this();
  return AddTouchComponent(&component);
}

// The list stores the pointer itself, so a component passed in by a caller must outlive its place
// in the list and any touch on it.
TouchComponent* SurfaceBase::AddTouchComponent(TouchComponent* component) {
  if (!RegistTouch()) return nullptr;
  components_.AddElement(&Deref(component));
  return component;
}

void SurfaceBase::ClearTouchComponent() { components_.RemoveAllElements(); }

// Compares id and value, not addresses: a rectangle registered again by a later paint, in another
// component object, counts as the same one.
bool SurfaceBase::ExistTouchComponent(const TouchComponent& component) const {
  return GetComponent(component.id, component.value) != nullptr;
}

int SurfaceBase::GetComponentLength() const { return components_.Size(); }

TouchComponent* SurfaceBase::GetComponent(int index) const { return components_[index]; }

TouchComponent* SurfaceBase::GetComponent(int id, int value) const {
  return FirstWhere(components_, [=](const auto& it) { return it.id == id && it.value == value; });
}

TouchComponent* SurfaceBase::GetComponentId(int id) const {
  return FirstWhere(components_, [=](const auto& it) { return it.id == id; });
}

bool SurfaceBase::CheckTouch(int id, int value) const {
  return CheckTouchKey(lastTouchList_, TouchComponent::GetKey(id, value));
}

bool SurfaceBase::CheckFirstTouch(int id, int value) const {
  return CheckTouchKey(startTouchList_, TouchComponent::GetKey(id, value));
}

int SurfaceBase::SearchTouchKey(const TouchList& list, int64_t key) {
  return IndexWhere(list, [=](const TouchPoint& point) { return point.key == key; });
}

// Two UI components may use the same id, so the owner must match too. Outside any UI component the
// current one is null, which matches rectangles without a living owner.
int SurfaceBase::SearchTouchId(const TouchList& list, int id) {
  return IndexWhere(list, [=](const TouchPoint& point) {
    return point.id == id && point.component->component.lock().get() == UIComponent::Current();
  });
}

bool SurfaceBase::CheckTouchKey(const TouchList& list, int64_t key) {
  return SearchTouchKey(list, key) >= 0;
}

bool SurfaceBase::CheckTouchId(const TouchList& list, int id) {
  return SearchTouchId(list, id) >= 0;
}

// Id and value are unpacked from the key, so the three cannot disagree. Grid drags start counting
// from the place of the touch itself.
SurfaceBase::TouchPoint SurfaceBase::CreateTouchPoint(int64_t key, float x, float y,
                                                      TouchComponent* component) {
  return {.key = key,
          .id = TouchComponent::GetId(key),
          .value = TouchComponent::GetValue(key),
          .x = x,
          .y = y,
          .dragBaseX = x,
          .dragBaseY = y,
          .component = component};
}

SurfaceBase::TouchEvents SurfaceBase::GetTouchEventsId(int id, int type) const {
  return EventsWhere(touchEvents_, type, [=](const auto& it) { return it.id == id; });
}

SurfaceBase::TouchEvents SurfaceBase::GetTouchEventsKey(int64_t key, int type) const {
  return EventsWhere(touchEvents_, type, [=](const auto& it) { return it.GetKey() == key; });
}

SurfaceBase::TouchEvents SurfaceBase::GetTouchEventsFlag(int flag, int type) const {
  return EventsWhere(touchEvents_, type, [=](const auto& it) { return it.Check(flag); });
}

// Returns the first match in delivery order. DeliverEvents takes an event off the list before
// handing it over, so a handler finds later events here, not its own.
TouchEvent* SurfaceBase::GetTouchEventId(int id, int type) const {
  return FirstOf(GetTouchEventsId(id, type));
}

TouchEvent* SurfaceBase::GetTouchEventKey(int64_t key, int type) const {
  return FirstOf(GetTouchEventsKey(key, type));
}

TouchEvent* SurfaceBase::GetTouchEventFlag(int flag, int type) const {
  return FirstOf(GetTouchEventsFlag(flag, type));
}

// DoEnd counts this down. A repeated call starts again at two and does not add up.
void SurfaceBase::ClearTouchEvent() { invalidTouchFrames_ = kDiscardedDispatches; }

// An unknown id leaves an earlier request in place. The pointer is kept in use by BeginTouchRegist
// until the request is dealt with.
void SurfaceBase::TouchDown(int componentId) {
  if (TouchComponent* component = GetComponentId(componentId)) touchDownComponent_ = component;
}

// The form is held weakly, so a hook does not keep it alive. FindTopFormHook searches from the
// back, so the latest of several hooks for one form wins.
void SurfaceBase::RegistTouchEventHook(FormBase& form, OnTouchEventDelegate method) {
  touchEventHooks_.push_back({form.weak_from_this(), std::move(method)});
}

void SurfaceBase::UnregistTouchEventHook(const FormBase& form) {
  std::erase_if(touchEventHooks_,
                [&](const TouchEventHook& hook) { return hook.form.lock().get() == &form; });
}

}  // namespace fw
