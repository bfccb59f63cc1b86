#include "framework/form/ui_component.h"

#include <ranges>

#include "framework/app/canvas.h"
#include "framework/form/form_manager_base.h"
#include "framework/media/font.h"
#include "framework/surface/surface_base.h"
#include "framework/surface/surface_manager_base.h"

namespace fw {
namespace {

UIComponent* current = nullptr;

void RemoveFrom(IComponentContainer* container, const UIComponent* component) {
  if (!container) return;
  std::erase_if(container->Components(), [&](const auto& it) { return it.get() == component; });
}

}  // namespace

UIComponent* UIComponent::Current() { return current; }

void UIComponent::SetCurrent(UIComponent* component) { current = component; }

UIComponent::UIComponent(const String& name) : Name(name) {}

UIComponent::~UIComponent() {
  for (const ComponentPtr& child : Components()) child->ForgetContainer(*this);
}

void UIComponent::Dispose() {
  const ComponentPtr keepAlive = shared_from_this();
  RemoveFrom(std::exchange(Form, nullptr), this);
  RemoveFrom(std::exchange(Parent, nullptr), this);
  const ComponentList children = Components();
  for (const ComponentPtr& child : std::views::reverse(children)) child->Dispose();
  OnDispose();
  isDispose_ = true;
  parentContainers_.clear();
  Offscreen.ResetOffscreen();
}

void UIComponent::SetVisible(bool visible) {
  visible_ = visible;
  VisibleChanged();
}

void UIComponent::SetPosition(const PointF& position) {
  position_ = position;
  PositionChanged();
}

void UIComponent::SetSize(const SizeF& size) {
  size_ = size;
  SizeChanged();
}

void UIComponent::SetPosition(float x, float y, float width, float height) {
  SetPosition(PointF(x, y, 0));
  SetSize(SizeF(width, height));
}

bool UIComponent::Blur() const { return Offscreen.Object() && Offscreen.Object()->Blur(); }

void UIComponent::SetBlur(bool blur) {
  if (!Offscreen.Object()) return;
  if (Blur() && !blur) forceRender_ = true;
  Offscreen.Object()->SetBlur(blur);
}

TouchValue UIComponent::DoGetTouchValue(int type, int index) {
  return Enable ? GetTouchValue(type, index) : TouchValue::Empty();
}

FormBase* UIComponent::NearestForm() const {
  return Form || !Parent ? Form : Parent->NearestForm();
}

bool UIComponent::IsOnTopForm() const {
  const FormManagerBase* manager = FormManagerBase::Find();
  return manager && manager->IsTopForm(Form);
}

void UIComponent::Attach(const ComponentPtr& component, DisplayModes mode, int layer) {
  FormBase* form = NearestForm();
  if (mode == DisplayModes::Float && form) {
    form->AddComponent(component, mode, layer);
    return;
  }
  Deref(component).DisplayMode = mode;
  component->Layer = layer;
  Components().push_back(component);
  component->Parent = this;
  component->Form = form;
  component->InvokeAddComponent(*this);
}

void UIComponent::InvokeAddComponent(IComponentContainer& container) {
  parentContainers_.push_back(&container);
  OnAddComponent(container);
  Offscreen.ResetOffscreen();
}

void UIComponent::InvokeRemoveComponent(IComponentContainer& container) {
  const ComponentPtr keepAlive = shared_from_this();
  std::erase(parentContainers_, &container);
  OnRemoveComponent(container);
  if (!HasContainer()) Dispose();
  Offscreen.ResetOffscreen();
}

void UIComponent::ForgetContainer(const IComponentContainer& container) {
  std::erase(parentContainers_, &container);
  if (Form == &container) Form = nullptr;
  if (Parent == &container) Parent = nullptr;
  for (const ComponentPtr& child : Components()) child->ForgetContainer(container);
}

void UIComponent::Draw(Graphics& g) {
  SurfaceBase* surface = SurfaceManagerBase::CurrentSurface();
  const bool resetsOrigin = !Origin;
  ScopeExit restore(
      [&, previous = std::exchange(current, this), font = g.GetFont(), wasEnabled = Enable] {
        if (resetsOrigin) g.PopOrigin();
        g.SetFont(font);
        Enable = wasEnabled;
        current = previous;
      });

  if (resetsOrigin) g.PushOrigin(0, 0, false);
  g.SetFont(Font());
  OnPreDraw(g, surface);
  if (PreDraw) PreDraw(*this, g, surface);
  if (DisplayMode != DisplayModes::Float) {
    Enable = Parent ? Parent->Enable : Enable && IsOnTopForm();
  }
  DrawFaded(g);
}

void UIComponent::DrawFaded(Graphics& g) {
  const bool fades = Alpha != kOpaque;
  if (fades) g.PushRenderMode(Graphics::OP_ADD, Alpha, kOpaque - Alpha);
  ScopeExit restore([&] {
    if (fades) g.PopRenderMode();
  });
  Draw(g, position_.X, position_.Y, size_.Width, size_.Height);
}

void UIComponent::Draw(Graphics& g, float x, float y, float width, float height) {
  if (!visible_) return;
  SetPosition(x, y, width, height);
  if (!std::exchange(drawn_, true)) {
    Update();
    if (Offscreen.Object()) Offscreen.Object()->Render();
  }
  if (Alpha < 1) return;

  DrawSelf(g);
  for (const ComponentPtr& child : ComponentList(Components())) {
    if (child->DisplayMode == DisplayModes::Form) child->Draw(g);
  }
}

// A disabled component is drawn, but registers no touch regions.
void UIComponent::DrawSelf(Graphics& g) {
  SurfaceBase* muted = Enable ? nullptr : SurfaceManagerBase::CurrentSurface();
  const bool wasOpen = muted && muted->RegistTouch();
  if (muted) muted->SetRegistTouch(false);
  ScopeExit restore([&] {
    if (muted) muted->SetRegistTouch(wasOpen);
  });
  OnDraw(g, position_.X, position_.Y, size_.Width, size_.Height);
}

void UIComponent::Update() {
  Keypad.DecideKeyState();
  OnPreUpdate();
  if (PreUpdate) PreUpdate(*this);
  if (!Enable || !visible_ || !drawn_) return;

  UpdateWithOwnKeypad();
  for (const ComponentPtr& child : ComponentList(Components())) {
    if (child->DisplayMode != DisplayModes::Float) child->Update();
  }
}

// Presses that the component leaves unconsumed pass on to the keypad around it.
void UIComponent::UpdateWithOwnKeypad() {
  Canvas& canvas = Canvas::GetInstance();
  fw::Keypad& outer = canvas.CurrentKeypad();
  ScopeExit restore([&, previous = std::exchange(current, this)] {
    current = previous;
    canvas.SetCurrentKeypad(&outer);
    outer.keyPulse_ |= Keypad.keyPulse_ & ~outer.keyPulseInvalid_;
  });
  canvas.SetCurrentKeypad(&Keypad);
  OnUpdate();
}

Offscreen::Layout UIComponent::OffscreenLayout() {
  fw::Offscreen::Layout layout{ToInt(size_.Width), ToInt(size_.Height), Image::Format::ARGB32,
                               Image::Filter::Point};
  OnOffscreenLayout(layout);
  return layout;
}

bool UIComponent::StaticRender(Graphics& g, fw::Offscreen& offscreen) {
  OnStaticRender(g, offscreen);
  return true;
}

bool UIComponent::DynamicRender(Graphics& g, fw::Offscreen& offscreen) {
  const bool isStale = refresh_ || offscreen.IsEmpty() || IsOnTopForm();
  if (!std::exchange(forceRender_, false) && !(Form && drawn_ && isStale)) return false;

  g.GLClear(true, true, true, BackColor);
  if (refresh_) offscreen.RenderStatics();
  OnDynamicRender(g, offscreen);
  refresh_ = false;
  return true;
}

}  // namespace fw
