/*
 * Plays the ways a store grows: a shop's level and its bonus points, copies bought from the
 * broker, prices in the build list, and floors, width and basements from the contractor. Each test
 * first sets the exact points, hearts or money it needs, then clicks through the windows as a
 * player would and compares the store's data or the texts on show. Amounts are often set one short
 * of the price and then to the price itself, so that both the refusal and a balance of 0 can be
 * checked. Buttons without a text are clicked by their place, through small helpers, and the
 * others by their words.
 */
#include "game/screens/main/select_form.h"
#include "game/screens/runtime/form_texts.h"
#include "game/screens/runtime/scroll_list.h"
#include "game/store/placement.h"
#include "res/models.h"
#include "tests/game/screens/shop_fixture.h"

namespace game {
namespace {

using Keyboard = platform::Key;

// Accepts plain ASCII digits alone, so "1,234" and "+5" are no figures. The empty text is ruled
// out first, as all_of holds for an empty range.
bool IsAFigure(const String& text) {
  const std::string digits = text.Utf8();
  return !digits.empty() &&
         std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; });
}

class GrowthTest : public ShopFixture {
 protected:
  static constexpr const char* kAllocation = "SubFormLevelUpBonusSub";
  static constexpr const char* kBroker = "SubFormMerchantShopSub";
  // The order matters: the value is both the contractor's row on the screen and the index of its
  // offer in gorraxShopData.
  enum Way : int { kFloors, kWidth, kBasements };

  // Rows lie 42 units apart, so floors are at 108, width at 150 and basements at 192.
  void PlanMore(Way way) { ClickAt(184, 108 + 42 * way); }
  void PlanLess(Way way) { ClickAt(104, 108 + 42 * way); }
  void AddQuality() { ClickAt(201, 123); }
  void RemoveQuality() { ClickAt(201, 150); }
  void AddStock() { ClickAt(201, 190); }
  void BuyMore() { ClickAt(194, 140); }

  // Gives the shop exactly the D points its next level needs, so that 0 are left, and takes it to
  // the window that shares out the bonus points. The attempt to go back must fail, or the next
  // click would not find its button. The points are still unspent on return; the caller shares
  // them out.
  void LevelUpWith(int points) {
    Bakery().Model().bonus_lvUp = {points, 0, points};
    SetDPoints(Bakery().GetRequireDPoint());
    Open(Screens::TenantInfo(*bakery_));
    Click("レベルアップ");
    TryToGoBack();
    Click("次へ");
    game_.WaitForText("決定");
  }

  // Opens the level-up card and compares its figures with those the shop has by then.
  void ExpectTheLevelUpCardToEndOnTheShopsFigures() {
    Bakery().Model().bonus_lvUp = {3, 0, 3};
    SetDPoints(Bakery().GetRequireDPoint());
    Open(Screens::TenantInfo(*bakery_));
    Click("レベルアップ");
    // The card counts up, so its texts are taken once the button to go on is there.
    game_.WaitForText("次へ");
    const std::vector<play::ScreenText> texts = game_.Texts();
    const auto figureBeside = [&](const String& name) {
      const auto label = std::ranges::find(texts, FormTexts::LT(name), &play::ScreenText::text);
      if (label == texts.end()) throw play::Failure("No " + name.Utf8() + "\n" + game_.Describe());
      // A text is on the label's row when its box covers the label's middle. For a label at y 100
      // with height 20 the middle is 110: a box from 104 to 116 counts, one that starts at 112
      // does not.
      const int middle = label->area.y + label->area.height / 2;
      for (const play::ScreenText& text : texts) {
        const bool sameRow = text.area.y <= middle && middle < text.area.y + text.area.height;
        if (sameRow && text.area.x > label->area.x && IsAFigure(text.text)) return text.text;
      }
      // Thrown rather than expected, as the lambda has no figure to return; the message carries
      // the whole screen.
      throw play::Failure("No figure beside " + name.Utf8() + "\n" + game_.Describe());
    };
    EXPECT_EQ(figureBeside("評判"), String() + Bakery().GetTopic());
    EXPECT_EQ(figureBeside("価格"), String() + Bakery().GetIncome());
  }

  // Leaves the bakery as the broker's one offer, with two more copies to buy than the store may
  // build now.
  ChipModelData& OfferOnlyTheBakery() {
    Store().chipModel_store.Fill(false);
    Store().chipModel_store[MODEL::BAKERY] = true;
    ChipModelData& model = Bakery().Model();
    model.max_buildable_num_ = model.GetMaxBuildableNum() + 2;
    return model;
  }

  // Chooses an entry of the action menu as a player does, the entry unlocked first.
  void ChooseInActionMenu(int menuId, const String& entry) {
    // Must come before the menu opens, or the entry may not be there to click.
    Store().menu_find[menuId] = true;
    Open(Screens::ActionMenu(false));
    Click(entry);
  }

  // Each further step costs addition_ more than the one before. With a main cost of 100 and an
  // addition of 50, three steps cost 300 + 3 * 2 / 2 * 50 = 450, which is 100 + 150 + 200. The
  // product of two neighbouring numbers is even, so the division is exact.
  static int PriceOf(Way way, int steps) {
    const GorraxShopData& offer = Data::gorraxShopData()[way];
    return steps * offer.mainCost_ + steps * (steps - 1) / 2 * offer.addition_;
  }
};

TEST_F(GrowthTest, ALevelTakesItsDPointsAndLeadsToTheBonusPoints) {
  LevelUpWith(3);
  EXPECT_EQ(Bakery().tenant_lv, 1);
  EXPECT_EQ(App().GetDPoint(), 0);
  // Read after the level, so that the differences below come from the shared points alone.
  const int quality = Bakery().GetQuality();
  const int stock = Bakery().GetStock_max();
  // No point is on quality yet, so taking one away gives nothing. Of the three points one goes to
  // stock and two to quality; the third press on quality finds none left.
  RemoveQuality();
  AddStock();
  for (int press = 0; press < 3; ++press) AddQuality();
  TryToGoBack();
  Click("決定");
  EXPECT_TRUE(game_.IsOnTop("SubFormTenantInfoSub"));
  EXPECT_EQ(Bakery().GetQuality(), quality + 2);
  EXPECT_EQ(Bakery().GetStock_max(), stock + 1);
  EXPECT_EQ(Bakery().tenant_bonusParam[TenantData::BONUSP_BONUS], 0);
}

// Back on the shop's window after its level, the right Shift is its Back, at the bottom right,
// and the left Shift its bonuses, at the bottom left.
TEST_F(GrowthTest, AfterTheLevelTheShiftKeysAreTheShopWindowsCornerButtons) {
  constexpr const char* kShopWindow = "SubFormTenantInfoSub";
  constexpr const char* kBonuses = "SubFormTenantBonusInfoSub";
  LevelUpWith(3);
  // The points shared out by keys, as a player who keeps to the keys does.
  const auto press = [&](Keyboard key, int times) {
    for (int pressed = 0; pressed < times; ++pressed) {
      game_.Press(key);
      game_.Run(kSettle);
    }
  };
  constexpr int kPoints = 3;
  constexpr int kDownsToOk = 6;  // more than the rows, as the last stays chosen
  press(Keyboard::Up, 1);
  // All three points are spent here, because OK asks a question while some are left and one Return
  // would then not be enough.
  press(Keyboard::Return, kPoints);
  press(Keyboard::Down, kDownsToOk);
  press(Keyboard::Return, 1);
  ASSERT_TRUE(game_.IsOnTop(kShopWindow)) << game_.Describe();
  game_.Press(Keyboard::RightShift);
  game_.Run(kSettle);
  // Would be open if the two Shift keys had changed places.
  EXPECT_FALSE(game_.IsOpen(kBonuses)) << game_.Describe();
  EXPECT_FALSE(game_.IsOpen(kShopWindow));

  Open(Screens::TenantInfo(*bakery_));
  game_.Press(Keyboard::LeftShift);
  game_.Run(kSettle);
  EXPECT_TRUE(game_.IsOnTop(kBonuses)) << game_.Describe();
  game_.Press(Keyboard::RightShift);
  game_.Run(kSettle);
  EXPECT_TRUE(game_.IsOnTop(kShopWindow)) << game_.Describe();
}

TEST_F(GrowthTest, PointsStopAt999AndTheRestAreKeptAfterAYes) {
  // Without a quality of its own the model adds none with the level, so the total stays at 997
  // until points are given.
  Bakery().Model().quality_ = {0, 0};
  Bakery().SetParamData();
  int& allocated = Bakery().tenant_bonusParam[TenantData::BONUSP_QUALITY];
  // If the rest of the quality came to 40, 957 points would be set here. Two of the three new
  // points then reach 999 and the third stays unspent. The reference keeps following the shop's
  // value, while before holds the old one.
  const int before = allocated = 997 - Bakery().GetQuality();
  LevelUpWith(3);
  for (int press = 0; press < 3; ++press) Press(Keyboard::Right);
  Click("決定");
  // A no leaves the window open and the points not yet given to the shop.
  Click("いいえ");
  EXPECT_TRUE(game_.IsOnTop(kAllocation));
  EXPECT_EQ(allocated, before);
  Click("決定");
  Click("はい");
  EXPECT_FALSE(game_.IsOpen(kAllocation));
  EXPECT_EQ(Bakery().GetQuality(), 999);
  EXPECT_EQ(Bakery().tenant_bonusParam[TenantData::BONUSP_BONUS], 1);
}

// The card counts up to the figures that the shop window then shows.
TEST_F(GrowthTest, TheLevelUpCardEndsOnTheShopWindowsFigures) {
  ExpectTheLevelUpCardToEndOnTheShopsFigures();
}

// While a new shop's buzz is doubled, the level's step is doubled with it.
TEST_F(GrowthTest, TheLevelUpCardEndsOnTheShopWindowsFiguresWhileTheBuzzIsDoubled) {
  Bakery().flag_ |= TenantData::FLG_TOPIC_BONUS;
  // Recomputed before the card opens, so that it starts from the doubled buzz.
  Bakery().SetParamData();
  ExpectTheLevelUpCardToEndOnTheShopsFigures();
}

// The words after the count end at the header's right, 6 units inside its edge, whatever their
// length: the window's title is centred 120 units in, the header reaches 235.
TEST_F(GrowthTest, TheWordsAfterThePointsEndAtTheHeadersRight) {
  constexpr float kPixelsPerUnit = 3;  // in the driver's window, 720 pixels across
  // Comes to 109 units, or 327 pixels: with the title centred at pixel 360 the words have to end
  // at 687, give or take 3. Measuring from the title makes the window's place on the view
  // irrelevant.
  constexpr float kFromTitleCentre = 235 - 6 - 120;
  LevelUpWith(3);
  game_.Run(kSettle);
  const std::vector<play::ScreenText> texts = game_.Texts();
  const auto find = [&](const String& text) {
    const auto found = std::ranges::find(texts, FormTexts::LT(text), &play::ScreenText::text);
    if (found == texts.end()) throw play::Failure("No " + text.Utf8() + "\n" + game_.Describe());
    return found->area;
  };
  const platform::PixelRect title = find(Bakery().Model().name_);
  const platform::PixelRect words = find("Pt 割り振れます");
  const float titleCentre = title.x + title.width / 2.0f;
  EXPECT_NEAR((words.x + words.width - titleCentre) / kPixelsPerUnit, kFromTitleCentre, 1);
}

// Only the shop on show takes the points, but every copy of the model is brought up to date.
TEST_F(GrowthTest, AnotherCopyOfTheModelKeepsItsPointsAndIsRecomputed) {
  // The column just right of a shop that starts at 14: for a bakery 3 cells wide, 17.
  const Tenant& copy = Build(MODEL::BAKERY, {14 + Bakery().Model().size_yoko_, OFF_GFLOOR});
  TenantData& other = *copy.tenantData;
  const int otherQuality = other.GetQuality();
  LevelUpWith(1);
  AddQuality();
  // Changed between the level and the OK, so the copy's quality can fall only if the OK recomputes
  // it too. With the model's share at zero, the two shops then differ by the one point given.
  Bakery().Model().quality_ = {0, 0};
  Click("決定");
  EXPECT_FALSE(game_.IsOpen(kAllocation));
  EXPECT_EQ(Bakery().tenant_bonusParam[TenantData::BONUSP_QUALITY], 1);
  EXPECT_EQ(other.tenant_bonusParam[TenantData::BONUSP_QUALITY], 0);
  EXPECT_LT(other.GetQuality(), otherQuality);
  EXPECT_EQ(Bakery().GetQuality() - other.GetQuality(), 1);
}

// A purchase starts at one copy; the first press on more makes it two and the second is held
// there, as two are left. The price is therefore that of two copies, and one heart less is refused
// without taking any.
TEST_F(GrowthTest, CopiesAreBoughtWithHeartsUntilNoneAreLeft) {
  const ChipModelData& model = OfferOnlyTheBakery();
  const int allowed = model.GetMaxBuildableNum();
  const int price = 2 * model.buy_price_;
  SetHearts(price - 1);
  ChooseInActionMenu(MenuData::ID_MERCHANT, "Virovad");
  ClickAt(170, 125);  // the empty cell beside the offer
  ASSERT_TRUE(game_.IsOnTop(kBroker));
  Click("Bakery");
  BuyMore();
  BuyMore();
  Click("購入");
  EXPECT_TRUE(ReadTalks());
  EXPECT_EQ(App().GetHeart(), price - 1);

  SetHearts(price);
  Click("購入");
  // Taps through whatever follows the purchase; the limit keeps a window that does not close from
  // hanging the test.
  for (int taps = 0; taps < 20 && !game_.IsOnTop(kBroker); ++taps) TapAnywhere();
  EXPECT_EQ(App().GetHeart(), 0);
  EXPECT_EQ(model.GetMaxBuildableNum(), allowed + 2);
  EXPECT_TRUE(game_.Shows("新しいテナントがありません。"));
}

// A floor up costs more, so the list prices a shop on the lowest floor that has room for it.
TEST_F(GrowthTest, TheBuildListPricesAShopWhereTheStoreCanTakeIt) {
  const ChipModelData& bakery = Bakery().Model();
  // This hides the bakery as well, being of its own category, so it is put back after the loop.
  for (const ChipModelData& model : Data::chipModelData()) {
    if (model.category_ == bakery.category_) Store().chipModel_find[model.id_] = false;
  }
  Store().chipModel_find[bakery.id_] = true;  // the tab lists its price alone
  const auto listedPrice = [&](int floor) {
    return FormTexts::YEN(Placement::GetTenantCost(bakery, floor)) + "~";
  };
  const auto openTheFoodTab = [&] {
    Open(Screens::BuildMenu());
    ReadTalks();
    Click(" 食事/電化 ");
  };
  openTheFoodTab();
  EXPECT_TRUE(game_.Shows(listedPrice(OFF_GFLOOR))) << game_.Describe();
  Back();

  // Fills the ground floor. Each column is tried against the shops built just before, so none
  // overlap.
  for (int x = 0; x < BLOCK_MAX; ++x) {
    if (Placement::ChPutTenant(bakery, {x, OFF_GFLOOR}, false))
      Build(MODEL::BAKERY, {x, OFF_GFLOOR});
  }
  ASSERT_TRUE(Placement::LowestCostOnOffer(bakery).has_value()) << "no room upstairs";
  openTheFoodTab();
  // Both checks are needed: the old price has to go, and the one for the floor above has to take
  // its place.
  EXPECT_FALSE(game_.Shows(listedPrice(OFF_GFLOOR))) << game_.Describe();
  EXPECT_TRUE(game_.Shows(listedPrice(OFF_GFLOOR + 1))) << game_.Describe();
}

// A shop's tile shows the copies left beside its name: the count ends short of the name's box, so
// a name that fills the box stands clear of it.
TEST_F(GrowthTest, TheCopiesLeftOnATileStandClearOfItsName) {
  const ChipModelData& model = OfferOnlyTheBakery();
  const FormPtr menu = Screens::BuildMenu();
  auto& screen = static_cast<SubFormEx&>(*menu);
  Open(menu);
  ReadTalks();
  Click(" 食事/電化 ");
  std::optional<Area> count;
  std::optional<Area> name;
  // The callback writes to locals of this test, so it is taken off again after one frame and
  // before an ASSERT can leave the function.
  screen.onWidgetDrawn_ = [&](const SubFormEx::DrawnWidget& widget) {
    if (widget.text == String::ValueOf(AppData::GetTotalBuildable(model.id_))) count = widget.area;
    if (widget.text == model.name_) name = widget.area;
  };
  game_.Run();
  screen.onWidgetDrawn_ = nullptr;
  ASSERT_TRUE(count && name) << game_.Describe();
  EXPECT_LT(count->x + count->w, name->x)
      << "the count at " << count->x << ", the name from " << name->x;
}

TEST_F(GrowthTest, TheBrokerFiltersByKindAndSaysGoodbyeOnlyOnce) {
  ChipModelData& model = OfferOnlyTheBakery();
  model.flag2_ |= ChipModelData::FLAG2_NEW_MERCHANT;
  const int hearts = App().GetHeart();
  Open(Screens::MerchantShop());
  Click("Bakery");
  Back();
  EXPECT_EQ(App().GetHeart(), hearts);
  // Two presses still list the bakery, while the single press of the second visit filters it out.
  Click("ソート");
  Click("ソート");
  EXPECT_TRUE(game_.Shows("Bakery"));
  Back();
  EXPECT_EQ(model.flag2_ & ChipModelData::FLAG2_NEW_MERCHANT, 0);
  EXPECT_TRUE(ReadTalks());

  // By now the mark of a new offer is cleared, and Back must lead straight to the menu with no
  // talk in between.
  Open(Screens::MerchantShop());
  Click("ソート");
  EXPECT_FALSE(game_.Shows("Bakery"));
  Back();
  EXPECT_TRUE(game_.IsOnTop("SubFormMenuActionSub"));
}

// The list is built anew after a purchase, scrolled so that the bought offer is still in view.
TEST_F(GrowthTest, TheBoughtOfferStaysInViewWhenTheListIsRebuilt) {
  constexpr int kOffers = 16;
  constexpr int kOthersLeft = 5;
  Store().chipModel_store.Fill(false);
  std::vector<ChipModelData*> offers;
  for (ChipModelData& model : Data::chipModelData()) {
    if (std::ssize(offers) == kOffers) break;
    // Walkways and the like, and models without a name, cannot serve as offers to look for.
    if (model.type_ == ChipModelData::TYPE_ROUTE || model.name_.IsEmpty()) continue;
    Store().chipModel_store[model.id_] = true;
    Store().chipModel_find[model.id_] = true;
    model.max_buildable_num_ = model.GetMaxBuildableNum() + kOthersLeft;
    offers.push_back(&model);
  }
  ASSERT_EQ(std::ssize(offers), kOffers);
  ChipModelData& last = *offers.back();  // the fewest left puts it at the end
  last.max_buildable_num_ = last.GetMaxBuildableNum() + 2;
  SetHearts(last.buy_price_);

  Open(Screens::MerchantShop());
  auto& shop = static_cast<SubFormEx&>(*FormManager::GetInstance().GetTopForm());
  // Without this the list might fit the view whole, and the test would show nothing about
  // scrolling.
  ASSERT_FALSE(game_.Shows(last.name_));
  shop.SetSelectedScrollList(kOffers - 1);
  game_.Run(kSettle);
  Click("購入");
  for (int taps = 0; taps < 20 && !game_.IsOnTop(kBroker); ++taps) TapAnywhere();
  // One copy is still for sale, so the offer stays listed, and being the fewest it stays at the
  // end.
  ASSERT_EQ(last.GetBuyableNum(), 1);
  game_.Run(kSettle);
  EXPECT_TRUE(game_.Shows(last.name_)) << game_.Describe();
  EXPECT_EQ(shop.GetList().GetScroll(), -shop.GetList().GetMaxScroll());
}

// Where the UTF-16 units would put the name beyond the basic plane first.
TEST_F(GrowthTest, OffersLeftInEqualNumbersAreInCodePointOrder) {
  ChipModelData& bakery = OfferOnlyTheBakery();
  ChipModelData& other = Data::chipModelData()[MODEL::BAKERY + 1];
  Store().chipModel_store[other.id_] = true;
  other.max_buildable_num_ = other.GetMaxBuildableNum() + bakery.GetBuyableNum();
  ASSERT_EQ(other.GetBuyableNum(), bakery.GetBuyableNum());
  // U+1D400 is stored as the units D835 DC00. D835 is below FF21, so comparing units would put the
  // bakery first; by code points FF21 is below 1D400 and the other shop leads.
  bakery.name_ = u"Shop \U0001D400";
  other.name_ = u"Shop \uFF21";
  Open(Screens::MerchantShop());
  EXPECT_LT(game_.FindText(other.name_)->x, game_.FindText(bakery.name_)->x);
}

TEST_F(GrowthTest, TheStoreGrowsEachWayOnceItIsPaidFor) {
  Store().depart_lv = 2;
  const int price = PriceOf(kFloors, 2) + PriceOf(kWidth, 2) + PriceOf(kBasements, 1);
  SetMoney(price - 1);
  Open(Screens::Contractor(true));
  // Nothing is planned yet, so this has no effect. The presses after it plan two floors, two
  // widths, as the third is beyond the rank, and two basements, of which one is taken back. That
  // is what price adds up.
  PlanLess(kFloors);
  for (const Way way : {kFloors, kFloors, kWidth, kWidth, kWidth, kBasements, kBasements}) {
    PlanMore(way);
  }
  PlanLess(kBasements);
  Click("拡張する");
  EXPECT_TRUE(ReadTalks());
  EXPECT_EQ(App().GetMoney(), price - 1);

  SetMoney(price);
  // The plan has outlived the refusal, so the same order is placed again. A no keeps the money; a
  // yes takes it before the works begin.
  Click("拡張する");
  Click("いいえ");
  EXPECT_EQ(App().GetMoney(), price);
  Click("拡張する");
  Click("はい");
  EXPECT_EQ(App().GetMoney(), 0);
  ASSERT_EQ(MainScreen::State(), MainState::EXPAND);
  // The new sizes are read after the works, not when they are paid for.
  game_.RunUntil([] { return MainScreen::State() != MainState::EXPAND; }, "the works to end");
  EXPECT_EQ(PlayerData::now_FNum, 7);
  EXPECT_EQ(PlayerData::now_HNNum, 16);
  EXPECT_EQ(PlayerData::now_BFNum, 1);
}

// The arrows around the store are drawn in display units, which the zoom scales onto the view.
TEST_F(GrowthTest, AnArrowBesideTheStoreCallsTheContractor) {
  Store().menu_find[MenuData::ID_GORRAX] = true;
  Store().depart_lv = 1;
  SetMoney(PriceOf(kFloors, 1));
  game_.Run(kSettle);
  const std::vector<BoxI>& arrows = App().frmSelect().expand_rect_tmp;
  ASSERT_FALSE(arrows.empty());
  // With a view 240 units wide and a game width of 480, an arrow centred at 100 is clicked at 50.
  const float unitsPerDisplayUnit = game_.Size().x / MainScreen::GetGameWidth();
  const auto onView = [&](const BoxI& arrow) {
    const float x = (arrow.x + arrow.width / 2.0f) * unitsPerDisplayUnit;
    const float y = (arrow.y + arrow.height / 2.0f) * unitsPerDisplayUnit;
    return play::Driver::Point{x, y};
  };
  // Some arrows may lie outside the view, where a click would miss them. Any visible one will do,
  // since the floor is then planned by hand.
  const auto visible = std::ranges::find_if(arrows, [&](const BoxI& arrow) {
    const play::Driver::Point at = onView(arrow);
    return at.x > 0 && at.x < game_.Size().x && at.y > 0 && at.y < game_.Size().y;
  });
  ASSERT_NE(visible, arrows.end());
  const play::Driver::Point at = onView(*visible);
  ClickAt(at.x, at.y);
  ASSERT_TRUE(game_.IsOnTop("SubFormGorraxSub"));
  PlanMore(kFloors);
  Click("拡張する");
  Click("はい");
  ASSERT_EQ(MainScreen::State(), MainState::EXPAND);
  game_.RunUntil([] { return MainScreen::State() != MainState::EXPAND; }, "the works to end");
  EXPECT_EQ(PlayerData::now_FNum, Define::FIRST_FNUM + 1);
  EXPECT_EQ(App().GetMoney(), 0);
}

// At the starting rank a press on more plans nothing, so no button to expand appears. Back then
// returns to the store or to the action menu, depending on how the contractor was opened.
TEST_F(GrowthTest, TheContractorSellsNothingBeyondTheRankAndGoesBackWhereItCameFrom) {
  Open(Screens::Contractor(true));
  PlanMore(kFloors);
  EXPECT_FALSE(game_.Shows("拡張する"));
  Back();
  EXPECT_TRUE(game_.IsOnTop("SelectForm"));
  ChooseInActionMenu(MenuData::ID_GORRAX, "Expand");
  ASSERT_TRUE(game_.IsOnTop("SubFormGorraxSub"));
  Back();
  EXPECT_TRUE(game_.IsOnTop("SubFormMenuActionSub"));
}

}  // namespace
}  // namespace game
