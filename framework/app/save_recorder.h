#pragma once

#include <array>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "framework/base/types.h"

namespace fw {

class AutoSave;
class PropertyBase;

// The save lock, as the frame step sees it. The newest recorder is the instance.
class SaveRecorderBase {
 public:
  // Null when there is none.
  static SaveRecorderBase* GetInstance();

  SaveRecorderBase(const SaveRecorderBase&) = delete;
  SaveRecorderBase& operator=(const SaveRecorderBase&) = delete;
  virtual ~SaveRecorderBase();

  virtual void Lock() = 0;
  // A forced unlock frees the lock however often it was taken, and runs the reserved saves.
  virtual void Unlock(bool forced = false) = 0;
  // Stops a running automatic save and waits for it; a write that has begun is finished.
  virtual void CancelAutoSave() = 0;

 protected:
  SaveRecorderBase();
};

// How a game is packed and stored. Only `pack` is required. All steps run on the UI thread, except
// that an automatic save calls `postSave` on its worker: there it may write the bytes, but must
// hand anything that touches the game to the UI thread.
struct SaveSteps {
  std::function<Bytes(int blockId)> pack{};
  std::function<void()> preSave{};
  std::function<void(const Bytes& save)> postSave{};
  std::function<void()> prePack{};
  std::function<void(const PropertyBase& packed)> postPack{};
};

// Coordinates every save: one at a time, on the UI thread, with the encoding and writing of the
// automatic save left to a worker. The game derives from it and supplies what is saved.
class SaveRecorder : public SaveRecorderBase {
 public:
  explicit SaveRecorder(bool existAutoSave);
  ~SaveRecorder() override;

  // Saves now or, unless `immediate`, at the end of the next update. Any thread; waits.
  void SaveGame(bool automatic, bool immediate);
  void SaveSystem();

  void Lock() override;
  void Unlock(bool forced = false) override;
  void CancelAutoSave() override;
  // Whether an automatic save is packing while one of its forms is on top.
  bool IsAutoSaving() const;
  // Whether the running automatic save is to stop or start again.
  bool IsBreak() const;

  bool existAutoSave_ = false;

 protected:
  // Calls the SaveGame below.
  virtual void OnSaveGame(bool automatic) = 0;
  virtual void OnSaveSystem() = 0;
  virtual void PreSaveGame() {}
  virtual void PostSaveGame() {}

  // Packs one block for each of the property's `bins` and stores the whole. The property keeps its
  // own blocks, and must outlive an automatic save. `log` shows that save's timings in a toast.
  void SaveGame(bool automatic, PropertyBase& property, SaveSteps steps, bool log);

 private:
  void SaveGameNow(bool automatic);
  bool TryLock();
  bool IsLocked();
  void RunReservedSaves();

  std::array<bool, 2> saveReserve_{};  // manual, automatic
  std::mutex ownerMutex_;
  std::thread::id lockThread_;
  int lockThreadCount_ = 0;
  std::unique_ptr<AutoSave> autoSave_;
};

}  // namespace fw
