/*
 * Plays the store's windows for vehicle stops, VIP hospitality, customer cards and the book
 * merchant as a player would, and then checks both what is shown and what the store holds. The
 * fixtures prepare a case by writing straight to the data tables and to Store(), put a window up
 * with Open or MainScreen::Push, and act through small helpers that find rows and keys by their
 * text. The number that ReadTalks returns tells whether the game had something to say, which is
 * how a refusal or a first visit is recognised. Where a gift, a slide or a scroll takes time,
 * frames must run before the result is read.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/building/camera.h"
#include "game/building/tenant_map.h"
#include "game/core/data/all_data.h"
#include "game/screens/guests/sub_form_customer_card_sub.h"
#include "game/screens/guests/sub_form_vip_hospitality_sub.h"
#include "game/screens/runtime/form_manager.h"
#include "game/screens/runtime/screen_makers.h"
#include "game/store/shortcuts.h"
#include "game/store/vip_manager.h"
#include "game/vehicles/vehicle_manager.h"
#include "tests/support/game/in_store_fixture.h"

namespace game {
namespace {

using Keyboard = platform::Key;
using test::InStoreTest;

// Reads a single month's bucket, so a test that compares it with one price relies on nothing else
// being booked there in the same month.
int OtherExpenses() {
  return Store().player_income[PlayerData::THIS_YEAR][PlayerData::REPORT_ELSE]
                              [Calendar().GetMonth()][PlayerData::EXPENSE];
}

// Reaches the amount by adding the difference, which is negative when the player has more: with
// 1000 in hand, SetMoney(1) adds -999. The balance must fit an int.
void SetMoney(int amount) { App().AddMoney(amount - static_cast<int>(App().GetMoney())); }

class VehicleScreensTest : public InStoreTest {
 protected:
  static constexpr int kSuburbs = AreaData::AREA_ID_HOUSE;
  static constexpr int kDowntown = AreaData::AREA_ID_OFFICE;

  // Each on a floor of its own, above the one before.
  Tenant& BuildStop(int modelId) {
    ChipModelData& model = Data::chipModelData()[modelId];
    // The first stop stands at OFF_GFLOOR + 2 and the second at OFF_GFLOOR + 4, in the same
    // column.
    const Address origin{TenantMap::GetSetSpaceAddress().first, floor_ += 2};
    Tenant& stop = TenantMap::GetInstance().At(origin);
    stop.Build(model, origin.x, origin.y, model.size_yoko_, model.size_tate_, true);
    // The tenant is built directly, so the vehicle is started and counted here by hand.
    VehicleManager::GetInstance().StartVehicle(modelId, origin.x, origin.y);
    ++VehicleManager::GetInstance().totalVehicle_;
    return stop;
  }

  void ChooseArea(int areaId) { ChooseRow(Data::areaData()[areaId].name_); }

  // Reads no talk after the choice, so it suits areas expected to take the stop. Where a refusal
  // is expected, the tests call ChooseArea and then ReadTalks.
  void Assign(Tenant& stop, int areaId) {
    Open(Screens::VehicleArea(stop));
    ChooseArea(areaId);
    Back();
  }

  // Marks as found not one but every customer who lives in the area, which makes the area one that
  // the store knows.
  static void MeetSomeoneFrom(int areaId) {
    for (const CustomerData& customer : Data::customerData()) {
      if (customer.apartArea_id_ == areaId) Store().customer_find[customer.id_] = true;
    }
  }

  // GoogleTest makes a new fixture for each test, so the floors start again from here.
  int floor_ = OFF_GFLOOR;
};

TEST_F(VehicleScreensTest, TheListSetsAStopsAreaAndShowsIt) {
  Tenant& bus = BuildStop(ChipModelData::ID_BUILDING_BUS_TERMINAL);
  // Set beforehand, so that finding it clear below shows that opening the list cleared it.
  Store().flg_newMark |= PlayerData::NEWMARK_VEHICLE;
  Open(Screens::VehicleList());
  EXPECT_FALSE(Store().flg_newMark & PlayerData::NEWMARK_VEHICLE);
  EXPECT_TRUE(game_.Shows("未設定"));

  Click("変更");
  EXPECT_GT(ReadTalks(), 0) << "the first visit is explained";
  ChooseArea(kSuburbs);
  Back();
  EXPECT_TRUE(game_.IsOnTop("SubFormVehicleSettingSub"));
  EXPECT_EQ(bus.vehicle_area, kSuburbs);
  EXPECT_FALSE(game_.Shows("未設定"));

  // The same key as before, now without a talk: the explanation belongs to the first visit.
  Click("変更");
  EXPECT_EQ(ReadTalks(), 0);
  Click("停止");
  Back();
  EXPECT_TRUE(game_.Shows("未設定"));
  // With its one stop gone, slot 0 of the area yields an address outside the grid. The stop itself
  // still stands, so the vehicle count below stays at 1.
  EXPECT_FALSE(VehicleManager::StopServing(kSuburbs, 0).InGrid());
  EXPECT_EQ(VehicleManager::GetInstance().totalVehicle_, 1);
}

TEST_F(VehicleScreensTest, TheStopUnderTheCursorOpensItsAreas) {
  Tenant& bus = BuildStop(ChipModelData::ID_BUILDING_BUS_TERMINAL);
  // The key acts on the cell under the cursor, so the cursor is put on the stop's first body cell
  // before Return is pressed.
  Camera::GetInstance().cursor_address = {bus.body_x[0], bus.body_y[0]};
  game_.Press(Keyboard::Return);
  ReadTalks();
  ASSERT_TRUE(game_.IsOnTop("SubFormVehicleAreaSub"));
  ChooseArea(kSuburbs);
  EXPECT_EQ(bus.vehicle_area, kSuburbs);
}

TEST_F(VehicleScreensTest, FullAndUnknownAreasRefuseAndLeavingMakesRoom) {
  Tenant& bus = BuildStop(ChipModelData::ID_BUILDING_BUS_TERMINAL);
  Tenant& heliport = BuildStop(ChipModelData::ID_BUILDING_HELIPORT);
  Tenant& station = BuildStop(ChipModelData::ID_BUILDING_STATION);
  Tenant& portal = BuildStop(ChipModelData::ID_BUILDING_PORTAL);
  // Three stops fill the suburbs: the bus takes slot 0, the heliport 1 and the station 2.
  for (Tenant* stop : {&bus, &heliport, &station}) Assign(*stop, kSuburbs);

  Open(Screens::VehicleArea(portal));
  // The suburbs refuse because they are full, the other area because it is unknown. The unary plus
  // yields a plain int, the type of kSuburbs, as a braced list must deduce a single element type.
  for (const int refused : {kSuburbs, +AreaData::AREA_ID_SPACE}) {
    ChooseArea(refused);
    EXPECT_GT(ReadTalks(), 0);
    EXPECT_EQ(portal.vehicle_area, AreaData::AREA_ID_NONE);
  }
  Back();

  MeetSomeoneFrom(kDowntown);
  // The bus gives up slot 0, so the heliport moves from 1 to 0 and the station from 2 to 1, which
  // leaves slot 2 for the portal.
  Assign(bus, kDowntown);
  Assign(portal, kSuburbs);
  EXPECT_EQ(bus.vehicle_area, kDowntown);
  EXPECT_EQ(bus.vehicle_area_slot, 0);
  int slot = 0;
  for (const Tenant* stop : {&heliport, &station, &portal}) {
    EXPECT_EQ(stop->vehicle_area_slot, slot);
    // The slot is advanced here, in the second check, so that both checks of a stop use the same
    // number.
    EXPECT_EQ(VehicleManager::StopServing(kSuburbs, slot++).y, stop->floor);
  }
}

// A double tap on a stop that an earlier tap chose opens its window with the first tap. The second
// comes down on the window as it slides in, where its soft key to stop the service may lie: it was
// aimed at the stop, and stops nothing.
TEST_F(VehicleScreensTest, ATapRightAfterTheOneThatOpenedTheWindowStopsNoService) {
  constexpr int kSlideIn = 6;  // frames
  Tenant& bus = BuildStop(ChipModelData::ID_BUILDING_BUS_TERMINAL);
  MeetSomeoneFrom(kSuburbs);
  Assign(bus, kSuburbs);
  Open(Screens::VehicleArea(bus));
  // Notes where the key lies once the window is at rest; both taps below come down on this point.
  const auto stop = game_.FindText("停止");
  ASSERT_TRUE(stop) << game_.Describe();
  Back();

  // The tap on the store, where the stop would be, and the window that it opens.
  game_.MouseDown(*stop);
  game_.MouseUp();
  MainScreen::Push(Screens::VehicleArea(bus));
  // Fewer frames than the slide needs, so the second press meets a window that is still moving.
  game_.Run(kSlideIn);
  game_.MouseDown(*stop);
  game_.MouseUp();
  // Gives a press that had been taken the time to show its effect before the area is checked.
  game_.Run(kSettle);
  EXPECT_EQ(bus.vehicle_area, kSuburbs) << game_.Describe();
}

class VipScreensTest : public InStoreTest {
 protected:
  // Likes money a little and hearts a lot, and dislikes D-points.
  static constexpr int kVip = 1;
  // Frames, or bare updates, after which the gifts given have landed and count in the liking.
  static constexpr int kGiftFrames = 80;

  // A reference into the data table: what a test writes through it, such as the starting rate,
  // must be set before MissTheTarget opens the window.
  static VipData& Vip() { return Data::vipData()[kVip]; }

  // Closing time comes with the VIP's wish unmet.
  void MissTheTarget() {
    // The VIP's state and the challenge's id must both stand before the check, which then opens
    // the hospitality window behind some talk.
    Vip().ChangeState(VipData::STATE_FINDED);
    Store().now_vipChallengeId = kVip;
    VipManager::GetInstance().CheckCompleteVip();
    ReadTalks();
    // The cast gives null if some other form is on top, and the assertion below reports it.
    screen_ = std::dynamic_pointer_cast<SubFormVipHospitalitySub>(
        FormManager::GetInstance().GetTopForm());
    ASSERT_TRUE(screen_);
  }

  // The trays stand above their prices, left to right: money, hearts, D-points.
  void Give(int tray) {
    constexpr int kTraySpacing = 43;
    const auto heading = game_.FindText("おもてなし").value();
    // The heading lies over the middle tray, so tray 0 is 43 to its left, tray 1 right below it
    // and tray 2 43 to its right.
    game_.Click(heading.x + (tray - 1) * kTraySpacing, heading.y + 30);
  }

  void Challenge() {
    Click("挑戦する");
    Click("はい");
  }

  // Shares ownership of the window, so its counters can still be read if the game lets go of it.
  std::shared_ptr<SubFormVipHospitalitySub> screen_;
};

TEST_F(VipScreensTest, GiftsCostTheirPriceAndMoveTheLikingUntilNoneAreLeft) {
  // Money for two gifts, so that the fourth gift below fails for want of a chance and not for want
  // of money.
  SetMoney(Vip().require_money_ * 2);
  App().AddHeart(Vip().require_heart_);
  App().AddDPoint(Vip().require_dPoint_);
  const int hearts = App().GetHeart();
  const int dPoints = App().GetDPoint();
  MissTheTarget();
  ASSERT_EQ(screen_->challengeCount, 3);

  // The three chances go to money, hearts and D-points. The second gift of money finds none left,
  // so one price remains in hand and one is booked as an expense.
  for (const int tray : {0, 1, 2, 0}) Give(tray);
  game_.Run(kGiftFrames);
  EXPECT_EQ(App().GetMoney(), Vip().require_money_);
  EXPECT_EQ(OtherExpenses(), Vip().require_money_);
  EXPECT_EQ(App().GetHeart(), hearts - Vip().require_heart_);
  EXPECT_EQ(App().GetDPoint(), dPoints - Vip().require_dPoint_);
  EXPECT_EQ(screen_->nowLikeValue, Vip().init_hospitality_rate + Vip().offset_money_ +
                                       Vip().offset_heart_ + Vip().offset_dPoint_);
  EXPECT_TRUE(game_.Shows("これ以上チャレンジする事ができません。"));
}

// The automatic player never draws the window, so a gift must land and count in its updates alone.
TEST_F(VipScreensTest, AGiftCountsWhenTheWindowIsUpdatedButNotDrawn) {
  SetMoney(Vip().require_money_);
  MissTheTarget();
  Give(0);
  // The chance is spent with the click, while the liking moves when the gift lands, some updates
  // later.
  ASSERT_EQ(screen_->challengeCount, Vip().challenge_num_ - 1);

  for (int update = 0; update < kGiftFrames; ++update) screen_->Update();
  EXPECT_EQ(screen_->nowLikeValue, Vip().init_hospitality_rate + Vip().offset_money_);
}

TEST_F(VipScreensTest, RefusalsAndBackingOutChangeNothing) {
  // One of each is too little for any tray, and the sum of 3 further down shows that nothing was
  // taken.
  SetMoney(1);
  App().SubHeart(App().GetHeart() - 1);
  App().SubDPoint(App().GetDPoint() - 1);
  MissTheTarget();
  for (const int tray : {0, 1, 2}) {
    Give(tray);
    EXPECT_GT(ReadTalks(), 0) << "tray " << tray;
  }
  Back();  // the screen has no way back, and the key changes nothing
  Click("挑戦する");
  Click("いいえ");

  EXPECT_TRUE(game_.IsOnTop("SubFormVipHospitalitySub"));
  EXPECT_EQ(App().GetMoney() + App().GetHeart() + App().GetDPoint(), 3);
  EXPECT_EQ(screen_->challengeCount, Vip().challenge_num_);
  EXPECT_EQ(screen_->nowLikeValue, Vip().init_hospitality_rate);
}

TEST_F(VipScreensTest, AVipWonOverBecomesACustomer) {
  // At 100 the challenge cannot fail, which takes chance out of the test; the test of the lost VIP
  // uses 0 in the same way.
  Vip().init_hospitality_rate = 100;
  MissTheTarget();
  Challenge();
  TapUntil("SubFormVipSuccessSub");
  EXPECT_TRUE(Store().vip_find[kVip]);
  EXPECT_TRUE(Store().customer_find[Vip().vip_charaId_]);
  EXPECT_EQ(Store().now_vipChallengeId, VipData::VIP_NONE);
  TapUntil("SubFormCustomerListSub");
}

TEST_F(VipScreensTest, AVipLostIsAnnouncedAgainLater) {
  Vip().init_hospitality_rate = 0;
  MissTheTarget();
  Challenge();
  TapUntil("SubFormVipFailureSub");
  TapUntil("SelectForm");
  EXPECT_FALSE(Store().vip_find[kVip]);
  EXPECT_EQ(Vip().reAppear_time, Vip().vip_delay_month_);

  // The wait counts down by one each month, so after as many monthly updates as the delay has
  // months the VIP is announced again, with the rate still at 0%.
  for (int month = 0; month < Vip().vip_delay_month_; ++month)
    VipManager::GetInstance().Update_month();
  TapUntil("SubFormVipChallengeSub");
  EXPECT_TRUE(game_.Shows("0%"));
  TapUntil("SelectForm");
}

using CustomerScreensTest = InStoreTest;

TEST_F(CustomerScreensTest, TheCardPagesBothWaysAndHidesStrangers) {
  CustomerData& known = *Store().GetFoundCustomers()[0];
  const VipData& vip = Data::vipData()[0];
  const Vector<CustomerData*> all = AppData::CreateCustomerList(AppData::LIST_ALL);
  // Neither met nor a VIP: an unmet VIP's card shows a hint instead of the words for a stranger.
  CustomerData* stranger = *std::ranges::find_if(all, [](const CustomerData* customer) {
    return !Store().customer_find[customer->id_] && !customer->Check(CustomerData::FLAG_VIP);
  });
  // The known customer is page 0, the stranger 1 and the VIP 2, and the card opens on page 0.
  Open(Screens::CustomerCard({&known, stranger, &Data::customerData()[vip.vip_charaId_]}, 0));
  EXPECT_TRUE(game_.Shows(known.baseName_));

  // Left from page 0 wraps round to page 2, the VIP, and the next press goes on to page 1, the
  // stranger.
  game_.Press(Keyboard::Left);
  EXPECT_TRUE(game_.Shows(vip.hint_));
  game_.Press(Keyboard::Left);
  EXPECT_TRUE(game_.Shows("まだ来店したことがありません。"));
  EXPECT_FALSE(game_.Shows(stranger->baseName_));

  const play::Driver::Point rightArrow{game_.Size().x - 10, game_.FindText("お客確認")->y + 90};
  // Two pages to the right lead from 1 to 2 and then wrap round to 0, the known customer.
  for (int page = 0; page < 2; ++page) game_.Click(rightArrow.x, rightArrow.y);
  EXPECT_TRUE(game_.Shows(known.baseName_));
  Back();
  EXPECT_TRUE(game_.IsOnTop("SelectForm"));
}

// An unused entry between two shops leaves them without a separator, as on the real cards.
TEST_F(CustomerScreensTest, TheMotiveSeparatesOnlyShopsThatFollowEachOther) {
  constexpr int kBus = ChipModelData::ID_BUILDING_BUS_TERMINAL;
  constexpr int kHeliport = ChipModelData::ID_BUILDING_HELIPORT;
  constexpr int kUnused = ChipModelData::ID_BUILDING_NONE;
  const struct {
    Array<int> models;
    const char* motive;
  } kCases[] = {
      {{kBus, kHeliport}, "Bus Stop,Heliport"},
      {{kBus, kUnused, kHeliport}, "Bus StopHeliport"},
      {{kUnused, kBus, kHeliport, kUnused}, "Bus Stop,Heliport"},
      {{kUnused}, ""},
  };
  CustomerData& customer = *Store().GetFoundCustomers()[0];
  for (const auto& [models, motive] : kCases) {
    // Replaces the customer's own list; unused entries at either end leave no trace in the text.
    customer.toRegular_kind = models;
    EXPECT_EQ(SubFormCustomerCardSub::GetRegularKindTenant(customer), String(motive));
  }
}

// The store has paid the award by the time the notice opens; the notice only shows it.
TEST_F(CustomerScreensTest, EachPromotionShowsItsAwardAndPaysNothingMore) {
  constexpr struct {
    int status;
    const char* hearts;
    const char* dPoints;
  } kCases[] = {{CustomerData::CUSTOMER_ID_REGULAR, "+30", "+50"},
                {CustomerData::CUSTOMER_ID_SATISFIED, "+50", "+100"}};
  CustomerData& customer = *Store().GetFoundCustomers()[0];
  for (const auto& promotion : kCases) {
    const int64_t hearts = App().GetHeart();
    const int64_t dPoints = App().GetDPoint();
    // Writes the status directly, without the store's own promotion, so any change in hearts or
    // points after this would come from the notice.
    customer.regular_info = promotion.status;
    Open(Screens::RegularUp(customer.id_));
    game_.Run(30);  // until the panel has risen
    EXPECT_TRUE(game_.Shows(promotion.hearts)) << game_.Describe();
    EXPECT_TRUE(game_.Shows(promotion.dPoints)) << game_.Describe();
    TapUntil("SubFormCustomerListSub");
    EXPECT_EQ(App().GetHeart(), hearts);
    EXPECT_EQ(App().GetDPoint(), dPoints);
    // Clears the customer list that the notice led to, so that the next promotion starts from the
    // main screen.
    AppData::RemoveAllSubForms();
  }
}

class RecipeMerchantTest : public InStoreTest {
 protected:
  static constexpr const char* kMerchant = "SubFormMerchantSPFloorSub";

  // Of a full stock, the store knows all but the first few books.
  void VisitWithBooks(int count) {
    for (const SpFloorData& book : Data::spFloorData()) {
      bool& known = Store().spFloor_numFind[book.id_];
      Store().SetFlgSpFloor(book.id_);
      // With a count of 2, the first two books find 0 and 1 collected and stay unknown, and from
      // the third on the size equals the count and the rest become known. The assignment follows
      // SetFlgSpFloor, so its value is the one that stands.
      known = std::ssize(books_) == count;
      if (!known) books_.push_back(&book);
    }
    MainScreen::Push(Screens::SpFloorMerchant());
    ReadTalks();
  }

  // Ends with the confirmation. What follows depends on the money: ReadTheBook after a sale,
  // ReadTalks after a refusal.
  void Buy(const SpFloorData& book) {
    ChooseRow(book.name_);
    Click("はい");
  }

  void ReadTheBook() {
    TapUntil("SubFormSpFloorSub");
    Back();
  }

  // Points into the data table, in its order; the tests take the front as the top of his list and
  // the back as its end.
  std::vector<const SpFloorData*> books_;
};

// He comes as the second week of the first month begins, from the second year on.
TEST_F(RecipeMerchantTest, HeCallsOnceAYearFromTheSecondYear) {
  // Weeks count from 0.
  constexpr int kSecondWeek = 1;
  constexpr int kWaitFrames = 60;
  // Gives him one book to offer.
  Store().SetFlgSpFloor(Data::spFloorData()[0].id_);
  for (const int year : {1, 2}) {
    App().Save().SetInt(SAVEI::YEAR, year);
    // One frame short of the second week, so that the week turns while the frames below run and
    // his visit is triggered by the change.
    App().Save().SetLong(SAVEL::ELAPSED_TIME, kSecondWeek * CElapsedTime::FRAME_NUM - 1);
    game_.Run(kWaitFrames);
    EXPECT_EQ(Calendar().GetWeek(), kSecondWeek);
    EXPECT_EQ(game_.IsOpen(kMerchant), year > 1) << "in year " << year;
  }
}

TEST_F(RecipeMerchantTest, ABookMustBePaidForAndLeavingIsConfirmed) {
  VisitWithBooks(2);
  const SpFloorData& book = *books_[1];
  SetMoney(book.buy_price_ - 1);
  Buy(book);
  EXPECT_GT(ReadTalks(), 0);
  EXPECT_FALSE(Store().spFloor_numFind[book.id_]);
  EXPECT_EQ(App().GetMoney(), book.buy_price_ - 1);

  // Makes up the one that was missing: the exact price is enough and leaves 0.
  App().AddMoney(1);
  Buy(book);
  ReadTheBook();
  ReadTalks();
  EXPECT_TRUE(Store().spFloor_numFind[book.id_]);
  EXPECT_EQ(App().GetMoney(), 0);
  EXPECT_EQ(OtherExpenses(), book.buy_price_);
  // A sold book leaves his list.
  EXPECT_FALSE(game_.Shows(book.name_));

  // Leaving asks first: a no keeps him there, and a yes brings the farewell and closes his window.
  Back();
  Click("いいえ");
  EXPECT_TRUE(game_.IsOnTop(kMerchant));
  Back();
  Click("はい");
  EXPECT_GT(ReadTalks(), 0) << "the farewell";
  EXPECT_FALSE(game_.IsOpen(kMerchant));
}

TEST_F(RecipeMerchantTest, ARefusalLeavesTheListWhereItWasScrolled) {
  VisitWithBooks(8);
  const SpFloorData& first = *books_.front();
  const SpFloorData& last = *books_.back();
  // Drags the list up by 100, far enough that the last book shows and the first is out of sight,
  // as the two assertions make sure.
  game_.Drag({120, 210}, {120, 110});
  game_.Run(kSettle);
  ASSERT_TRUE(game_.Shows(last.name_));
  ASSERT_FALSE(game_.Shows(first.name_));

  SetMoney(last.buy_price_ - 1);
  Buy(last);
  EXPECT_GT(ReadTalks(), 0);
  EXPECT_TRUE(game_.Shows(last.name_));
  EXPECT_FALSE(game_.Shows(first.name_));
  EXPECT_EQ(App().GetMoney(), last.buy_price_ - 1);
}

TEST_F(RecipeMerchantTest, TheFarewellComesLastWhenTheThirdBookSellsHimOut) {
  VisitWithBooks(3);
  SetMoney(1'000'000);
  for (const SpFloorData* book : books_) {
    // Reads what is still being said before the next book is chosen. Nothing is read after the
    // last one, so its talks are left for the checks below.
    ReadTalks();
    Buy(*book);
    ReadTheBook();
  }
  EXPECT_FALSE(game_.IsOpen(kMerchant));
  // The order matters, as each talk is closed before the next is waited for: the farewell must
  // come last.
  for (const char* words : {"Just put", "Sold out!", "That's your three!", "Until next year!"}) {
    game_.WaitForText(words, 200);
    CloseTopScreen();
  }
  EXPECT_TRUE(game_.IsOnTop("SelectForm"));
}

}  // namespace
}  // namespace game
