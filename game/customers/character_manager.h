#pragma once

#include "game/core/prelude.h"
#include "game/core/singleton.h"
#include "game/customers/character.h"
#include "game/store/define.h"

namespace game {

// The pool of customers and clerks.
class CharacterManager : public Singleton<CharacterManager> {
 public:
  int GetCustomerNumInDepart(int customerId) const;  // -1 counts every kind

  FixedArray<Character, Define::MAX_CHARACTER> chara_;
};

}  // namespace game
