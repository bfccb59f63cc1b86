#include <gtest/gtest.h>

#include "game/building/tenant_map.h"
#include "game/core/data/all_data.h"
#include "game/screens/runtime/screen_makers.h"
#include "game/store/shortcuts.h"
#include "game/store/tenant_data.h"
#include "tests/support/game/in_store_fixture.h"

namespace game {
namespace {

using Keyboard = platform::Key;
using NoticeTest = test::InStoreTest;

// The first record that fits.
template <typename Record>
Record& First(Table<Record> table, auto fits) {
  for (Record& record : table) {
    if (fits(record)) return record;
  }
  throw play::Failure("The tables have no such record.");
}

TEST_F(NoticeTest, AShopIsGrantedOnceWhenItsNoticeCloses) {
  const ChipModelData& model = First(Data::chipModelData(), [](const ChipModelData& m) {
    return !Store().chipModel_find[m.id_] && m.num_itemEquip > 0 && m.init_buildable_num_ > 0 &&
           m.max_buildable_num_ > m.init_buildable_num_ + 2;
  });
  Open(Screens::TenantGained(model.id_, 3));
  game_.Press(Keyboard::Return);
  EXPECT_TRUE(game_.IsOnTop("SubFormActGetSub")) << "the first press only ends the animation";
  EXPECT_FALSE(Store().chipModel_find[model.id_]);

  game_.Click(game_.Size().x / 2, game_.Size().y / 2);
  game_.Press(Keyboard::Return);
  game_.WaitUntilClosed("SubFormActGetSub");
  EXPECT_TRUE(Store().chipModel_find[model.id_]);
  EXPECT_EQ(model.additionBuildTotal, 2);
}

TEST_F(NoticeTest, ANewCustomerIsPointedOutInTheListAndAClerkIsNot) {
  const CustomerData& newcomer = First(Data::customerData(), [](const CustomerData& c) {
    return c.id_ > 20 && !Store().customer_find[c.id_];
  });
  Open(Screens::Welcome(Screens::WELCOME_CUSTOMER, -1, newcomer.id_));
  EXPECT_TRUE(Store().customer_find[newcomer.id_]);
  game_.Run(200);
  ASSERT_TRUE(game_.IsOnTop("SubFormActWelcomeSub")) << "it waits for a tap";
  game_.Press(Keyboard::Return);
  game_.WaitForTopScreen("SubFormCustomerListSub");
  game_.Run(kSettle);
  EXPECT_FALSE(game_.Shows("ソート"));
  ChooseRow(newcomer.baseName_);
  EXPECT_TRUE(game_.IsOnTop("SubFormCustomerCardSub"));
  Back();
  Back();

  Open(Screens::Welcome(Screens::WELCOME_CLERK, -1, 1));
  Back();
  EXPECT_TRUE(game_.IsOnTop("SelectForm"));
}

TEST_F(NoticeTest, AnAdvertisementIsSwitchedOnForFree) {
  const AdData& flyers = Data::adData()[0];
  Store().depart_lv = flyers.appear_lv_;
  Store().flg_newMark |= PlayerData::NEWMARK_AD;
  Open(Screens::Advertisements());
  EXPECT_FALSE(Store().flg_newMark & PlayerData::NEWMARK_AD);
  const int64_t money = App().GetMoney();
  const play::Driver::Point name = game_.FindText(flyers.name_).value();

  game_.Click(190, name.y + 7);
  game_.Run(kSettle);
  EXPECT_TRUE(Store().flg_adverUse[flyers.id_]);
  EXPECT_FALSE(game_.Shows("宣伝は毎月費用が発生します。"));
  EXPECT_EQ(App().GetMoney(), money);

  game_.Click(153, name.y + 16);
  game_.WaitForTopScreen("SubFormAdInfoSub");
  game_.Run(kSettle);
  Back();
  Back();
  EXPECT_TRUE(game_.IsOnTop("SubFormMenuActionSub"));
}

class ServiceListTest : public test::InStoreTest {
 protected:
  // A shop on the third floor, with its first service developed.
  TenantData& BuildShop() {
    ChipModelData& model =
        First(Data::chipModelData(), [](const ChipModelData& m) { return m.num_itemEquip >= 3; });
    const Address origin{TenantMap::GetSetSpaceAddress().first, OFF_GFLOOR + 2};
    Tenant& cell = TenantMap::GetInstance().At(origin);
    cell.Build(model, origin.x, origin.y, model.size_yoko_, model.size_tate_, false);
    cell.tenantData->slot_Lv = 2;
    cell.tenantData->slot_release = 1;
    return *cell.tenantData;
  }
};

TEST_F(ServiceListTest, TheSelectKeySwitchesAServiceOnceAndTheShopFeelsIt) {
  TenantData& shop = BuildShop();
  Open(Screens::TenantServices(*shop.parent));
  const int upkeep = shop.GetUpkeep();
  // The first stop of the focus is the window's cancel button.
  for (const Keyboard key : {Keyboard::Down, Keyboard::Down, Keyboard::Return}) {
    game_.Press(key);
    game_.Run(kSettle);
  }
  EXPECT_TRUE(shop.service_onOff[0]);
  EXPECT_GT(shop.GetUpkeep(), upkeep);
}

TEST_F(ServiceListTest, DevelopingNeedsAFloorClerk) {
  constexpr int kSecondSlot = 1 << 1;
  TenantData& shop = BuildShop();
  shop.slot_new_mark = kSecondSlot;
  const auto clerks = std::exchange(Store().clerk_id, FixedArray<int, 15>::Filled(-1));
  Open(Screens::TenantServices(*shop.parent));
  const String& second = Data::serviceData()[shop.Model().service_id[1]].name_;
  const float buttonY = game_.FindText(second).value().y + 7;

  game_.Click(190, buttonY);
  EXPECT_GT(ReadTalks(), 0);
  EXPECT_EQ(shop.slot_new_mark, kSecondSlot);

  Store().clerk_id = clerks;
  game_.Click(190, buttonY);
  game_.WaitForScreen("SubFormTenantServiceConfirmSub");
  EXPECT_EQ(shop.slot_new_mark, 0);
}

}  // namespace
}  // namespace game
