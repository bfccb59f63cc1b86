/*
 * Prepares the process for one played application and clears up after it. Rig builds the clock,
 * the environment, the window and the application from the same Options, and Driver then steps
 * them. Much of what Environment sets belongs to the whole process, such as the time zone, the
 * default locale, the settings and the installed GPU.
 */
#include "tests/play/driver_rig.h"

#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "framework/app/launcher.h"
#include "framework/app/start_problem.h"
#include "framework/base/jlocale.h"
#include "framework/base/settings.h"
#include "framework/language/language.h"
#include "platform/files/files.h"
#include "platform/gpu/gl/gl_gpu.h"
#include "tests/play/own_process.h"

namespace play {

Environment::Environment(const Options& options) {
  if (options.render && WasStartedBesideOtherThreads()) {
    throw Failure("a game that draws cannot play in a child started beside other threads");
  }
  if (!options.dataFolder.empty()) {
    platform::SetUserDataFolder(std::filesystem::absolute(options.dataFolder));
  }
  setenv("TZ", "UTC", true);
  tzset();
  const bool japanese = options.language == Language::Japanese;
  fw::JLocale::SetDefault(japanese ? fw::JLocale::JAPAN : fw::JLocale::US);
  fw::Language::InitStaticFields();
  if (options.settingsFile.empty()) {
    fw::Settings::Parse(options.settings);
  } else {
    fw::LoadSettings(options.settingsFile);
  }
  // Empties the list that ReportProblems reads, so errors from before are not blamed on this run.
  fw::TakeSwallowedErrors();
  const platform::FrameRedraw redraw =
      options.wholeRedraw ? platform::FrameRedraw::Whole : platform::FrameRedraw::Changed;
  platform::InstallGpu(options.render
                           ? platform::MakeHeadlessGlGpu(options.width, options.height, redraw,
                                                         fw::TargetDrawingSetting())
                           : platform::MakeNullGpu(options.width, options.height));
}

// The time zone and the locale are left as they are, since the next Environment sets both again.
Environment::~Environment() {
  platform::InstallGpu(nullptr);
  fw::Settings::Clear();
  fw::StartProblems::Clear();
}

namespace {

// Null means real time, which Step checks before it slows a frame. The seed then goes to the
// global generator, as there is no clock to take it.
std::unique_ptr<platform::SteppedClock> ClockFor(const Options& options) {
  if (!options.realTime) return std::make_unique<platform::SteppedClock>(options.seed);
  platform::SetGlobalSeed(options.seed);
  return nullptr;
}

}  // namespace

Driver::Rig::Rig(const fw::ApplicationFactory& makeApplication, const Options& options)
    : clock(ClockFor(options)),
      environment(options),
      window(options.width, options.height),
      application(makeApplication()) {}

}  // namespace play
