/*
 * Checks how the global configuration is built from a game's own function, parsed settings text
 * and replaceable hooks, and how logs and exceptions word their messages. Config::Create runs the
 * game's function; Config::Init then derives the addresses from the fields and settings as they
 * stand, so it is called again after a change. Since all this state is global, the fixture puts
 * back the Config fields it saved and clears hooks, settings and listener after each test.
 */
#include "framework/base/config.h"

#include <gtest/gtest.h>

#include "framework/base/hooks.h"
#include "framework/base/log.h"
#include "framework/base/settings.h"

namespace fw {
namespace {

class Configuration : public testing::Test {
 protected:
  ~Configuration() override {
    std::tie(Config::DEBUG, Config::PRINT, Config::PID, Config::APPLI_NAME, Config::APPLI_TYPE) =
        saved_;
    Hooks::Reset();
    Settings::Clear();
    // The listener is a local of its test and is gone by now, so the log must not keep pointing to
    // it.
    Log::SetListener(nullptr);
  }

 private:
  // Filled when the fixture is built, before the test body runs. The order has to match the
  // std::tie in the destructor; two fields of the same type could be swapped without a compile
  // error.
  const std::tuple<bool, bool, int, String, int> saved_{Config::DEBUG, Config::PRINT, Config::PID,
                                                        Config::APPLI_NAME, Config::APPLI_TYPE};
};

void GameSettings() {
  Config::APPLI_TYPE = Config::APPLITYPE_IPHONE;
  Config::DEBUG = false;
  Config::PID = 138;
  Config::APPLI_NAME = "Game_en";
}

TEST_F(Configuration, AGameSetsAllButThePlatformAndAGuestNotTheDebugSwitches) {
  Hooks::Get().IsRootApplication = [] { return false; };
  Config::Create(GameSettings);
  EXPECT_TRUE(Config::DEBUG);
  EXPECT_EQ(Config::PID, 138);
  Hooks::Reset();
  Config::Create(GameSettings);
  EXPECT_FALSE(Config::DEBUG);
  // GameSettings asked for the iPhone type, but Create does not let a game choose the platform.
  EXPECT_EQ(Config::APPLI_TYPE, Config::APPLITYPE_ANDROID);
  EXPECT_EQ(Config::ConvertExtension("a.gif.bak/b.mld"), "a.png.bak/b.ogg");
}

TEST_F(Configuration, UrlsExistOnlyForHostsThatAreSet) {
  Config::Create(GameSettings);
  Config::Init();
  for (const String& url :
       {Config::URL_REGIST, Config::URL_DATA, Config::URL_SITE, Config::NUMB_SERVER}) {
    // Without its host an address is null, not a half-built string.
    EXPECT_TRUE(url.IsNull()) << url;
  }

  Settings::Parse(
      "host.web=w.test\npath.package=seg\nhost.portal=p.test\nhost.account=a.test\nhost.site=s."
      "test");
  Hooks::Get().IsJapanese = [] { return false; };
  Config::Init();
  EXPECT_EQ(Config::URL_REGIST, "http://w.test/seg/gm138/regist.php?&pid=138");
  EXPECT_EQ(Config::URL_DATA, "http://w.test/seg/gm138/903/");
  EXPECT_EQ(Config::URL_SITE, "http://p.test/android/en/?pid=138&from=on50");
  EXPECT_EQ(Config::NUMB_SERVER, "https://a.test/ncmb/");

  // Set directly, because Create would not keep a type set by the game. The address below takes
  // "Game" from the name "Game_en".
  Config::APPLI_TYPE = Config::APPLITYPE_SOFTBANK;
  Config::Init();
  EXPECT_EQ(Config::URL_RANKING, "http://s.test/appli/Game/bin/../../cgi/ranking.php?&pid=138");
}

TEST_F(Configuration, SettingsAreForgivingAboutSpaceButNotAboutNonsense) {
  // Covers a byte order mark, a comment, both line endings, a section and stray spaces. Only the
  // first = of a line separates, so key holds "a=b", and an empty value counts as unset.
  Settings::Parse("\uFEFF# note\r\n[game]\n debug = Yes \r\nkey=a=b\nempty=\nport=80x");
  EXPECT_TRUE(Settings::IsDebug());
  EXPECT_EQ(Settings::Get("empty", "fallback"), "fallback");
  try {
    Settings::GetInt("port");
    ADD_FAILURE() << "a number that is none was taken";
  } catch (const Settings::ValueError& error) {
    EXPECT_EQ(error.Line(), 6) << "the line that set it";
    EXPECT_EQ(error.Key(), "port");
  }
  try {
    Settings::Parse("key=new\n[ok]\nnonsense");
    ADD_FAILURE() << "a line that is no setting was taken";
  } catch (const Settings::LineError& error) {
    EXPECT_EQ(error.Line(), 3);
  }
  EXPECT_THROW(Settings::Load("/"), IOException);
  // The failed Parse had already passed key=new on its first line, yet the old value stands: a bad
  // text changes nothing.
  EXPECT_EQ(Settings::Get("key"), "a=b");
}

TEST_F(Configuration, ErrorsReachTheListenerAlsoWhenNothingIsPrinted) {
  struct : LogListener {
    void OnRecvLog(const String& log) override { heard += log + ";"; }
    String heard;
  } listener;
  FW_EXCEPTION(ParseErrorException, Exception);
  Log::SetListener(&listener);
  Config::PRINT = false;

  testing::internal::CaptureStderr();
  EXPECT_EQ(Log::Info("a", IOException()), "IO:a");
  Log::Error(nullptr, ParseErrorException());
  Log::Error("b", Exception());
  Log::Error(FormatException("c"));
  Config::PRINT = true;
  Log::Println("d");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "d\n");
  // Info and Println are not passed to the listener. The short form cuts the ending off the class
  // name, which leaves "Parse" for the first error and nothing before the colon for a plain
  // Exception.
  EXPECT_EQ(listener.heard, "Parse;:b;FormatException: c;");
}

TEST_F(Configuration, AMissingPermissionIsExplainedToThePlayer) {
  // Cuts texts to two characters, so the heading in the result shows that it went through this
  // hook.
  Hooks::Get().LT = [](const String& text, const String&) { return text.Substring(0, 2); };
  const NotPermitException error(NotPermitException::PermissionType::Storage, "m",
                                 std::make_exception_ptr(IOException("denied")));
  EXPECT_EQ(error.DisplayMessage(), "権限<br>m");
  // The text describes the wrapped cause, not the message "m".
  EXPECT_EQ(ExceptionText(error), "IOException: denied");
}

}  // namespace
}  // namespace fw
