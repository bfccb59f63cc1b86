#pragma once

#include "game/screens/runtime/sub_form.h"

namespace game {

// A plain message with one button, or with yes and no. Its opener reads GetResultId once it has
// left the stack.
class SubFormDialog : public SubForm {
 public:
  enum class BUTTON_ID { YES_NO, OK, MAX };
  enum class RESULT_ID { YES, NO, MAX };
  enum class DIALOG_ID { GAME_END, MAX };

  static std::shared_ptr<SubFormDialog> MakeDialog(const String& text, BUTTON_ID buttons,
                                                   DIALOG_ID dialogId = DIALOG_ID::MAX,
                                                   RESULT_ID defaultSelect = RESULT_ID::NO);

  void InitDialog(const String& text, BUTTON_ID buttonId);
  DIALOG_ID GetDialogId() const { return DIALOG_ID::GAME_END; }
  RESULT_ID GetResultId() const { return dialogResultId_; }
  // Lets the select key (Return) answer with the chosen button, beside a click and the back key.
  void AnswerWithSelectKey() { selectKeyAnswers_ = true; }

  bool Update() override;
  void Draw(Graphics& g) override;
  bool OnTouchEvent(TouchEvent& e) override;

 private:
  void ReadKeys();
  void MoveAnswer(int step);
  void DrawButtons(Graphics& g) const;

  RESULT_ID dialogResultId_ = RESULT_ID::YES;
  bool selectKeyAnswers_ = false;
};

}  // namespace game
