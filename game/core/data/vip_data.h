#pragma once

#include "game/core/data/base_data.h"

namespace game {

// A VIP: when the visit comes, what the VIP expects, and the terms of the hospitality game.
class VipData : public BaseData {
 public:
  static constexpr int VIP_NONE = -1;
  static constexpr int COMPLETE_CONDITION_PROFIT = 0;
  static constexpr int COMPLETE_CONDITION_HEART = 1;

  void ResetProgress() override;
  void Serialize(OutputStream& stream) override;
  void Deserialize(InputStream& stream) override;

  // Columns.
  int chara_type_ = 0;
  int vip_charaId_ = 0;  // the customer record
  int vip_delay_month_ = 0;
  int appear_rank_ = 0;  // in every appear_ column, -1 is no condition
  int appear_areaLv_ = 0;
  int appear_year_ = 0;
  int appear_month_ = 0;
  int appear_week_ = 0;
  int appear_money_ = 0;
  int appear_heart_ = 0;
  int appear_completeQuestNum_ = 0;
  int appear_customerNum_ = 0;
  int appear_profit_ = 0;
  int appear_requireTenant_ = 0;  // the model that the VIP likes
  int appear_requireTenantLv_ = 0;
  int challenge_num_ = 0;  // gifts allowed; each has a cost (require_) and an effect (offset_)
  int require_money_ = 0;
  int offset_money_ = 0;
  int require_heart_ = 0;
  int offset_heart_ = 0;
  int require_dPoint_ = 0;
  int offset_dPoint_ = 0;
  int complete_condition_ = 0;
  int complete_value_ = 0;
  int init_hospitality_rate = 0;
  String hint_;

  // Progress, kept in the game save.
  int reAppear_time = -1;  // months until a VIP who was not won over returns

 private:
  void ReadColumns(StringArrayStream& line) override;
};

}  // namespace game
