/*
 * Animates the paid amount tick by tick, once its delay has run out, until it switches itself off.
 */
#include "game/building/money_popup.h"

#include "game/core/app_utilities.h"

namespace game {

void MoneyPopup::Start(int amount, int delay, int offsetX) {
  *this = {.active = true,
           .wait = delay,
           .off_px = offsetX,
           .off_py = MONEY_INITPY,
           .speed = ToInt(Util::SetVStop(MONEY_UP_DIS, MONEY_UP_TIME)),
           .value = amount,
           .value_str = AppUtilities::CommaSeparate(amount)};
}

void MoneyPopup::Advance() {
  if (wait >= 1) {
    --wait;
    return;
  }
  // Ages 1 to 6 rise, 7 to 12 fall by 5000 each, and the amount then rests until age 34 ends it.
  ++age;
  if (age <= MONEY_UP_TIME) {
    speed += ToInt(Util::SetAStop(MONEY_UP_DIS, MONEY_UP_TIME));
    off_py += speed;
  } else if (age <= MONEY_UP_TIME + MONEY_DOWN_TIME) {
    off_py -= MONEY_DOWN_DIS / MONEY_DOWN_TIME;
  } else if (age >= MONEY_UP_TIME + MONEY_DOWN_TIME + MONEY_STOP_TIME) {
    active = false;
  }
}

}  // namespace game
