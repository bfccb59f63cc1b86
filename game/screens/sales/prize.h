#pragma once

#include "game/core/prelude.h"

namespace game {

// Something that the store wins: the right to build a shop, or an amount of one of its currencies.
struct Prize {
  enum Type : int { NONE = -1, REWARD_TENANT, REWARD_MONEY, REWARD_HEART, REWARD_DPOINT };

  // The shop's name, or the amount after its icon. Translated.
  String Text() const;
  // Hands it to the store and enters it in this month's books.
  void Grant() const;

  int type = NONE;
  int value = -1;  // a model's id, or the amount
};

// Opens the special ranking's reward and moves on to its next goal, if the present one is reached.
void ClaimSpecialRanking();

}  // namespace game
