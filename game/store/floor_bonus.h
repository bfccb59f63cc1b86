#pragma once

// What a shop gains from the floor that it stands on.

namespace game {

class ChipModelData;

namespace FloorBonus {

// The first three index Define::FLOOR_BOUNUS_FLOOR.
enum Tier : int { HIGH, MIDDLE, BASEMENT, STREET_LEVEL };
Tier TierOf(int floor);

// Of several facilities of one model on the floor, only the best counts. 0 when there is none.
int BestTopicOf(const ChipModelData& facility, int floor);

// A model may name a floor more than once, and gains each time.
int TimesLiked(const ChipModelData& model, int floor);

}  // namespace FloorBonus
}  // namespace game
