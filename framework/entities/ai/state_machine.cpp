/*
 * Holds the display names in the order of the State enumerators, which index this table, so both
 * must change together.
 */
#include "framework/entities/ai/state_machine.h"

namespace ecs::ai {

const fw::Array<fw::String>& StateExtension::Names() {
  static const fw::Array<fw::String> names{
      "何もしてない",
      "採集中",
      "街の外に派遣中",
      "街の外に派遣中",
      "戦闘中",
      "戦闘中",
      "運搬中",
      "帰宅中",
      "ベッドへ行く",
      "ベッドを作る",
      "家の中をうろつき中",
      "家具利用中",
      "家を失くした",
  };
  return names;
}

}  // namespace ecs::ai
