/*
 * Fits a message to the screen and draws it over its buttons. Draw sets the button row aside,
 * refits the text when the screen rectangle differs from the one last fitted, and then sizes the
 * window to the wrapped lines.
 */
#include "platform/plugin/message_box.h"

#include <algorithm>

#include "platform/plugin/utf.h"

namespace platform {
namespace {

constexpr int kSmallestTextUnits = 6;
constexpr int kFewestLines = 2;

}  // namespace

MessageBox::MessageBox(const std::string& title, const std::string& message,
                       const std::vector<std::string>& buttons, int focus, const Ramp& awning)
    : Panel(title, buttons, focus), message_(ToUtf16(message)), awning_(awning) {}

void MessageBox::Draw(PanelPainter& painter) {
  const int buttonRow = painter.Pixels(kGapUnits + kButtonUnits);
  if (fittedFor_ != painter.Screen()) FitMessage(painter, painter.MostContentHeight() - buttonRow);

  const int rows = std::max(static_cast<int>(lines_.size()), kFewestLines);
  const int textHeight = rows * painter.LineHeight(pixelSize_);
  const PixelRect content = painter.DrawWindow(title_, awning_, textHeight + buttonRow);
  painter.DrawLines(lines_, pixelSize_, {content.x, content.y, content.width, textHeight},
                    palette::kInk);
  DrawButtons(painter, content);
}

void MessageBox::FitMessage(const PanelPainter& painter, int room) {
  fittedFor_ = painter.Screen();
  size_t mostLines = 0;
  // Goes down from 11 units to 6 and stops at the first size whose wrapped lines fit the room.
  for (int units = PanelPainter::kTextUnits; units >= kSmallestTextUnits; --units) {
    pixelSize_ = painter.Pixels(units);
    lines_ = painter.Wrap(message_, pixelSize_, painter.ContentWidth());
    mostLines = std::max(room / painter.LineHeight(pixelSize_), 1);
    if (lines_.size() <= mostLines) return;
  }
  // Even the smallest size was too long, so the tail is cut and the last line becomes an ellipsis.
  // mostLines is at least 1 here, which back() needs.
  lines_.resize(mostLines);
  lines_.back() = u"…";
}

}  // namespace platform
