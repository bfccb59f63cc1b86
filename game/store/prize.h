#pragma once

#include "game/core/prelude.h"

namespace game {

// Something that the store wins: the right to build a shop, or an amount of one of its currencies.
struct Prize {
  enum Type : int { NONE = -1, REWARD_TENANT, REWARD_MONEY, REWARD_HEART, REWARD_DPOINT };
  static constexpr int kNoValue = -1;

  // Hands it to the store and enters it in this month's books.
  void Grant() const;
  // Both a kind and a value: there is something to hand over.
  bool IsSet() const { return type != NONE && value != kNoValue; }
  // Neither a kind nor a value: the store has won nothing.
  bool IsNothing() const { return type == NONE && value == kNoValue; }

  int type = NONE;
  int value = kNoValue;  // a model's id, or the amount
};

// Opens the special ranking's reward and moves on to its next goal, if the present one is reached.
void ClaimSpecialRanking();

}  // namespace game
