#pragma once

#include "game/screens/runtime/sub_form_ex.h"

namespace game {

class QuestionnaireData;

// One request in full. Its result is INDEX_OFFSET plus the index when it is closed with OK on
// another request than it began with, and Screens::kShopChosen when the player has gone to a shop.
class SubFormQuestMoreInfoSub : public SubFormEx {
 public:
  static constexpr int INDEX_OFFSET = 1000;

  // Pages through the requests.
  SubFormQuestMoreInfoSub(const Vector<QuestionnaireData*>& requests, int index);
  // A completed request is stamped, and pays its reward when the screen closes.
  SubFormQuestMoreInfoSub(int questId, bool isCompleted);
  explicit SubFormQuestMoreInfoSub(LayoutOnly) {}

  static String GetConditionText(const QuestionnaireData& quest);
  static String GetRewardText(const QuestionnaireData& quest);
  static String GetStarText(const QuestionnaireData& quest);
  // The completion stamp's alpha, by the frames since the screen opened.
  static int StampAlpha(int frame);

 private:
  ui::Layout Describe() override;
  void OnUpdate() override { CountFrame(frame_); }
  bool OnClick(Key::ID key) override;
  bool OnTouch(Key::ID /*key*/) override { return false; }
  void OnFinish() override;

  void SetQuestInfo(int id);
  void Confirm();
  void OpenHint();
  void Page(int step);
  void OnDrawComplete(Graphics& g, int x, int y);

  Vector<QuestionnaireData*> questTmp_l;
  int questIndex_ = 0;
  int currentIndex_ = 0;  // where it began
  int questId_ = 0;
  bool isCompleted_ = false;
  int charaId_ = -1;
  String questCondition_ = "0";
  String questReward_ = "0";
  String questDifficulty_ = "0";
  bool showHint_ = false;
  bool showPageArrow_ = false;
};

}  // namespace game
