// The keys of the plug-in's message boxes. A yes/no box may come up under the player's fingers,
// as the question before quitting does after a back key: a key meant for the game must not
// answer it yes.
#include <gtest/gtest.h>

#include <vector>

#include "platform/clock/clock.h"
#include "platform/gpu/gl/gl_gpu.h"
#include "platform/gpu/gpu.h"
#include "platform/plugin/desktop_plugin.h"
#include "platform/window/window.h"

namespace platform {
namespace {

constexpr int kWidth = 96;
constexpr int kHeight = 128;

struct Case {
  const char* what;
  int type;
  std::vector<Key> keys;
  int answer;
};

const Case kCases[] = {
    {"Return at once", Plugin::kYesNo, {Key::Return}, Plugin::kNo},
    {"Space at once", Plugin::kYesNo, {Key::Space}, Plugin::kNo},
    {"Escape", Plugin::kYesNo, {Key::Escape}, Plugin::kNo},
    {"Left, then Return", Plugin::kYesNo, {Key::Left, Key::Return}, Plugin::kYes},
    {"Left, Right, then Return", Plugin::kYesNo, {Key::Left, Key::Right, Key::Return}, Plugin::kNo},
    {"a notice's Return", Plugin::kInfo, {Key::Return}, Plugin::kOk},
};

class DialogKeysTest : public testing::Test {
 protected:
  DialogKeysTest() { InstallGpu(MakeHeadlessGlGpu(kWidth, kHeight)); }
  ~DialogKeysTest() override { InstallGpu(nullptr); }

  // The keys are waiting as the box opens.
  int AnswerBy(int type, const std::vector<Key>& keys) {
    for (Key key : keys) window_.Post({.type = Event::Type::KeyDown, .key = key});
    return plugin_.showDialog(type, "", "Quit?", std::nullopt);
  }

  SteppedClock clock_;
  HeadlessWindow window_{kWidth, kHeight};
  DesktopPlugin plugin_{window_};
};

TEST_F(DialogKeysTest, AYesNoBoxIsAnsweredYesOnlyOnceTheFocusHasBeenMovedThere) {
  for (const Case& test : kCases) {
    EXPECT_EQ(AnswerBy(test.type, test.keys), test.answer) << test.what;
  }
}

}  // namespace
}  // namespace platform
