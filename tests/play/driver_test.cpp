// The driver, and through it the native panels, on the sample application.
#include <gtest/gtest.h>

#include <sstream>

#include "framework/native/pelmo_plugin.h"
#include "platform/files/files.h"
#include "platform/files/picture.h"
#include "platform/plugin/device_plugin.h"
#include "tests/play/driver.h"
#include "tests/play/script.h"
#include "tests/support/sample_app.h"
#include "tests/support/temp_folder.h"

namespace play {
namespace {

using platform::Key;

// The application reports to log_ what reached it, and the tests steer it through a Driver and
// compare the entries. The factory captures this, so no application may outlive the fixture; the
// drivers are locals of the test bodies and go first.
class DriverTest : public testing::Test {
 protected:
  // Only a Failure is turned into its message; another exception leaves the function and fails the
  // test.
  static std::string FailureOf(const std::function<void()>& steps) {
    try {
      steps();
    } catch (const Failure& failure) {
      return failure.what();
    }
    return "";
  }

  static platform::Picture Load(const std::string& path) {
    return platform::DecodePicture(platform::ReadFile(path).value()).value();
  }

  std::vector<std::string> log_;
  fw::ApplicationFactory sample_ = [this] {
    return test::MakeSampleApp([this](const std::string& what) { log_.push_back(what); });
  };
};

// IsSubstring takes the part first, so the arguments change places here.
#define EXPECT_CONTAINS(text, part) EXPECT_PRED_FORMAT2(testing::IsSubstring, part, text)

TEST_F(DriverTest, FindsScreensAndTextsAtAnyWindowSize) {
  Driver driver(sample_);
  driver.WaitForScreen("MenuForm");
  driver.Resize(1366, 768);
  // The height of 768 is shown as 240, a scale of 3.2; 1366 / 3.2 is 426.875, and the width is cut
  // to 426.
  EXPECT_EQ(log_.back(), "size 426x240");

  driver.Click("Details");
  EXPECT_EQ(driver.Screens(), (std::vector<fw::String>{"MenuForm", "DetailsForm"}));
  EXPECT_EQ(std::ranges::count(driver.Texts(), "Floor 28 is open", &ScreenText::text), 1)
      << driver.Describe();
  driver.Press(Key::Return);
  EXPECT_TRUE(driver.IsOnTop("MenuForm"));
  // The message of a failed wait must tell what the screen does show, here the Quiz button.
  EXPECT_CONTAINS(FailureOf([&] { driver.WaitForText("Basement", 5); }), "Quiz");
}

TEST_F(DriverTest, AnswersMessageBoxesAndFailsOnOthers) {
  Driver driver(sample_);
  // The answer is queued first because the box opens during the click. One answer serves one box,
  // so the third click below, with none left, fails.
  driver.Answer("No");
  driver.Click("Quiz");
  EXPECT_EQ(log_.back(), "quiz 8");
  driver.Answer("はい");
  driver.Click(50, 10);
  EXPECT_EQ(log_.back(), "quiz 4");
  EXPECT_CONTAINS(FailureOf([&] { driver.Click("Quiz"); }), "no answer queued");

  driver.Answer("Yes");
  driver.Press(Key::Escape);
  EXPECT_FALSE(driver.IsRunning());
  EXPECT_EQ(log_.back(), "destroyed");
}

TEST_F(DriverTest, FailsOnSwallowedErrorsAndUntranslatedText) {
  Driver driver(sample_);
  // An error that the application swallows still becomes a Failure of the step.
  EXPECT_CONTAINS(FailureOf([&] { driver.Click("Fault"); }), "out of stock");
  driver.AllowError("spare parts");
  // "no spare parts" contains the allowed "spare parts", so the steps below go on.
  fw::Swallow("test", fw::IOException("no spare parts"));

  driver.Click("Name");
  driver.EnterText("さくら屋");
  EXPECT_TRUE(driver.Shows("さくら屋"));
  // Japanese that the player typed is accepted above, while Japanese from the application itself
  // fails the step.
  EXPECT_CONTAINS(FailureOf([&] { driver.Click("Leak"); }), "百貨店");
}

TEST_F(DriverTest, TheNamePanelAsksAgainUntilTheEntryPasses) {
  Driver driver(sample_, {.language = Language::Japanese});
  driver.Click("名前");
  // The first entry has eight wide characters where seven may stand, and the second only spaces, a
  // wide and a plain one. The last holds characters of both forbidden groups, and the complaint
  // about '; comes before the one about the slash.
  const std::pair<const char*, const char*> refusals[] = {
      {"一二三四五六七八", "全角7文字以内にして下さい"},
      {"　 ", "名前を入力して下さい"},
      {"a|b", "システムの都合上 / | < > は使えません"},
      {"/';", "システムの都合上 '; は使えません"},
  };
  for (const auto& [entry, complaint] : refusals) {
    driver.Answer("OK");
    driver.EnterText(entry);
    EXPECT_EQ(driver.Messages().back(), complaint);
    // The refused entry is still in the panel, which is open for the next round.
    EXPECT_TRUE(driver.Shows(entry));
  }
  // Five wide characters and four narrow ones, counted as halves, make 5 + 2 = 7, just within the
  // limit.
  driver.EnterText("一二三,&@\\七八");
  EXPECT_EQ(log_.back(), "name 一二三,&@\\七八");
}

TEST_F(DriverTest, KeysEditTheTextAndNeverReachTheGame) {
  Driver driver(sample_);
  driver.Click("Name");
  driver.Type("a😀c");
  // Left puts the cursor before c, and Backspace removes the whole emoji although it takes more
  // than one code unit. The keys m and Space add no text, so typing b gives abc.
  for (const Key key : {Key::Left, Key::Backspace, Key{'m'}, Key::Space}) driver.Press(key);
  driver.Type("b");
  driver.Click("Confirm");
  EXPECT_EQ(log_.back(), "name abc");

  driver.Click("Name");
  driver.Press(Key::Escape);
  EXPECT_EQ(log_.back(), "no name");
  EXPECT_EQ(std::ranges::count(log_, "key select"), 0);
}

TEST_F(DriverTest, TheLanguageListAnswersWithTheChoice) {
  Driver driver(sample_);
  driver.Click("Language");
  driver.Click("日本語");
  EXPECT_EQ(log_.back(), "language 0");
  driver.Click("Language");
  driver.Click("Back");
  // Leaving by Back is reported too, but without a number.
  EXPECT_EQ(log_.back(), "language ");
}

TEST_F(DriverTest, SharingSavesAPictureAndSaysWhere) {
  Driver driver(sample_, {.width = 240, .height = 320, .render = true});
  driver.Click("Share");
  driver.WaitForText("Picture saved as");
  EXPECT_TRUE(driver.Shows("screenshot.png")) << driver.Describe();  // not broken inside a word
  const std::vector<std::string> files = platform::ListFiles(platform::PictureFolder());
  ASSERT_EQ(files.size(), 1u);
  // The stamp is compared as far as the minute; what stands between it and the name is left open.
  EXPECT_TRUE(files[0].starts_with("20231114-2213") && files[0].ends_with("_screenshot.png"));
  EXPECT_EQ(Load(platform::PictureFolder() + files[0]).height, 320);
}

TEST_F(DriverTest, PlaysAScript) {
  const test::TempFolder folder;
  const std::string box = folder.Path() + "/box.png";
  std::ostringstream out;
  const std::string script = "size 480 240; seed 7  # landscape\nanswer Yes " + box +
                             "\nclick Quiz; until DetailsForm click 50 90\nlook";
  EXPECT_TRUE(RunScript(script, ".", sample_, out)) << out.str();
  EXPECT_CONTAINS(out.str(), "> MenuForm > DetailsForm");

  // The box lies over the game's last frame, softened and dimmed: the white buttons at the left
  // show through brighter than the sky at the right.
  const platform::Picture picture = Load(box);
  // Four bytes make a pixel and red comes first: in a picture 480 wide, (50, 100) is at 4 * (100 *
  // 480 + 50) = 192200. A point below the picture throws in at().
  const auto redAt = [&](int x, int y) { return picture.rgba.at(4 * (y * picture.width + x)); };
  constexpr int kDimmedSky = 71;
  constexpr int kButtonsAboveSky = 40;
  EXPECT_GT(redAt(50, 100), kDimmedSky + kButtonsAboveSky);
  EXPECT_NEAR(redAt(470, 230), kDimmedSky, 3);

  // RunScript must return false for a fault of the application, such as the leaked text, as well
  // as for one in the script itself.
  for (const char* faulty : {"gpu null; click Leak", "click two words", "run; seed 2", "dance"}) {
    EXPECT_FALSE(RunScript(faulty, ".", sample_, out)) << faulty;
  }
}

}  // namespace
}  // namespace play
