/*
 * Checks key handling in two layers. The keypad tests feed a bare Keypad one raw state per frame
 * and ask it about repeats and double presses. The others send key events through the whole
 * application and read the canvas's state after each step, down to the soft keys' labels and the
 * question before quitting.
 */
#include <gtest/gtest.h>

#include "framework/app/canvas.h"
#include "framework/app/dialog.h"
#include "tests/support/shell_rig.h"

namespace fw {
namespace {

using platform::Key;

// One character a frame: 'u' up, 'r' right, 'b' both. The answer has 'x' where `query` held.
std::string Play(const std::string& held, const std::function<bool(Keypad&)>& query) {
  Keypad keypad;
  std::string answers;
  for (const char keys : held) {
    keypad.keyStateWork_ = (keys == 'u' || keys == 'b' ? Keys::Up : 0) |
                           (keys == 'r' || keys == 'b' ? Keys::Right : 0);
    // Turns the raw keys into this frame's state, so it runs once per character and before the
    // query.
    keypad.DecideKeyState();
    answers += query(keypad) ? 'x' : '.';
  }
  return answers;
}

TEST(KeypadTest, AKeyHeldAloneRepeatsAfterTheInterval) {
  const auto repeats = [](Keypad& keypad) { return keypad.CheckKeyRepeat(Keys::Up, 10); };
  // True on the press at frame 0, then from frame 10 on for as long as the key is held; letting go
  // starts it afresh.
  EXPECT_EQ(Play("uuuuuuuuuuuuu.u", repeats), "x.........xxx.x");
  // A second key joins at frame 4, and from then on Up no longer repeats.
  EXPECT_EQ(Play("uuuubbbbbbbbbbb", repeats), "x..............");
  EXPECT_TRUE(Play(std::string(55, '.') + "uuuuuuuuuuu", repeats).ends_with("x.........x"));
}

TEST(KeypadTest, ADoublePressIsSoonAndOfTheSameKey) {
  const auto doubles = [](Keypad& keypad) { return keypad.CheckKeyDouble(Keys::Up, 4); };
  // Up to four frames may lie between the presses, and a fifth is too many. The answer is true in
  // the frame of the second press alone, and Right in between breaks the pair.
  EXPECT_EQ(Play("uu.uu", doubles), "...x.");
  EXPECT_EQ(Play("u....u", doubles), ".....x");
  EXPECT_EQ(Play("u.....u", doubles), ".......");
  EXPECT_EQ(Play("ur.u", doubles), "....");
}

TEST(KeyIdTest, AKeyThatOnlyStandsInForAnotherHasNoId) {
  // The W key presses Up in the test of quick taps below, yet it has no id; that belongs to the
  // arrow key.
  const std::pair<Key, int> cases[] = {
      {Key::Up, Canvas::KEYID_UP},      {Key{'w'}, -1},
      {Key::Keypad0, Canvas::KEYID_0},  {Key{'0'}, -1},
      {Key{'z'}, Canvas::KEYID_SELECT}, {Key::Escape, -1},
  };
  for (const auto& [key, id] : cases) {
    EXPECT_EQ(Canvas::GetKeyID(static_cast<int>(key)), id) << static_cast<int>(key);
  }
}

class KeysTest : public testing::Test, public test::ShellRig {
 protected:
  std::vector<int> States(int frames) {
    std::vector<int> states;
    for (int i = 0; i < frames; ++i) {
      // Step first, then read: entry 0 is the state after the first frame.
      Step();
      states.push_back(canvas.GetKeyState());
    }
    return states;
  }

  Canvas& canvas = Canvas::GetInstance();
};

TEST_F(KeysTest, AQuickTapIsSeenForOneFrame) {
  const std::pair<Key, int> cases[] = {
      {Key{'w'}, Keys::Up},
      {Key::Return, Keys::Select},
      {Key::RightShift, Keys::Soft2},
      {Key::KeypadDivide, Keys::Pound},
      {Key{'4'}, 0},
      {Key::Backspace, 0},
  };
  for (const auto& [key, mask] : cases) {
    // Press and release both come before the next frame, so the press must be kept for one frame
    // or it would be missed. A mask of 0 stands for a key that presses nothing.
    TapKey(key);
    EXPECT_EQ(States(2), (std::vector{mask, 0})) << static_cast<int>(key);
  }
}

TEST_F(KeysTest, OnlyTheFirstTwoSoftKeysReleaseThemselves) {
  SetKey(Key::LeftShift, true);
  SetKey(Key::F11, true);
  // Neither key is let go, yet Soft1 is gone in the second frame while Soft3 stays.
  EXPECT_EQ(States(2), (std::vector<int>{Keys::Soft1 | Keys::Soft3, Keys::Soft3}));
}

// As a tool that types keys on X types Right Shift: behind Left Shift, down first and up first.
TEST_F(KeysTest, RightShiftTypedBehindLeftShiftIsRightShiftAlone) {
  for (const bool down : {true, false}) {
    SetKey(Key::LeftShift, down);
    SetKey(Key::RightShift, down);
  }
  EXPECT_EQ(States(3), (std::vector<int>{Keys::Soft2, 0, 0}));
  // Left Shift must work again afterwards: the press that was ignored may leave nothing behind
  // that holds up this one.
  TapKey(Key::LeftShift);
  EXPECT_EQ(States(2), (std::vector<int>{Keys::Soft1, 0})) << "its release was lost";
}

TEST_F(KeysTest, APulseIsConsumedAndCanBeSuppressed) {
  canvas.KeyClick(Keys::BBack);
  // The false presses the key without a pulse, so its state is set and its pulse is not.
  canvas.KeyDown(Keys::Num1, false);
  Step();
  EXPECT_TRUE(canvas.GetKeyPulse(Keys::BBack));
  EXPECT_TRUE(canvas.CheckKeyPulse(Keys::BBack));
  // CheckKeyPulse uses a pulse up where GetKeyPulse leaves it. The back key's went in the line
  // above and Num1 had none, so nothing is left.
  EXPECT_FALSE(canvas.CheckKeyPulse(Keys::BBack | Keys::Num1));
  EXPECT_TRUE(canvas.CheckKeyState(Keys::Num1));
}

TEST_F(KeysTest, BackAndMenuPressTheSoftKeyThatShowsTheirLabel) {
  // Escape looks for the back label and M for the menu label. As both are found, Escape presses a
  // soft key and no question to quit appears.
  base->SetSoftLabel("MENU", "戻る");
  Step();
  TapKey(Key::Escape);
  EXPECT_EQ(States(2), (std::vector<int>{Keys::Soft2, 0}));
  TapKey(Key{'m'});
  EXPECT_EQ(States(2), (std::vector<int>{Keys::Soft1, 0}));
  EXPECT_TRUE(plugin.messages.empty());
}

TEST_F(KeysTest, OnlyEscapeAsksToQuitAndOnlyYesQuits) {
  // The answers are used in order: the first Escape is refused and the game goes on, the second
  // ends it. Backspace takes none.
  plugin.answers = {Dialog::BUTTON_NO, Dialog::BUTTON_YES};
  TapKey(Key::Backspace);
  Step(2);
  SetKey(Key::Escape, true);  // the box takes the release
  Step(3);
  EXPECT_EQ(plugin.messages, std::vector<std::string>{"ゲームを終了します"});

  trace.Take();
  TapKey(Key::Escape);
  Step();
  // Pushed after the player has agreed to quit, so "late" must not show up in the trace.
  forms.Push(MakeForm("late"));
  Step();
  EXPECT_EQ(trace.Take(), "base.Update base.Exit base.Finish destroyed");
}

}  // namespace
}  // namespace fw
