#pragma once

#include "platform/plugin/panel.h"

namespace platform {

// Entries to pick one from, above a button that closes the list. A long list scrolls with the
// wheel and the arrow keys.
class ListPanel final : public Panel {
 public:
  // The entry `current` carries a mark.
  ListPanel(const std::string& title, std::vector<std::string> entries, int current,
            const std::string& closeCaption);

  void Draw(PanelPainter& painter) override;
  void HandleInput(const Event& event) override;

  std::optional<int> ChosenEntry() const;

 private:
  int EntryCount() const { return ChoiceCount() - 1; }
  void ScrollToFocus(int rows);
  void DrawMark(PanelPainter& painter, const PixelRect& row) const;
  void DrawScrollBar(PanelPainter& painter, const PixelRect& list, int rows) const;

  int current_ = 0;
  int firstRow_ = 0;
};

}  // namespace platform
