#pragma once

#include <memory>

namespace fw {

// A native text-input panel. While one is open, forms are drawn but not updated.
class FepPanel {
 public:
  // The open panel, or null.
  static std::shared_ptr<FepPanel> Current() { return current_; }

  virtual ~FepPanel() = default;
  // Polls the panel; true when it has just closed.
  virtual bool Update() = 0;

 protected:
  static inline std::shared_ptr<FepPanel> current_;
};

}  // namespace fw
