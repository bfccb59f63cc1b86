/*
 * Finds the name and picture of whoever wrote a request.
 */
#include "game/screens/reports/requester.h"

#include "game/core/data/customer_data.h"
#include "game/core/data/data.h"
#include "game/core/data/questionnaire_data.h"
#include "game/core/data/special_customer_data.h"

namespace game {

Requester Requester::Of(const QuestionnaireData& request) {
  // The same id field indexes either table, so the type has to be tested first: id 3 is a
  // different person in each.
  if (request.chara_type_ == QuestionnaireData::CHARA_TYPE_SPECIAL) {
    const SpecialCustomerData& person = Data::specialCustomerData()[request.request_charaId_];
    return {person.name_, person.img_};
  }
  const CustomerData& customer = Data::customerData()[request.request_charaId_];
  return {customer.baseName_, customer.img_};
}

}  // namespace game
