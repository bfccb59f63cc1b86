/*
 * Lets the player choose how many copies of a shop model to buy and pays for them in hearts. The
 * up and down keys move totalBuy_, from which the price, its colour and the purchase all follow. A
 * purchase that goes through closes the window with the count as its result; a refused one leaves
 * it open.
 */
#include "game/screens/tenants/sub_form_tenant_buy_sub.h"

#include "game/core/app_data.h"
#include "game/core/data/chip_model_data.h"
#include "game/core/data/data.h"
#include "game/screens/tenants/shop_widgets.h"
#include "game/store/store_commands.h"
#include "res/com.h"
#include "res/game.h"

namespace game {
namespace {

using namespace ui;

constexpr Key::ID kBuy = Key::_0;
constexpr Key::ID kMore = Key::_2;
constexpr Key::ID kFewer = Key::_3;
const ButtonStyle kRepeating = {.kind = Key::STATE::KEYENTER};

// The total and its colour come in as bindings, so the plate follows the count without being built
// again.
Widget PricePlate(Text total, Binding<int> color) {
  Widget plate = Gradient(Center(0, 0, 116, 18), kWhite, Rgb(161, 209, 255));
  plate.With({
      Picture(Left(3, 1, 14, 14), RESCOM_IMG::ICON_HEART),
      Label(BottomLeft(31, -10), "x", {.anchor = Anchor::Left}),
      TextBox(BottomRight(-4, -3, 60, 12), total,
              {.font = 14, .color = color, .anchor = Anchor::Right}),
  });
  return Box(TopLeft(5, 58, 118, 20), {kDeepBlue}).Add(plate);
}

}  // namespace

SubFormTenantBuySub::SubFormTenantBuySub(int tenantId) : modelId_(tenantId) {
  const ChipModelData& model = Data::chipModelData()[tenantId];
  image_id_ = ThumbnailOf(model);
  // Read once on opening; it is both the upper limit for the count and the second figure of the
  // "<0>/<1>" label.
  buyableNum_ = model.GetBuyableNum();
}

Layout SubFormTenantBuySub::Describe() {
  Widget buy = Animation(Center(0, 5, 96, 32), RESGAME_SEB::BUTTON_M).Button(kBuy, kRepeating);
  buy.Add(TextBox(Center(0, 0, 80, 12), "購入", {.color = kWhite, .border = kBlack}));

  Widget order = Group(Center(0, -52, 212, 82)).Clip();
  order.With({
      Picture(TopLeft(-12, -7, 237, 96), RESGAME_IMG::WINDOW_COVER2).Alpha(105),
      Picture(Right(-18, -25, 32, 20), RESGAME_IMG::UP_KEY).Button(kMore, kRepeating),
      TextBox(Center(72, 0, 50, 16), Filled("<0>/<1>", {&totalBuy_, &buyableNum_}),
              {.font = 16, .color = kWhite, .border = kCharcoal}),
      Thumbnail(TopLeft(15, 5, 120, 64), &image_id_).Scale(80),
      PricePlate([this] { return TotalHeart(); }, &priceColor_),
      Picture(Right(-18, 25, 32, 20), RESGAME_IMG::DOWN_KEY).Button(kFewer, kRepeating),
  });
  Widget window = Window(RESCOM_IMG::WINDOW_BASE3, {0, 46, 240, 240}, "テナント購入数",
                         {.keepsMoneyInSight = true, .pricedIn = ui::Purse::Hearts});
  return {.widgets = {window.With({buy, order})}};
}

// The colour depends on the count as well as on the player's hearts, so it is worked out again on
// each update.
void SubFormTenantBuySub::OnUpdate() { priceColor_ = HeartPriceColor(TotalHeart()); }

bool SubFormTenantBuySub::OnClick(Key::ID key) {
  // The count stops at both ends instead of wrapping: with 3 to buy, it goes 1, 2, 3 and stays at
  // 3, and on the way down it stays at 1.
  if (key == kFewer) totalBuy_ = std::max(totalBuy_ - 1, 1);
  if (key == kMore) totalBuy_ = std::min(totalBuy_ + 1, buyableNum_);
  if (key == kBuy) Buy();
  return false;
}

// Takes the same model and count that Buy hands to BuyShopCopies, so the price shown is for the
// order that will be placed.
int SubFormTenantBuySub::TotalHeart() const {
  return StoreCommands::ShopCopiesPrice(modelId_, totalBuy_);
}

// Buy pays at once, so the second click of a double click on the broker's row, which comes down
// wherever the window's button happens to lie, buys nothing.
void SubFormTenantBuySub::Buy() {
  if (PressCameTooSoonOnTop()) return;
  const CommandResult bought = StoreCommands::BuyShopCopies(modelId_, totalBuy_);
  // After a refusal the count is kept, so the player can lower it and try again.
  if (!bought.WasDone()) {
    bought.ExplainRefusal();
    return;
  }
  Pop(totalBuy_);
}

bool SubFormTenantBuySub::OnSelectBack() {
  result_ = 0;
  return true;
}

}  // namespace game
