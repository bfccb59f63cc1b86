#include "tests/play/game_driver.h"

#include "game/app/main.h"
#include "game/screens/main/game_screen_host.h"

namespace play {

std::unique_ptr<fw::IApplication> MakeGame() {
  game::InstallGameScreens();
  return std::make_unique<game::Main>();
}

}  // namespace play
