#pragma once

#include <memory>

#include "framework/app/application.h"
#include "platform/clock/clock.h"
#include "tests/play/answering_plugin.h"
#include "tests/play/driver.h"
#include "tests/support/temp_folder.h"

namespace play {

// Gives the process the data folder, locale, settings and GPU of the options while it lives.
class Environment {
 public:
  explicit Environment(const Options& options);
  Environment(const Environment&) = delete;
  Environment& operator=(const Environment&) = delete;
  ~Environment();

 private:
  test::TempUserData userData_;
};

// Unwinds the workers that are left when everything else has gone. The stepped clock does this
// itself; a run in real time needs it as well.
struct LastWorkersStopper {
  LastWorkersStopper() = default;
  LastWorkersStopper(const LastWorkersStopper&) = delete;
  LastWorkersStopper& operator=(const LastWorkersStopper&) = delete;
  ~LastWorkersStopper() { platform::StopWorkers(); }
};

// All that an application runs on, in the order in which it must be set up.
struct Driver::Rig {
  Rig(const fw::ApplicationFactory& makeApplication, const Options& options);

  LastWorkersStopper stopper;
  // Null when the run is in real time.
  std::unique_ptr<platform::SteppedClock> clock;
  Environment environment;
  platform::HeadlessWindow window;
  AnsweringPlugin plugin{window};
  ScreenReader reader;
  std::unique_ptr<fw::IApplication> application;
  platform::FrameLoop loop{window, *application};
};

}  // namespace play
