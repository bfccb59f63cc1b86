/*
 * Opens the store's notices and lists in a running game, drives them with keys and taps, and
 * checks both the screen and the state the windows leave in the store. The hedge test makes its
 * own rendering driver, because it reads pixels; the later tests share the fixture's game_. They
 * write their starting conditions straight into Store() and the tables before they open a window,
 * so the order of those steps matters. First() picks shops and customers by the properties a test
 * needs.
 */
#include <gtest/gtest.h>

#include "framework/media/image.h"
#include "game/building/tenant_map.h"
#include "game/core/data/all_data.h"
#include "game/core/res.h"
#include "game/screens/runtime/screen_makers.h"
#include "game/screens/runtime/sub_form_ex.h"
#include "game/store/shortcuts.h"
#include "game/store/tenant_data.h"
#include "platform/files/picture.h"
#include "platform/gpu/screen_copy.h"
#include "res/select.h"
#include "tests/play/store_driver.h"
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
  // The caller gets a reference, so there is no null to return; a table without a fitting record
  // ends the test here.
  throw play::Failure("The tables have no such record.");
}

// The hedges at the foot of the newspaper's page are tiled from 4 units above their strip, so that
// the page shows a whole hedge. Where it is opaque the page shows exactly its colour.
TEST(NewsIntroTest, TheHedgesAtTheFootOfThePageAreShownWhole) {
  constexpr int kStripTop = 120;  // in the page, which ends 12 units lower
  constexpr int kRowsAbove = 4;
  constexpr Area kPageSize = {0, 0, 215, 132};
  // At 240 pixels across, one unit is one pixel, so the widget's area can index the screen copy
  // below without scaling.
  play::StoreDriver game({.width = 240, .height = 320, .render = true});
  const auto intro = std::static_pointer_cast<SubFormEx>(Screens::BeforeNews());
  std::optional<Area> page;
  intro->onWidgetDrawn_ = [&](const SubFormEx::DrawnWidget& widget) {
    // The page is known by its size alone. Each frame overwrites the area, so the last one drawn
    // counts, after the page has come to rest.
    if (widget.area.w == kPageSize.w && widget.area.h == kPageSize.h) page = widget.area;
  };
  MainScreen::Push(intro);
  game.RunUntil([&] { return page.has_value(); }, "the page");
  game.Run(30);
  // The hook writes to a local of this test, so it is taken off once the area is known.
  intro->onWidgetDrawn_ = nullptr;

  const platform::Picture screen = platform::ReadScreen();
  Image& hedge = Deref(Res::FindImage(RSRES::SELECT, RESSELECT_IMG::BUSH_SPRING));
  const int top = page->y + kStripTop;
  int matched = 0;
  int compared = 0;
  for (int y = top; y < page->y + page->h; ++y) {
    for (int x = page->x; x < page->x + page->w; ++x) {
      // The tiling repeats from the page's left edge and starts 4 rows into the image: the strip's
      // first row is row 4 of the hedge, its twelfth row 15, each wrapped at the image's height.
      const auto colour = static_cast<uint32_t>(hedge.GetARGBPixel(
          (x - page->x) % hedge.GetWidth(), (y - top + kRowsAbove) % hedge.GetHeight()));
      // A translucent pixel shows mixed with what lies behind it, so its colour cannot be
      // compared.
      if (colour >> 24 != 0xFF) continue;
      const uint8_t* shown = &screen.rgba[4 * (y * screen.width + x)];
      // The copy holds four bytes a pixel, red first; they are packed as alpha, red, green, blue
      // to match GetARGBPixel.
      const uint32_t shownColour = 0xFF000000u | shown[0] << 16 | shown[1] << 8 | shown[2];
      ++compared;
      if (shownColour == colour) ++matched;
    }
  }
  // Guards against passing with little or nothing compared: the strip is 215 by 12, or 2580
  // pixels, and more than 1720 of them must be opaque.
  EXPECT_GT(compared, page->w * 8);
  EXPECT_EQ(matched, compared);
}

TEST_F(NoticeTest, AShopIsGrantedOnceWhenItsNoticeCloses) {
  // The shop must be unknown to the store and have room for more than two copies beyond its first
  // ones, so that the limit does not cut the grant short.
  const ChipModelData& model = First(Data::chipModelData(), [](const ChipModelData& m) {
    return !Store().chipModel_find[m.id_] && m.num_itemEquip > 0 && m.init_buildable_num_ > 0 &&
           m.max_buildable_num_ > m.init_buildable_num_ + 2;
  });
  Store().OweTenantCopies(model.id_, 3);
  Open(Screens::TenantGained(model.id_));
  game_.Press(Keyboard::Return);
  EXPECT_TRUE(game_.IsOnTop("SubFormActGetSub")) << "the first press only ends the animation";
  EXPECT_FALSE(Store().chipModel_find[model.id_]);

  game_.Click(game_.Size().x / 2, game_.Size().y / 2);
  game_.Press(Keyboard::Return);
  game_.WaitUntilClosed("SubFormActGetSub");
  EXPECT_TRUE(Store().chipModel_find[model.id_]);
  // Three copies were owed: finding the shop accounts for one and the other two are added. The
  // model is a reference into the table, so it shows the total after the grant.
  EXPECT_EQ(model.additionBuildTotal, 2);

  Open(Screens::TenantGained(model.id_));  // the store owes nothing more
  game_.Press(Keyboard::Return);
  game_.Press(Keyboard::Return);
  game_.WaitUntilClosed("SubFormActGetSub");
  EXPECT_EQ(model.additionBuildTotal, 2);
}

TEST_F(NoticeTest, ANewCustomerIsPointedOutInTheListAndAClerkIsNot) {
  const CustomerData& newcomer = First(Data::customerData(), [](const CustomerData& c) {
    return c.id_ > 20 && !Store().customer_find[c.id_];
  });
  Store().DiscovertCustomer(newcomer);  // as whoever brought the newcomer does
  Open(Screens::Welcome(Screens::WELCOME_CUSTOMER, -1, newcomer.id_));
  game_.Run(200);
  ASSERT_TRUE(game_.IsOnTop("SubFormActWelcomeSub")) << "it waits for a tap";
  game_.Press(Keyboard::Return);
  game_.WaitForTopScreen("SubFormCustomerListSub");
  game_.Run(kSettle);
  // While the list points out the newcomer it offers no sort button.
  EXPECT_FALSE(game_.Shows("ソート"));
  ChooseRow(newcomer.baseName_);
  EXPECT_TRUE(game_.IsOnTop("SubFormCustomerCardSub"));
  Back();
  Back();

  // A single Back leads to the store, which shows that no list follows a clerk's welcome.
  Open(Screens::Welcome(Screens::WELCOME_CLERK, -1, 1));
  Back();
  EXPECT_TRUE(game_.IsOnTop("SelectForm"));
}

TEST_F(NoticeTest, AnAdvertisementIsSwitchedOnForFree) {
  const AdData& flyers = Data::adData()[0];
  // Raises the store to the rank at which this advertisement appears, so that the list has its
  // row.
  Store().depart_lv = flyers.appear_lv_;
  Store().flg_newMark |= PlayerData::NEWMARK_AD;
  Open(Screens::Advertisements());
  EXPECT_FALSE(Store().flg_newMark & PlayerData::NEWMARK_AD);
  const int64_t money = App().GetMoney();
  const play::Driver::Point name = game_.FindText(flyers.name_).value();

  // The switch is found from the name's position, at the right of the same row. A tap there turns
  // the advertisement on at once, without the message about monthly costs.
  game_.Click(190, name.y + 7);
  game_.Run(kSettle);
  EXPECT_TRUE(Store().flg_adverUse[flyers.id_]);
  EXPECT_FALSE(game_.Shows("宣伝は毎月費用が発生します。"));
  EXPECT_EQ(App().GetMoney(), money);

  // Further left in the same row, a tap opens the advertisement's details instead of switching it.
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
    // Floors count from the ground floor as the first, so 2 above it is the third.
    const Address origin{TenantMap::GetSetSpaceAddress().first, OFF_GFLOOR + 2};
    Tenant& cell = TenantMap::GetInstance().At(origin);
    cell.Build(model, origin.x, origin.y, model.size_yoko_, model.size_tate_, false);
    // Fills in the first slot alone, which leaves the second as the one still to be developed.
    cell.tenantData->slot_Lv = 2;
    cell.tenantData->slot_release = 1;
    cell.tenantData->service_id[0] = model.service_id[0];
    return *cell.tenantData;
  }
};

TEST_F(ServiceListTest, TheSelectKeySwitchesAServiceOnceAndTheShopFeelsIt) {
  TenantData& shop = BuildShop();
  Open(Screens::TenantServices(*shop.parent));
  // Read before the switch, as the later comparison needs the upkeep without the service.
  const int upkeep = shop.GetUpkeep();
  // The first stop of the focus is the window's cancel button.
  for (const Keyboard key : {Keyboard::Down, Keyboard::Down, Keyboard::Return}) {
    game_.Press(key);
    game_.Run(kSettle);
  }
  // A key press that counted twice would switch the service on and off again and leave this false.
  EXPECT_TRUE(shop.service_onOff[0]);
  EXPECT_GT(shop.GetUpkeep(), upkeep);
}

TEST_F(ServiceListTest, DevelopingNeedsAFloorClerk) {
  constexpr int kSecondSlot = 1 << 1;
  TenantData& shop = BuildShop();
  shop.slot_new_mark = kSecondSlot;
  // Empties all 15 clerk places and keeps the old ones, so that the same tap can be tried again
  // with clerks.
  const auto clerks = std::exchange(Store().clerk_id, FixedArray<int, 15>::Filled(-1));
  Open(Screens::TenantServices(*shop.parent));
  // The name comes from the model, since the shop itself has only its first service filled in.
  const String& second = Data::serviceData()[shop.Model().service_id[1]].name_;
  const float buttonY = game_.FindText(second).value().y + 7;

  game_.Click(190, buttonY);
  EXPECT_GT(ReadTalks(), 0);
  // The refused tap brings a talk and keeps the new mark; the mark goes when the confirmation
  // opens.
  EXPECT_EQ(shop.slot_new_mark, kSecondSlot);

  Store().clerk_id = clerks;
  game_.Click(190, buttonY);
  game_.WaitForScreen("SubFormTenantServiceConfirmSub");
  EXPECT_EQ(shop.slot_new_mark, 0);
}

}  // namespace
}  // namespace game
