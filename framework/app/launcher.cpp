/*
 * Takes a program from its command line to an exit status. Launch parses the arguments, answers
 * --help and --version at once, and otherwise loads the settings, looks for the data and runs the
 * application in a window. The settings come first because RunInWindow reads them to open the
 * window and to set up the frame loop. A malformed settings file does not stop the run: it is
 * recorded in StartProblems, the settings are cleared and the window still opens. Other failures
 * travel as exceptions to Launch, which prints them and picks the status.
 */
#include "framework/app/launcher.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>

#include "framework/app/application.h"
#include "framework/app/application_host.h"
#include "framework/app/shown_texts_file.h"
#include "framework/app/start_problem.h"
#include "framework/app/window_memory.h"
#include "framework/base/settings.h"
#include "framework/codec/intent_util.h"
#include "framework/online/server_settings.h"
#include "platform/files/files.h"
#include "platform/files/picture.h"
#include "platform/plugin/desktop_plugin.h"
#include "platform/window/window.h"

namespace fw {
namespace {

constexpr int kExitBadUsage = 2;

constexpr const char* kComposeOnCpu = "gpu.compose_on_cpu";
constexpr const char* kStepsPerFrame = "debug.steps_per_frame";

// Launch fills the braces in order: command, summary, settings folder, user data folder. A literal
// brace in this text must be doubled.
constexpr const char* kHelp = R"(Usage: {} [OPTION]...
{}

  --settings FILE  read the settings from FILE, in place of {}/settings.ini
  --version        print the version
  --help           print this text

Play with the mouse; the wheel zooms the store and scrolls a list. The arrow keys move, Return selects and Escape goes back.
Saves and screenshots are kept in {}
)";

// A type of its own lets Launch answer with kExitBadUsage and a pointer to --help. It is also a
// std::exception, so its handler must stay ahead of the general one.
struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct CommandLine {
  bool help = false;
  bool version = false;
  std::optional<std::string> settingsFile;
};

// Stops at the first argument it does not know, so --help followed by a wrong option is still an
// error. Of several --settings the last counts.
CommandLine Parse(const std::vector<std::string>& arguments) {
  CommandLine line;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (argument == "--help" || argument == "-h") {
      line.help = true;
    } else if (argument == "--version") {
      line.version = true;
    } else if (argument == "--settings") {
      // Steps onto the file's name, whatever it looks like: --settings --help reads a file called
      // --help.
      if (++i == arguments.size()) throw UsageError("--settings needs a file");
      line.settingsFile = arguments[i];
    } else {
      throw UsageError("unknown option " + argument);
    }
  }
  return line;
}

void RequireData() {
  const std::string folder = platform::AssetFolder() + "/Data";
  if (!platform::FolderExists(folder)) throw std::runtime_error("the data is missing: " + folder);
}

void RunInWindow(const ProgramInfo& program, const ApplicationFactory& makeApplication) {
  const std::unique_ptr<platform::Window> window =
      platform::OpenWindow({.title = program.title,
                            .place = window_memory::Recall(),
                            .targets = TargetDrawingSetting()});
  // The icon is optional: without the file, or with one that does not decode, SetIcon is not
  // called and the start goes on.
  if (const auto file = platform::ReadAsset("Data/icon.png")) {
    if (const auto icon = platform::DecodePicture(*file)) window->SetIcon(*icon);
  }
  platform::DesktopPlugin plugin(*window);
  ModuleClass mainClass{.fullName = "main.Main", .makeApplication = makeApplication};
  // Copies mainClass, so it must come before the host takes it by move.
  CodeModules::RegisterMain({.name = String(program.command), .classes = {mainClass}});
  ApplicationHost host(std::move(mainClass));
  const String shownTexts = Settings::Get(ShownTextsFile::kSetting);
  if (shownTexts.IsNull()) {
    platform::FrameLoop(*window, host).Run();
  } else {
    // Wraps the host, and the loop drives it in the host's place.
    ShownTextsFile publisher(host, shownTexts.Utf8());
    platform::FrameLoop(*window, publisher).Run();
  }
  // A copy that could not start writes nothing.
  if (!StartProblems::Found()) window_memory::Keep(*window);
}

constexpr const char* kLineNotUnderstood = "設定ファイルの<0>行目が<br>読み取れません。";
constexpr const char* kCannotRead = "設定ファイルを読み込めません。";
constexpr const char* kNotAPlainFile = "普通のファイルではありません。";
constexpr const char* kTooLarge = "設定ファイルにしては大きすぎます。";

void ReportBadLine(const String& path, const Settings::LineError& error) {
  StartProblems::Report(
      {.lines = {kLineNotUnderstood, "各行は「キー = 値」の形で<br>書いてください。"},
       .argument = String::ValueOf(error.Line()),
       .where = path});
}

// The line's number fills "<0>" and the key "<1>".
void ReportBadValue(const String& path, const Settings::ValueError& error) {
  StartProblems::Report({.lines = {kLineNotUnderstood, error.Rule()},
                         .argument = String::ValueOf(error.Line()) + "\t" + error.Key(),
                         .where = path});
}

void ReportUnfitFile(const String& path, const Settings::UnfitFile& error) {
  // Any reason but TooLarge gets the message about a plain file, so a new Why needs its own case
  // here.
  const bool tooLarge = error.Reason() == Settings::UnfitFile::Why::TooLarge;
  StartProblems::Report(
      {.lines = {kCannotRead, tooLarge ? kTooLarge : kNotAPlainFile}, .where = path});
}

// Each setting that must be a number, a switch or hexadecimal is read once here, so that a bad
// value is told by its line with the file's other problems, before the first screen, instead of
// failing whatever first needs it (the debug switch as the game configures itself, the way of
// drawing as the window opens, the keys and the time-out at the first exchange with a server).
void CheckTheTypedSettings() {
  // These are called for the ValueError they may throw; the results are dropped. The first bad
  // value ends the checks.
  Settings::IsDebug();
  TargetDrawingSetting();
  StepsPerFrameSetting();
  ServerSettings::RequestTimeoutMillis();
  ServerSettings::QueryKey();
  ServerSettings::HidingKey();
  ServerSettings::PostMark();
  IntentUtil::InterAppKey();
}

void LoadAndCheck(const std::optional<std::string>& file, const String& path) {
  file ? Settings::Load(path) : Settings::LoadDefault();
  CheckTheTypedSettings();
}

}  // namespace

platform::TargetDrawing TargetDrawingSetting() {
  // Tested before GetBool, whose two answers cannot tell an absent value from false.
  if (Settings::Get(kComposeOnCpu).IsEmpty()) return platform::TargetDrawing::ByRenderer;
  return Settings::GetBool(kComposeOnCpu) ? platform::TargetDrawing::ComposedWherePossible
                                          : platform::TargetDrawing::RendererOnly;
}

int StepsPerFrameSetting() {
  constexpr int kOneStep = 1;
  // A value of 0 or less becomes 1, and 500 becomes 60.
  return std::clamp(Settings::GetInt(kStepsPerFrame, kOneStep), kOneStep, kMostStepsPerFrame);
}

// A settings file that cannot be used is shown in the game's window, which then ends. The game
// plays with no settings until then, so it opens no socket.
void LoadSettings(const std::optional<std::string>& file) {
  // Worked out before the try, since the handlers name the file too.
  const String path = file ? String(*file) : Settings::DefaultFile();
  try {
    LoadAndCheck(file, path);
    return;
  } catch (const Settings::LineError& error) {
    ReportBadLine(path, error);
    fmt::print(stderr, "{}: {}\n", path.Utf8(), error.what());
  } catch (const Settings::ValueError& error) {
    ReportBadValue(path, error);
    fmt::print(stderr, "{}: {}\n", path.Utf8(), error.what());
  } catch (const Settings::UnfitFile& error) {
    ReportUnfitFile(path, error);
    fmt::print(stderr, "{}\n", error.what());
  } catch (const IOException& error) {
    if (file) throw;  // named on the command line, and so answered there
    StartProblems::Report({.lines = {kCannotRead}, .where = path});
    fmt::print(stderr, "{}\n", error.what());
  }
  // Reached only after a reported problem. A ValueError can come once the file is loaded, so
  // without this the bad value would stay and throw again at its next reader.
  Settings::Clear();
}

int Launch(const ProgramInfo& program, const std::vector<std::string>& arguments,
           const ApplicationFactory& makeApplication) {
  try {
    const CommandLine line = Parse(arguments);
    if (line.help) {
      fmt::print(kHelp, program.command, program.summary, Settings::Folder().Utf8(),
                 platform::UserDataFolder());
    } else if (line.version) {
      fmt::print("{} {}\n", program.title, program.version);
    } else {
      LoadSettings(line.settingsFile);
      RequireData();
      RunInWindow(program, makeApplication);
    }
    return EXIT_SUCCESS;
  } catch (const UsageError& error) {
    fmt::print(stderr, "{0}: {1} (see {0} --help)\n", program.command, error.what());
    return kExitBadUsage;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", program.command, error.what());
    return EXIT_FAILURE;
  }
}

}  // namespace fw
