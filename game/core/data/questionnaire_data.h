/*
 * Combines a request's table columns with the progress saved for it. The appear_ columns set when
 * it may appear, the complete_ columns what fulfils it and the reward columns what it gives. Only
 * completeDate, reAppear_time and flagCheck_ are progress: ResetProgress returns them to their
 * initial values, and Serialize and Deserialize carry them through a save.
 */
#pragma once

#include "game/core/data/base_data.h"

namespace game {

// A customer's request: when it appears, what completes it and what it pays.
class QuestionnaireData : public BaseData {
 public:
  // Bit of flag_.
  static constexpr int FLG_ENABLE = 1;

  // Bits of flagCheck_.
  static constexpr int FLG_COMPLETED = 1;
  // Each state has its own bit, so they combine: a flagCheck_ of 3 is both completed and finished.
  static constexpr int FLG_FINISH = 2;
  static constexpr int FLG_NEW = 4;

  static constexpr int CHARA_TYPE_CUSTOMER = 0;
  static constexpr int CHARA_TYPE_SPECIAL = 1;

  static constexpr int COMPLETE_TYPE_MONEY = 0;
  static constexpr int COMPLETE_TYPE_HEART = 1;
  static constexpr int COMPLETE_TYPE_ALLTENANT = 2;
  static constexpr int COMPLETE_TYPE_FACILITY = 3;
  static constexpr int COMPLETE_TYPE_CUSTOMERCOME = 4;
  static constexpr int COMPLETE_TYPE_PROFIT = 5;
  // Despite the shorter names, this and the next two continue the values of complete_type_.
  static constexpr int COMPLETE_AREA_LV = 6;
  static constexpr int COMPLETE_DEPART_RANKING = 7;
  static constexpr int COMPLETE_VEHICLE = 8;

  // A numbering separate from complete_type_: profit is 0 here but 5 there.
  static constexpr int COMPLETE_CONDITION_PROFIT = 0;
  static constexpr int COMPLETE_CONDITION_HEART = 1;
  static constexpr int COMPLETE_CONDITION_TENANTNUM = 2;
  static constexpr int COMPLETE_CONDITION_FLOOR = 3;
  static constexpr int COMPLETE_CONDITION_BFLOOR = 4;
  static constexpr int COMPLETE_CONDITION_SPFLOOR = 5;
  static constexpr int COMPLETE_CONDITION_TOPIC = 6;
  static constexpr int COMPLETE_CONDITION_QUALITY = 7;
  static constexpr int COMPLETE_CONDITION_LEVEL = 8;

  static constexpr int REWARD_TYPE_SATISFY = 0;
  static constexpr int REWARD_TYPE_NEWCUSTOMER = 1;
  static constexpr int REWARD_TYPE_NEWTENANT = 2;
  static constexpr int REWARD_TYPE_WEATHER = 3;
  static constexpr int REWARD_TYPE_ECONOMY = 4;
  static constexpr int REWARD_TYPE_CLERK = 5;
  static constexpr int REWARD_TYPE_MONEY = 6;
  static constexpr int REWARD_TYPE_HEART = 7;
  static constexpr int REWARD_TYPE_DPOINT = 8;

  void ResetProgress() override;
  void Serialize(OutputStream& stream) override;
  void Deserialize(InputStream& stream) override;

  // The request's text, translated and with its placeholders filled.
  String getQuestionnaireText() const;

  // Columns.
  int chara_type_ = 0;
  // For a COMPLETE_AREA_LV request this must be an id of the customer table, because the text
  // looks up that customer's area.
  int request_charaId_ = 0;
  int reappear_delay_week_ = 0;  // -1 never reopens
  // The initial 0 is not neutral, so the table has to supply -1 where no condition is meant.
  int appear_rank_ = 0;          // in every appear_ column, -1 is no condition
  int appear_year_ = 0;
  int appear_month_ = 0;
  int appear_week_ = 0;
  int appear_money_ = 0;
  int appear_heart_ = 0;
  int appear_customerGauge_ = 0;
  int appear_completeQuestNum_ = 0;
  int appear_tenantNum_ = 0;
  int appear_departFloorNum_ = 0;
  int appear_customerNum_ = 0;
  int appear_profit_ = 0;
  int appear_paidMoney_ = 0;
  int appear_comeDepart_ = 0;
  int appear_regularLv_ = 0;
  int appear_completeQuest_ = 0;
  int appear_requireTenant_ = 0;
  int appear_requireTenantLv_ = 0;
  int appear_condition_ = 0;
  int appear_condition_value_ = 0;
  int complete_type_ = 0;
  // With -1, a COMPLETE_TYPE_FACILITY text is filled with complete_value_ alone.
  int tenantId_ = 0;
  int complete_condition_ = 0;
  int complete_value_ = 0;
  String quest_text_;
  String quest_condition_text_;
  String quest_reward_text_;
  int difficulty_ = 0;
  int reward_type_ = 0;
  int rewardId_ = 0;
  int reward_value_ = 0;

  // Progress, kept in the game save.
  int completeDate = -1;   // year * 10000 + month * 100 + week of the first claim
  int reAppear_time = -1;  // weeks until it reopens
  // Not to be confused with flag_, which is read from the table: bit 1 means completed here but
  // enabled there.
  int flagCheck_ = 0;

 private:
  void ReadColumns(StringArrayStream& line) override;
};

}  // namespace game
