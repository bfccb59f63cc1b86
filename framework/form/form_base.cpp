/*
 * Ties a form to its manager, its soft labels and its components. Pushes and pops are passed to
 * the manager, which is known only from the first push on. Components are updated from the last
 * added to the first but drawn from the first to the last, so a later one is painted over an
 * earlier one and is updated before it.
 */
#include "framework/form/form_base.h"

#include <limits>
#include <ranges>

#include "framework/app/canvas.h"
#include "framework/base/class_name.h"
#include "framework/form/form_manager_base.h"
#include "framework/form/ui_component.h"

namespace fw {

FormBase::FormBase(int id) : id_(id) {}

FormBase::~FormBase() {
  // Components are shared and can outlive the form, so each is told that this container is going.
  for (const ComponentPtr& component : Components()) component->ForgetContainer(*this);
}

String FormBase::ClassName() const { return fw::ClassName(typeid(*this)); }

bool FormBase::Push(const FormPtr& form) { return !formManager_ || formManager_->Push(this, form); }

bool FormBase::Pop() { return !formManager_ || formManager_->Pop(this); }

void FormBase::SetSoftLabel(const String& left, const String& right, const String& soft3,
                            const String& soft4) {
  if (!CheckUsable()) return;
  leftSoftLabel_ = left;
  rightSoftLabel_ = right;
  softLabel3_ = soft3;
  softLabel4_ = soft4;
  ShowSoftLabels();
}

void FormBase::ShowSoftLabels() const {
  Canvas::GetInstance().SetSoftLabel(leftSoftLabel_, rightSoftLabel_, softLabel3_, softLabel4_);
}

void FormBase::SetFrameRate(int frameRate, int updateFrameRate, bool frameSkip) {
  frameRate_ = frameRate;
  // With kDefaultRate for the updates, a frame rate of 30 also gives 30 updates per second.
  updateFrameRate_ = updateFrameRate == kDefaultRate ? frameRate : updateFrameRate;
  frameSkip_ = frameSkip;
}

void FormBase::Attach(const ComponentPtr& component, DisplayModes mode, int layer) {
  Deref(component).DisplayMode = mode;
  component->Layer = layer;
  Components().push_back(component);
  // The component is listed and knows its form before the call below, so its own handling of being
  // added can rely on both.
  component->Form = this;
  component->InvokeAddComponent(*this);
}

FormBase::ComponentList FormBase::SearchOrder() const {
  ComponentList order = Components();
  const FormManagerBase* manager = FormManagerBase::Find();
  if (!manager) return order;
  for (const FormPtr& form : manager->Forms()) {
    // This form's components are already in the list; without the skip its floating ones would
    // appear twice.
    if (form.get() == this) continue;
    for (const ComponentPtr& component : form->Components()) {
      if (component->DisplayMode == DisplayModes::Float) order.push_back(component);
    }
  }
  return order;
}

void FormBase::UpdateComponents() {
  const ComponentList components = Components();  // an update may add or remove some
  for (const ComponentPtr& component : std::views::reverse(components)) {
    // The copy still holds a component that an earlier update in this pass removed; HasContainer
    // keeps it from being updated.
    if (component->DisplayMode != DisplayModes::Float && component->HasContainer()) {
      component->Update();
    }
  }
}

void FormBase::DrawComponents(Graphics& g) {
  DrawComponents(g, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

void FormBase::DrawComponents(Graphics& g, int beginLayer, int lastLayer) {
  // Walks a copy, so a Draw that adds or removes components does not upset the loop. Both layer
  // bounds are inclusive, which lets a single layer be drawn by passing it twice.
  for (const ComponentPtr& component : ComponentList(Components())) {
    const bool isInLayers = beginLayer <= component->Layer && component->Layer <= lastLayer;
    if (component->DisplayMode == DisplayModes::Form && isInLayers) component->Draw(g);
  }
}

}  // namespace fw
