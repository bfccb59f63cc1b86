// The frame step: everything that happens to the forms between two paints.
#include "framework/app/application.h"
#include "framework/app/canvas.h"
#include "framework/app/save_recorder.h"
#include "framework/base/config.h"
#include "framework/base/hooks.h"
#include "framework/base/profiler.h"
#include "framework/base/swallow.h"
#include "framework/form/form_manager_base.h"
#include "framework/form/frame_pacer.h"
#include "framework/form/screen_capture.h"
#include "framework/form/update_gate.h"
#include "framework/media/sound_player.h"
#include "framework/native/fep_panel.h"
#include "framework/online/notify_manager.h"
#include "framework/online/pelmo_base.h"
#include "framework/surface/surface_manager_base.h"
#include "platform/clock/clock.h"

namespace fw {
namespace {

constexpr int kFormChangeFps = 120;
constexpr int kPassesPerSlowUpdate = 20;
constexpr int kHiddenSleepMillis = 100;
constexpr int kVibrationMillis = 50;
constexpr int kProfilerPeriodMillis = 1000;

// May be null; callers test it.
SurfaceManagerBase* Surfaces() { return Canvas::GetInstance().GetSurfaceManager(); }

}  // namespace

// Runs passes until one is no longer Incomplete. An ordinary frame takes two: the first updates
// the top form and leaves it in MODE_DRAW, the second finds nothing left to update and gives
// EndOfUpdate. Complete skips EndUpdate.
bool FormManagerBase::Execute() {
  PassResult result = PassResult::Incomplete;
  while (result == PassResult::Incomplete) {
    try {
      result = RunPass();
    } catch (...) {
      PelmoBase::GetInstance().SetReserveSaveEnable(true);
      // A save that was reserved still gets its tries before the exception goes on to the caller.
      RunReservedSave();
      throw;
    }
    RunReservedSave();
  }
  if (result == PassResult::EndOfUpdate) EndUpdate();

  pacer_->NoteEndOfStep();
  const FormPtr top = GetTopForm();
  const bool isSlowedByKey =
      Config::DEBUG_SLOW && Canvas::GetInstance().CheckKeyState(Canvas::KEY_ASTERISK);
  // UpdateTopForm compares this with the form it is about to update, which tells the pacer whether
  // the form ran in the previous step too. Null means a fresh start.
  endUpdateForm_ = top && top->IsAlive() && !isSlowedByKey ? top : nullptr;
  return true;
}

FormManagerBase::PassResult FormManagerBase::RunPass() {
  if (formStack_.empty() || DropFormsIfTerminating() || IdleWhileHidden()) {
    return PassResult::Complete;
  }
  BeginPass();
  ResumeTopForm();
  ExecuteInitAndFinish();
  if (DropFormsIfTerminating() || QuitIfConfirmed()) return PassResult::Complete;

  DispatchTouches();
  // A second time, because a touch handler may have pushed or popped a form.
  ExecuteInitAndFinish();
  if (IsHeldBack()) return PassResult::EndOfUpdate;

  // Once for each update, however many passes it takes; EndUpdate clears the flag. If the client
  // changes the top form, a new pass sets that form up without calling the client again.
  if (!std::exchange(serviceUpdate_, true)) {
    const FormPtr before = GetTopForm();
    PelmoBase::GetInstance().Update();
    if (GetTopForm() != before) return PassResult::Incomplete;
  }
  // The count stands for an unbroken run on top, so being covered ends it.
  for (const FormPtr& form : formStack_) {
    if (!IsTopForm(form.get())) form->continuousUpdate_ = 0;
  }
  if (const auto panel = FepPanel::Current(); panel && panel->Update()) ExecuteInitAndFinish();
  if (CountDownWait()) return PassResult::EndOfUpdate;
  return UpdateTopForm();
}

bool FormManagerBase::DropFormsIfTerminating() {
  const IApplication* app = IApplication::FindCurrentApp();
  if (!app || !app->IsTermination()) return false;
  // The worker is stopped before the stack that it may be working on is emptied. The forms get no
  // Finish call from here.
  StopAsyncThread();
  formStack_.clear();
  return true;
}

bool FormManagerBase::IdleWhileHidden() {
  const IApplication* app = IApplication::FindCurrentApp();
  if (!app || app->Visibe()) return false;
  Deactivate();
  SoundPlayer::GetInstance().Suspend();
  // Keeps the loop from spinning while nothing is shown. BeginPass starts the sound again.
  IApplication::Sleep(kHiddenSleepMillis);
  return true;
}

void FormManagerBase::BeginPass() {
  SoundPlayer::GetInstance().Resume();
  // Surfaces() is tested first, so the flag stays unset until there is a surface manager to lay
  // out.
  if (Surfaces() && !std::exchange(surfaceInitialized_, true)) Surfaces()->AdjustSurfaceLayout();
  if (NotifyManager* notify = NotifyManager::GetInstance()) notify->UpdateValues();
  gate_->WaitWhileFrozen();
  // Strictly rising, even when two passes share a millisecond or the clock is set back: after
  // 5000, a clock still at 5000 gives 5001. Read after the freeze, so that it does not count from
  // before the wait.
  updateStartTime_ = std::max(platform::NowMillis(), updateStartTime_ + 1);
  if (SaveRecorderBase* recorder = SaveRecorderBase::GetInstance()) recorder->Lock();
}

void FormManagerBase::ResumeTopForm() {
  if (!resume_ || formStack_.empty() || IsAsyncRunning()) return;
  const FormPtr form = currentForm_ = formStack_.back();
  ScopeExit called([this] { currentForm_.reset(); });
  // The request stays set until Resume succeeds, so a form that is not alive yet is tried again in
  // the next pass.
  if (form->IsAlive() && DoMethod(*form, CallMethodType::Resume)) {
    resume_ = false;
  } else {
    WarnOnce(*form, "Resume");
  }
}

bool FormManagerBase::QuitIfConfirmed() {
  // The request is cleared before asking, so a refusal is not followed by the same question in the
  // next pass.
  if (!std::exchange(showTerminationDialog_, false) || !DoTerminationDialog()) return false;
  ProcessEvent(AppEventType::Exit);
  termination_ = true;
  RemoveAllForms();
  return true;
}

void FormManagerBase::DispatchTouches() {
  // Touches go out only ahead of a fresh update. In a repeated pass the top form is already past
  // MODE_PREUPDATE, and they wait for the next frame.
  const bool awaitsUpdate = formStack_.empty() || GetTopForm()->formProcMode_ == MODE_PREUPDATE;
  if (Surfaces() && awaitsUpdate) Surfaces()->DoEvents();
}

bool FormManagerBase::IsHeldBack() {
  // Slow mode holds back passes 1 to 19 and lets the 20th through. Paused and asynchronous passes
  // go on to PreUpdate, so keys are still decided there.
  if (slow_ && ++slowCount_ % kPassesPerSlowUpdate != 0) return true;
  if (!pause_ && !IsAsyncRunning()) return false;
  PreUpdate();
  return true;
}

// True while the wait goes on.
bool FormManagerBase::CountDownWait() {
  if (formStack_.empty() || wait_ < 1) return false;
  // After SetWait(3), two passes are held back; the third brings the count to 0 and goes on to
  // update the form. SetWait(1) holds back none.
  if (--wait_ > 0) return true;
  OnWaitFinished();
  ExecuteInitAndFinish();
  return false;
}

// When the form pops itself, the one that it uncovers is updated in the same frame.
FormManagerBase::PassResult FormManagerBase::UpdateTopForm() {
  while (const FormPtr form = GetTopForm()) {
    if (form->formProcMode_ == MODE_PREUPDATE) {
      PreUpdate();
      if (form->formProcMode_ != MODE_PREUPDATE) return PassResult::Incomplete;  // back popped it
      form->formProcMode_ = MODE_UPDATE;
    }
    // Also the normal way out: the second pass finds the form in MODE_DRAW.
    if (form->formProcMode_ != MODE_UPDATE) break;

    const int count = pacer_->UpdatesDue(*form, GetTargetFps(), endUpdateForm_.lock() == form);
    if (!RepeatUpdate(form, count)) {
      ++form->continuousUpdate_;
      return PassResult::Incomplete;
    }
    // Finishes the popped form, so that the next turn of the loop sees the one beneath. If that
    // runs on a worker, the stack is left alone until it ends.
    ExecuteInitAndFinish();
    if (IsAsyncRunning()) break;
  }
  return PassResult::EndOfUpdate;
}

// True when the form popped itself and is still on top.
bool FormManagerBase::RepeatUpdate(const FormPtr& form, int count) {
  currentForm_ = form;
  ScopeExit called([this] {
    frameSkipped_ = false;
    currentForm_.reset();
  });

  for (int done = 0; done < count; ++done) {
    frameSkipped_ = done > 0;
    // The update before has moved the form on to MODE_DRAW; an extra one needs it back. With a
    // count of 3, the second and third run with frameSkipped_ set.
    if (form->formProcMode_ == MODE_DRAW) form->formProcMode_ = MODE_UPDATE;
    // While a panel is open the form is not updated but counts as complete, so that the frame can
    // end. An Update that returns false leaves MODE_UPDATE, and the next pass calls it again.
    const bool complete = FepPanel::Current() || DoMethod(*form, CallMethodType::Update);
    if (complete && form->formProcMode_ == MODE_UPDATE) form->formProcMode_ = MODE_DRAW;
    // Something else is on top now, so the remaining catch-up updates are dropped.
    if (!IsTopForm(form.get())) return false;
    if (form->formProcMode_ == MODE_FINISH) return true;
  }
  return false;
}

void FormManagerBase::EndUpdate() {
  if (SaveRecorderBase* recorder = SaveRecorderBase::GetInstance()) recorder->Unlock(true);
  gate_->NotifyEndOfUpdate();
  OnUpdated();
  serviceUpdate_ = false;
  AdvanceCapture();
  gate_->SynchronizationPoint();
  // The application may have begun to terminate during the steps above.
  DropFormsIfTerminating();
}

void FormManagerBase::OnUpdated() {
  Canvas& canvas = Canvas::GetInstance();
  // A false value skips the labels for one update and then turns back to true.
  if (std::exchange(softlabel_, true)) canvas.UpdateSoftLabel();
  if (const int64_t now = platform::NowMillis(); now - profilerTime_ >= kProfilerPeriodMillis) {
    Profiler::SecondUpdate();
    // Set to now rather than moved on by one period, so a long gap gives one call and not a burst.
    profilerTime_ = now;
  }
  if (tagFps_ > 0) {
    pacer_->CountFrame(tagFps_);
    // Several requests within one update give a single pulse. While tagFps_ is 0 the request stays
    // pending.
    if (std::exchange(vibrationRequested_, false)) canvas.Vibrator(kVibrationMillis);
  }
  Updated();
}

// A failing save is tried three times in all, and then given up.
void FormManagerBase::RunReservedSave() {
  constexpr int kTries = 3;
  constexpr int kPauseMillis = 500;
  constexpr int kFullSave = 2;
  PelmoBase& client = PelmoBase::GetInstance();
  // Taken once and kept here, so each retry repeats the same kind of save. Three failures cost two
  // pauses, one second in all, during which the frame step stands still.
  const int reserved = client.TakeReservedSave();
  if (reserved == 0) return;
  for (int attempt = 1;; ++attempt) {
    try {
      if (reserved == kFullSave) {
        client.SaveAll();
      } else {
        client.Save();
      }
      return;
    } catch (const std::exception& error) {
      if (attempt == kTries) {
        Swallow("FormManagerBase::RunReservedSave", error);
        return;
      }
      IApplication::Sleep(kPauseMillis);
    }
  }
}

void FormManagerBase::PreUpdate() { Canvas::GetInstance().DecideKeyState(); }

void FormManagerBase::Resume() {
  // Only a request: ResumeTopForm makes the call in a coming pass. Touch regions and keys from
  // before are dropped, so that they do not reach the resumed form.
  resume_ = true;
  if (Surfaces()) Surfaces()->ClearTouchComponent();
  Canvas::GetInstance().ClearKeyBuffer();
}

void FormManagerBase::SetPause(bool pause) {
  pause_ = pause;
  if (pause) Deactivate();
}

void FormManagerBase::SetSlow(bool slow) {
  slow_ = slow;
  slowCount_ = 0;
}

void FormManagerBase::SetWait(int frames) {
  wait_ = frames;
  // DrawForms paints no higher than this form during the wait, so one pushed above it stays unseen
  // until the wait is over.
  waitForm_ = GetCurrentForm();
}

int FormManagerBase::GetTargetFps() const {
  // A form change comes first, then the top form's own rate, then the manager's.
  if (IsFormChanging()) return kFormChangeFps;
  const FormPtr top = GetTopForm();
  return top && top->frameRate_ != FormBase::kDefaultRate ? top->frameRate_ : tagFps_;
}

int FormManagerBase::GetFps() const { return pacer_->GetFps(); }

void FormManagerBase::LockUpdate() { gate_->Freeze(); }

int64_t FormManagerBase::UnlockUpdate() { return gate_->Unfreeze(); }

void FormManagerBase::BeginSynchronize() { gate_->BeginSynchronize(); }

void FormManagerBase::EndSynchronize() { gate_->EndSynchronize(); }

bool FormManagerBase::WaitLateUpdate() {
  // The UI thread would be waiting for itself, so it gets true at once.
  return Hooks::Get().CheckUiThread() || gate_->WaitForEndOfUpdate();
}

void FormManagerBase::Capture(SurfaceBase& view, const Array<String>& captureTables,
                              OnCaptureCompleted method, bool saveToTmpDirectory,
                              bool /*fullscreen*/) {
  if (capture_) {  // one at a time; the caller still gets its answer
    // The empty list tells the caller that nothing was saved.
    if (method) method({});
    return;
  }
  capture_ = std::make_unique<ScreenCapture>(*this, view, captureTables, std::move(method),
                                             saveToTmpDirectory);
}

bool FormManagerBase::IsCapturing() const { return capture_ != nullptr; }

void FormManagerBase::AdvanceCapture() {
  // One step for each finished update. Dropping the object when Advance returns false is what lets
  // the next Capture start.
  if (capture_ && !capture_->Advance()) capture_.reset();
}

}  // namespace fw
