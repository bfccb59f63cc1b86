#pragma once

#include "game/screens/runtime/sub_form_ex.h"

namespace game {

// The game's one message box: a notice, a yes/no question, the manual save, the question before
// quitting, or the choice of what to demolish on a cell that holds two things.
class SubFormMessageWindowSub : public SubFormEx {
 public:
  enum class MESSAGE_TYPE { SAVE, END, MESSAGE, DESTROY };
  enum class BUTTON_ID { YES_NO, OK, NONE };
  // Only a question sets `result_`, to YES or NO. The others name the keys of the choices.
  struct RESULT_ID {
    enum : int { YES, NO, TENANT, STEP, OK };
  };
  using Ptr = std::shared_ptr<SubFormMessageWindowSub>;

  explicit SubFormMessageWindowSub(MESSAGE_TYPE type) : messageType(type) {}
  // The bare window, which only the layout preview shows: it saves nothing.
  explicit SubFormMessageWindowSub(LayoutOnly) {}

  // Each makes a window for the caller to push. Texts are already translated.
  static Ptr MakeDialog(const String& text, BUTTON_ID buttons = BUTTON_ID::OK);
  static Ptr MakeConfirmDialog(const String& text, BUTTON_ID buttons = BUTTON_ID::YES_NO);
  // A yes/no question whose no leaves things as they are, as after a failure: the back key
  // answers it no as well.
  static Ptr MakeDeclinableQuestion(const String& text);
  // A yes/no question whose yes spends money, hearts or points. Its yes takes a tap on its own
  // face only: the reach that a button has around it would lie over the question's words.
  static Ptr MakeSpendingQuestion(const String& text);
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
  void InitDestroyDialog(int addressX, int addressY, int tenantId, int stepId);

  // The variants of the layout preview set these themselves.
  String title_ = "メッセージ";
  String message_;
  int offsetX_ = 0;
  int offsetY_ = 0;
  bool showYesNO_ = false;
  bool showOK_ = false;

 private:
  // Where a save window is.
  enum SaveState { SAVE_COUNTING, SAVE_DUE, SAVE_FINISHED };
  static constexpr int kSaveCountDown = 5;

  void HighlightSelected();
  void StepSave();
  void SaveNow();
  void Demolish(Key::ID key);

  MESSAGE_TYPE messageType = MESSAGE_TYPE::MESSAGE;
  int saveState_ = SAVE_COUNTING;
  int countDown_ = kSaveCountDown;
  int addressX_ = 0;
  int addressY_ = 0;
  int maxResult_ = 1;  // the answers offered
  bool backAnswersNo_ = false;
  bool yesOnItsFaceOnly_ = false;

  bool showTenant_ = false;
  String tenantName_;
  String tenantStep_;
  int tenantId_ = 0;  // the thumbnails of the tenant and of the route on the same cell
  int stepId_ = 0;
  int yesButtonFrame_ = 0;
  int noButtonFrame_ = 0;
};

}  // namespace game
