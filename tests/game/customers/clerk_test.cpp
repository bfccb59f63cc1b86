// Clerks at work: their rounds of the shops on their floors, and what their actions give.

#include "game/core/data/clerk_data.h"
#include "game/core/data/clerk_skill_data.h"
#include "tests/game/customers/living_store.h"

namespace game {
namespace {

constexpr int kSlot = 4;  // a clerk of the ground floor and the three above it
// The exact length of one action. Act relies on it: the command must head the script before each
// of these ticks and be gone after the last.
constexpr int kActionTicks = 2 * Character::CLERKACT_FRAME * Character::CLERKACT_NUM;
constexpr int kCustomerKind = 1;
constexpr int kClerk = 1;  // a floor manager who restocks

class Clerks : public LivingStore {
 protected:
  // The skills go into the clerk table before SetClerkData hands the record to the slot. Hiring
  // again reuses the same slot, so an earlier reference then shows the new clerk.
  static Character& Hire(std::initializer_list<int> skills) {
    ClerkData& record = Data::clerkData()[kClerk];
    record.skill_ = Array<int>(skills);
    People().SetClerkData(kSlot, record);
    return People().chara_[kSlot];
  }

  // A character standing still in the middle of the shop.
  static void PlaceIn(Character& someone, const Tenant& shop) {
    someone.flg_inDepart = true;
    someone.ClearScript();
    someone.pos = PointIn(AddressOf(shop), kBlock / 2, Depth(50));
    someone.Locate();
  }

  static Character& CustomerIn(const Tenant& shop) {
    Character& customer = Deref(People().GetCharacterObj());
    customer.c_data_id = kCustomerKind;
    customer.c_data = &Data::customerData()[kCustomerKind];
    customer.SetBaseData();
    PlaceIn(customer, shop);
    return customer;
  }

  // A clerk with these skills acts in `shop` among two customers; clerks update first.
  Character& Act(int skill, const Tenant& shop, StoreHour hour = {}) {
    Character& clerk = Hire({ClerkSkillData::ADD_STOCK, ClerkSkillData::ADD_HEART,
                             ClerkSkillData::ADD_SLOT, ClerkSkillData::ADD_DPOINT});
    // Has to come before the action is inserted, because placing a character clears its script.
    PlaceIn(clerk, shop);
    // Sets the drawn skill by hand, so the result does not depend on chance even though the clerk
    // holds all four skills.
    clerk.clerk_afterActBonus = skill;
    clerk.InsertCommand(0, Command::SCR_CLERK_ACTION, AddressOf(shop));
    std::array customers = {&CustomerIn(shop), &CustomerIn(shop)};
    for (int tick = 0; tick < kActionTicks; ++tick) {
      EXPECT_TRUE(clerk.script_.StartsWith(Command::SCR_CLERK_ACTION)) << tick;
      clerk.Update(hour);
      for (Character* customer : customers) customer->Update(hour);
    }
    EXPECT_FALSE(clerk.script_.StartsWith(Command::SCR_CLERK_ACTION));
    EXPECT_FALSE(clerk.flg_anime & Character::ANIME_CLERKACT);
    return clerk;
  }

  // The stock and points of the third shop, the one in which these tests let the clerk act.
  // BuildShops counts its visit kinds down from 8, so this is the shop for kind 6.
  TenantData& Counter() const { return ShopOf(*shops[2]); }
};

TEST_F(Clerks, WalkTheShopsOfTheirFloorsRestockAndAct) {
  Character& clerk = Hire({ClerkSkillData::ADD_STOCK, ClerkSkillData::ADD_HEART});
  const int allowance = Data::clerkData()[kClerk].sharp_;
  ASSERT_GT(allowance, 0);
  ASSERT_EQ(clerk.clerk_monthly_stock, allowance);
  const PlayerData::FloorRange floors = PlayerData::GetClerkWorkFloor(kSlot);
  std::set<std::pair<int, int>> shopsVisited;
  int ticksActing = 0;
  int hadToStockUp = 0;
  // Ends two ticks short of a month, so the allowance is compared before the month changes.
  RunUntil(MONTH_TICKS - 2, [&] {
    if (clerk.script_.StartsWith(Command::SCR_MOVE_TENANT_CENTER)) {
      // The target of the walk at the head of the script, so a shop counts as visited once the
      // clerk sets out for it.
      const Address shop = clerk.script_[0].Cell();
      shopsVisited.emplace(shop.x, shop.y);
      EXPECT_GE(shop.y, floors.first);
      EXPECT_LE(shop.y, floors.last);
    }
    if (clerk.flg_anime & Character::ANIME_CLERKACT) ++ticksActing;
    for (const auto& shop : Store().tenantData_v) {
      // Counts shops with room on their shelves. Without any, an untouched allowance would be no
      // sign of a clerk who fails to restock, hence the assertion before the last check.
      if (shop->stock < shop->GetStock_max()) ++hadToStockUp;
    }
  });
  EXPECT_TRUE(clerk.flg_exist);
  EXPECT_GE(std::ssize(shopsVisited), 2);
  // More ticks than one action takes, so the clerk must have begun at least a second one.
  EXPECT_GT(ticksActing, kActionTicks);
  ASSERT_GT(hadToStockUp, 0);
  EXPECT_LT(clerk.clerk_monthly_stock, allowance);
}

// What one action gives, by the skill that it drew.
struct Gift {
  const char* name;
  int skill;
  int hearts;
  int dPoints;
  int servicePoints;
};

class EachSkill : public Clerks, public testing::WithParamInterface<Gift> {};

TEST_P(EachSkill, GivesItsGiftOnlyToTheShopAndThoseAround) {
  const int hearts = App().GetHeart();
  const int dPoints = App().GetDPoint();
  Counter().slot_point = 0;
  // The shelves are emptied although the clerk also holds ADD_STOCK: if a skill that was not drawn
  // took effect as well, the stock would no longer be 0 at the end.
  Counter().stock = 0;
  Act(GetParam().skill, *shops[2]);
  EXPECT_EQ(App().GetHeart() - hearts, GetParam().hearts);
  EXPECT_EQ(App().GetDPoint() - dPoints, GetParam().dPoints);
  EXPECT_EQ(Counter().slot_point, GetParam().servicePoints);
  EXPECT_EQ(Counter().stock, 0);
}

// Two customers stay on the clerk's cell from the moment the gifts begin: each gets a new gift as
// soon as the pop-up of the last one has gone, twice in the action.
constexpr int kGiftsEach = 2;
// With two gifts for each of two customers, hearts rise by 2 * 2 = 4 and D points by 4 *
// CLERK_DPOINT_GET. The shop's own points rise by SLOT_UPPOINT just once per action, whoever is
// there.
constexpr int kCustomers = 2;

INSTANTIATE_TEST_SUITE_P(
    Skills, EachSkill,
    testing::Values(Gift{"Hearts", ClerkSkillData::ADD_HEART, kGiftsEach* kCustomers, 0, 0},
                    Gift{"DPoints", ClerkSkillData::ADD_DPOINT, 0,
                         kGiftsEach* kCustomers* Define::CLERK_DPOINT_GET, 0},
                    Gift{"Service", ClerkSkillData::ADD_SLOT, 0, 0, Define::SLOT_UPPOINT},
                    Gift{"None", ClerkSkillData::ADD_NONE, 0, 0, 0}),
    [](const testing::TestParamInfo<Gift>& info) { return std::string(info.param.name); });

TEST_F(Clerks, ARestockFillsAtMostThirtyPercentOfTheShelves) {
  Counter().stock = 0;
  // Set by hand to match the empty shelves; the restock has to clear it again.
  shops[2]->flg_outOfStock = true;
  const Character& clerk = Act(ClerkSkillData::ADD_STOCK, *shops[2]);
  const int full = Counter().GetStock_max();
  // The share is rounded down: a shop with room for 25 would get 25 * 30 / 100 = 7.
  EXPECT_EQ(Counter().stock, full * 30 / 100);
  EXPECT_EQ(clerk.clerk_monthly_stock, Data::clerkData()[kClerk].sharp_ - Counter().stock);
  EXPECT_FALSE(shops[2]->flg_outOfStock);
  EXPECT_FALSE(Counter().flag_ & TenantData::FLG_RESTOCK);
}

TEST_F(Clerks, ARestockStopsAtTheMonthsAllowanceAndAtClosingTime) {
  constexpr int kAllowance = 2;
  Counter().stock = 0;
  // Must be set before Act, whose Hire call passes the record on to the clerk. At 2 the allowance
  // is meant to run out before the thirty percent are reached.
  Data::clerkData()[kClerk].sharp_ = kAllowance;
  Act(ClerkSkillData::ADD_STOCK, *shops[2]);
  EXPECT_EQ(Counter().stock, kAllowance);

  Counter().stock = 0;
  // The action still runs its full length after closing, as Act checks, but must leave the shelves
  // empty.
  Act(ClerkSkillData::ADD_STOCK, *shops[2], {.closed = true});
  EXPECT_EQ(Counter().stock, 0);
}

}  // namespace
}  // namespace game
