#pragma once

#include "game/screens/runtime/sub_form_ex.h"

namespace game {

class QuestionnaireData;

// The customers' requests, open and finished. The player pays for one or claims one here; its
// reward comes when the detail screen that follows closes.
class SubFormQuestionnaireSub : public SubFormEx {
 public:
  enum Tab : int { TYPE_AVALABLE, TYPE_FINISH };

  SubFormQuestionnaireSub();
  explicit SubFormQuestionnaireSub(LayoutOnly) {}

  bool Init() override;

 private:
  struct Row {
    int questId = 0;
    String text;
    String characterName;
    int customerId = 0;  // the portrait
    bool showHandOver = false;
    int buttonFrame = 0;
    bool showComplete = false;
    bool showMoreInfo = false;
    bool showNew = false;  // as the request stood when the rows were filled
    String finishDate;
  };

  ui::Layout Describe() override;
  bool OnTouch(Key::ID key) override;
  bool OnTouchCustom(CUSTOM_KEY_ID key) override;
  bool OnSelectedScrollList(int id) override;

  void CreateQestionnaireList(Tab tab);
  Row MakeRow(const QuestionnaireData& request) const;
  void ShowTab(Tab tab);
  void AskHandOver(int row);
  void HandOver(int row);
  void Complete(int row, bool Row::*button);

  Tab now_type = TYPE_AVALABLE;
  Vector<QuestionnaireData*> questionnaire_l;
  Vector<Row> rows_;
  int totalAvailable_ = 0;
  int totalFinish_ = 0;
};

}  // namespace game
