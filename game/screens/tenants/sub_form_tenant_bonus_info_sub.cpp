/*
 * Shows a shop's bonuses as a list, one row for each source, with their sums in a bar below. The
 * constructor does the reading and builds the texts once; Describe then binds the widgets to rows_
 * and summary_. Nothing here rebuilds them later, so the window shows the shop as it was on
 * opening.
 */
#include "game/screens/tenants/sub_form_tenant_bonus_info_sub.h"

#include "game/building/tenant.h"
#include "game/screens/tenants/bonus_breakdown.h"
#include "game/screens/tenants/shop_widgets.h"
#include "game/store/tenant_data.h"
#include "res/event.h"
#include "res/form_editor.h"
#include "res/game.h"

namespace game {
namespace {

using namespace ui;

// Two gains to a line.
String GetBonusResultText(const BonusSource& source) {
  constexpr int kPerLine = 2;
  String text = "";
  int shown = 0;
  for (const auto& [parameter, value] : source.gains) {
    if (shown++ == kPerLine) text += "<br>";
    // A negative value brings its own minus sign, so only the blue pattern adds a plus: 5 gives
    // +5, -3 gives -3 in red, and 0 counts as a gain, +0.
    const char* pattern = value >= 0 ? "<co=0064ff><0></co> +<1>" : "<co=ff0000><0></co> <1>";
    text += FormTexts::LT(pattern, String(TenantData::PID_STR[parameter]) + "\t" + value) + " ";
  }
  return text;
}

// Sums by parameter across the sources, so opposite gains offset each other: +3 from one and -5
// from another show as -2, in red. A total of 0 is left out, though the rows behind it are still
// listed.
String GetSummaryBonusText(const std::vector<BonusSource>& sources) {
  FixedArray<int, TenantData::PID_MAX> totals;
  for (const BonusSource& source : sources) {
    for (const auto& [parameter, value] : source.gains) totals[parameter] += value;
  }
  String text = FormTexts::LT("合計") + " : ";
  for (int parameter = 0; parameter < totals.Length(); ++parameter) {
    const int total = totals[parameter];
    const String name = FormTexts::LT(TenantData::PID_STR[parameter]);
    if (total > 0) text += "<co=0064ff>" + name + "</co>+" + total + " ";
    if (total < 0) text += "<co=ff0000>" + name + "</co>" + total + " ";
  }
  return text;
}

Widget ColumnHead(Place place, const char* caption) {
  return Picture(place, RESGAME_IMG::HEADLINE_WINDOW2)
      .Add(TextBox(Center(0, 1, 85, 12), caption, {.color = kWhite, .border = kBlack}));
}

}  // namespace

SubFormTenantBonusInfoSub::SubFormTenantBonusInfoSub(Tenant& tenant) {
  TenantData& shop = Deref(tenant.tenantData);
  shop.SetParamData();
  const std::vector<BonusSource> sources = ListBonusSources(shop);
  for (const BonusSource& source : sources) {
    rows_.push_back({source.name, GetBonusResultText(source)});
  }
  // Without sources the summary stays empty, so the bar shows no heading with nothing behind it.
  if (!sources.empty()) summary_ = GetSummaryBonusText(sources);
}

Layout SubFormTenantBonusInfoSub::Describe() {
  const Condition isEmpty = [this] { return rows_.empty(); };
  Widget row = Box(kWhole, {kNavy, kWhite});
  row.With({
      TextBox(Left(5, 0, 88, 12), Column(&rows_, &Row::name), {.anchor = Anchor::Left}),
      TextBox(Right(-2, 0, 114, 20), Column(&rows_, &Row::result), {.font = 9, .lineSpace = 1}),
  });
  // Six rows of 22 fill the height of 132 exactly; change one of these numbers and the others must
  // follow.
  Widget list = List(Center(0, 0, 210, 132),
                     {.count = CountOf(&rows_), .cellW = 210, .cellH = 22, .rows = 6});

  // It starts where the row of small shops ends.
  const Widget totals = TextBox(Left(43, 0, 192, 12), &summary_, {.anchor = Anchor::Left});

  Widget window = Window(RESFORMEDITOR_IMG::WINDOW_BASE, {0, 20, 240, 240}, "ﾃﾅﾝﾄボーナス情報");
  window.With({
      list.If(Not(isEmpty)).Add(row),
      TextBox(Center(0, 30, 185, 12), "ボーナスがありません。").If(isEmpty),
      Animation(Center(0, -26, 218, 80), RESEVENT_SEB::EVENT_SORROW).If(isEmpty),
      ShopBar(Center(0, 80, 240, 20)).Add(totals),
      ColumnHead(TopLeft(14, 38, 106, 16), "ボーナス名"),
      ColumnHead(TopRight(-15, 38, 106, 16), "結果"),
  });
  return {.widgets = {window}};
}

}  // namespace game
