#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/input/event.h"
#include "platform/plugin/panel_painter.h"

namespace platform {

// A window of the plug-in that ends when one of its choices is clicked or confirmed with Return,
// or when it is dismissed with Escape.
class Panel {
 public:
  virtual ~Panel() = default;

  virtual void Draw(PanelPainter& painter) = 0;
  virtual void HandleInput(const Event& event);
  // Ends it without a choice.
  void Dismiss() { finished_ = true; }

  bool IsFinished() const { return finished_; }
  // The index of the choice that ended it.
  std::optional<int> Chosen() const { return chosen_; }

 protected:
  static constexpr int kButtonUnits = 21;
  static constexpr int kGapUnits = 8;

  struct Choice {
    std::u16string caption;
    PixelRect area{};  // as last drawn; empty while it is out of sight
  };

  Panel(const std::string& title, const std::vector<std::string>& captions, int focus);

  virtual void HandleKey(const Event& event);
  void MoveFocus(int by);
  int ChoiceCount() const { return static_cast<int>(choices_.size()); }
  // The choices from `first` on, side by side along the bottom of `content`.
  void DrawButtons(PanelPainter& painter, const PixelRect& content, int first = 0);
  void DrawButton(PanelPainter& painter, int index, const PixelRect& area,
                  bool isPlayersOwn = false);

  std::u16string title_;
  std::vector<Choice> choices_;
  int focus_ = 0;
  bool hoverMovesFocus_ = true;

 private:
  std::optional<int> ChoiceAt(const Event& event) const;
  void Choose(int index);

  std::optional<int> hovered_;
  std::optional<int> pressed_;
  std::optional<int> chosen_;
  bool finished_ = false;
};

}  // namespace platform
