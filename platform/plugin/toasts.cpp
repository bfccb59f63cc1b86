#include "platform/plugin/toasts.h"

#include <algorithm>

#include "platform/clock/clock.h"
#include "platform/plugin/panel_painter.h"
#include "platform/plugin/utf.h"

namespace platform {
namespace {

constexpr size_t kMostWaiting = 4;
constexpr int64_t kNanosPerMilli = 1'000'000;
constexpr float kFadeMillis = 200;
constexpr int kTextUnits = 9;
constexpr int kPaddingUnits = 6;
// At the top: the press that a message answers is most often low in the window, on a list's row
// or a soft key, and the message must not hide what was pressed.
constexpr int kTopMarginUnits = 6;

Color Faded(Color color, float opacity) {
  color.a *= opacity;
  return color;
}

void DrawToast(PanelPainter& painter, const std::u16string& text, float opacity) {
  const int size = painter.Pixels(kTextUnits);
  const auto lines = painter.Wrap(text, size, painter.ContentWidth());
  int textWidth = 0;
  for (const auto& line : lines) textWidth = std::max(textWidth, painter.Measure(line, size));

  const int padding = painter.Pixels(kPaddingUnits);
  const int width = textWidth + 3 * padding;
  const int height = static_cast<int>(lines.size()) * painter.LineHeight(size) + 2 * padding;
  const PixelRect& screen = painter.Screen();
  const PixelRect box = {(screen.width - width) / 2, painter.Pixels(kTopMarginUnits), width,
                         height};
  painter.FillRounded(box, Faded(palette::kGold.dark, opacity));
  painter.FillRounded(painter.Inset(box, 1), Faded(palette::kTeal.darkest, opacity));
  painter.DrawLines(lines, size, box, Faded(palette::kCream.lightest, opacity));
}

}  // namespace

// What is reported every frame must not pile up.
void Toasts::Add(const std::string& text, int64_t millis) {
  Toast toast = {ToUtf16(text), millis};
  if (queue_.size() >= kMostWaiting || (!IsEmpty() && queue_.back().text == toast.text)) return;
  queue_.push_back(std::move(toast));
}

void Toasts::Draw(PanelPainter& painter) {
  if (IsEmpty()) return;
  Toast& toast = queue_.front();
  const int64_t now = MonotonicNanos() / kNanosPerMilli;
  if (!toast.shownAtMillis) toast.shownAtMillis = now;
  const int64_t age = now - *toast.shownAtMillis;
  if (age >= toast.millis) {
    queue_.pop_front();
    return;
  }
  DrawToast(painter, toast.text, std::min(std::min(age, toast.millis - age) / kFadeMillis, 1.0f));
}

}  // namespace platform
