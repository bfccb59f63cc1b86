// One frame of the application.
#include "framework/app/application.h"
#include "framework/app/canvas.h"
#include "framework/app/drawing_logs.h"
#include "framework/app/updated_event.h"
#include "framework/base/config.h"
#include "framework/base/display_metrics.h"
#include "framework/base/profiler.h"
#include "framework/form/form_manager_base.h"
#include "framework/graphics/offscreen.h"
#include "framework/language/language.h"
#include "framework/media/seb.h"
#include "framework/media/sound_player.h"
#include "framework/native/fep_panel.h"
#include "framework/native/pelmo_plugin.h"
#include "platform/clock/clock.h"
#include "platform/gpu/gpu.h"
#include "platform/input/input.h"
#include "platform/window/window.h"

namespace fw {
namespace {

using platform::NowMillis;

// Runs the passes of a frame: update, late update, touch input and repaint. Each one checks
// whether the application should end, lets a pending resolution change complete and serves the UI
// task queue, so work from other threads gets several chances per frame. The update also steps the
// game, while the repaint draws it and may spend leftover time on loading. The two GUI passes
// share BeginGuiPass, which keeps them from running between two resolutions.
constexpr int kSecond = 1000;
constexpr int kHeightWatchFrames = 20;
constexpr platform::Key kTranslationToggleKey{'q'};

void ToggleTranslationOnKey() {
  if (Config::DEBUG && platform::Input::GetInstance().WasKeyPressed(kTranslationToggleKey)) {
    Language::SetTranslateEnable(!Language::TranslateEnable());
  }
}

void ClearScreen() {
  platform::GetGpu().Clear({.color = platform::Color{0, 0, 0, 1}, .depth = true, .stencil = true});
}

}  // namespace

void IApplication::HandleUpdate() {
  Profiler::FrameUpdate();
  auto sample = Profiler::BeginSample("Update");
  // LoadInSpareTime later measures the frame's budget from this moment, so it is taken before any
  // work.
  measureCPUTime_ = NowMillis();
  WatchScreenHeight();
  PollAdvertisingId();
  // The countdown comes first, so that a delayed quit advances by one step per update and nothing
  // else of the update runs.
  if (CountDownDelayedQuit() || TerminateCheck()) return;

  Image::asyncImageTime_ = 0;
  UpdateResolution();
  // Counted only after the check above: a link opened late in the previous frame still carries the
  // current number when TerminateCheck compares them.
  ++totalFrames_;
  RefreshDisplayMetrics();
  ReportErrors([this] { RunUpdate(); });
  updateTime_ = NowMillis() - measureCPUTime_;
  sample.Dispose();
  TerminateCheck();
}

void IApplication::RunUpdate() {
  update_ = true;
  // Clears the flag even when a task or the game's hook throws.
  ScopeExit done([this] { update_ = false; });
  SoundPlayer::GetInstance().UpdateJingle();
  // Queued tasks and routines run before OnUpdate, so the game sees their results in the same
  // frame. The Updated event comes last and is not raised if an earlier step throws.
  ExecuteUIMethods();
  ExecuteUpdateMethods();
  StepRoutines();
  OnUpdate();
  ToggleTranslationOnKey();  // the keys have been polled by now
  Graphics::RemoveExpiredFontTextures();
  updated_->Raise();
}

void IApplication::WatchScreenHeight() {
  if (totalFrames_ >= kHeightWatchFrames) return;
  // The first reading only replaces the initial 0. If 800 is then followed by 760, the flag is
  // set, and later readings do not clear it.
  const int previous = std::exchange(lastScreenHeight_, platform::Window::Current().Height());
  if (previous != 0 && previous != lastScreenHeight_) touchOffset_ = true;
}

void IApplication::PollAdvertisingId() {
  if (!updateAdvertisingId_) return;
  const int state = PelmoPlugin::CheckAdvertisingId();
  // Any other state leaves the polling switched on for the next update.
  if (state != 0 && state != 1) return;
  advertisingId_ = PelmoPlugin::GetAdvertisingId();
  updateAdvertisingId_ = false;
}

// From 3, two updates count down to 1 and the third requests the quit. The counter then stays at
// 1, so further updates repeat the request and TerminateCheck keeps answering false.
bool IApplication::CountDownDelayedQuit() {
  if (delayQuitFrames_ == 0) return false;
  if (delayQuitFrames_ == 1) {
    platform::RequestQuit();
  } else {
    --delayQuitFrames_;
  }
  return true;
}

void IApplication::RefreshDisplayMetrics() {
  // Refreshes about once a second. While a FepPanel is current the time stamp stays old, so an
  // overdue refresh happens in the first update after it is gone.
  if (NowMillis() - lastUpdateDisplayMetrics_ <= kSecond || FepPanel::Current()) return;
  DisplayMetrics::Update();
  lastUpdateDisplayMetrics_ = NowMillis();
}

void IApplication::HandleLateUpdate() {
  if (TerminateCheck()) return;
  UpdateResolution();
  ExecuteUIMethods();
  TerminateCheck();
}

// False when there is nothing to show, or the screen is between two resolutions.
bool IApplication::BeginGuiPass() {
  if (TerminateCheck()) return false;
  UpdateResolution();
  // Touch and repaint passes draw on the same counter. The pass in which the new size is adopted
  // is already the first one skipped.
  if (resolutionChangedWait_ > 0) {
    --resolutionChangedWait_;
    return false;
  }
  // The window has not reached the requested size yet.
  if (changeResolution_) return false;
  ExecuteUIMethods();
  Canvas::GetInstance().ResumeTouchesWhenReleased();
  return true;
}

void IApplication::HandleTouchInput() {
  if (!BeginGuiPass()) return;
  // A touch that cannot be read is lost, which is no reason to end the game.
  Guarded("Canvas::OnInputUpdate", [] { Canvas::GetInstance().OnInputUpdate(); });
}

void IApplication::HandleRepaint() {
  const int64_t start = NowMillis();
  // After termination forms may still exist, for instance during a delayed quit, but only a
  // cleared screen is shown.
  if (!BeginGuiPass() || termination_) {
    ClearScreen();
    return;
  }

  try {
    Paint();
  } catch (const std::exception& error) {
    // An error while already ending is dropped, so no second dialog appears.
    if (termination_) return;
    Error(error);
    // With the forms removed, the next TerminateCheck can finish the application.
    if (FormManagerBase* forms = GetFormManager()) forms->RemoveAllForms();
  }
  renderTime_ = NowMillis() - start;
  PrintDrawingLogs();
  if (Config::FAST_LOADER) LoadInSpareTime();
}

void IApplication::Paint() {
  // Offscreen images are drawn before the screen is cleared and before rendering_ is set. The
  // guard lets the frame be painted even if one of them fails.
  Guarded("Offscreen::RenderAll", [] {
    Offscreen::LayoutAll();
    Offscreen::RenderAll();
  });
  ClearScreen();

  const auto sample = Profiler::BeginSample("OnDraw");
  rendering_ = true;
  // Set up before OnDraw so that the GUI group is closed and the flag reset even when drawing
  // throws.
  ScopeExit done([this] {
    Graphics::EndGUIGroup();
    rendering_ = false;
  });
  Seb::ThisFrameRenderAnimation();
  Seb::ResetThisFrameRender();
  Graphics::InitGUIGroup();
  OnDraw();
}

bool IApplication::IsRendering() const { return rendering_ || Offscreen::IsRendering(); }

// Serves a loader until the frame's time is up, or it has asked for nothing for half a frame.
void IApplication::LoadInSpareTime() {
  const FormManagerBase* forms = GetFormManager();
  // Also keeps the division below from meeting a zero frame rate.
  if (!forms || forms->GetTargetFps() <= 0) return;
  // At 60 frames per second this is 16 ms counted from the start of the update, and the wait gives
  // up after 8 ms in which no task succeeded.
  const int64_t frame = kSecond / forms->GetTargetFps();
  int64_t lastServed = NowMillis();
  platform::WaitUntil([&] {
    if (ExecuteUIMethods() > 0) lastServed = NowMillis();
    return NowMillis() - measureCPUTime_ >= frame || NowMillis() - lastServed >= frame / 2;
  });
}

}  // namespace fw
