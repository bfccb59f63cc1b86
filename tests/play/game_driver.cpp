#include "tests/play/game_driver.h"

#include "game/app/main.h"

namespace play {

std::unique_ptr<fw::IApplication> MakeGame() { return std::make_unique<game::Main>(); }

}  // namespace play
