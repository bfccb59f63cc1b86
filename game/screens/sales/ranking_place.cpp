/*
 * Chooses the word that follows a place number.
 */
#include "game/screens/sales/ranking_place.h"

#include "game/screens/runtime/form_texts.h"

namespace game {

String PlaceSuffix(int place) {
  if (!FormTexts::En()) return FormTexts::LT("位");
  constexpr FixedArray kSuffixes{"th", "st", "nd", "rd"};
  const int lastDigit = place % 10;
  // 112 / 10 % 10 is 1, so 112 takes "th" despite its final 2; 22 takes "nd".
  const bool isTeen = place / 10 % 10 == 1;
  return kSuffixes[isTeen || lastDigit < 0 || lastDigit >= kSuffixes.Length() ? 0 : lastDigit];
}

}  // namespace game
