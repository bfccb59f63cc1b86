#pragma once

#include <optional>

#include "framework/graphics/rectangle.h"

#include "framework/media/media_fwd.h"
#include "game/core/prelude.h"

namespace game {
class SelectForm;
}

// The small indicators along the left edge. What they show, and for how long, is kept by the store.
namespace game::HudGauges {

// Where the balance gauge and the level-up cards below it begin, in game pixels; none while the
// month's report leaves them no room, when they are not drawn.
std::optional<int> GaugesTop();

// After a shop has opened: how its kind compares with the store's strongest.
void UpdateBalanceGauge();
void DrawBalanceGauge(Graphics& g);

// One card after another for the customers whose quality level has risen.
void UpdateQualityLvUpReward();
void DrawQualityLvUpReward(Graphics& g);

// In the months before a sales battle. The points that a sale added rise beside the gauge for a
// count of the frames that showed it, which the main screen's update counts off. The description
// that a touch opens is closed there too, once a frame has shown it.
void CountBattlePointsShown();
void CloseBattleDescriptionShown(SelectForm& screen);
void DrawSaleBattleGauge(Graphics& g, SelectForm& screen);

// While building: the floor and the kind of shop that the next ranking counts.
void DrawUpperRankingInfo(Graphics& g);
// Where that panel stands, in game pixels; none while it is not drawn.
std::optional<BoxI> UpperRankingInfoBox();

}  // namespace game::HudGauges
