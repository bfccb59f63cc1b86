/*
 * Edits one line of text above two buttons, with a caret, an initial selection of everything, and
 * input method composition. HandleInput keeps text events and presses in the field and passes the
 * rest to the base panel, which calls back into HandleKey. The composition stays apart from text_
 * and is merged in just for drawing. DrawField records the field and the caret stops that later
 * clicks are tested against, so a click can place the caret once the panel has been drawn.
 */
#include "platform/plugin/text_panel.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/clock/clock.h"
#include "platform/plugin/list_text.h"
#include "platform/plugin/utf.h"
#include "platform/window/window.h"

namespace platform {
namespace {

using namespace palette;

// Counted in UTF-16 units, so a character outside the basic plane uses two.
constexpr size_t kLongestText = 256;
constexpr int kFieldUnits = 22;
constexpr int kFieldTextUnits = 12;
constexpr int kFieldPaddingUnits = 5;
constexpr int64_t kBlinkNanos = 530'000'000;

}  // namespace

TextPanel::TextPanel(const InputRequest& request)
    : Panel(request.title, {request.positive, request.negative}, 0), text_(ToUtf16(request.text)) {
  hoverMovesFocus_ = false;  // Return confirms wherever the mouse happens to rest
  MoveCaret(text_.size());
  // Has to follow MoveCaret, which clears it. The caret is at the end while this holds, so
  // EraseTo(0) removes the whole text.
  allSelected_ = true;
  // The field has no place yet; DrawField sends the real rectangle on the first frame.
  Window::Current().StartTextInput(0, 0, 0, 0);
}

TextPanel::~TextPanel() { Window::Current().StopTextInput(); }

std::string TextPanel::Text() const { return ToUtf8(text_); }

std::string TextPanel::Result() const {
  return ListText(
      {IsConfirmed() ? OptionalText(ToUtf8(choices_[0].caption)) : std::nullopt, Text()});
}

void TextPanel::HandleInput(const Event& event) {
  if (IsFinished()) return;
  const bool isPress =
      event.type == Event::Type::MouseDown || event.type == Event::Type::FingerDown;
  if (event.type == Event::Type::Text) {
    composition_.clear();
    Insert(ToUtf16(event.text));
  } else if (event.type == Event::Type::Composition) {
    composition_ = ToUtf16(event.text);
    // Starting a composition replaces the selected text, just as typing does.
    if (!composition_.empty() && allSelected_) EraseTo(0);
  } else if (isPress && Contains(field_, event.x, event.y)) {
    ClickField(event.x);
  } else {
    Panel::HandleInput(event);
  }
}

void TextPanel::HandleKey(const Event& event) {
  if (!composition_.empty()) return;  // the keys are the input method's
  switch (event.key) {
    case Key::Left:
      MoveCaret(allSelected_ ? 0 : PreviousCharacter(text_, caret_));
      break;
    case Key::Right:
      MoveCaret(NextCharacter(text_, caret_));
      break;
    case Key::Home:
      MoveCaret(0);
      break;
    case Key::End:
      MoveCaret(text_.size());
      break;
    case Key::Backspace:
      EraseTo(allSelected_ ? 0 : PreviousCharacter(text_, caret_));
      break;
    case Key::Delete:
      EraseTo(allSelected_ ? 0 : NextCharacter(text_, caret_));
      break;
    case Key::Space:  // arrives as text
    case Key::Up:
    case Key::Down:
      break;
    default:
      // Tab, Return and Escape keep their meaning from the base, so Tab is the key that moves
      // between the buttons.
      Panel::HandleKey(event);
  }
}

void TextPanel::Insert(std::u16string text) {
  if (allSelected_) EraseTo(0);
  std::erase_if(text, [](char16_t unit) { return unit < u' '; });
  // An insertion that would pass the limit is refused whole, not cut: with 250 units present, 6
  // more go in and 7 do not.
  if (text_.size() + text.size() > kLongestText) return;
  text_.insert(caret_, text);
  MoveCaret(caret_ + text.size());
}

// Works in both directions: Backspace passes a position before the caret, Delete one after it. The
// caret ends at the lower of the two.
void TextPanel::EraseTo(size_t position) {
  const size_t first = std::min(position, caret_);
  text_.erase(first, std::max(position, caret_) - first);
  MoveCaret(first);
}

void TextPanel::MoveCaret(size_t position) {
  caret_ = position;
  allSelected_ = false;
  // Restarts the blink, so the caret is visible right after each edit or move.
  caretMovedNanos_ = MonotonicNanos();
}

void TextPanel::ClickField(float x) {
  // The stops describe the text as last drawn. If its length has changed since, or a composition
  // is mixed in, the indices would not match text_.
  if (!composition_.empty() || caretStops_.size() != text_.size() + 1) return;
  size_t nearest = 0;
  for (size_t at = 0; at < text_.size();) {
    // Steps by whole characters, so the caret cannot land inside a surrogate pair. With stops 10,
    // 20 and 32, a click at 27 picks index 2, being 5 away rather than 7; a tie keeps the earlier
    // one.
    at = NextCharacter(text_, at);
    if (std::abs(caretStops_[at] - x) < std::abs(caretStops_[nearest] - x)) nearest = at;
  }
  MoveCaret(nearest);
}

void TextPanel::Draw(PanelPainter& painter) {
  // A prompt of several lines does not fit the title bar: the rest goes above the field.
  const size_t titleEnd = std::min(title_.find(u'\n'), title_.size());
  const int size = painter.Pixels(PanelPainter::kTextUnits);
  const auto prompt = painter.Wrap(title_.substr(std::min(titleEnd + 1, title_.size())), size,
                                   painter.ContentWidth());
  const int lines = static_cast<int>(prompt.size());
  // Half a text size separates the prompt from the field: two lines of size 20 take 2 * 25 + 10 =
  // 60 pixels. Without a prompt nothing is reserved.
  const int promptHeight = lines == 0 ? 0 : lines * painter.LineHeight(size) + size / 2;

  const int height = promptHeight + painter.Pixels(kFieldUnits + kGapUnits + kButtonUnits);
  const PixelRect content = painter.DrawWindow(title_.substr(0, titleEnd), kTeal, height);
  painter.DrawLines(prompt, size, {content.x, content.y, content.width, promptHeight - size / 2},
                    kInk);
  DrawField(painter,
            {content.x, content.y + promptHeight, content.width, painter.Pixels(kFieldUnits)});
  DrawButtons(painter, content);
}

void TextPanel::DrawField(PanelPainter& painter, const PixelRect& field) {
  // Tells the window about the field when its rectangle changes, not on every frame.
  if (std::exchange(field_, field) != field) {
    Window::Current().StartTextInput(field.x, field.y, field.width, field.height);
  }
  painter.DrawPlate(field, {kTeal.dark, kCream.dark, kWhite, kWhite}, true);

  // A long text is set smaller, so that all of it stays in sight.
  const std::u16string shown = std::u16string(text_).insert(caret_, composition_);
  const PixelRect room = painter.Inset(field, kFieldPaddingUnits);
  int size = painter.Pixels(kFieldTextUnits);
  while (size > 1 && painter.Measure(shown, size) > room.width) --size;
  caretStops_.clear();
  // One stop per unit plus one for the end. Prefixes are measured as a whole instead of adding up
  // single widths, so the stops follow the text as it is laid out.
  for (size_t length = 0; length <= shown.size(); ++length) {
    caretStops_.push_back(room.x + painter.Measure(shown.substr(0, length), size));
  }

  const int dot = painter.Pixels(1);
  // The caret is shown behind the composition, while caret_ still marks where the composition
  // begins.
  const int caretX = caretStops_[caret_ + composition_.size()];
  if (allSelected_ && !shown.empty()) {
    painter.Fill({room.x - dot, room.y - dot, caretX - room.x + 2 * dot, room.height + 2 * dot},
                 kTeal.lightest);
  }
  painter.DrawText(shown, size, room.x, room.y + (room.height - size) / 2, kInk, true);
  const int compositionX = caretStops_[caret_];
  painter.Fill({compositionX, room.y + room.height, caretX - compositionX, dot}, kTeal.light);
  // Shown and hidden for 530 ms in turn: 600 ms after a move the quotient is 1 and the caret is
  // hidden, at 1100 ms it is 2 and shown.
  if ((MonotonicNanos() - caretMovedNanos_) / kBlinkNanos % 2 == 0) {
    painter.Fill({caretX, room.y - dot, dot, room.height + 2 * dot}, kTeal.dark);
  }
}

}  // namespace platform
