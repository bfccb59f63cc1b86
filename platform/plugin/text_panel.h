#pragma once

#include "platform/plugin/panel.h"
#include "platform/plugin/plugin.h"

namespace platform {

// One line of text to edit, with the input method on while it lives. The first text starts out
// selected, so that typing replaces it. Whoever asks checks the length, and can say what is wrong.
class TextPanel final : public Panel {
 public:
  explicit TextPanel(const InputRequest& request);
  ~TextPanel() override;

  void Draw(PanelPainter& painter) override;
  void HandleInput(const Event& event) override;

  bool IsConfirmed() const { return Chosen() == 0; }
  std::string Text() const;
  // As a list: the positive caption if it was chosen, and the text.
  std::string Result() const;

 private:
  void HandleKey(const Event& event) override;
  void Insert(std::u16string text);
  void EraseTo(size_t position);
  void MoveCaret(size_t position);
  void ClickField(float x);
  void DrawField(PanelPainter& painter, const PixelRect& field);

  std::u16string text_;
  std::u16string composition_;  // the input method's text in progress, shown at the caret
  size_t caret_ = 0;
  bool allSelected_ = true;
  int64_t caretMovedNanos_ = 0;
  PixelRect field_;
  std::vector<int> caretStops_;  // the x of each position in the text, as last drawn
};

}  // namespace platform
