/*
 * Shows the balance between the kinds of tenant as one gauge and one number for each kind, both
 * worked out in the constructor and bound to the rows of a list that takes no focus.
 */
#include "game/screens/reports/sub_form_information2_sub.h"

#include <fmt/format.h>

#include "game/core/data/chip_model_data.h"
#include "game/screens/runtime/window_parts.h"
#include "game/store/shortcuts.h"
#include "res/com.h"
#include "res/gauge.h"

namespace game {

using namespace ui;

SubFormInformation2Sub::SubFormInformation2Sub() : StatisticsPage(kBalance) {
  PlayerData& store = Store();
  // Both calls come before the percentages and points are read below, so the page shows what they
  // leave in the store.
  store.SetDapartData();
  store.SetTenantBalancePoint();
  for (int kind = 0; kind < kKindsShown; ++kind) {
    // Turns a percentage into a fraction for the gauge: 45 becomes 0.45.
    gauge_[kind] = store.depart_kindPercent[kind] / 100.0f;
    topicPoint_[kind] = fmt::format("{:.1f}", store.depart_kindPoint[kind]);
  }
}

Layout SubFormInformation2Sub::Describe() {
  constexpr int kRowHeight = 22;
  const ListStyle rows = {.count = kKindsShown,
                          .cellW = 144,
                          .cellH = kRowHeight,
                          .rows = kKindsShown,
                          .oneTouch = true,
                          .focusable = false};
  Widget gauges = List(Center(1, 0, 144, 132), rows);
  gauges.With({
      Meter(Left(1, 0, 100, 16), RESGAUGE_IMG::BALANCE_GAUGE, &gauge_),
      TextBox(Left(104, 0, 38, 12), &topicPoint_, {.anchor = Anchor::Left}),
  });
  Widget panel = Box(TopLeft(8, 43, 223, 142), {kFrameBlue, kWhite});
  panel.Add(Box(TopLeft(61, 5, 148, 132), {kTextBlue, Rgb(207, 255, 255)}).Add(gauges));
  for (int kind = 0; kind < kKindsShown; ++kind) {
    // The icons lie in the panel, outside the list, and stay level with the gauges through the
    // shared row height: a row starts at 5 + 22 * kind, and an icon of 18 at 7 + 22 * kind leaves
    // 2 above and below.
    const Place place = TopLeft(11, 7 + kind * kRowHeight, 18, 18);
    panel.Add(Animation(place, RESCOM_SEB::TENANT_TYPE_ICON, {.frame = kind})
                  .Add(TextBox(Left(19, 0, 30, 12), ChipModelData::KIND_NAME[kind],
                               {.anchor = Anchor::Left})));
  }
  Widget window = PageWindow();
  window.With({Headline("店舗バランス", 130), panel, Arrows()});
  return {.widgets = {window}};
}

}  // namespace game
