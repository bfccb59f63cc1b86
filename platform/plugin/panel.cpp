/*
 * Turns mouse, finger and key events into a focused, hovered, pressed and at last chosen index.
 * Drawing and input depend on each other: DrawButton stores where a choice appeared, and ChoiceAt
 * tests later events against those rectangles. Once the panel is finished, HandleInput ignores
 * further events.
 */
#include "platform/plugin/panel.h"

#include <algorithm>
#include <utility>

#include "platform/plugin/utf.h"

namespace platform {
namespace {

constexpr int kWidestButtonUnits = 78;

}  // namespace

Panel::Panel(const std::string& title, const std::vector<std::string>& captions, int focus)
    : title_(ToUtf16(title)), focus_(focus) {
  for (const std::string& caption : captions) choices_.push_back({ToUtf16(caption)});
}

void Panel::HandleInput(const Event& event) {
  if (finished_ || event.button != MouseButton::Left) return;
  switch (event.type) {
    case Event::Type::KeyDown:
      HandleKey(event);
      break;
    case Event::Type::MouseMove:
    case Event::Type::FingerMove:
      hovered_ = ChoiceAt(event);
      // Leaving the choices clears the hover but keeps the focus, so Return still has a target.
      if (hovered_ && hoverMovesFocus_) focus_ = *hovered_;
      break;
    case Event::Type::MouseDown:
    case Event::Type::FingerDown:
      // A finger can land without a move before it, so the hover is set here too; the button looks
      // sunken only when both match.
      hovered_ = pressed_ = ChoiceAt(event);
      break;
    case Event::Type::MouseUp:
    case Event::Type::FingerUp:
      // The release of the click that opened the panel chooses nothing.
      if (const auto pressed = std::exchange(pressed_, {}); pressed && pressed == ChoiceAt(event)) {
        Choose(*pressed);
      }
      break;
    default:
      break;
  }
}

// Auto-repeat ends nothing: the key that opened the panel may still be down.
void Panel::HandleKey(const Event& event) {
  switch (event.key) {
    case Key::Left:
    case Key::Up:
      MoveFocus(-1);
      break;
    case Key::Right:
    case Key::Down:
    case Key::Tab:
      MoveFocus(1);
      break;
    case Key::Return:
    case Key::KeypadEnter:
    case Key::Space:
      if (!event.repeat) Choose(focus_);
      break;
    case Key::Escape:
      if (!event.repeat) Dismiss();
      break;
    default:
      break;
  }
}

// Adding the count keeps the remainder from going negative: with 3 choices, -1 from 0 gives (0 - 1
// + 3) % 3 = 2.
void Panel::MoveFocus(int by) { focus_ = (focus_ + by + ChoiceCount()) % ChoiceCount(); }

void Panel::Choose(int index) {
  chosen_ = index;
  finished_ = true;
}

std::optional<int> Panel::ChoiceAt(const Event& event) const {
  for (int index = 0; index < ChoiceCount(); ++index) {
    if (Contains(choices_[index].area, event.x, event.y)) return index;
  }
  return std::nullopt;
}

void Panel::DrawButtons(PanelPainter& painter, const PixelRect& content, int first) {
  const int count = ChoiceCount() - first;
  const int gap = painter.Pixels(kGapUnits);
  const int width =
      std::min((content.width + gap) / count - gap, painter.Pixels(kWidestButtonUnits));
  const int height = painter.Pixels(kButtonUnits);
  const int left = content.x + (content.width - count * (width + gap) + gap) / 2;
  for (int i = 0; i < count; ++i) {
    DrawButton(painter, first + i,
               {left + i * (width + gap), content.y + content.height - height, width, height});
  }
}

void Panel::DrawButton(PanelPainter& painter, int index, const PixelRect& area, bool isPlayersOwn) {
  choices_[index].area = area;
  // Dragging off a pressed button raises it again, and dragging back sinks it.
  const bool sunken = pressed_ == index && hovered_ == index;
  painter.DrawPlate(area, focus_ == index ? palette::kGold : palette::kCream, sunken);

  PixelRect face = painter.Inset(area, 3);
  if (sunken) face.y += painter.Pixels(1);
  painter.DrawCaption(choices_[index].caption, face, palette::kInk, isPlayersOwn);
}

}  // namespace platform
