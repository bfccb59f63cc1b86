#pragma once

#include "framework/graphics/rectangle.h"
#include "framework/media/media_fwd.h"
#include "game/building/address.h"
#include "game/core/prelude.h"

// The four pages of the monthly report, and the ticks at which they and their parts appear.
namespace game::ReportPages {

inline constexpr int kTotalsTick = 40;
inline constexpr int kGraphTick = 90;
inline constexpr int kForecastTick = 150;
inline constexpr int kStandingTick = 210;
inline constexpr int kValueTick = 231;
inline constexpr int kPredictionTick = 251;
inline constexpr int kEndTick = 300;

// Where the store stands in the running half-year ranking.
struct Standing {
  int rank = 0;
  int value = 0;  // of what the ranking measures
};

Pixel WindowCorner();
// The window's box on the view, in game pixels.
BoxI WindowBox();
// Whether the report stands in the notices' column, which then waits until it closes.
bool ReachesNotices();
// Whether the report reaches below that line of the view.
bool ReachesDownTo(int y);

void DrawSales(Graphics& g, int tick);
void DrawProfitGraph(Graphics& g);
void DrawForecast(Graphics& g, int tick);
void DrawStanding(Graphics& g, int tick, const Standing& standing);

}  // namespace game::ReportPages
