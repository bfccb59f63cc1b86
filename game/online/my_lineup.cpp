/*
 * Fills the base class's slot on first use; the unchecked cast needs a MyLineup there.
 */
#include "game/online/my_lineup.h"

namespace game {

MyLineup& MyLineup::GetInstance() {
  if (!LineupManager::GetInstance()) LineupManager::SetInstance(std::make_unique<MyLineup>());
  return static_cast<MyLineup&>(*LineupManager::GetInstance());
}

}  // namespace game
