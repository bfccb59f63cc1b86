#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>

namespace platform {

class PanelPainter;

// Short messages near the top of the window, one after the other. They take no input.
class Toasts {
 public:
  void Add(const std::string& text, int64_t millis);
  bool IsEmpty() const { return queue_.empty(); }
  void Draw(PanelPainter& painter);

 private:
  struct Toast {
    std::u16string text;
    int64_t millis = 0;
    std::optional<int64_t> shownAtMillis{};
  };

  std::deque<Toast> queue_;
};

}  // namespace platform
