/*
 * Runs game saves at once or on reservation. SaveGame(automatic, immediate) either sets a flag,
 * for a forced Unlock to act on, or goes through SaveGameNow, where the derived class's OnSaveGame
 * is to call the protected SaveGame with its steps. That one hands an automatic save to AutoSave
 * or packs and stores on the spot. The lock belongs to a thread and counts its holds, so nested
 * calls on that thread pass.
 */
#include "framework/app/save_recorder.h"

#include "framework/app/application.h"
#include "framework/app/auto_save.h"
#include "framework/base/hooks.h"
#include "framework/online/pelmo_base.h"
#include "platform/clock/clock.h"

namespace fw {
namespace {

SaveRecorderBase* objectInstance = nullptr;

void PackAndStore(PropertyBase& property, const SaveSteps& steps) {
  // Puts the property's own blocks back on every way out, even when a step throws.
  ScopeExit restore(
      [&property, kept = property.bins]() mutable { property.bins = std::move(kept); });
  if (steps.preSave) steps.preSave();
  if (steps.prePack) steps.prePack();
  for (int id = 0; id < property.bins.Length(); ++id) property.bins[id] = steps.pack(id);
  if (steps.postPack) steps.postPack(property);
  if (steps.postSave) steps.postSave(property.ToByteArray());
}

}  // namespace

SaveRecorderBase* SaveRecorderBase::GetInstance() { return objectInstance; }

SaveRecorderBase::SaveRecorderBase() { objectInstance = this; }

SaveRecorderBase::~SaveRecorderBase() {
  if (objectInstance == this) objectInstance = nullptr;
}

SaveRecorder::SaveRecorder(bool existAutoSave)
    : existAutoSave_(existAutoSave),
      autoSave_(std::make_unique<AutoSave>(AutoSave::Owner{
          .preSaveGame = [this] { PreSaveGame(); },
          .postSaveGame = [this] { PostSaveGame(); },
          .isUpdating = [this] { return IsLocked(); },
      })) {}

// AutoSave's callbacks use this recorder, so it is stopped while the members still exist.
SaveRecorder::~SaveRecorder() { autoSave_->Cancel(); }

void SaveRecorder::SaveGame(bool automatic, bool immediate) {
  CallOnUiThread([&] {
    if (!immediate) {
      saveReserve_[automatic] = true;
      return;
    }
    SaveGameNow(automatic);
    if (IApplication* app = IApplication::FindCurrentApp()) app->StartAsyncConnectThread();
  });
}

void SaveRecorder::SaveGameNow(bool automatic) {
  Lock();
  ScopeExit unlock([this] { Unlock(); });
  if (!automatic) CancelAutoSave();
  PelmoBase& client = PelmoBase::GetInstance();
  client.OnSaveGameBegin();
  PreSaveGame();
  OnSaveGame(automatic);
  PostSaveGame();
  client.OnSaveGameEnd();
}

void SaveRecorder::SaveSystem() {
  CallOnUiThread([this] { OnSaveSystem(); });
}

void SaveRecorder::SaveGame(bool automatic, PropertyBase& property, SaveSteps steps, bool log) {
  const IApplication* app = IApplication::FindCurrentApp();
  // Without an application that goes on, an automatic save is packed and stored before this
  // returns.
  const bool framesWillFollow = app && !app->IsTermination();
  if (automatic && framesWillFollow) {
    autoSave_->Request(property, std::move(steps), log);
    return;
  }
  CancelAutoSave();
  PackAndStore(property, steps);
}

bool SaveRecorder::TryLock() {
  const std::lock_guard guard(ownerMutex_);
  if (lockThreadCount_ > 0 && lockThread_ != std::this_thread::get_id()) return false;
  lockThread_ = std::this_thread::get_id();
  ++lockThreadCount_;
  return true;
}

bool SaveRecorder::IsLocked() {
  const std::lock_guard guard(ownerMutex_);
  return lockThreadCount_ > 0;
}

void SaveRecorder::Lock() {
  platform::WaitUntil([this] { return TryLock(); });
}

void SaveRecorder::Unlock(bool forced) {
  {
    const std::lock_guard guard(ownerMutex_);
    // After two Locks by one thread, one plain Unlock leaves a count of 1 and the lock held.
    lockThreadCount_ = forced ? 0 : std::max(lockThreadCount_ - 1, 0);
  }
  // Outside the guard's block: the reserved saves call Lock, which takes ownerMutex_ again, and a
  // std::mutex cannot be locked twice by one thread.
  if (forced) RunReservedSaves();
}

void SaveRecorder::RunReservedSaves() {
  for (const bool automatic : {false, true}) {
    // The flag is cleared before the save, so a reservation made during it is kept.
    if (!std::exchange(saveReserve_[automatic], false)) continue;
    Guarded("SaveRecorder::Unlock", [&] { SaveGame(automatic, true); });
  }
}

void SaveRecorder::CancelAutoSave() { autoSave_->Cancel(); }

bool SaveRecorder::IsAutoSaving() const { return autoSave_->IsPacking(); }

bool SaveRecorder::IsBreak() const { return autoSave_->IsBreak(); }

}  // namespace fw
