/*
 * Loads a request, keeps its progress through reset, save and load, and builds its display text.
 * The text draws on the facility, customer and area tables, so those must be loaded before it is
 * asked for.
 */
#include "game/core/data/questionnaire_data.h"

#include "framework/language/language.h"
#include "game/core/data/area_data.h"
#include "game/core/data/chip_model_data.h"
#include "game/core/data/customer_data.h"
#include "game/core/data/data.h"
#include "game/core/data/saved_fields.h"
#include "game/core/string_array_stream.h"

namespace game {

void QuestionnaireData::ReadColumns(StringArrayStream& line) {
  // The order is that of the table's columns. Most fields are int, so two swapped names would
  // still compile and fill the wrong fields.
  line.Read(id_, chara_type_, request_charaId_, reappear_delay_week_, appear_rank_, appear_year_,
            appear_month_, appear_week_, appear_money_, appear_heart_, appear_customerGauge_,
            appear_completeQuestNum_, appear_tenantNum_, appear_departFloorNum_,
            appear_customerNum_, appear_profit_, appear_paidMoney_, appear_comeDepart_,
            appear_regularLv_, appear_completeQuest_, appear_requireTenant_,
            appear_requireTenantLv_, appear_condition_, appear_condition_value_, complete_type_,
            tenantId_, complete_condition_, complete_value_, quest_text_, quest_condition_text_,
            quest_reward_text_, difficulty_, reward_type_, rewardId_, reward_value_, flag_);
}

void QuestionnaireData::ResetProgress() {
  BaseData::ResetProgress();
  completeDate = -1;
  reAppear_time = -1;
  flagCheck_ = 0;
}

void QuestionnaireData::Serialize(OutputStream& stream) {
  BaseData::Serialize(stream);
  WriteProgress(stream, completeDate, reAppear_time, flagCheck_);
}

void QuestionnaireData::Deserialize(InputStream& stream) {
  BaseData::Deserialize(stream);
  // Must list the fields in the order Serialize wrote them.
  ReadProgress(stream, completeDate, reAppear_time, flagCheck_);
}

String QuestionnaireData::getQuestionnaireText() const {
  const String value = String::ValueOf(complete_value_);
  // The name goes before the value with a tab between them: a facility "Cafe" and a value of 5
  // give "Cafe\t5". A tenantId_ of -1 has no name to look up and falls through to the value alone.
  if (complete_type_ == COMPLETE_TYPE_FACILITY && tenantId_ != -1) {
    return Language::LT(quest_text_, Data::chipModelData()[tenantId_].name_ + "\t" + value);
  }
  if (complete_type_ == COMPLETE_AREA_LV) {
    // The request names no area itself; it is the one that the requesting customer belongs to.
    const int area = Data::customerData()[request_charaId_].apartArea_id_;
    return Language::LT(quest_text_, Data::areaData()[area].name_ + "\t" + value);
  }
  return Language::LT(quest_text_, value);
}

}  // namespace game
