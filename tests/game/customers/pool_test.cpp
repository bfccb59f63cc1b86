/*
 * Checks that a character slot given up by clearing flg_exist is handed out again without its last
 * occupant's state, and that its customer stops counting as inside.
 */
#include "game/customers/character_manager.h"
#include "tests/support/rules/rules_fixture.h"

namespace game {
namespace {

class Pool : public test::RulesTest {
 protected:
  static constexpr int KIND = 1;

  // Takes the first free slot for a customer who is already inside the store.
  Character& Admit() {
    Character& customer = Deref(people.GetCharacterObj());
    customer.c_data_id = KIND;
    customer.c_data = &Data::customerData()[KIND];
    customer.SetBaseData();
    // Set after SetBaseData, which leaves this flag false on a reused slot.
    customer.flg_inDepart = true;
    return customer;
  }

  CharacterManager& people = CharacterManager::GetInstance();
};

TEST_F(Pool, AReusedSlotForgetsItsLastOccupant) {
  Character& first = Admit();
  first.tuseHNum_l.Add(7);
  first.inTenant_buyIndex = 2;
  first.flg_exist = false;

  Character& second = Deref(people.GetCharacterObj());
  // With a different slot, the checks below would say nothing about leftovers.
  ASSERT_EQ(&second, &first);
  second.SetBaseData();
  EXPECT_FALSE(second.flg_inDepart);
  EXPECT_TRUE(second.tuseHNum_l.IsEmpty());
  EXPECT_EQ(second.inTenant_buyIndex, 0);
}

TEST_F(Pool, ARemovedCustomerNoLongerCountsAsInside) {
  Character& customer = Admit();
  EXPECT_TRUE(people.CheckCustomerTypeInDepart(KIND));
  // flg_inDepart is still true, so flg_exist alone changes the answer.
  customer.flg_exist = false;
  EXPECT_FALSE(people.CheckCustomerTypeInDepart(KIND));
}

}  // namespace
}  // namespace game
