#pragma once

// What the store tells the player. A notice names a window, a bar or a change of the picture, with
// what the screen needs to make it; the screen that shows the store turns it into that.

#include "game/core/prelude.h"

namespace game {

class Tenant;

// What the rank-up window is opened for.
enum RankUpMode : int { RANKUP_APPLY = 0, RANKUP_REMINDER = 1, RANKUP_INTRODUCTION = 2 };

struct StoreNotice {
  enum class Kind {
    // Windows, opened directly above the main screen in the order of their notices.
    TALK,               // `id` is the talk, `text` its arguments
    WAIT,               // a pause of `id` frames in an event's run of windows
    CUSTOMER_TALK,      // `id` is the talk, `from` the customer who says it, `text` its arguments
    RANK_UP,            // `id` is the rank-up window's `RankUpMode`
    SP_FLOOR_MERCHANT,  // the merchant of special floors calls
    ANNUAL_REPORT,
    NEXT_RANKING,        // the draw of the next half-year's ranking condition
    SALE_RANKING,        // the half-year's sales ranking
    MERCHANT_SHOP,       // the merchant opens his shop for the first time
    SALE_BATTLE_RESULT,  // the month's sales battle against the rival is decided
    RIVAL_APPEARED,
    RIVAL_ESCAPED,
    WELCOME_CUSTOMER,           // `id` is the newcomer, `from` who introduced them
    WELCOME_CLERK,              // `id` is the clerk, `from` who introduced them
    EVENT_MESSAGE,              // `id` is the message, `text` its arguments
    EVENT_MESSAGE_WITH_AMOUNT,  // `id` is the message, `amount` what it pays or takes
    TENANT_GAINED,              // `id` is the model, `amount` how many
    TENANT_INTRODUCED,          // `id` is the model, `text` the customer who introduced it
    REGULAR_UP,                 // `id` is the customer whose standing has risen
    REWARD,                     // `id` is the kind of reward, `amount` its value or model
    SHOP_LEVEL_UP,              // `shop` is the origin cell of the shop
    // A special floor is completed for the first time: `id` is the combination, `shop` the cell
    // whose building completed it. The screen leaves its move mode, flies the camera to the shop
    // and opens the floor's window once the camera has arrived.
    SP_FLOOR_COMPLETED,
    VIP_CHALLENGE,  // `id` is the VIP
    VIP_HOSPITALITY,
    VIP_SUCCESS,
    BEFORE_NEWS,
    NEWS,     // `id` is the news, `text` its arguments
    MESSAGE,  // a message box with an OK button; `text` says what, as written
    // The month's report, in the middle of the store; next month's forecast is already drawn.
    MONTHLY_REPORT,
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

  // The screen that a window opens above: the main screen, or whichever screen is running when
  // the store tells of it (a menu whose choice set off the rule, say).
  enum class Over { MAIN_SCREEN, RUNNING_SCREEN };

  static constexpr int kNoAmount = -1;

  Kind kind = Kind::TALK;
  int id = -1;
  String text;
  int amount = kNoAmount;
  int from = -1;
  Tenant* shop = nullptr;
  Over over = Over::MAIN_SCREEN;
};

}  // namespace game
