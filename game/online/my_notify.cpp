/*
 * Fills the base class's slot on first use; the unchecked cast needs a MyNotify there.
 */
#include "game/online/my_notify.h"

namespace game {

MyNotify& MyNotify::GetInstance() {
  if (!NotifyManager::GetInstance()) NotifyManager::SetInstance(std::make_unique<MyNotify>());
  return static_cast<MyNotify&>(*NotifyManager::GetInstance());
}

}  // namespace game
