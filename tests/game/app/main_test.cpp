/*
 * Runs the application object in a headless frame loop, from its start to the boot form, and
 * checks how errors thrown by a form are handled. The probe form stands in for the boot screen:
 * its hooks throw on demand, its trace shows what was called, and the scripted plug-in collects
 * the messages shown to the player.
 */
#include "game/app/main.h"

#include <gtest/gtest.h>

#include "framework/app/canvas.h"
#include "framework/base/config.h"
#include "framework/language/language.h"
#include "game/core/app_data.h"
#include "tests/support/rules/stand_in_screens.h"
#include "tests/support/shell_rig.h"

namespace game {
namespace {

using namespace ::test;

// The real application object and the shipped archives, with a probe as the boot form.
class MainTest : public testing::Test {
 protected:
  MainTest() {
    InstallStandInHost();
    // Handed over before the loop starts, since the boot form is opened during the first frames.
    StandIns().boot = boot_;
    loop_.Start();
    Canvas::GetInstance().SetSurfaceManager(&surfaces_);
    Step(3);
  }
  ~MainTest() override {
    loop_.Quit();
    AppData::DestroyInstance();
    ResetStandInScreens();
    // An error nobody expected fails the test here, so a test that provokes one has to take it out
    // itself.
    EXPECT_EQ(TakeSwallowedErrors(), std::vector<std::string>());
  }

  void Step(int frames) {
    for (int i = 0; i < frames; ++i) loop_.Step();
  }

  platform::SteppedClock clock_;
  TempUserData userData_;
  platform::HeadlessWindow window_;
  ScriptedPlugin plugin_;
  Main main_;
  platform::FrameLoop loop_{window_, main_};
  FormManagerBase forms_;
  ProbeSurface surface_;
  SingleSurfaceManager surfaces_{surface_};
  Trace trace_;
  // Declared after trace_, which it writes to.
  std::shared_ptr<ProbeForm> boot_ = std::make_shared<ProbeForm>("boot", trace_);
};

TEST_F(MainTest, StartsOfflineOnTheBootFormAtThirtyFrames) {
  EXPECT_TRUE(trace_.Take().starts_with("boot.Init"));
  EXPECT_EQ(platform::TargetFrameRate(), 30);
  EXPECT_EQ(main_.GetViewport().height, 280);
  EXPECT_FALSE(Config::DEBUG);
  EXPECT_TRUE(Config::DEBUG_FAST);
  EXPECT_FALSE(Config::REGIST_ENABLE);
  EXPECT_EQ(plugin_.messages, std::vector<std::string>());
}

TEST_F(MainTest, AnErrorInAFrameIsShownAndEndsTheGame) {
  boot_->onUpdate = []() -> bool { throw IOException("secret detail"); };
  // The hook throws whenever it is called, yet these 60 steps may yield only one message and one
  // error. The message is the general text, without the exception's own.
  Step(60);
  ASSERT_EQ(plugin_.messages.size(), 1u);
  EXPECT_EQ(plugin_.messages[0], Language::LT("エラーが発生しました。").Utf8());
  EXPECT_FALSE(loop_.IsRunning());
  EXPECT_EQ(TakeSwallowedErrors().size(), 1u);
}

TEST_F(MainTest, AnErrorWhileDrawingIsSurvived) {
  boot_->onDraw = [](Graphics&) { throw IOException("once"); };
  Step(1);
  // Unlike an error in an update, one in a paint shows no message and the loop runs on.
  boot_->onDraw = nullptr;
  Step(5);
  EXPECT_TRUE(loop_.IsRunning());
  EXPECT_TRUE(plugin_.messages.empty());
  EXPECT_EQ(TakeSwallowedErrors().size(), 1u);
}

}  // namespace
}  // namespace game
