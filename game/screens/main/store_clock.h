#pragma once

namespace game {
class SelectForm;
}

// What one tick of the calendar sets off in the store.
namespace game::StoreClock {

// People, the building, the vehicles and the accounts.
void TickStore();
// The starts of weeks, months and years, and the reports that fall due. Screens that open in the
// same tick come up in the order in which they are pushed.
void ProgressTime(SelectForm& screen);
// Once a day, judges the customers' requests and the VIP's visit.
void CheckClosingTime();

}  // namespace game::StoreClock
