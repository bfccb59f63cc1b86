/*
 * Narrows one generator's numbers to a range: Get(3, 5) is 3 + Get(3), so 3, 4 or 5.
 */
#include "game/screens/runtime/random.h"

#include "game/core/chance.h"

namespace game::MyFormEditor::Random {

struct ScreensChance;

int Get() { return ChanceOf<ScreensChance>().NextInt(); }

int Get(int n) { return n == 0 ? 0 : Mod(Get(), n); }

int Get(int min, int max) { return min + Get(max - min + 1); }

int Get(const Array<int>& range) { return Get(range[0], range[1]); }

}  // namespace game::MyFormEditor::Random
