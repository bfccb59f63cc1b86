/*
 * Lays out the shop where models are bought for hearts: a scrolling shelf of offers, a sort
 * caption, a count of the offers and a bar with a tip. Small builders make the parts of a cell,
 * and OfferCell ties them to model_l through the row number that the list hands it. Nothing here
 * changes the offers: InitModelBuyList fills and sorts model_l and sets sortType_, and Describe
 * points its widgets at those members, so that they can follow a new order.
 */
#include "game/core/app_data.h"
#include "game/core/data/chip_model_data.h"
#include "game/screens/growth/sub_form_merchant_shop_sub.h"
#include "game/screens/runtime/window_parts.h"
#include "game/screens/tenants/shop_widgets.h"
#include "res/com.h"
#include "res/game.h"

namespace game {
namespace {

using namespace ui;
using Model = ChipModelData;

String KindText(const Model& model) {
  return "<" + FormTexts::LT(AppData::GetTenantKindText(model.kind_)) + ">";
}

// size_yoko_ comes first, as it does in the sort by size: 2 and 3 give "2 X 3".
String SizeText(const Model& model) {
  return String::ValueOf(model.size_yoko_) + " X " + model.size_tate_;
}

// OnFinish clears this bit for the models then listed, so looking at an offer does not yet take
// its mark away.
bool IsNew(const Model& model) { return (model.flag2_ & Model::FLAG2_NEW_MERCHANT) != 0; }

// OfferCell hides the number of copies for a route.
bool IsCounted(const Model& model) { return model.type_ != Model::TYPE_ROUTE; }

Widget PriceTag(Text price, Binding<int> color) {
  Widget tag = Animation(TopRight(-2, 15, 50, 24), RESGAME_SEB::BUTTON_S).Scale(75);
  return tag.With({
      Picture(TopLeft(3, 3, 14, 14), RESCOM_IMG::ICON_HEART).Scale(75),
      Label(Right(-3, -1), price, {.font = 8, .color = color, .anchor = Anchor::Right}),
  });
}

// With 2 copies left out of 5 this reads 2/5. The slash is a frame of the digits' own animation
// and takes 8 from x 16, so the second number, anchored at its left, starts at 24.
Widget CopiesLeft(Binding<int> left, Binding<int> most) {
  constexpr int kSlashFrame = 16;
  return Group(BottomLeft(1, 0, 40, 12))
      .With({
          Number(Left(16, 0), RESCOM_SEB::NUM_0, left),
          Animation(Left(16, 0, 8, 10), RESCOM_SEB::NUM_0, {.frame = kSlashFrame}),
          Number(Left(24, 0), RESCOM_SEB::NUM_0, most, Anchor::Left),
      });
}

Widget KindAndSize(Text kind, Text size) {
  const TextStyle style = {.font = 7, .color = kWhite};
  Widget plate = Box(BottomLeft(38, -1, 30, 18), {kNavy}).Alpha(220);
  return plate.With({
      TextBox(Top(0, 0, 30, 9), kind, style),
      TextBox(Top(0, 9, 30, 9), size, style),
  });
}

Widget Heading(Widget plate, Text caption, int width, int font) {
  return plate.Add(TextBox(Left(7, 0, width, 12), caption,
                           {.font = font, .color = kWhite, .anchor = Anchor::Left}));
}

// The tip is picked while the layout is built and is bound to nothing, so a change of the sort
// mode leaves it as it is.
Widget TipBar() {
  const String tip = OneOf({"お店が無い時はおたよりや常連を増やそう", "どの店舗を導入しますか？",
                            "ソートで順番を変更できます", "おたよりや常連を増やすとお店が増えます",
                            "ランクアップでもお店の種類は増えますよ"});
  // The tip starts where the row of little shops ends. The row hangs off the bar's left end as
  // far as the window's frame, 236 wide, whose sides stand 5 left of the bar and 1 right of it.
  constexpr int kBarWidth = 230;
  // Centring leaves (236 - 230) / 2 = 3 on either side, and this shift makes it 5 on the left and
  // 1 on the right. The two frame constants below are written out by hand and must follow any
  // change of the shift or the widths.
  constexpr int kBarDx = 2;
  constexpr int kFrameLeftInBar = -5;
  constexpr int kFrameRightInBar = 231;
  constexpr int kShopsX = kFrameLeftInBar;
  constexpr int kTipX = kShopsX + kShopRowWidth + 2;
  // Comes to 234 - kShopRowWidth: a wider row of shops takes its room from the tip.
  constexpr int kTipWidth = kFrameRightInBar - kTipX;
  return ShopBar(Bottom(kBarDx, -4, kBarWidth, 20), kShopsX)
      .Add(TextBox(Left(kTipX, 0, kTipWidth, 14), tip, {.font = 10, .anchor = Anchor::Left}));
}

}  // namespace

Widget SubFormMerchantShopSub::OfferCell() {
  // Turns a reader of one model into a binding by row. std::invoke lets the reader be a data
  // member, a method or a plain function alike. The model is looked up at each call, so a cell
  // shows whatever model_l holds at that row after a restock.
  const auto ofModel = [this](auto read) {
    return [this, read](int row) { return std::invoke(read, *model_l.at(row)); };
  };
  const auto priceColor = [](const Model& model) { return HeartPriceColor(model.buy_price_); };

  Widget nameBand = Box(TopLeft(0, 0, 108, 14), {Rgb(121, 219, 255)}).Alpha(100);
  nameBand.Add(
      TextBox(TopRight(-1, 0, 80, 14), ofModel(&Model::name_),
              {.font = 10, .color = kCharcoal, .anchor = Anchor::Right, .border = kWhite}));
  // 108 by 33, placed 1 in from the corner of the list's 110 by 35 cell, leaves a gap of 1 on
  // every side.
  Widget cell = Box(TopLeft(1, 1, 108, 33), {Rgb(238, 252, 255), kWhite}).Shadow();
  return cell.With({
      Thumbnail(Left(1, 0, 120, 64), ofModel(ThumbnailOf)).Scale(50),
      PriceTag(ofModel(&Model::buy_price_), ofModel(priceColor)),
      KindAndSize(ofModel(KindText), ofModel(SizeText)),
      CopiesLeft(ofModel(&Model::GetBuyableNum), ofModel(&Model::max_buildable_num_))
          .If(ofModel(IsCounted)),
      nameBand,
      Animation(TopLeft(0, 0, 24, 12), RESGAME_SEB::NEWMARK00, {.frame = 4, .step = 1})
          .If(ofModel(IsNew)),
  });
}

Layout SubFormMerchantShopSub::Describe() {
  // Two columns of 110 and four rows of 35 fill the list's 220 by 140 exactly. The column count is
  // repeated as kColumns in Restock, which works out the scroll row from it, so the two must
  // change together.
  const ListStyle offers = {.count = CountOf(&model_l),
                            .cellW = 110,
                            .cellH = 35,
                            .columns = 2,
                            .rows = 4,
                            .oneTouch = true,
                            .loop = ScrollList::SCROLL_ALL_NUM,
                            .bar = {.gap = 1}};
  Widget shelf = Box(Center(0, 7, 221, 142), {kFrameBlue, Rgb(83, 116, 127)});
  shelf.With({
      List(Center(0, 0, 220, 140), offers).Add(OfferCell()),
      TextBox(Center(0, -7, 180, 12), "新しいテナントがありません。", {.color = kWhite}).If([this] {
        return model_l.empty();
      }),
  });

  Widget window = Window(RESCOM_IMG::WINDOW_BASE2, {-2, 12, 236, 216}, "virovad",
                         {.keepsMoneyInSight = true, .pricedIn = ui::Purse::Hearts});
  window.With({
      Heading(Picture(TopLeft(8, 30, 106, 16), RESGAME_IMG::HEADLINE_WINDOW2), "新しい店舗の導入",
              93, 10),
      Heading(NineSlice(TopLeft(115, 30, 64, 16), RESGAME_IMG::HEADLINE_WINDOW2),
              Filled("ｿｰﾄ:<0>", {&sortType_}), 53, 8),
      Picture(TopLeft(180, 29, 52, 16), RESGAME_IMG::MERCHANT_SET, {0, 1, kFull, 15}),
      shelf,
      TipBar(),
      Speech(TopLeft(205, 25),
             Filled("店舗:<0>", {[this] { return static_cast<int>(model_l.size()); }})),
  });
  // OnUpdate watches for this soft key to step to the next sort mode.
  return {.leftKey = SoftLabel::SORT, .widgets = {window}};
}

}  // namespace game
