#pragma once

#include "framework/media/image.h"
#include "framework/surface/touch_component.h"

namespace fw {

// A touch rectangle that was drawn into an image. Given to Image::AddTouchTask, it is registered on
// the component's surface wherever the image is drawn.
class ImageTouchTask final : public Image::TouchTask {
 public:
  explicit ImageTouchTask(const TouchComponent& component) : component_(component.Clone()) {}

  void Register(float dx, float dy) override;
  void Move(float dx, float dy) override;
  void Release() override {}  // it holds nothing of the pools

 private:
  TouchComponent component_;
};

}  // namespace fw
