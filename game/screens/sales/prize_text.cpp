/*
 * Writes a prize as a line of text for the forms that show it, granting nothing.
 */
#include "game/screens/sales/prize_text.h"

#include "game/core/data/chip_model_data.h"
#include "game/core/data/data.h"
#include "game/screens/runtime/form_texts.h"

namespace game {

String PrizeText(const Prize& prize) {
  switch (prize.type) {
    // Here `value` is an index into the chip table, while in the cases below it is the amount to
    // print. Other types read "0" and ignore it.
    case Prize::REWARD_TENANT:
      return FormTexts::LT(Data::chipModelData()[prize.value].name_);
    case Prize::REWARD_MONEY:
      return "<pic=pic_icon_money>" + FormTexts::YEN(prize.value);
    case Prize::REWARD_HEART:
      return "<pic=pic_icon_heart>" + FormTexts::YEN(prize.value, FormTexts::LT("個"));
    case Prize::REWARD_DPOINT:
      return "<pic=pic_icon_dPoint>" + FormTexts::YEN(prize.value, FormTexts::LT("個"));
    default:
      return "0";
  }
}

}  // namespace game
