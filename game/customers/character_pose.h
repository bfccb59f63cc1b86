#pragma once

#include "game/customers/character.h"

// The animation that a customer's body shows, chosen from what the customer is doing. The store
// chooses it once a tick, so that drawing only shows it and a save does not depend on drawing.
namespace game::CharacterPose {

// Sets a customer's `seb_id` and `img_id` from its state. Clerks keep theirs.
void Choose(Character& person);

// Nothing of the customer is shown while it is out of sight.
bool IsOutOfSight(const Character& customer);
// A bag or a cart goes with the walking and standing animations of a customer who has bought.
bool ShowsLuggage(const Character& customer);
// The image of one sprite layer of the customer's animation.
int ImageOfLayer(const Character& customer, int layer);

}  // namespace game::CharacterPose
