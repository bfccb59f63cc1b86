/*
 * Brings a new game from the title to the store's main screen and gives tests the taps to move on
 * from there. Tapping runs through TapWhile, which lets the screen settle before it first tests
 * its condition and after each tap.
 */
#include "tests/support/game/in_store_fixture.h"

#include "game/screens/runtime/form_manager.h"

namespace game::test {

void InStoreTest::SetUp() {
  constexpr int kTitleFrames = 200;
  constexpr int kCurtainFrames = 60;
  game_.WaitForTopScreen("TitleForm");
  game_.Run(kTitleFrames);
  for (const char* button : {"スタート", "空きスロット", "決定"}) game_.Click(button);
  game_.WaitForScreen("SelectForm");
  game_.Run(kCurtainFrames);
  TapUntil("SelectForm");
}

void InStoreTest::Open(const FormPtr& screen) {
  MainScreen::Push(screen);
  ReadTalks();
}

int InStoreTest::TapWhile(const std::function<bool()>& condition) {
  constexpr int kMostTaps = 100;
  game_.Run(kSettle);
  int taps = 0;
  for (; condition(); ++taps) {
    // A condition that still holds after 100 taps fails the test with the screen's description
    // instead of looping forever.
    if (taps == kMostTaps) throw play::Failure("Tapping leads nowhere.\n" + game_.Describe());
    game_.Click(game_.Size().x / 2, game_.Size().y / 2);
    game_.Run(kSettle);
  }
  return taps;
}

int InStoreTest::ReadTalks() {
  return TapWhile([this] { return game_.IsOnTop("SubFormTalkSub"); });
}

// The store's own windows wait for the player's rest, so its screen is reached once they came.
void InStoreTest::TapUntil(const String& topScreen) {
  TapWhile([&] { return !game_.IsOnTopAtRest(topScreen); });
}

void InStoreTest::CloseTopScreen() {
  const FormPtr top = FormManager::GetInstance().GetTopForm();
  // Ends as soon as a different form is on top, whether the old one closed or another opened above
  // it.
  TapWhile([&] { return FormManager::GetInstance().GetTopForm() == top; });
}

void InStoreTest::Click(const String& text) {
  game_.Click(text);
  game_.Run(kSettle);
}

void InStoreTest::ChooseRow(const String& text) {
  const FormPtr list = FormManager::GetInstance().GetTopForm();
  Click(text);
  // A row that was already selected is chosen by the first tap; a second would then land on the
  // next screen.
  if (FormManager::GetInstance().GetTopForm() == list) Click(text);
}

void InStoreTest::Back() {
  game_.Press(platform::Key::Escape);
  game_.Run(kSettle);
}

}  // namespace game::test
