#pragma once

#include "game/core/prelude.h"
#include "game/core/singleton.h"

namespace game {

class QuestionnaireData;

// The customers' requests: when they appear, when they are met, and what they pay. Their progress
// lives in the master records; the lists here are derived from it.
class QuestionnaireManager : public Singleton<QuestionnaireManager> {
 public:
  using List = Vector<QuestionnaireData*>;

  enum : int { COMPLETABLE, SPECIAL, NORMAL, MAX };  // the open lists
  enum : int { FLG_CHECK_DEPART_CLOSE = 1, FLG_BONUS_WEATHER = 2, FLG_BONUS_ECONOMY = 4 };
  static constexpr int OFFSET_CHARA_ID = 1000;  // tells special customers from ordinary ones

  void Reset() { *this = QuestionnaireManager(); }

  void Update(bool showInfoBar);
  void Update_week();
  void CheckNewQuestionnaire(bool showInfoBar);
  void CheckCompleteQuestionnaire(bool showInfoBar);
  void CreateUnFinishQuestionnaireList();
  void CreateFinishQuestionnaireList();

  // Claiming a request is booked first and paid when its screen closes.
  void UpdateAfterCompleted(int id);
  void GetCompleteReward(int id);

  int GetTotalAvailableQuest() const;
  int GetTotalCompleteableQuest() const;
  // A request met and not yet claimed; those claimed by handing something over are not met first.
  bool HasMetRequestToClaim() const;
  int MetRequestsToClaim() const;
  // The hearts that the letters on the list ask to be handed over, read or not.
  int64_t HeartsAskedByLetters() const;
  bool isQuestCompatibility(int modelId) const;  // an open request needs this model
  static int GetTotalRewardByType(int rewardType);
  static int GetFinishedRewardByType(int rewardType);

  int flag_ = 0;
  FixedArray<List, MAX> available_questionnaire_l;
  List finish_questionnaire_l;
};

}  // namespace game
