/*
 * Draws the card over the shop that the picker has selected, and runs the card's countdown.
 * DrawTennatInfo checks the selection and the counter kept in the SelectForm, and passes the
 * remaining draws on to DrawCard. That places the card with CardBox, draws frame and tail, and
 * adds the figures and the reward while the card is not yet fading. CardBox works in the store's
 * drawing units, whereas the drawing helpers here place text and pictures from the card's own
 * corner.
 */
#include "game/screens/main/tenant_popup.h"

#include <algorithm>

#include "game/core/data/sale_data.h"
#include "game/screens/main/painting.h"
#include "game/screens/main/shop_picker.h"
#include "game/screens/main/shortcuts.h"
#include "game/store/tenant_data.h"
#include "res/com.h"

namespace game::TenantPopup {
namespace {

using namespace Painting;

// The last draws of the card's life: below this count the text and reward are gone, and the frame
// and tail fade out.
constexpr int kFadeDraws = 15;
constexpr int kFont = 14;
constexpr int kLabelBlue = Rgb(84, 118, 246);

// The row of visitors and sales, in units of the card. The count of visitors ends a space short of
// the sales' label, so that the two read apart ("8 ppl" and "Sales", not "8 pplSales"), and the
// label has room for its English word at the card's size; the sales' amount, which is right
// aligned, ends where it did.
constexpr int kFiguresY = 35;
constexpr int kFiguresHeight = 20;
constexpr int kLabelToFigureGap = 6;
constexpr BoxI kVisitsLabel{1, kFiguresY, 34, kFiguresHeight};
constexpr BoxI kVisitors{35, kFiguresY, 39, kFiguresHeight};
constexpr BoxI kSalesLabel{kVisitors.x + kVisitors.width + kLabelToFigureGap, kFiguresY, 35,
                           kFiguresHeight};
// The amount takes what the label leaves: the label starts at 35 + 39 + 6 = 80 and ends at 115, so
// the amount is 155 - 115 = 40 wide.
constexpr int kSalesRight = 155;
constexpr BoxI kSales{kSalesLabel.x + kSalesLabel.width, kFiguresY,
                      kSalesRight - (kSalesLabel.x + kSalesLabel.width), kFiguresHeight};

String Fraction(int part, int whole) { return String::ValueOf(part) + "/" + whole; }

void DrawFigures(const Panel& card, const TenantData& shop) {
  const ChipModelData& model = shop.Model();
  // The running month of this year only, not a total.
  const int sales = shop.report_month_plus[PlayerData::THIS_YEAR][Calendar().GetMonth()];
  card.Frame(RESCOM_SEB::TENANT_TYPE_ICON, model.kind_, 1, 15);
  card.Text(LT(model.name_), {22, 15, 133, 20}, kBlack, kLeft);
  // Levels are stored from 0 and shown from 1.
  card.Text(LT("LV.<0>", shop.tenant_lv + 1), {155, 15, 30, 20}, kBlack, kCentre);

  card.Text(LT("来客"), kVisitsLabel, kLabelBlue, kLeft);
  card.Text(FormTexts::YEN(LT("人"), shop.tenant_numCustomer), kVisitors, kBlack, kRight);
  card.Text(LT("売上"), kSalesLabel, kLabelBlue, kLeft);
  card.Text(FormTexts::YEN(sales), kSales, kBlack, kRight);

  card.Text(LT("在庫"), {51, 55, 30, 20}, kLabelBlue, kLeft);
  card.Text(Fraction(shop.stock, shop.GetStock_max()), {81, 55, 70, 20}, kBlack, kRight);
}

// An event box is shown by its sale's picture at the exact spot and returns before the enlargement
// is set up. The other rewards are icons drawn at one and a half times their size, and a type that
// matches no case leaves the spot empty.
void DrawReward(Graphics& g, const ChipModelData& model, Pixel at) {
  if (model.rewardType_ == ChipModelData::REWARD_TYPE_EVENTBOX) {
    const SaleData* sale = Data::saleData().Find(model.reward_saleId_);
    // A sale id that is not found draws nothing.
    if (sale) g.DrawImage(Deref(App().resCom_).GetImage(sale->img_), at.x, at.y);
    return;
  }
  const Scaled enlarged(g, 1.5f);
  const Panel icon(g, at.x + 4, at.y + 2);
  if (model.rewardType_ == ChipModelData::REWARD_TYPE_FEVER) {
    icon.Image(RESCOM_IMG::FEVER_STAR);
  } else if (model.rewardType_ == ICON_HEART || model.rewardType_ == ICON_DPOINT) {
    // The reward type doubles as the frame number in the icon sheet.
    icon.Frame(RESCOM_SEB::ICON_PITOGRAPH, model.rewardType_);
  }
}

constexpr auto kFrame = RESCOM_IMG::FRAME_TENANT_INFO;
constexpr auto kTail = RESCOM_IMG::TENANT_INFO_TAIL;
constexpr int kTailInset = 8;  // from the card's ends, clear of its rounded corners

// The card's tail points down at the shop's middle, wherever the card stands along the view.
void DrawTail(const Panel& card, const BoxI& box, const Tenant& origin) {
  const int shopMiddle = CellPainting::CentredX(origin, origin.disp_pos, 0);
  const int width = WidthOf(kTail);
  const int leftmost = box.x + kTailInset;
  const int rightmost = box.x + box.width - kTailInset - width;
  // The left limit is applied last, so it wins if the two limits cross. With a card at x 100, 190
  // wide, and a tail 10 wide, the tail may stand from 108 to 272; a shop middle at 100 asks for 95
  // and gets 108.
  const int left = std::max(leftmost, std::min(shopMiddle - width / 2, rightmost));
  // The position was worked out in the store's units, so the card's x comes off again; the tail
  // occupies the bottom rows of the card's box.
  card.Image(kTail, left - box.x, box.height - HeightOf(kTail));
}

void DrawCard(Graphics& g, const SelectForm& screen, const Tenant& origin, int drawsLeft) {
  const BoxI box = CardBox(screen, origin);
  const int x = box.x;
  const int y = box.y;
  const Panel card(g, x, y);
  const bool reachesOverRoad = origin.floor == OFF_GFLOOR - 1;
  SetLayer(g, reachesOverRoad ? LAYER_EFFECT : LAYER_TENANT_INFO);
  // Opacity follows the draws left: full at kFadeDraws, falling towards nothing at 0.
  const Translucent fading(g, Util::RateConvert(drawsLeft, 0, kFadeDraws, 0, kOpaque, true));
  card.Image(kFrame);
  DrawTail(card, box, origin);
  // The count arrives already lowered, so a counter of 16 still draws the whole card and a counter
  // of 15 draws the first one without text.
  if (drawsLeft < kFadeDraws) return;

  const FontSize font(g, kFont);
  // Relies on the check in DrawTennatInfo, which lets no shop without tenant data get this far.
  const TenantData& shop = *origin.tenantData;
  DrawFigures(card, shop);
  DrawReward(g, origin.Model(), {x + 160, y + 35});
  AppData::DrawNumberStringImg(g, RESCOM_SEB::NUM_0,
                               Fraction(shop.bonus_lv, TenantData::MAX_BONUS_LV), x + 172, y + 58,
                               kCentre);
}

}  // namespace

BoxI CardBox(const SelectForm& screen, const Tenant& origin) {
  const int width = WidthOf(kFrame);
  const int centred = CellPainting::CentredX(origin, origin.disp_pos, width);
  const int leftmost = screen.ToDisplayUnits(SafeArea().Left);
  const int rightmost = screen.GetGameWidth() - screen.ToDisplayUnits(SafeArea().Right) - width;
  // Centred on the shop, then held between the safe area's edges. Where the view is too narrow for
  // both, the left edge wins.
  const int x = std::max(leftmost, std::min(centred, rightmost));
  // The foot of the card rests on the top of the shop's model.
  const int y = CellPainting::ModelTop(origin, origin.disp_pos) - HeightOf(kFrame);
  return {x, y, width, HeightOf(kFrame)};
}

void DrawTennatInfo(Graphics& g, SelectForm& screen) {
  const Tenant* origin = screen.shopPicker().Selected();
  // Losing the selection zeroes the counter, and the next line then clears the flag. Both steps
  // must come before the drawing below, which dereferences origin.
  if (!origin || !origin->tenantData) screen.tenantInfo_cnt = 0;
  if (screen.tenantInfo_cnt < 1) screen.showTenantInfo = false;
  // The counter falls only when the card is really drawn, so it pauses while another form is on
  // top. A counter of 1 still passes the test above and is drawn with 0 left; the call after that
  // clears showTenantInfo.
  if (screen.showTenantInfo && screen.IsTopForm())
    DrawCard(g, screen, *origin, --screen.tenantInfo_cnt);
}

}  // namespace game::TenantPopup
