#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "framework/base/types.h"

namespace fw {

class Font;

// The platform's blocking message box. Its title and text are translated.
class Dialog {
 public:
  enum : int { DIALOG_INFO, DIALOG_WARNING, DIALOG_ERROR, DIALOG_YESNO, DIALOG_YESNOCANCEL };
  enum : int { BUTTON_OK = 1, BUTTON_CANCEL = 2, BUTTON_YES = 4, BUTTON_NO = 8 };

  // Makes a box and shows it.
  static int Show(int type, const String& title, const String& text);

  Dialog(int type, const String& title);

  // "<br>" breaks a line. A link after a tab opens when the box is confirmed.
  void SetText(const String& text);
  void SetButtons(std::vector<String> captions) { cmds_ = std::move(captions); }
  // The platform's box has its own font, colours and keys.
  void SetFont(const Font& /*font*/) {}
  void SetBackground(int /*color*/) {}
  void SetSoftLabel(int /*key*/, const String& /*label*/) {}

  // Returns the pressed button. Any thread.
  int Show();

 private:
  String JoinedCaptions() const;

  int type_ = DIALOG_INFO;
  String title_;
  String msg_ = "";
  std::optional<std::vector<String>> cmds_;
  std::optional<String> url_;
};

}  // namespace fw
