#include "game/screens/runtime/screen_makers.h"

namespace game::Screens {

// TODO(screen): Screens::CustomerCard
[[gnu::weak]] FormPtr CustomerCard(const Vector<CustomerData*>&, int) {
  throw NotSupportedException("CustomerCard");
}

}  // namespace game::Screens
