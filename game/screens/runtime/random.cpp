#include "game/screens/runtime/random.h"

#include "framework/base/jrandom.h"

namespace game::MyFormEditor::Random {

int Get() {
  static JRandom random;
  return random.NextInt();
}

int Get(int n) { return n == 0 ? 0 : Mod(Get(), n); }

int Get(int min, int max) { return min + Get(max - min + 1); }

int Get(const Array<int>& range) { return Get(range[0], range[1]); }

}  // namespace game::MyFormEditor::Random
