#pragma once

// The doors of the attractions that are paid for first: the batting cages, the hotel and the oxygen
// capsule, with a door for each place inside. A customer sets a door opening or closing, the shop's
// tick moves it, and a save keeps where it stands; the store view only shows it there.

namespace game {

class Tenant;

struct BoothDoors {
  int modelId = -1;
  int seb = 0;  // the animation and the image of the tenant set
  int img = 0;
  int layer = 0;          // of the animation's frame
  int openingDepth = 0;   // a closing door stands in front of the customer behind it
  int framesPerDoor = 0;  // 0 when all doors share their frames

  // The animation's frame of the door, for its travel from shut (0) to open.
  int FrameOf(int door, int travel) const;
};

// The doors of the model, or none.
const BoothDoors* FindBoothDoors(int modelId);
// One tick of each door of the shop that a customer has set going.
void MoveBoothDoors(Tenant& origin);

}  // namespace game
