/*
 * Checks the layer between the framework and the platform: list texts, text encodings, time zones,
 * font textures, text panels and dialog boxes. Where input matters, events are posted to a
 * headless window first, and a step of the rig or a blocking call then takes them in that order.
 * The plugin, the configuration and the settings are shared by the whole process, so a test that
 * changes them also ends or resets them.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "framework/app/canvas.h"
#include "framework/base/config.h"
#include "framework/base/settings.h"
#include "framework/graphics/graphics.h"
#include "framework/media/image.h"
#include "framework/native/app_plugin.h"
#include "framework/native/java_plugin.h"
#include "framework/native/list_text.h"
#include "framework/native/main_panel.h"
#include "framework/native/pelmo_plugin.h"
#include "platform/files/files.h"
#include "platform/plugin/utf.h"
#include "tests/support/shell_rig.h"

namespace fw {
namespace {

namespace lists = native::StringUtil;
using EventType = platform::Event::Type;

// The answers of a phone.
struct PhonePlugin : test::ScriptedPlugin {
  std::string release() override { return "v8.1-beta.2"; }
  platform::OptionalText getInstallReferrer() override { return "a=1& b = two&c="; }
  platform::OptionalText getPreferenceKeys() override { return R"("own","sub/other")"; }
  int getStatusBarHeight() override { return -3; }
};

TEST(ListTextTest, KeepsNullEmptyAndSeparatorsApart) {
  const Array<String> list = {"a,b&c@d\\", nullptr, ""};
  // A null leaves its place between the commas empty, while an empty string is written as a pair
  // of quotes. The separators and the backslash are escaped, so the text reads back to the same
  // list, also when lists are nested three deep.
  EXPECT_EQ(lists::GetString(list), R"("a\,b\&c\@d\\",,"")");
  EXPECT_EQ(lists::GetStrArray(lists::GetString(list)), list);
  EXPECT_EQ(lists::GetStrArray(nullptr), std::nullopt);
  const Array<Array<Array<String>>> nested = {{list, {"x"}}, {{"y", "z"}, list}};
  EXPECT_EQ(lists::GetStrArray3(lists::GetString(nested)), nested);
}

TEST(PanelTextTest, MalformedInputBecomesReplacementCharacters) {
  // The stray byte becomes one replacement character and reading goes on with the next letter. The
  // sequence cut short at the end gives one for each of its two bytes.
  EXPECT_EQ(platform::ToUtf16("店😀\xFFz\xE3\x81"), u"店😀\uFFFDz\uFFFD\uFFFD");
  // Half a surrogate pair cannot be written as an escape in a literal, so it is put in as a
  // number.
  EXPECT_EQ(platform::ToUtf8(u"店😀" + std::u16string(1, 0xDC00) + u"z"), "店😀\uFFFDz");
}

TEST(BridgeTest, ReadsWhatAPhoneAnswers) {
  PhonePlugin phone;
  PelmoPlugin::Init(0, false);
  // The letters and the dash are dropped and the numbers joined by points: "v8.1-beta.2" becomes
  // "8.1.2".
  EXPECT_EQ(PelmoPlugin::GetReleaseNumber(), "8.1.2");
  EXPECT_EQ(PelmoPlugin::GetZarnuVarsion(), 565);
  // The phone answers -3; a negative height is raised to 0.
  EXPECT_EQ(PelmoPlugin::GetStatusBarHeight(), 0);
  // The name is trimmed, so " b " is found as "b", but the value keeps its leading space. A name
  // without a value gives an empty string, a missing name gives null.
  EXPECT_EQ(PelmoPlugin::GetInstallReferrer("b"), " two");
  EXPECT_EQ(PelmoPlugin::GetInstallReferrer("c"), "");
  EXPECT_TRUE(PelmoPlugin::GetInstallReferrer("d").IsNull());
  // The key with a slash in it is left out.
  EXPECT_EQ(PelmoPlugin::GetPreferenceKeys(), Array<String>{"own"});
  EXPECT_EQ(PelmoPlugin::LaunchBonusFlow("", 0), (Array<String>{"-2", "", nullptr}));
  PelmoPlugin::Finish();
}

TEST(BridgeTest, KnowsZonesByEitherKindOfName) {
  EXPECT_EQ(JavaPlugin::GetUtcOffset("Asia/Kolkata"), 19'800'000);
  // Zone names of this kind count westward, so +5 means five hours behind UTC: -5 * 3,600,000. An
  // unknown name, below, counts as UTC.
  EXPECT_EQ(JavaPlugin::GetUtcOffset("Etc/GMT+5"), -18'000'000);
  EXPECT_EQ(JavaPlugin::GetUtcOffset("NZ-CHAT"), 45'900'000);
  EXPECT_EQ(JavaPlugin::GetUtcOffset("Atlantis/Agora"), 0);
}

TEST(BridgeTest, AFontTextureRunsFromTheTopRowDown) {
  // Two big-endian integers give a width of 1 and a height of 2; then come four bytes a pixel,
  // alpha first, with the top row in front.
  const Bytes data = {0, 0, 0, 1, 0, 0, 0, 2, 255, 255, 0, 0, 255, 0, 255, 0};
  EXPECT_EQ(PelmoPlugin::MakeFontTexture(data)->GetARGBPixels(0, 0, 1, 2),
            (Array<int>{Graphics::RED, Graphics::LIME}));
  EXPECT_EQ(PelmoPlugin::MakeFontTexture(Bytes()), nullptr);
}

TEST(BridgeTest, TheScreenKeepsItsSizeUnderATextPanel) {
  test::ShellRig rig;
  String result;
  const auto panel = std::make_shared<MainPanel>("名前", "店\b", 14, TextBox::KANA, nullptr);
  panel->Show(Canvas::GetInstance(), [&](const String& name) { result = name; });
  rig.window.SetSize(1080, 1920);
  rig.Step();
  // The window is already 1080 wide, but the screen stays at 720 while the panel is open: 720 /
  // 240 gives 300 percent. Once Return has closed it, 1080 / 240 gives 450.
  EXPECT_EQ(PelmoPlugin::GetWidth(), 720);
  EXPECT_FLOAT_EQ(PelmoPlugin::GetScaleRatio(240, 240), 300);

  rig.TapKey(platform::Key::Return);
  rig.Step();
  EXPECT_EQ(result, "店\b");
  EXPECT_EQ(PelmoPlugin::GetWidth(), 1080);
  EXPECT_FLOAT_EQ(PelmoPlugin::GetScaleRatio(240, 240), 450);
}

TEST(BridgeTest, APanelRestartedByItsHandlerAnswersAgain) {
  test::ShellRig rig;
  std::vector<String> results;
  const auto panel = std::make_shared<MainPanel>("名前", "old", 14, TextBox::KANA, nullptr);
  panel->Show(Canvas::GetInstance(), [&](const String& name) {
    results.push_back(name);
    // Restarted from inside its own handler, and after the first answer alone, so that the second
    // Return really ends the panel.
    if (results.size() == 1) panel->ReStart();
  });
  for (const char* typed : {"one", "two"}) {
    // Typed text replaces the initial "old" instead of following it, and the answer ends in a
    // backspace character.
    rig.window.Post({.type = EventType::Text, .text = typed});
    rig.TapKey(platform::Key::Return);
    rig.Step();
  }
  EXPECT_EQ(results, (std::vector<String>{"one\b", "two\b"}));
  EXPECT_EQ(FepPanel::Current(), nullptr);
}

TEST(BridgeTest, ReturnBelongsToTheInputMethodWhileItComposes) {
  test::ShellRig rig;
  // Everything is queued before Show, which without a handler blocks until it has an answer. The
  // first Return falls into the composition and must not close the panel; the second comes after
  // the text is committed and does.
  rig.window.Post({.type = EventType::Composition, .text = "みせ"});
  rig.TapKey(platform::Key::Return);
  rig.window.Post({.type = EventType::Text, .text = "店"});
  rig.TapKey(platform::Key::Return);
  EXPECT_EQ(MainPanel("名前", "old", 14, TextBox::KANA, nullptr).Show(Canvas::GetInstance()),
            "店\b");
}

TEST(BridgeTest, ClosingTheWindowEndsABoxAndStillReachesTheFrameLoop) {
  platform::SteppedClock clock;
  platform::HeadlessWindow window;
  platform::DesktopPlugin plugin(window);
  // A repeat of a held key does not press a button, so it is the closing that answers here.
  window.Post({.type = EventType::KeyDown, .key = platform::Key::Return, .repeat = true});
  window.Post({.type = EventType::Close});
  EXPECT_EQ(plugin.showDialog(plugin.kYesNo, "", std::string(5000, 'x'), "Retry,Cancel"),
            plugin.kNo);
  // The box puts the closing back into the queue; otherwise the frame loop would never learn that
  // the window is to go.
  EXPECT_EQ(window.NextEvent().value().type, EventType::Close);

  // Right moves from the first caption to the second, which answers yes. Return alone, below,
  // takes the first, which answers cancel.
  window.Post({.type = EventType::KeyDown, .key = platform::Key::Right});
  window.Post({.type = EventType::KeyDown, .key = platform::Key::Return});
  EXPECT_EQ(plugin.showDialog(plugin.kYesNoCancel, "", "", "a,b,c"), plugin.kYes)
      << "own captions answer in their order";
  window.Post({.type = EventType::KeyDown, .key = platform::Key::Return});
  EXPECT_EQ(plugin.showDialog(plugin.kYesNoCancel, "", "", "a,b,c"), plugin.kCancel);
  window.Post({.type = EventType::Close});
  EXPECT_EQ(plugin.showDialog(plugin.kYesNoCancel, "", "", "a,b,c"), 0) << "closed: no answer";
  EXPECT_EQ(window.NextEvent().value().type, EventType::Close);
}

TEST(BridgeTest, NothingInATextBecomesPartOfACommandOrALink) {
  test::ShellRig rig;
  AppPlugin::LaunchMailer("a&b", "");
  // Every byte of the subject is escaped, letters included, so the ampersand cannot start another
  // field of the link.
  EXPECT_EQ(rig.window.LastOpenedUrl(), "mailto:?subject=%61%26%62&body=");

  // Answers with its count of arguments: the position, the request, the type, the title, the text.
  const std::string program = platform::UserDataFolder() + "/dialog";
  // The title and text hold quotes, a semicolon and a command substitution. If a shell took them
  // apart, the count printed here would not be 5.
  const std::string script = "#!/bin/sh\nprintf '\"%s\"' $#\n";
  platform::WriteFile(program, std::vector<uint8_t>(script.begin(), script.end()));
  // A freshly written file has no right to be executed, and the dialog program is started as a
  // process.
  std::filesystem::permissions(program, std::filesystem::perms::owner_all);
  Settings::Set("editor.dialog_program", program);
  Config::ZARNU_EDITOR = true;
  EXPECT_EQ(PelmoPlugin::ShowDialog(0, "a\" \"b", "$(false); \"c d", nullptr), 5);
  Config::ZARNU_EDITOR = false;
  Settings::Clear();
}

}  // namespace
}  // namespace fw
