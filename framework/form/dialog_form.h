// The framework's own message box: a title, a message and one to three buttons. It pops itself on
// the update after it is answered, and its answer stays readable until the next one is made.
#pragma once

#include <memory>

#include "framework/form/library_form_base.h"

namespace fw {

class TextLayout;

class DialogForm : public LibraryFormBase {
 public:
  static constexpr int NOT_ANSWERED = -99;
  static constexpr int BACK = -1;
  static constexpr int TITLE_H = 21;
  static constexpr int MESSAGE_H = 89;
  static constexpr int FOOTER_H = 21;
  static constexpr int WINDOW_W = 200;
  static constexpr int WINDOW_H = 131;

  // `type` is a Dialog type; `commands` are captions joined by ",", or null for the type's own.
  static std::shared_ptr<DialogForm> Start(int type, const String& title, const String& message,
                                           const String& commands = String());
  // No dialog form is on top.
  static bool IsEnd();
  static int GetResult() { return dialogResult_; }

  DialogForm(int type, const String& title, const String& message, const String& commands);
  ~DialogForm() override;

  bool Init() override;
  bool Update() override;
  void Draw(Graphics& g) override;
  bool Finish() override;

  int Result() const { return result_; }
  const Array<String>& ButtonTexts() const { return buttonTexts_; }
  const Array<int>& ButtonResults() const { return buttonResults_; }
  int ButtonWidth() const { return buttonWidth_; }

 private:
  void End(int result);
  void MoveSelection(int step);
  void DrawButtons(Graphics& g, int left, int top);

  static inline int dialogResult_ = NOT_ANSWERED;

  bool end_ = false;
  int number_ = 0;
  int result_ = NOT_ANSWERED;
  String title_;
  String message_;
  std::unique_ptr<TextLayout> textLay_;
  int buttonWidth_ = 0;
  Array<int> buttonResults_;
  Array<String> buttonTexts_;
};

}  // namespace fw
