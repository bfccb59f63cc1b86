/*
 * Turns a door's mode and tick count into the animation frame to show, and checks both after
 * loading.
 */
#include "game/building/door.h"

#include "game/core/util.h"
#include "game/store/save_fields.h"

namespace game {

void Door::ShowFrame(int openingFirst, int openingLast) {
  const auto between = [this](int first, int last) {
    return Util::RateConvert(door_cnt, 0, MAX_ANIMECNT - 1, first, last, true);
  };
  switch (mode) {
    case MODE_OPEN:
      animeF = FRAME_OPEN;
      break;
    case MODE_CLOSE:
      animeF = FRAME_CLOSED;
      break;
    case MODE_OPEN_C:
      animeF = between(FRAME_OPEN, FRAME_CLOSED);
      break;
    case MODE_CLOSE_O:
      // The caller gives the order, because an elevator counts up while opening and an entrance
      // counts down.
      animeF = between(openingFirst, openingLast);
      break;
  }
}

void Door::RequireALoadedDoorThatFits() const {
  RequireSavedRange(mode, MODE_OPEN, MODE_CLOSE_O, "door's mode");
  RequireSavedRange(door_cnt, 0, MAX_TO_CLOSE, "door's count");
}

}  // namespace game
