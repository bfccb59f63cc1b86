#pragma once

#include <any>
#include <functional>
#include <memory>
#include <vector>

#include "framework/app/keypad.h"
#include "framework/base/geometry.h"
#include "framework/form/component_container.h"
#include "framework/form/ui_offscreen.h"
#include "framework/graphics/offscreen.h"
#include "framework/surface/touch_value.h"

namespace fw {

class FormBase;
class SurfaceBase;
struct TouchEvent;

enum class KeyInputModes {
  Disable,
  Modeless,  // gets the keys along with everyone else
  Modal,     // the highest such component gets them alone
};

// An element of the interface that persists between frames, in a tree under a form. Concrete
// components fill in the hooks, and are always made with std::make_shared. UI thread only.
class UIComponent : public IComponentContainer, public std::enable_shared_from_this<UIComponent> {
 public:
  static constexpr int kOpaque = 255;

  // The component being drawn or updated; null outside.
  static UIComponent* Current();
  static void SetCurrent(UIComponent* component);

  UIComponent(const UIComponent&) = delete;
  UIComponent& operator=(const UIComponent&) = delete;
  ~UIComponent() override;

  // Leaves its form and its parent, and disposes its children.
  virtual void Dispose();
  bool IsDispose() const { return isDispose_; }

  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  const PointF& Position() const { return position_; }
  void SetPosition(const PointF& position);
  const SizeF& Size() const { return size_; }
  void SetSize(const SizeF& size);
  void SetPosition(float x, float y, float width, float height);
  bool Blur() const;
  void SetBlur(bool blur);
  // Has the static layer of its render target drawn again.
  void Refresh() { refresh_ = true; }

  void Draw(Graphics& g);
  void Draw(Graphics& g, float x, float y, float width, float height);
  void Update();

  // The touch hooks, while enabled.
  bool DoTouchEvent(TouchEvent& event) { return !Enable || OnTouchEvent(event); }
  TouchValue DoGetTouchValue(int type, int index);
  bool DoSetTouchValue(int type, int value) { return Enable && SetTouchValue(type, value); }

  // For containers. ForgetContainer is for one that is being destroyed, and calls no hook.
  void InvokeAddComponent(IComponentContainer& container);
  void InvokeRemoveComponent(IComponentContainer& container);
  void ForgetContainer(const IComponentContainer& container);
  bool HasContainer() const { return !parentContainers_.empty(); }

  // For its render target.
  fw::Offscreen::Layout OffscreenLayout();
  bool StaticRender(Graphics& g, fw::Offscreen& offscreen);
  bool DynamicRender(Graphics& g, fw::Offscreen& offscreen);

  String Name;
  FormBase* Form = nullptr;  // holds it, or its nearest ancestor
  UIComponent* Parent = nullptr;
  fw::Keypad Keypad{this};
  UIOffscreen Offscreen{*this};
  bool Enable = false;  // takes keys and touches
  KeyInputModes KeyInputMode = KeyInputModes::Disable;
  DisplayModes DisplayMode = DisplayModes::Form;
  DisplayModes DefaultDisplayMode = DisplayModes::Form;
  int Layer = 0;
  int DefaultLayer = 0;
  int BackColor = 0;  // clears its render target
  int ForeColor = 0;
  int Alpha = kOpaque;
  bool Origin = true;  // false: drawn from (0, 0) whatever the drawing origin
  std::any Option;     // the owner's
  std::function<void(UIComponent&)> PreUpdate;
  std::function<void(UIComponent&, Graphics&, SurfaceBase*)> PreDraw;

 protected:
  explicit UIComponent(const String& name);

  virtual void PositionChanged() {}
  virtual void SizeChanged() {}
  virtual void VisibleChanged() {}
  virtual void OnDispose() {}
  virtual void OnPreDraw(Graphics& /*g*/, SurfaceBase* /*surface*/) {}
  virtual void OnDraw(Graphics& /*g*/, float /*x*/, float /*y*/, float /*w*/, float /*h*/) {}
  virtual void OnPreUpdate() {}
  virtual void OnUpdate() {}
  virtual bool OnTouchEvent(TouchEvent& /*event*/) { return true; }
  virtual TouchValue GetTouchValue(int /*type*/, int /*index*/) { return TouchValue::Empty(); }
  virtual bool SetTouchValue(int /*type*/, int /*value*/) { return false; }
  virtual void OnOffscreenLayout(fw::Offscreen::Layout& /*layout*/) {}
  virtual void OnStaticRender(Graphics& /*g*/, fw::Offscreen& /*offscreen*/) {}
  virtual void OnDynamicRender(Graphics& /*g*/, fw::Offscreen& /*offscreen*/) {}
  virtual void OnAddComponent(IComponentContainer& /*container*/) {}
  virtual void OnRemoveComponent(IComponentContainer& /*container*/) {}

 private:
  void Attach(const ComponentPtr& component, DisplayModes mode, int layer) override;
  FormBase* NearestForm() const;
  bool IsOnTopForm() const;
  void DrawFaded(Graphics& g);
  void DrawSelf(Graphics& g);
  void UpdateWithOwnKeypad();

  PointF position_;
  SizeF size_;
  std::vector<const IComponentContainer*> parentContainers_;
  bool drawn_ = false;
  bool refresh_ = false;
  bool forceRender_ = false;
  bool visible_ = true;
  bool isDispose_ = false;
};

}  // namespace fw
