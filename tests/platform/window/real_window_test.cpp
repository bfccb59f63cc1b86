// The sample application in a real X11 window, on a server of the test's own, used through xdotool.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <thread>

#include "framework/app/launcher.h"
#include "framework/app/window_memory.h"
#include "framework/base/jlocale.h"
#include "tests/support/sample_app.h"
#include "tests/support/temp_folder.h"
#include "tests/support/x_display.h"

namespace {

using namespace std::chrono_literals;
using test::AskToClose;
using test::ClickInWindow;
using test::Xdotool;

const fw::ProgramInfo kProgram = {"sample", "Sample", "1.0", "A test."};

// What the application reports, for another thread to wait on.
class Happenings {
 public:
  // Runs on the thread that Launch occupies, while Await blocks the user's thread; the mutex
  // guards the list between them.
  void Add(const std::string& happening) {
    const std::scoped_lock lock(mutex_);
    seen_.push_back(happening);
    changed_.notify_all();
  }

  // Nothing is removed from the list, so a happening reported before the call counts at once, and
  // a second wait for the same words would be met by the first report. Gives false after 60
  // seconds without it.
  bool Await(const std::string& happening) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, 60s, [&] { return std::ranges::count(seen_, happening) > 0; });
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<std::string> seen_;
};

class RealWindowTest : public testing::Test {
 protected:
  int Launch(const std::vector<std::string>& arguments = {}) {
    fw::JLocale::SetDefault(fw::JLocale::US);
    return fw::Launch(kProgram, arguments, [this] {
      return test::MakeSampleApp([this](const std::string& what) { happenings_.Add(what); });
    });
  }

  void UseTheWindow();
  void ExpectOneLineFailure(const std::vector<std::string>& arguments, const std::string& reason);

  Happenings happenings_;
  test::TempUserData userData_;
  test::TempAssets assets_;
};

// Plays the user on a second thread while Launch holds the test's own. Each step waits for the
// application's report before the next input, since a click or key sent too early would meet the
// wrong screen.
void RealWindowTest::UseTheWindow() {
  ASSERT_TRUE(happenings_.Await("size 240x320"));
  const std::string window = Xdotool({"search", "--sync", "--name", "Sample"});
  Xdotool({"windowfocus", "--sync", window, "key", "Return"});
  EXPECT_TRUE(happenings_.Await("key select"));

  // The application sees half of each side: 960x480 in the window is 480x240 to it. The clicks
  // below count in window pixels, so an x of 570 still lies inside.
  Xdotool({"windowsize", "--sync", window, "960", "480"});
  EXPECT_TRUE(happenings_.Await("size 480x240"));

  ClickInWindow(window, 100, 20);
  EXPECT_TRUE(happenings_.Await("asking"));
  ClickInWindow(window, 570, 306);  // "No"
  EXPECT_TRUE(happenings_.Await("quiz 8"));

  ClickInWindow(window, 100, 60);
  EXPECT_TRUE(happenings_.Await("naming"));
  Xdotool({"type", "Mall & Cox"});
  // BackSpace takes off the x, so the name ends in "Co"; the & must arrive as typed.
  Xdotool({"key", "BackSpace", "Return"});
  EXPECT_TRUE(happenings_.Await("name Mall & Co"));

  AskToClose(window);
  EXPECT_TRUE(happenings_.Await("destroyed"));
}

TEST_F(RealWindowTest, TakesClicksKeysAResizeAnAnswerAndANameAndCloses) {
  const test::XDisplay display;
  assets_.Add("readme.txt", "");

  {
    // The thread is joined at the end of this block, so its checks are done before the kept place
    // is read.
    const std::jthread user([this] { UseTheWindow(); });
    const std::string noSettings = userData_.Path() + "/empty.ini";
    std::ofstream(noSettings).close();
    EXPECT_EQ(Launch({"--settings", noSettings}), 0);
  }
  const std::optional<platform::WindowPlace> kept = fw::window_memory::Recall();
  ASSERT_TRUE(kept) << "the next start opens the window where this one closed";
  EXPECT_EQ(kept->width, 960);
  EXPECT_EQ(kept->height, 480);
}

// The message must open with the program's name from kProgram and hold exactly one line break, so
// a second line of explanation fails too.
void RealWindowTest::ExpectOneLineFailure(const std::vector<std::string>& arguments,
                                          const std::string& reason) {
  testing::internal::CaptureStderr();
  EXPECT_NE(Launch(arguments), 0);
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_TRUE(said.starts_with("sample: " + reason)) << said;
  EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
}

// Each launch also lacks what the later ones lack, so the reasons show the order of the checks:
// options, settings file, data, display. The first has no data and no display either, yet must
// name the option.
TEST_F(RealWindowTest, SaysInOneLineWhyItCannotStart) {
  test::ForgetDisplays();
  ExpectOneLineFailure({"--fast"}, "unknown option");
  ExpectOneLineFailure({"--settings", userData_.Path() + "/none.ini"}, "Cannot read");
  ExpectOneLineFailure({}, "the data is missing");
  assets_.Add("readme.txt", "");
  ExpectOneLineFailure({}, "no display");
}

}  // namespace
