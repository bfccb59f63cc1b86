#pragma once

#include "game/screens/runtime/sub_form_ex.h"

namespace game {

// The game's one message box: a notice, a yes/no question, the manual save, the question before
// quitting, or the choice of what to demolish on a cell that holds two things.
class SubFormMessageWindowSub : public SubFormEx {
 public:
  enum class MESSAGE_TYPE { SAVE, END, MESSAGE, DESTROY };
  enum class BUTTON_ID { YES_NO, OK, NONE };
  // Only a question sets `result_`.
  struct RESULT_ID {
    enum : int { YES, NO };
  };
  using Ptr = std::shared_ptr<SubFormMessageWindowSub>;

  explicit SubFormMessageWindowSub(MESSAGE_TYPE type) : messageType(type) {}
  explicit SubFormMessageWindowSub(LayoutOnly) {}

  // Each makes a window for the caller to push. Texts are already translated.
  static Ptr MakeDialog(const String& text, BUTTON_ID buttons = BUTTON_ID::OK);
  static Ptr MakeConfirmDialog(const String& text, BUTTON_ID buttons = BUTTON_ID::YES_NO);
  static Ptr MakeSaveDialog();
  static Ptr MakeEndDialog();
  static Ptr MakeDestroyDialog(int addressX, int addressY, int tenantId, int stepId);

  const String& Message() const { return message_; }

 protected:
  ui::Layout Describe() override;
  void OnUpdate() override;
  bool OnClick(Key::ID key) override;
  bool OnTouch(Key::ID key) override;

  void InitDialog(const String& text, BUTTON_ID buttons);

 private:
  // One of the two things on a cell.
  struct Choice {
    static Choice OfModel(int modelId);

    String name;
    int thumbnail = 0;
  };

  void Highlight(Key::ID key);
  void StepSave();
  void SaveNow();
  void Demolish(Key::ID key);

  MESSAGE_TYPE messageType = MESSAGE_TYPE::MESSAGE;
  String title_ = "メッセージ";
  String message_;
  int offsetY_ = 0;
  bool showYesNO_ = false;
  bool showOK_ = false;
  bool showTenant_ = false;
  int yesButtonFrame_ = 0;
  int noButtonFrame_ = 0;
  int saveUpdates_ = 0;
  int addressX_ = 0;
  int addressY_ = 0;
  Choice tenant_;
  Choice step_;
};

}  // namespace game
