/*
 * Shows one customer of a list as a card and lets the player page through the rest.
 * SetupCustomerCard rewrites card_ for the customer at customerIndex, and the widgets built by
 * Describe, Face and Portrait are bound to the members of card_, so turning a page changes data
 * and not the layout. A customer who has been found gets the full card through Reveal, an unfound
 * VIP gets a hint on how to attract them, and anyone else a note that they have not come yet.
 */
#include "game/screens/guests/sub_form_customer_card_sub.h"

#include "framework/base/log.h"
#include "game/core/data/area_data.h"
#include "game/core/data/chip_model_data.h"
#include "game/core/data/customer_data.h"
#include "game/core/data/data.h"
#include "game/core/data/job_data.h"
#include "game/core/data/vip_data.h"
#include "game/core/util.h"
#include "game/customers/character_manager.h"
#include "game/screens/runtime/screen_makers.h"
#include "game/screens/runtime/window_parts.h"
#include "game/store/shortcuts.h"
#include "res/chara.h"
#include "res/com.h"
#include "res/game.h"
#include "res/gauge.h"

namespace game {
namespace {

using namespace ui;

// The page arrows send these two keys, and OnClick treats them like LEFT and RIGHT.
constexpr Key::ID kPrevious = Key::_8;
constexpr Key::ID kNext = Key::_9;

constexpr int kPanelBlue = Rgb(113, 140, 194);
constexpr int kHintBlue = Rgb(0, 176, 240);

Widget Fact(int dy, Text text, int color) {
  return TextBox(Left(72, dy, 70, 10), text, {.font = 10, .color = color, .anchor = Anchor::Left});
}

// Serves both the VIP hint and the details, which therefore lie in the same place. They do not
// collide because SetupCustomerCard turns on at most one of them for a customer.
Widget ThreeLines(Text first, Text second, Text third, int secondColor = kBlack) {
  const auto line = [](int dy, Text text, int color) {
    return TextBox(Left(22, dy, 168, 11), text,
                   {.font = 11, .color = color, .anchor = Anchor::Left});
  };
  return Group(Left(25, 36, 197, 51))
      .With({line(-17, first, kBlack), line(-2, second, secondColor), line(14, third, kBlack)});
}

// Searches the VIP table for the entry that names this customer, and the first match wins.
String VipHintFor(const CustomerData& customer) {
  for (const VipData& vip : Data::vipData()) {
    if (vip.vip_charaId_ == customer.id_) return vip.hint_;
  }
  return "";
}

String MarkOf(const CustomerData& customer) {
  if (customer.regular_info == CustomerData::CUSTOMER_ID_REGULAR) return "常連";
  return customer.regular_info == CustomerData::CUSTOMER_ID_SATISFIED ? "満足" : "";
}

}  // namespace

Layout SubFormCustomerCardSub::Describe() {
  // Only the middle line differs between VIPs; the sentence around it is fixed.
  Widget vipHint = ThreeLines("どこかの地域レベルがMAXで", &card_.vipHint,
                              "があると来店しちゃうかも", kHintBlue);
  Widget details = ThreeLines(&card_.hobby, &card_.area, &card_.motivate);
  details.Add(Picture(TopLeft(2, 0, 16, 48), RESGAME_IMG::S_ICON));

  Widget window = Window(RESCOM_IMG::WINDOW_BASE2, {0, 16, 236, 216}, "お客確認");
  // The order matters: Face is a white box of 221 by 125 that nearly fills the black one, so
  // Portrait has to come after it to be seen.
  window.With({
      Headline("顧客カード", 131).Dx(9).Dy(30),
      Box(TopLeft(8, 43, 223, 127), {kBlack}).With({Face(), Portrait()}),
      vipHint.If(&card_.showVip),
      Meter(Center(-67, 5, 44, 14), RESGAUGE_IMG::GAUGE_HEART2, &card_.qualityGauge),
      details.If(&card_.showDetail),
      PageArrows(kPrevious, kNext, {.spread = 87, .y = 105, .kind = Key::STATE::KEYENTER}),
  });
  return {.widgets = {window}};
}

Widget SubFormCustomerCardSub::Face() {
  // The letters are a child of the picture, so the one condition hides both.
  Widget mark = Picture(Center(65, -34, 45, 44), RESGAME_IMG::VIP_MARK01).If(&card_.showMark);
  mark.Add(TextBox(Center(0, 0, 37, 44), &card_.mark, {.font = 18, .color = Rgb(255, 0, 0)}));
  Widget inStore = Picture(TopLeft(146, 53, 62, 15), RESGAME_IMG::CHECK_ICON2);
  inStore.If(&card_.isInDepart);
  inStore.Add(TextBox(TopLeft(18, 2, 40, 11), "滞在中",
                      {.font = 11, .color = kWhite, .anchor = Anchor::Left}));

  Widget face = Box(TopLeft(1, 1, 221, 125), {kWhite});
  return face.With({
      Box(TopLeft(15, 73, 193, 50), {kPanelBlue, kWhite}),
      TextBox(Center(0, 33, 180, 12), "まだ来店したことがありません。").If(&card_.showNotYet),
      mark,
      Box(TopLeft(71, 37, 72, 30), {kPanelBlue, kWhite}),
      Box(TopLeft(71, 23, 73, 10), {Rgb(204, 237, 255)}),
      inStore,
      TextBox(Left(70, -50, 80, 12), &card_.customerName,
              {.anchor = Anchor::Left, .shadow = Rgb(210, 210, 210)}),
      Fact(-34, Filled("職業/<0>", {&card_.customerJob}), kBlack),
      Fact(-18, &card_.customerType, kTextBlue),
      Fact(-5, Filled("来店数: <0>", {&card_.totalCome}), kTextBlue),
  });
}

Widget SubFormCustomerCardSub::Portrait() {
  Widget figure =
      Animation(Center(21, 36, 20, 10), RESCHARA_SEB::CH_WAIT_RIGHT, {.image = &card_.imgID});
  // Only Reveal sets brightness to 255; for an unfound customer the figure keeps the value of a
  // fresh Card.
  figure.Scale(200).Mode(Paint::Replace).Alpha(&card_.brightness);
  Widget photo = Gradient(Center(0, 0, 46, 58), Rgb(255, 200, 6), kWhite);
  // The group clips the doubled figure to 39 by 56, inside the photo's 46 by 58. The VIP sign
  // stands outside the group, so it may overhang the photo's corner.
  photo.With({
      Group(Center(0, 0, 39, 56)).Clip().Add(figure),
      Picture(TopLeft(-2, -3, 20, 10), RESCOM_IMG::VIP_SMALL, {0, 0, kFull, 10}).If(&card_.showVip),
  });
  return Box(TopLeft(17, 6, 50, 62), {kBlack, kWhite}).Add(photo);
}

// Expects a list with at least one customer and an index within it, as the first card is set up
// straight away.
SubFormCustomerCardSub::SubFormCustomerCardSub(const Vector<CustomerData*>& customers, int index)
    : customerTmp_l(customers), customerIndex(index) {
  Log::Info(String("Sent ID : ") + index);
  maxPage_ = std::ssize(customers);
  SetupCustomerCard(*customerTmp_l[index]);
}

bool SubFormCustomerCardSub::OnClick(Key::ID key) {
  if (key == kPrevious || key == Key::LEFT) Turn(-1);
  if (key == kNext || key == Key::RIGHT) Turn(1);
  Log::Info(String("ONCLICK ") + static_cast<int>(key));
  Log::Info(String("Customer Index ") + customerIndex);
  return false;
}

// Wraps round at both ends. Adding count keeps the sum from going negative, for which % would give
// a negative index: with 5 customers, a step of -1 from 0 gives (0 + 5 - 1) % 5 = 4, and a step of
// 1 from 4 gives 10 % 5 = 0.
void SubFormCustomerCardSub::Turn(int step) {
  const int count = std::ssize(customerTmp_l);
  customerIndex = (customerIndex + count + step) % count;
  SetupCustomerCard(*customerTmp_l[customerIndex]);
}

void SubFormCustomerCardSub::SetupCustomerCard(const CustomerData& customer) {
  // Starts from a fresh Card so that nothing of the previous customer stays: the branches below
  // set only what they show.
  card_ = Card();
  card_.imgID = customer.img_;
  card_.isInDepart = CharacterManager::GetInstance().CheckCustomerTypeInDepart(customer.id_);
  card_.showMark = customer.regular_info != CustomerData::CUSTOMER_ID_ITIGEN;
  card_.mark = MarkOf(customer);
  // Being found is tested first, so a VIP who has already come gets the full card and not the
  // hint. The portrait, the rank mark and the sign for being in the store are set above for all
  // three cases.
  if (Store().customer_find[customer.id_]) {
    card_.Reveal(customer);
    Log::Info(String("InDepart num ") +
              CharacterManager::GetInstance().GetCustomerNumInDepart(customer.id_));
  } else if (customer.Check(CustomerData::FLAG_VIP)) {
    card_.showVip = true;
    card_.vipHint = VipHintFor(customer);
  } else {
    card_.showNotYet = true;
  }
}

void SubFormCustomerCardSub::Card::Reveal(const CustomerData& customer) {
  brightness = 255;
  customerName = customer.baseName_;
  customerJob = Data::jobData()[customer.job_].jobName_;
  customerType = GetCustomerTypeText(customer);
  totalCome = String("") + customer.num_comeDepart;
  // Brings the level from 0..QUALITY_MAX_LV to the 0..1 that the meter is given.
  qualityGauge =
      Util::RateConvert(customer.quality_lv, 0, CustomerData::QUALITY_MAX_LV, 0.0f, 1.0f, true);
  showDetail = true;
  hobby = GetHobbyText(customer);
  area = LT("住居…<0>", Data::areaData()[customer.apartArea_id_].name_);
  motivate = LT("来店動機…<0>", GetRegularKindTenant(customer));
}

String SubFormCustomerCardSub::GetCustomerTypeText(const CustomerData& customer) {
  // Use of a rival store is tested before the rank, so such a customer is shown in red with that
  // note and without stars.
  if (customer.flg_inRivalDepart) return "<co=FF0000>" + LT("ライバル店利用") + "</co>";
  switch (customer.regular_info) {
    case CustomerData::CUSTOMER_ID_ITIGEN:
      return LT("★利用客");
    case CustomerData::CUSTOMER_ID_REGULAR:
      return LT("★★常連客");
    case CustomerData::CUSTOMER_ID_SATISFIED:
      return LT("★★★お得意さま");
    default:
      return "------";
  }
}

String SubFormCustomerCardSub::GetHobbyText(const CustomerData& customer) {
  // Places beyond the customer's hobbies are filled with dashes, so the text below always gets its
  // three parts: a single hobby A reads A、---、---. A fourth hobby would not be shown.
  const auto liking = [&](int place) -> String {
    if (place >= customer.hobby_.Length()) return "---";
    return AppData::GetTenantKindText(customer.hobby_[place]);
  };
  return LT("好み…<0>、<1>、<2>", liking(0) + "\t" + liking(1) + "\t" + liking(2));
}

String SubFormCustomerCardSub::GetRegularKindTenant(const CustomerData& customer) {
  String names = "";
  bool followsName = false;
  for (const int modelId : customer.toRegular_kind) {
    // An id without a model adds no name. The separator is written before a name and not after it,
    // so the text never ends in one: two shops that follow each other read A、B.
    const ChipModelData* shop = Data::chipModelData().Find(modelId);
    if (shop && followsName) names += Jp() ? "、" : ",";
    if (shop) names += LT(shop->name_);
    followsName = shop != nullptr;
  }
  return names;
}

FormPtr Screens::CustomerCard(const Vector<CustomerData*>& customers, int index) {
  return std::make_shared<SubFormCustomerCardSub>(customers, index);
}

}  // namespace game
