#include "game/screens/runtime/screen_makers.h"

namespace game::Screens {

// TODO(screen): Screens::HighScore
[[gnu::weak]] FormPtr HighScore(bool, bool) { throw NotSupportedException("HighScore"); }

// TODO(screen): Screens::StoreInformation
[[gnu::weak]] FormPtr StoreInformation() { throw NotSupportedException("StoreInformation"); }

// TODO(screen): Screens::IncomeAndExpenses
[[gnu::weak]] FormPtr IncomeAndExpenses() { throw NotSupportedException("IncomeAndExpenses"); }

}  // namespace game::Screens
