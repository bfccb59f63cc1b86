#pragma once

#include <memory>

namespace fw {

class Image;
class Offscreen;
class UIComponent;

// A component's optional render target. It exists while it is enabled and a container holds the
// component; changing a setting makes it anew.
class UIOffscreen {
 public:
  explicit UIOffscreen(UIComponent& owner) : com_(owner) {}
  UIOffscreen(const UIOffscreen&) = delete;
  UIOffscreen& operator=(const UIOffscreen&) = delete;
  ~UIOffscreen();

  bool Enable() const { return enable_; }
  void SetEnable(bool enable) { Change(enable_, enable); }
  int Density() const { return density_; }
  void SetDensity(int density) { Change(density_, density); }
  int Order() const { return order_; }
  void SetOrder(int order) { Change(order_, order); }

  // Both are null without a target.
  const std::shared_ptr<Offscreen>& Object() const { return object_; }
  std::shared_ptr<fw::Image> Image() const;

  void ResetOffscreen();

 private:
  template <typename T>
  void Change(T& setting, T value) {
    if (setting == value) return;
    setting = value;
    ResetOffscreen();
  }
  void Release();

  UIComponent& com_;
  int order_ = 0;
  int density_ = 1;
  bool enable_ = false;
  std::shared_ptr<Offscreen> object_;
};

}  // namespace fw
