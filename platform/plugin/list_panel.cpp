/*
 * Shows a scrolling list with a close button under it, and keeps both in one row of choices: the
 * entries first, the close button last, at index EntryCount(). Input only moves the focus or
 * chooses; each Draw then works out how many rows fit and scrolls just enough to show the focused
 * one.
 */
#include "platform/plugin/list_panel.h"

#include <algorithm>

namespace platform {
namespace {

using namespace palette;

constexpr int kRowGapUnits = 3;

std::vector<std::string> Appended(std::vector<std::string> entries, const std::string& last) {
  entries.push_back(last);
  return entries;
}

}  // namespace

// Only the focus is clamped: with a `current` of -1 it starts on the first entry, and no row gets
// the tick.
ListPanel::ListPanel(const std::string& title, std::vector<std::string> entries, int current,
                     const std::string& closeCaption)
    : Panel(title, Appended(std::move(entries), closeCaption), 0), current_(current) {
  focus_ = std::clamp(current, 0, EntryCount());
}

std::optional<int> ListPanel::ChosenEntry() const {
  return Chosen() == EntryCount() ? std::nullopt : Chosen();
}

void ListPanel::HandleInput(const Event& event) {
  if (event.type == Event::Type::Wheel && event.notches != 0) {
    focus_ = std::clamp(focus_ + (event.notches > 0 ? -1 : 1), 0, EntryCount());
  } else {
    Panel::HandleInput(event);
  }
}

// With 5 rows from 0 and the focus on 7, the first row becomes 3. Focus on the close button leaves
// the list where it is. `rows` must not exceed EntryCount(), or the second clamp's bounds cross.
void ListPanel::ScrollToFocus(int rows) {
  if (focus_ < EntryCount()) firstRow_ = std::clamp(firstRow_, focus_ - rows + 1, focus_);
  firstRow_ = std::clamp(firstRow_, 0, EntryCount() - rows);
}

void ListPanel::Draw(PanelPainter& painter) {
  const int rowStep = painter.Pixels(kButtonUnits + kRowGapUnits);
  const int buttonRow = painter.Pixels(kGapUnits + kButtonUnits);
  const int roomForRows = std::max((painter.MostContentHeight() - buttonRow) / rowStep, 1);
  const int rows = std::min(EntryCount(), roomForRows);
  ScrollToFocus(rows);

  const PixelRect content = painter.DrawWindow(title_, kTeal, rows * rowStep + buttonRow);
  // Entries scrolled out of view must not keep the area of an earlier frame.
  for (Choice& choice : choices_) choice.area = {};
  for (int row = 0; row < rows; ++row) {
    const PixelRect area = {content.x, content.y + row * rowStep, content.width,
                            painter.Pixels(kButtonUnits)};
    DrawButton(painter, firstRow_ + row, area, true);
    if (firstRow_ + row == current_) DrawMark(painter, area);
  }
  if (rows < EntryCount()) {
    DrawScrollBar(painter, {content.x, content.y, content.width, rows * rowStep}, rows);
  }
  DrawButtons(painter, content, EntryCount());
}

// A tick, column by column.
void ListPanel::DrawMark(PanelPainter& painter, const PixelRect& row) const {
  constexpr int kColumnTops[] = {3, 4, 5, 4, 3, 2, 1, 0};
  const int dot = painter.Pixels(1);
  int x = row.x + painter.Pixels(7);
  for (const int top : kColumnTops) {
    painter.Fill({x, row.y + row.height / 2 + (top - 4) * dot, dot, 3 * dot}, kTeal.dark);
    x += dot;
  }
}

void ListPanel::DrawScrollBar(PanelPainter& painter, const PixelRect& list, int rows) const {
  const PixelRect track = {list.x + list.width + painter.Pixels(2), list.y, painter.Pixels(3),
                           list.height - painter.Pixels(kRowGapUnits)};
  painter.FillRounded(track, kCream.dark);
  // Multiplied before dividing, since the integer quotient alone would be 0.
  painter.FillRounded({track.x, track.y + track.height * firstRow_ / EntryCount(), track.width,
                       track.height * rows / EntryCount()},
                      kTeal.dark);
}

}  // namespace platform
