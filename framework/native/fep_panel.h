#pragma once

#include <memory>
#include <optional>

#include "framework/base/types.h"

namespace fw {

class Button;
class Component;
class Label;
class TextBox;

// The model of the native text panel: a caption, a text box and two buttons. While one is open,
// forms are drawn but not updated. Panels are always made with std::make_shared. UI thread only.
class FepPanel : public std::enable_shared_from_this<FepPanel> {
 public:
  enum : int { SOFT_KEY_1, SOFT_KEY_2 };
  enum : int { BUTTON_PRESSED = 1, SELECTION_CHANGED, TEXT_CHANGED };

  // The open panel, or null.
  static std::shared_ptr<FepPanel> Current() { return current_; }
  // For the application's end.
  static void ForgetCurrent() { current_.reset(); }

  // In half-width cells: two for each character that is not simple.
  static int GetStringLength(const String& text);
  static bool IsSimpleChara(char16_t unit);

  virtual ~FepPanel() = default;

  // The first button is the positive one; any later one becomes the negative.
  void Add(std::shared_ptr<Label> label);
  void Add(std::shared_ptr<TextBox> text);
  void Add(std::shared_ptr<Button> button);

  // Opens the panel, which the form manager then polls each frame.
  void Start();
  void Start_iOS(int maxLength);
  // True when the panel has just closed.
  bool Update();
  // Opens the panel and waits until it has closed.
  void Show();

  int GetWidth() const { return 240; }
  int GetHeight() const { return 240; }
  void SetSoftLabel(int /*key*/, const String& /*text*/) {}

 protected:
  // Told which button closed the panel, once the text box holds the entry.
  virtual void ComponentAction(const Component& component, int type, int param) = 0;

  std::shared_ptr<Label> label_;
  std::shared_ptr<TextBox> text_;
  std::shared_ptr<Button> btn1_;
  std::shared_ptr<Button> btn2_;

 private:
  void RequireComponents() const;
  void Deliver(const std::optional<Array<String>>& answer);

  static inline std::shared_ptr<FepPanel> current_;
  int delay_ = 0;
};

}  // namespace fw
