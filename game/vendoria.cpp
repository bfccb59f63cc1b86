/*
 * Describes the program to the framework and launches it with the arguments after the program's
 * name; the callback installs the screens before it creates Main.
 */
#include "framework/app/launcher.h"
#include "game/app/main.h"
#include "game/screens/main/game_screen_host.h"

int main(int argc, char** argv) {
  const fw::ProgramInfo program = {
      .command = "vendoria",
      .title = "Vendoria 2",
      .version = VENDORIA_VERSION,
      .summary = "Build a department store, floor by floor, and make it the talk of the town."};
  return fw::Launch(program, {argv + 1, argv + argc}, [] {
    game::InstallGameScreens();
    return std::make_unique<game::Main>();
  });
}
