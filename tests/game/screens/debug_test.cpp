/*
 * Works the debug menu over a running store and checks what its rows do to the game's data. Rows
 * are driven in two ways: directly, by choosing a row and handing it keys, or through the canvas,
 * where the frames run afterwards take the key. Results are read mostly from the saved game, the
 * static settings, the building map and the menu's own fields. Where an action raises talks or
 * closes the menu, the test runs the game on before it looks.
 */
#include <functional>

#include "framework/app/canvas.h"

#include "game/building/tenant_map.h"
#include "game/core/app_data.h"
#include "game/core/data/all_data.h"
#include "game/customers/character_manager.h"
#include "game/screens/debug/debug_form.h"
#include "game/store/player_data.h"
#include "tests/support/game/in_store_fixture.h"

namespace game {
namespace {

using Keys = DebugForm::Keys;
constexpr Keys kLeft{.left = true};
constexpr Keys kRight{.right = true};
constexpr Keys kSelect{.select = true};

class DebugTest : public test::InStoreTest {
 protected:
  // The texts are allowed last because they are read from the menu itself, which has to exist by
  // then.
  void SetUp() override {
    InStoreTest::SetUp();
    menu_ = std::make_shared<DebugForm>();
    Open(menu_);
    AllowTheMenusOwnTexts();
  }

  // Rows without an English label keep their Japanese text in every language.
  void AllowTheMenusOwnTexts() {
    for (int page = 0; page < DebugForm::kPageCount; ++page) {
      for (const DebugForm::ItemData& row : menu_->PageText(page)) {
        game_.AllowJapanese(row.text_);
        game_.AllowJapanese(row.value_);
      }
    }
  }

  // The row acts as if its keys were pressed in this frame.
  void Act(int page, int row, const Keys& keys) {
    // UpdateRow is given the page but not the row, so the row has to be chosen first. No frame
    // runs here: changed data can be read at once, while a talk or a closing form needs frames
    // after the call.
    menu_->select_ = row;
    menu_->UpdateRow(page, keys);
  }

  // Static, so that the table's lambdas can call it without capturing the test.
  static PlayerData& Store() { return PlayerData::GetInstance(); }

  std::shared_ptr<DebugForm> menu_;
};

// One case: before sets the starting value, the keys are applied, and read must then give
// expected. Flags, counts and long times are all read as int64_t so that one table can hold them.
struct Edit {
  const char* name;
  int page;
  int row;
  Keys keys;
  std::function<void()> before;
  std::function<int64_t()> read;
  int64_t expected;
};

// Each row's change of the store, and the bounds that hold it.
TEST_F(DebugTest, EachRowChangesTheStoreWithinItsBounds) {
  AppData& app = App();
  using C = CharacterManager;
  // The highest choice is two below the number of customers: with 50 of them it is 48.
  const int lastCustomerChoice = Data::customerData().Length() - 2;
  const auto startTheYear = [&] { app.Save().SetLong(SAVEL::ELAPSED_TIME, 0); };
  // The cases run in this order on one store, and the years lean on it: the first leaves 1, so the
  // second reaches 2. Many bounds are shown by starting on the bound and stepping outwards, as
  // with 8 basements staying 8. The speed starts at 0.05, which reads as 5, and has to come down
  // to 0. Money is emptied first, so 5000 is a single step.
  const Edit edits[] = {
      {"year stays 1", DebugForm::PAGE_MAIN, DebugForm::YEAR, kLeft, [] {},
       [&] { return app.Save().GetInt(SAVEI::YEAR); }, 1},
      {"year goes on", DebugForm::PAGE_MAIN, DebugForm::YEAR, kRight, [] {},
       [&] { return app.Save().GetInt(SAVEI::YEAR); }, 2},
      {"no month before the first", DebugForm::PAGE_MAIN, DebugForm::MONTH, kLeft, startTheYear,
       [&] { return app.Save().GetLong(SAVEL::ELAPSED_TIME); }, 0},
      {"a week on", DebugForm::PAGE_MAIN, DebugForm::WEEK, kRight, startTheYear,
       [&] { return app.Save().GetLong(SAVEL::ELAPSED_TIME); }, 600},
      {"money", DebugForm::PAGE_MAIN, DebugForm::MONEY, kRight,
       [&] { app.SubMoney(app.GetMoney()); }, [&] { return app.GetMoney(); }, 5000},
      {"hearts stop at 0", DebugForm::PAGE_MAIN, DebugForm::HEART, kLeft, [] {},
       [&] { return app.GetHeart(); }, 0},
      {"tickets unlock their menu", DebugForm::PAGE_MAIN, DebugForm::SALE, kRight, [] {},
       [&] { return int64_t{Store().menu_find[15]}; }, 1},
      {"basements stop at 8", DebugForm::PAGE_MAIN, DebugForm::TENANT_BF, kRight,
       [] { PlayerData::now_BFNum = 8; }, [] { return PlayerData::now_BFNum; }, 8},
      {"entrances stop at 2", DebugForm::PAGE_MAIN, DebugForm::MAX_ENTRANCE, kLeft,
       [] { PlayerData::now_entrance_max = 2; }, [] { return PlayerData::now_entrance_max; }, 2},
      {"sale ranking won", DebugForm::PAGE_MAIN, DebugForm::FORCE_WIN_SALE_RANKING, kSelect, [] {},
       [] {
         return int64_t{(Store().flg_eventAct3 & PlayerData::EVENT_ACT3_FORCE_WIN_SALE_RANKING) !=
                        0};
       },
       1},
      {"last customer is the end", DebugForm::PAGE_EVENT, DebugForm::UNLOCK_CHARA, kRight,
       [&] { menu_->select_tmp4 = lastCustomerChoice; }, [&] { return menu_->select_tmp4; },
       lastCustomerChoice},
      {"area at its top level", DebugForm::PAGE_EVENT, DebugForm::AREA_LV_MAX, kSelect, [] {},
       [] { return Data::areaData()[0].area_lv; }, 9},
      {"economy stops at 100", DebugForm::PAGE_PAGE3, DebugForm::NOW_ECONOMY, kRight,
       [] { Store().business_value = 100; }, [] { return Store().business_value; }, 100},
      {"snow every frame at most", DebugForm::PAGE_PAGE3, DebugForm::SNOW_SPEED, kLeft,
       [] { PlayerData::WEATHER_SPEED[3] = 1; }, [] { return PlayerData::WEATHER_SPEED[3]; }, 1},
      {"hops stop at 200", DebugForm::PAGE_PAGE4, DebugForm::HASHIGO_POP_SATISFY, kRight,
       [] { C::HASHIGO_RATE[2] = 200; }, [] { return C::HASHIGO_RATE[2]; }, 200},
      {"speed stops at 0", DebugForm::PAGE_PAGE4, DebugForm::CUSTOMER_SPD_VX, kLeft,
       [] { C::human_vx[0] = 0.05f; }, [] { return static_cast<int64_t>(C::human_vx[0] * 100); },
       0},
      {"night stairs", DebugForm::PAGE_PAGE4, DebugForm::CUSTOMER_SPD_STAIR, kRight,
       [&] {
         // The time starts at its upper bound, 9999, so a step to the right has to leave it alone.
         menu_->select_tmp2 = 1;
         C::night_time_stair[0] = 9999;
       },
       [] { return C::night_time_stair[0]; }, 9999},
      {"fever", DebugForm::PAGE_PAGE5, DebugForm::FEVER_ENABLE, kSelect, [] {},
       [] { return Store().flg_fever; }, 1},
  };
  for (const Edit& edit : edits) {
    edit.before();
    Act(edit.page, edit.row, edit.keys);
    EXPECT_EQ(edit.read(), edit.expected) << edit.name;
  }
}

TEST_F(DebugTest, PagesWrapAndResetTheChoices) {
  // A choice other than 0, so that its reset by the page turn can be seen.
  menu_->select_tmp3 = 4;
  Canvas::GetInstance().KeyClick(Canvas::KEY_LEFT);
  game_.Run(2);
  EXPECT_EQ(menu_->nowpage_, DebugForm::PAGE_PAGE5);
  EXPECT_EQ(menu_->select_tmp3, 0);
  EXPECT_EQ(menu_->select_, 0);
  Canvas::GetInstance().KeyClick(Canvas::KEY_RIGHT);
  game_.Run(2);
  EXPECT_EQ(menu_->nowpage_, DebugForm::PAGE_MAIN);

  // Up from row 0 wraps to the last row, and the list must not scroll past its end: 30 rows with
  // 10 in view may scroll by 20 at most.
  Canvas::GetInstance().KeyClick(Canvas::KEY_UP);
  game_.Run(2);
  EXPECT_EQ(menu_->select_, DebugForm::MAIN_MAX - 1);
  EXPECT_LE(menu_->scrollValue_, DebugForm::MAIN_MAX - menu_->GetScrollShowMax());
}

// In English a row shows its English label where it has one; the others keep their own text,
// numbers and all.
TEST_F(DebugTest, OnlyRowsWithAnEnglishLabelChangeLanguage) {
  struct Label {
    int page;
    int row;
    const char* text;
  };
  const Label labels[] = {
      {DebugForm::PAGE_MAIN, DebugForm::YEAR, "Year"},
      {DebugForm::PAGE_PAGE3, DebugForm::NOW_WEATHER, "現在の天気"},
      {DebugForm::PAGE_PAGE3, DebugForm::TENANT_BALANCE_PERCENT_MULTIPLIER, "店舗平均に乗数 : 10%"},
      {DebugForm::PAGE_PAGE3, DebugForm::MAX_BONUS_WEATHER, "天気から最大ボーナス数 : 2"},
      {DebugForm::PAGE_PAGE4, DebugForm::HASHIGO_POP_ITIGEN, "はしごの確率：一見"},
      {DebugForm::PAGE_PAGE5, DebugForm::FEVER_ENABLE, "Activate Fever"},
      {DebugForm::PAGE_PAGE5, DebugForm::FEVER_DUPLICATE_BONUS,
       "ﾌｨｰﾊﾞ:同時出現数ﾎﾞｰﾅｽ : 1 ～ 2 人"},
  };
  for (const Label& label : labels) {
    EXPECT_EQ(menu_->PageText(label.page).at(label.row).text_, String(label.text)) << label.text;
  }
}

// A chosen model fills every free cell it fits; the rest become walkways, with a shaft at each
// edge, and the store keeps what it had.
TEST_F(DebugTest, TheWholeStoreIsBuiltAroundWhatStands) {
  const size_t shopsBefore = Store().tenantData_v.size();
  menu_->select_tmp4 = 1;
  Act(DebugForm::PAGE_MAIN, DebugForm::TENANT_SIZE_UNLOCK_ALL, kSelect);
  game_.Run(kSettle);

  // A lower bound, as the number that fits depends on the chosen model's size and on what already
  // stands.
  EXPECT_GT(Store().tenantData_v.size(), shopsBefore + 20);
  TenantMap& building = TenantMap::GetInstance();
  for (int y = 0; y < 28; ++y) {
    for (int x = 0; x < 24; ++x) EXPECT_TRUE(building.At(x, y).flg_exist) << x << "," << y;
  }
  EXPECT_EQ(PlayerData::now_HNNum, 24);
  EXPECT_TRUE(game_.IsOnTop("DebugForm"));
}

// Setting every found customer to satisfied marks both store-wide events once; the VIP row tells
// of a VIP who has become an ordinary customer instead of starting a challenge.
TEST_F(DebugTest, TheEventRowsActOnTheFoundCustomers) {
  // The table is held by value but refers to the game's rows: the loop after the action reads
  // through it what the menu has changed.
  Table<CustomerData> customers = Data::customerData();
  for (CustomerData& customer : customers) Store().DiscovertCustomer(customer);
  menu_->select_tmp8 = 2;
  Act(DebugForm::PAGE_EVENT, DebugForm::CUSTOMER_REGULAR, kSelect);
  // Comparing with both bits, not with 0, fails when either event is missing; other bits of the
  // flag do not matter.
  const int both = PlayerData::EVENT_ACT3_ALLREGULAR | PlayerData::EVENT_ACT3_ALLSATISFY;
  EXPECT_EQ(Store().flg_eventAct3 & both, both);
  for (int i = 1; i < customers.Length(); ++i) EXPECT_EQ(customers[i].regular_info, 2) << i;
  game_.Run(kSettle);
  ReadTalks();

  // The talks of the first half are read by now, and a new menu starts from its own first choices.
  menu_ = std::make_shared<DebugForm>();
  Open(menu_);
  VipData& vip = Data::vipData()[0];
  Data::customerData()[vip.vip_charaId_].flag_ &= ~CustomerData::FLAG_VIP;
  Act(DebugForm::PAGE_EVENT, DebugForm::VIP_CHALLENGE, kSelect);
  game_.WaitForText("This VIP is an ordinary customer");  // the line breaks before "now"
  EXPECT_FALSE(game_.IsOpen("DebugForm"));
}

}  // namespace
}  // namespace game
