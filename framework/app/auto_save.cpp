/*
 * Saves the game in cycles on a worker, which reaches the live game through short tasks on the UI
 * thread. Request starts the worker or marks a running one to start over. Each cycle waits for one
 * of the remembered forms to be on top, packs a copy of the source block by block, then encodes
 * that copy and passes it to the post-save step. The flags redo_ and cancel_ stop a cycle between
 * steps, and Finish decides under the mutex whether another follows.
 */
#include "framework/app/auto_save.h"

#include <algorithm>

#include "framework/app/application.h"
#include "framework/base/hooks.h"
#include "framework/form/form_manager_base.h"
#include "framework/native/pelmo_plugin.h"
#include "platform/clock/clock.h"

namespace fw {
namespace {

constexpr int kTolerantPasses = 2;
constexpr int kSaveFormPollMillis = 100;

}  // namespace

void AutoSave::Request(PropertyBase& source, SaveSteps steps, bool log) {
  forms_.clear();
  for (const FormPtr& form : FormManagerBase::GetInstance().Forms()) {
    if (form->IsAlive()) forms_.push_back(form);
  }

  const std::lock_guard lock(mutex_);
  // The first request finds running_ false, so redo_ stays false and a worker starts. A second
  // finds it true and only sets redo_; the worker keeps its source and steps but sees the new
  // forms.
  redo_ = running_.exchange(true);
  if (redo_) return;
  source_ = &source;
  steps_ = std::move(steps);
  log_ = log;
  packing_ = true;
  platform::Worker::Start([this] { Run(); });
}

void AutoSave::Cancel() {
  const auto hasEnded = [this] {
    const std::lock_guard lock(mutex_);
    return !running_;
  };
  if (hasEnded()) return;

  cancel_ = true;
  ScopeExit done([this] { cancel_ = false; });
  if (IApplication* app = IApplication::FindCurrentApp()) {
    // On the UI thread this wait keeps running queued tasks, so a worker held up in CallOnUiThread
    // can get through and notice cancel_.
    app->Wait(hasEnded, 1);
  } else {
    platform::WaitUntil(hasEnded);
  }
}

bool AutoSave::IsPacking() const { return running_ && packing_ && IsSaveFormOnTop(); }

void AutoSave::Run() {
  try {
    while (!Finish(RunCycle())) {
    }
  } catch (const std::exception& error) {
    Swallow("AutoSave", error);
    if (log_) Guarded("AutoSave", [&] { PelmoPlugin::ShowToast(ExceptionText(error)); });
    Finish(false);
  } catch (const platform::WorkerStopped&) {
    Finish(false);
  }
}

// False when another cycle is to follow.
bool AutoSave::Finish(bool mayRedo) {
  // Under the lock, a request either comes before this look and is seen through redo_, or comes
  // after running_ is cleared and starts a worker of its own.
  const std::lock_guard lock(mutex_);
  if (mayRedo && redo_) return false;
  redo_ = false;
  running_ = false;
  return true;
}

// False when the save was cancelled.
bool AutoSave::RunCycle() {
  const int64_t start = platform::NowMillis();
  packing_ = true;
  CallOnUiThread([this] {
    owner_.preSaveGame();
    if (steps_.preSave) steps_.preSave();
    // Cleared on the UI thread, where Request also runs: earlier requests are served by this
    // cycle, later ones cause another.
    redo_ = false;
  });

  Report report;
  const int64_t packStart = platform::NowMillis();
  const std::optional<Property> packed = MakeSaveData(report);
  report.packMillis = platform::NowMillis() - packStart;
  if (!packed || !CallOnUiThread([this] { return IsSaveFormOnTop(); }) || IsBreak()) {
    // True here leads Finish to look at redo_, so an interrupted cycle is repeated; a cancelled
    // one ends the worker.
    return !cancel_;
  }

  packing_ = false;
  if (steps_.postSave) steps_.postSave(packed->ToByteArray());
  CallOnUiThread(owner_.postSaveGame);
  if (log_ && !IsBreak()) ShowReport(report, platform::NowMillis() - start);
  return !cancel_;
}

// A block may fail because the game is between two states, so it gets further chances, an update
// apart, before its error ends the save.
std::optional<Property> AutoSave::MakeSaveData(Report& report) {
  while (!IsBreak() && FormManagerBase::GetInstance().WaitLateUpdate() && WaitForSaveForm()) {
    // With two tolerant passes, tries 0 and 1 collect failures and the third due pass lets the
    // error out. A pass that was not due leaves the count alone.
    Pass pass = CallOnUiThread([&] { return Pack(report.tries < kTolerantPasses, report); });
    if (pass.wasDue) ++report.tries;
    if (pass.packed) return std::move(pass.packed);
  }
  return std::nullopt;
}

// A dialog above the save form will close in time; a different bottom form is another scene.
bool AutoSave::WaitForSaveForm() {
  const auto isOnTop = [this] {
    if (IsSaveFormOnTop()) return true;
    // With fewer than two forms no dialog can be covering the save form, so waiting would not
    // bring it back.
    if (!cancel_ && FormManagerBase::GetInstance().GetFormsNum() < 2) {
      throw Exception("serialize failure (changed form)");
    }
    return false;
  };
  while (!cancel_) {
    if (CallOnUiThread(isOnTop)) return true;
    platform::WaitUntil([this] { return cancel_.load(); }, kSaveFormPollMillis);
  }
  return false;
}

AutoSave::Pass AutoSave::Pack(bool toleratesErrors, Report& report) {
  // Checked again inside the task, since the game may have moved on after the worker's wait.
  if (IsBreak() || owner_.isUpdating() || !IsSaveFormOnTop()) return {};

  if (steps_.prePack) steps_.prePack();
  Property copy = source_->ToProperty();
  bool complete = true;
  for (int id = 0; id < copy.bins.Length(); ++id) {
    copy.bins[id].reset();
    const auto packBlock = [&] { copy.bins[id] = steps_.pack(id); };
    if (!toleratesErrors) {
      packBlock();
    } else if (!Guarded("AutoSave::Pack", packBlock)) {
      complete = false;
      // A block that fails in both tolerant passes is reported once.
      if (std::ranges::count(report.failedBlocks, id) == 0) report.failedBlocks.push_back(id);
    }
  }
  if (steps_.postPack) steps_.postPack(copy);
  return {true, complete ? std::optional(std::move(copy)) : std::nullopt};
}

bool AutoSave::IsSaveFormOnTop() const {
  const FormManagerBase* manager = FormManagerBase::Find();
  return manager && std::ranges::any_of(forms_, [&](const std::weak_ptr<FormBase>& form) {
           return manager->IsTopForm(form.lock().get());
         });
}

void AutoSave::ShowReport(const Report& report, int64_t totalMillis) {
  String text = String("try : ") + report.tries + "\npack : " + report.packMillis +
                " ms\ntotal : " + totalMillis + " ms";
  for (size_t i = 0; i < report.failedBlocks.size(); ++i) {
    // Blocks 3 and 7 appear as "miss : 3,7".
    text += String(i == 0 ? "\nmiss : " : ",") + report.failedBlocks[i];
  }
  PelmoPlugin::ShowToast(text);
}

}  // namespace fw
