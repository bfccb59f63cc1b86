// The text-input form in the real game: it opens the text panel, leaves the stack at once, and
// leaves the player's answer in the object that its caller kept.
#include <gtest/gtest.h>

#include "game/core/app_data.h"
#include "game/online/keyboard_form.h"
#include "tests/play/game_driver.h"

namespace {

using game::KeyboardForm;

class KeyboardFormTest : public testing::Test {
 protected:
  KeyboardFormTest() { game_.WaitForTopScreen("TitleForm"); }

  // Pushes a form asking for a shop's name, as a caller does, and gives it back.
  std::shared_ptr<KeyboardForm> Ask(const fw::String& text) {
    auto form = KeyboardForm::MakeKeyboardForm(3, "Shop name", text, 14);
    game::AppData::Push(form);
    return form;
  }

  void WaitForTheAnswer(const KeyboardForm& form) {
    game_.RunUntil([&] { return !form.resultText_.IsNull(); }, "the panel to close");
    EXPECT_FALSE(game_.IsOpen("KeyboardForm"));
  }

  play::GameDriver game_;
};

TEST_F(KeyboardFormTest, AConfirmedTextArrivesWithItsEndMarkUnlessItIsTheDefault) {
  const auto changed = Ask("Pine");
  EXPECT_EQ(changed->inputID_, 3);
  game_.EnterText("Oak");
  WaitForTheAnswer(*changed);
  EXPECT_TRUE(changed->isChange_);
  EXPECT_EQ(changed->resultText_, fw::String("Oak") + u'\b');

  const auto kept = Ask("Pine");
  game_.EnterText("Pine");
  WaitForTheAnswer(*kept);
  EXPECT_TRUE(kept->isChange_);
  EXPECT_EQ(kept->resultText_, "Pine");
}

TEST_F(KeyboardFormTest, BackingOutKeepsTheTextPassedIn) {
  const auto form = Ask("Pine");
  game_.Type("Elm");
  game_.Press(platform::Key::Escape);
  WaitForTheAnswer(*form);
  EXPECT_FALSE(form->isChange_);
  EXPECT_EQ(form->resultText_, "Pine");
}

TEST_F(KeyboardFormTest, AFormNeverUpdatedOpensNothing) {
  const auto form = KeyboardForm::MakeKeyboardForm(-1, "Shop name", "Pine", 14);
  game_.Run(30);
  EXPECT_TRUE(form->resultText_.IsNull());
  EXPECT_EQ(KeyboardForm().inputID_, -1);
}

}  // namespace
