#include <gtest/gtest.h>

#include <iostream>

#include "game/core/screen_bridge.h"
#include "game/screens/runtime/form_manager.h"
#include "tests/play/new_player.h"

namespace game {
namespace {

using play::NewPlayer;

// After a window over the store closes, when does a click on the hammer open the build list?
TEST(ScratchPress, HammerAfterAPopup) {
  NewPlayer player({.width = 1600, .height = 900});
  player.StartNewGame("Hurry");
  const auto hammer = NewPlayer::Point{player.Size().x - 20, player.Size().y - 20};
  const std::vector<std::pair<const char*, std::function<FormPtr()>>> popups = {
      {"talk", [] { return Screens::Talk(61); }},
      {"ok", [] { return Screens::OkDialog("決定"); }},
      {"news", [] { return Screens::News(0, String()); }},
      {"message", [] { return Screens::EventMessage(0, String()); }},
  };
  player.OpenMenu(0, "SubFormBuildWindowSub");
  player.Escape();
  player.ReadOnTo();
  for (const auto& [name, make] : popups) {
    for (int wait = 0; wait <= 14; wait += 2) {
      MainScreen::Push(make());
      player.Run(40);
      int taps = 0;
      while (!player.IsOnTop("SelectForm") && taps < 30) {
        player.QuickClick(player.Size().x / 2, player.Size().y / 2);
        player.Run(3);
        ++taps;
      }
      // the close was asked; count frames until the top is the store again
      player.Run(wait);
      player.QuickClick(hammer.x, hammer.y);
      player.Run(20);
      const bool opened = player.IsOpen("SubFormBuildWindowSub");
      std::cout << name << " wait " << wait << ": " << (opened ? "opened" : "LOST") << " top "
                << player.Describe().substr(0, 120) << "\n";
      if (opened) {
        player.ReadOnTo("SubFormBuildWindowSub");
        player.Escape();
      }
      player.ReadOnTo();
    }
  }
}

}  // namespace
}  // namespace game
