#pragma once

#include <gtest/gtest.h>

#include "game/core/screen_bridge.h"
#include "tests/play/game_driver.h"

namespace game::test {

// A new game in English, on the main screen, with the opening talks read.
class InStoreTest : public testing::Test {
 protected:
  // Frames enough for a window to open or a button to flash.
  static constexpr int kSettle = 20;

  void SetUp() override;

  // Opens a screen above the main one, and reads the talks that come with it.
  void Open(const FormPtr& screen);
  // Taps through the talks on top, and gives the number of taps.
  int ReadTalks();
  // These two tap the middle of the view.
  void TapUntil(const String& topScreen);
  void CloseTopScreen();

  // Each lets the screen settle afterwards.
  void Click(const String& text);
  void ChooseRow(const String& text);  // one tap selects it and the next chooses it
  void Back();

  play::GameDriver game_;

 private:
  int TapWhile(const std::function<bool()>& condition);
};

}  // namespace game::test
