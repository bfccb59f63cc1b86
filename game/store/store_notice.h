#pragma once

// What the store tells the player. A notice names a window, a bar or a change of the picture, with
// what the screen needs to make it; the screen that shows the store turns it into that.

#include "game/core/prelude.h"

namespace game {

// What the rank-up window is opened for.
enum RankUpMode : int { RANKUP_APPLY = 0, RANKUP_REMINDER = 1, RANKUP_INTRODUCTION = 2 };

struct StoreNotice {
  enum class Kind {
    // Windows, opened directly above the main screen in the order of their notices.
    TALK,               // `id` is the talk, `text` its arguments
    RANK_UP,            // `id` is the rank-up window's `RankUpMode`
    SP_FLOOR_MERCHANT,  // the merchant of special floors calls
    ANNUAL_REPORT,
    NEXT_RANKING,        // the draw of the next half-year's ranking condition
    SALE_RANKING,        // the half-year's sales ranking
    MERCHANT_SHOP,       // the merchant opens his shop for the first time
    SALE_BATTLE_RESULT,  // the month's sales battle against the rival is decided
    RIVAL_APPEARED,
    RIVAL_ESCAPED,
    // Bars along the top of the store.
    INFO_BAR,       // `id` is the popup, `text` its argument; a reward's `amount`, or -1
    TUTORIAL_BAR,   // `id` is the tutorial that has started
    TUTORIAL_DONE,  // `id` is the tutorial whose bar goes
    // A fault in an event's script, shown to developers before the script stops; `text` says what.
    SCRIPT_FAULT,
    // The picture of the building, which the screen keeps from frame to frame, is out of date.
    MONTH_BEGAN,
    BUILDING_CHANGED,
  };

  static constexpr int kNoAmount = -1;

  Kind kind = Kind::TALK;
  int id = -1;
  String text;
  int amount = kNoAmount;
};

}  // namespace game
