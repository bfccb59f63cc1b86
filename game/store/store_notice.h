#pragma once

// What the store tells the player: each notice names a window that the screen showing the store
// opens, with what that window needs to know.

#include "game/core/prelude.h"
#include "game/core/screen_bridge.h"

namespace game {

struct StoreNotice {
  enum class Kind {
    TALK,               // `id` is the talk, `text` its arguments
    RANK_UP,            // `id` is the rank-up window's mode (`Screens::RankUpMode`)
    SP_FLOOR_MERCHANT,  // the merchant of special floors calls
    ANNUAL_REPORT,
    NEXT_RANKING,  // the draw of the next half-year's ranking condition
    SALE_RANKING,  // the half-year's sales ranking
    MONTH_BEGAN,   // the month's changes to the building are to be drawn again
  };

  Kind kind = Kind::TALK;
  int id = -1;
  String text;
};

}  // namespace game
