#include "framework/surface/image_touch_task.h"

#include "framework/surface/surface_base.h"

namespace fw {
namespace {

void MoveBy(TouchComponent& component, float dx, float dy) {
  component.x = ToInt(component.x + dx);
  component.y = ToInt(component.y + dy);
}

}  // namespace

void ImageTouchTask::Register(float dx, float dy) {
  SurfaceBase& surface = Deref(component_.surface_);
  if (surface.ExistTouchComponent(component_)) return;
  TouchComponent* registered = surface.AddTouchComponent(component_.id, 0, 0, 0, 0, 0);
  if (!registered) return;
  *registered = component_.Clone();
  MoveBy(*registered, dx, dy);
}

void ImageTouchTask::Move(float dx, float dy) { MoveBy(component_, dx, dy); }

}  // namespace fw
