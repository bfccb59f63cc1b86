#pragma once

#include "game/core/data/base_data.h"

namespace game {

// One kind of customer, with its way from first-timer to satisfied regular.
class CustomerData : public BaseData {
 public:
  // Customers proper start here; record 0 is the body of the clerks.
  static constexpr int CLERK_OFFSET = 1;

  static constexpr int FLAG_INIT = 1;
  static constexpr int FLAG_REGULAR = 2;
  static constexpr int FLAG_CLERK = 4;
  static constexpr int FLAG_VIP = 8;

  // Values of regular_info.
  static constexpr int CUSTOMER_ID_ITIGEN = 0;
  static constexpr int CUSTOMER_ID_REGULAR = 1;
  static constexpr int CUSTOMER_ID_SATISFIED = 2;
  static constexpr int CUSTOMER_ID_CLERK = 3;
  static constexpr int CUSTOMER_ID_PLAYER = 4;

  static constexpr int REGULAR_BONUS_ID_NONE = 0;
  static constexpr int REGULAR_BONUS_ID_TENANT = 1;
  static constexpr int REGULAR_BONUS_ID_CUSTOMER = 2;
  static constexpr int REGULAR_BONUS_ID_HEART = 3;
  static constexpr int REGULAR_BONUS_ID_POPULAR = 4;
  static constexpr int REGULAR_BONUS_ID_CLERK = 5;
  static constexpr int REGULAR_BONUS_ID_MONEY = 6;
  static constexpr int REGULAR_BONUS_ID_DPOINT = 7;

  static constexpr int REWARD_MONEY = 0;
  static constexpr int REWARD_HEART = 1;
  static constexpr int REWARD_DPOINT = 2;

  static constexpr int MALE = 0;
  static constexpr int FEMALE = 1;
  static constexpr int NOT_HUMAN = 2;

  static constexpr int QUALITY_MAX_LV = 5;

  void NewGame() override;
  void ResetProgress() override;
  void Serialize(OutputStream& stream) override;
  void Deserialize(InputStream& stream) override;

  // What a step up to a standing pays at once.
  struct PromotionAward {
    int hearts = 0;
    int dPoints = 0;
  };
  static PromotionAward AwardFor(int regularInfo);

  void Depart_out() { num_buyItem = 0; }
  // Promotes the customer one step, pays its award and its reward, and tells the windows that
  // celebrate them.
  void Set_regularRoadParam();
  int GetSatisfactoryPoint() const;
  // The interest in the store's tenant kinds, 0 to 5. It may be not a number.
  float GetAppearAverage() const;

  int Get_QualityLvUp_value() const { return quality_lv * quality_lv_reward_value; }
  void Regist_QualityLvUp_reward() { regist_reward_value = Get_QualityLvUp_value(); }
  // Pays the registered reward, if any.
  void GetQualityLvUpReward();

  // Columns.
  int ckLevel_ = 0;
  String baseName_;
  int job_ = 0;
  String res_;
  int img_ = 0;
  int apartArea_id_ = 0;
  int appearApart_taskId_ = 0;
  int money_ = 0;
  Array<int> hobby_;          // tenant kinds, the strongest liking first
  Array<int> toRegular_kind;  // model ids; -1 for an unused entry
  Array<int> toRegular_param;
  int regularBonus_id_ = 0;
  int regularBonus_id_param_ = 0;  // the model, customer or clerk of the reward
  int regularBonus_param_ = 0;     // the amount of the reward
  Array<int> satisfy_param;        // {base, per satisfaction level}
  int hashigo_rate_ = 0;           // chance in percent of going on to another floor
  int gender_ = 0;
  int age_ = 0;
  int quality_lv_reward_type = 0;
  int quality_lv_reward_value = 0;

  // Progress, kept in the game save.
  bool flg_inRivalDepart = false;
  int regular_info = CUSTOMER_ID_ITIGEN;
  int num_comeDepart = 0;
  int param_happy = 0;
  int num_buyItem = 0;
  Array<int> toRegular_numCome;
  int satisfactory_lv = 0;
  int appearRate = 0;  // the chance with which the customer last arrived
  int quality_lv = 0;
  int param_quality = 0;
  int regist_reward_value = 0;
  bool isQLv_Up = false;
  int completedQuestNum = 0;
  int total_paid_money = 0;
  Array<String> regular_text = {"一見", "常連", "満足"};  // by regular_info
  int regular_chipModelId = 0;

 private:
  void ReadColumns(StringArrayStream& line) override;
  // The progress fields in their saved order.
  auto SavedFields();

  int tableFlag_ = 0;  // flag_ as the table gives it: winning a VIP over clears FLAG_VIP
};

}  // namespace game
