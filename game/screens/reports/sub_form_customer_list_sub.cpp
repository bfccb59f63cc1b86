/*
 * Lists the customers, without the clerks, in a scrolling grid under a chosen order.
 * CreateCustomerList fills two parallel lists, the records in customer_l and what the grid shows
 * of them in cells_, and the widgets are bound to the cells, so sorting only has to rebuild both.
 * The counts in the summary bar are taken once, in the constructor. OnUpdate handles the sort key
 * and brings the bar back after a card, which OnSelectedScrollList opens. For a confirmation, Init
 * also scrolls to one customer and makes the figure jump.
 */
#include "game/screens/reports/sub_form_customer_list_sub.h"

#include <algorithm>

#include "framework/base/log.h"
#include "game/core/data/customer_data.h"
#include "game/core/data/data.h"
#include "game/customers/character_manager.h"
#include "game/screens/runtime/screen_makers.h"
#include "game/screens/runtime/window_parts.h"
#include "game/store/shortcuts.h"
#include "res/chara.h"
#include "res/com.h"
#include "res/event.h"
#include "res/game.h"

namespace game {
namespace {

using namespace ui;
using SORT = SubFormCustomerListSub::SORT;

constexpr int kColumns = 5;
// Stands for all customers when those in the store are counted, and for no customer to point out
// in Init.
constexpr int kAnyCustomer = -1;
constexpr FixedArray kSortNames{"ID", "地域", "常連度", "来店数"};

// A damaged save may hold any number, which leaves the list in the order of the records.
int SortInForce() {
  const int sort = Store().sort_customerList;
  return sort >= 0 && sort < SORT::MAX ? sort : SORT::ID;
}

// The smallest comes first.
int SortKey(const CustomerData& customer, int sort) {
  if (sort == SORT::AREA) return customer.apartArea_id_;
  // Regularity and visits are negated to put the highest first: 12 visits give -12, which comes
  // before the -3 of 3 visits.
  if (sort == SORT::REGULARITY) return -customer.regular_info;
  if (sort == SORT::NUMCOME) return -customer.num_comeDepart;
  return customer.id_;
}

Widget RegularMark(Place place, Binding<int> regularInfo) {
  // CUSTOMER_ID_REGULAR gives frame 0 and the next standing frame 1; a lower one gives a negative
  // frame, which hides the mark. As a binding, the argument can be a constant, as in the summary
  // bar, or the value of a cell's row.
  const auto frame = [=](int row) { return regularInfo(row) - CustomerData::CUSTOMER_ID_REGULAR; };
  return Animation(place, RESCOM_SEB::ICON_STATUS_0, {.frame = frame}).If([=](int row) {
    return frame(row) >= 0;
  });
}

Widget SummaryBar(Text found, Text regulars, Text satisfied, Text all) {
  const auto text = [](int x, int width, Text shown) {
    return TextBox(Left(x, 0, width, 9), shown, {.font = 9, .anchor = Anchor::Left});
  };
  const auto share = [&](int x, Text count) {
    return text(x, 33, Filled("<0>/<1>", {count, all}));
  };
  return Picture(Bottom(2, -5, 230, 20), RESGAME_IMG::WINDOW_03)
      .With({
          text(4, 28, "発見"),
          share(34, found),
          RegularMark(TopLeft(66, 3, 14, 14), CustomerData::CUSTOMER_ID_REGULAR),
          text(80, 33, "…常連"),
          share(115, regulars),
          RegularMark(TopLeft(149, 3, 14, 14), CustomerData::CUSTOMER_ID_SATISFIED),
          text(163, 32, "…満足"),
          share(197, satisfied),
      });
}

}  // namespace

SubFormCustomerListSub::Cell SubFormCustomerListSub::Cell::Of(const CustomerData& customer) {
  if (!Store().customer_find[customer.id_]) {
    return {.imgId = customer.img_, .showVip = customer.Check(CustomerData::FLAG_VIP)};
  }
  return {
      .imgId = customer.img_,
      .name = customer.baseName_,
      .alpha = 255,
      .regularInfo = customer.regular_info,
      .isInDepart = CharacterManager::GetInstance().CheckCustomerTypeInDepart(customer.id_),
      .showInRival = customer.flg_inRivalDepart,
  };
}

SubFormCustomerListSub::SubFormCustomerListSub(Type type, int customerId)
    : viewType_(type), customerId_(customerId) {
  CreateCustomerList();
  textExplain_ =
      LT("滞在中<0>人", CharacterManager::GetInstance().GetCustomerNumInDepart(kAnyCustomer));
  nowFind_ = Store().GetTotalFindCustomer();
  nowRegular_ = Store().GetTotalRegularCustomer();
  nowSatisfy_ = Store().GetTotalSatisfyCustomer();
  // Here the clerks are left out by CLERK_OFFSET, in the list by FLAG_CLERK; the two have to agree
  // for the totals to fit the grid.
  maxCustomer_ = Data::customerData().Length() - CustomerData::CLERK_OFFSET;
}

Layout SubFormCustomerListSub::Describe() {
  const auto of = [this](auto member) { return Column(&cells_, member); };
  const Place feet = TopLeft(21, 40, 40, 4);
  Widget standing = Animation(feet, RESCHARA_SEB::CH_WAIT_RIGHT, {.image = of(&Cell::imgId)});
  // Gives way to the jumping figure below, so a cell shows one or the other.
  standing.Mode(Paint::Replace).Alpha(of(&Cell::alpha)).If(Not(of(&Cell::jumps)));
  Widget cell = Box(TopLeft(0, 0, 42, 46), {Rgb(221, 221, 221), kWhite});
  cell.With({
      standing,
      Animation(feet, RESCHARA_SEB::CH_JUMP_RIGHT2,
                {.frame = 24, .step = 1, .image = of(&Cell::imgId)})
          .If(of(&Cell::jumps)),
      Box(Bottom(0, 0, 40, 9), {Rgb(221, 246, 255)}).Alpha(228),
      Box(Top(0, 0, 40, 9), {Rgb(211, 211, 211)}),
      Picture(Top(0, -1, 20, 10), RESCOM_IMG::VIP_SMALL, {0, 0, kFull, 10}).If(of(&Cell::showVip)),
      Picture(TopLeft(30, 10, 7, 7), RESGAME_IMG::CHECK_ICON).If(of(&Cell::isInDepart)),
      TextBox(Bottom(0, -1, 38, 8), of(&Cell::name), {.font = 7, .anchor = Anchor::BottomLeft}),
      RegularMark(TopLeft(0, 9, 14, 14), of(&Cell::regularInfo)),
      Picture(TopLeft(30, 10, 7, 7), RESCOM_IMG::ICON_RIVAL02).If(of(&Cell::showInRival)),
  });
  // Five columns of 42 and three rows of 47 fill the list's 210 by 141.
  const ListStyle grid = {.count = CountOf(&cells_),
                          .cellW = 42,
                          .cellH = 47,
                          .columns = kColumns,
                          .rows = 3,
                          .loop = ScrollList::SCROLL_ALL_NUM};

  Widget presentPlate = Picture(TopLeft(10, 30, 106, 16), RESGAME_IMG::HEADLINE_WINDOW2);
  presentPlate.With({
      Picture(TopLeft(13, 4, 7, 7), RESGAME_IMG::CHECK_ICON),
      Label(TopLeft(24, 2), &textExplain_,
            {.font = 10, .color = kWhite, .anchor = Anchor::TopLeft}),
  });
  Widget sortPlate = NineSlice(TopLeft(117, 31, 64, 16), RESGAME_IMG::HEADLINE_WINDOW2);
  sortPlate.Add(TextBox(Center(0, -1, 54, 8), Filled("ｿｰﾄ:<0>", {&sortType_}),
                        {.font = 8, .color = kWhite, .anchor = Anchor::Left}));

  const bool confirms = viewType_ == TYPE_CONFIRM;
  Widget window =
      Window(RESCOM_IMG::WINDOW_BASE2, {0, 16, 236, 216}, confirms ? "お客確認" : "お客リスト");
  window.With({
      presentPlate,
      sortPlate,
      Picture(TopLeft(190, 12, 40, 40), RESEVENT_IMG::RANKING_12, {0, 0, 40, kFull}),
      SummaryBar(&nowFind_, &nowRegular_, &nowSatisfy_, &maxCustomer_).If(&showExplain_),
      Box(TopLeft(8, 43, 213, 142), {kFrameBlue, kWhite})
          .Add(List(TopLeft(2, 1, 210, 141), grid).Add(cell)),
      Picture(TopLeft(221, 5, 16, 38), RESGAME_IMG::WINDOW_BASE2_COVER, {0, 0, 16, kFull}),
      Speech(TopLeft(197, 32), "ﾀｯﾁで見れるよ"),
  });
  // OnUpdate does not look at the view type. It is the absence of this label that keeps a
  // confirmation from being sorted, which would rebuild the cells and lose the jump.
  return {.leftKey = confirms ? SoftLabel::NONE : SoftLabel::SORT, .widgets = {window}};
}

bool SubFormCustomerListSub::Init() {
  SubFormEx::Init();
  if (viewType_ == TYPE_CONFIRM && customerId_ != kAnyCustomer) PointOut(customerId_);
  keyFocus_.IsShowRect = false;
  keyFocus_.IsShowFinger = false;
  return true;
}

// A customer who is not listed stands for the first.
void SubFormCustomerListSub::PointOut(int customerId) {
  // customer_l holds pointers to the records themselves, so the record that Find returns can be
  // looked up directly. A clerk is never listed and so falls to index 0.
  const int index = std::max(customer_l.IndexOf(Data::customerData().Find(customerId)), 0);
  ScrollList& list = GetList();
  list.SetSelectId(index);
  list.SetScroll((index + kColumns - 1) / kColumns - 1);
  list.SetKeyFocus(index);
  cells_[index].jumps = true;
}

// Both lists are filled in one pass from the same sequence, so an index means the same customer in
// each; PointOut relies on that. The cells are snapshots, and a rebuild clears their jumps flags.
void SubFormCustomerListSub::CreateCustomerList() {
  const int sort = SortInForce();
  sortType_ = kSortNames[sort];
  std::vector<CustomerData*> customers;
  for (CustomerData& customer : Data::customerData()) {
    if (!customer.Check(CustomerData::FLAG_CLERK)) customers.push_back(&customer);
  }
  // Stable, so customers with equal keys, such as those of one area, keep the order of the
  // records.
  std::ranges::stable_sort(customers, {},
                           [=](const CustomerData* customer) { return SortKey(*customer, sort); });
  customer_l = {};
  cells_ = {};
  for (CustomerData* customer : customers) {
    customer_l.Add(customer);
    cells_.Add(Cell::Of(*customer));
  }
}

// The list is updated only while no card covers it. The bar comes back one update after the card
// has gone.
void SubFormCustomerListSub::OnUpdate() {
  showExplain_ = !hasOpenedCard_;
  hasOpenedCard_ = false;
  if (!AppData::IsPushSoftLabel(SoftLabel::SORT)) return;
  // Steps through the orders and wraps from NUMCOME to ID, (3 + 1) % 4 = 0. Going through
  // SortInForce takes a saved value out of range as ID, so the next order is AREA.
  Store().SetCustomerListSort((SortInForce() + 1) % SORT::MAX);
  CreateCustomerList();
  keyFocus_.Clear();
}

bool SubFormCustomerListSub::OnSelectedScrollList(int id) {
  Log::Info(String("Push id ") + id);
  showExplain_ = false;
  hasOpenedCard_ = true;
  // The id is a place in the sorted list, not a customer's id_, so the card is given the list with
  // it.
  Push(Screens::CustomerCard(customer_l, id));
  return false;
}

// The index is a place in the customer records, not in the sorted list. Use of a rival store
// outranks the standing, and a standing outside 0 to 2 gives the dashes.
String SubFormCustomerListSub::GetCustomerTypeText(int index) {
  constexpr FixedArray kStandings{"★利用客", "★★常連客", "★★★お得意さま"};
  const CustomerData& customer = Data::customerData()[index];
  if (customer.flg_inRivalDepart) return "<co=FF0000>" + LT("ライバル店利用") + "</co>";
  const int standing = customer.regular_info;
  return standing >= 0 && standing < kStandings.Length() ? LT(kStandings[standing]) : "------";
}

FormPtr Screens::CustomerList() {
  return std::make_shared<SubFormCustomerListSub>(SubFormCustomerListSub::TYPE_CUSTOMER,
                                                  kAnyCustomer);
}

FormPtr Screens::CustomerConfirmation(int customerId) {
  return std::make_shared<SubFormCustomerListSub>(SubFormCustomerListSub::TYPE_CONFIRM, customerId);
}

}  // namespace game
