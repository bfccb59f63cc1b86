#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "framework/app/save_recorder.h"
#include "framework/codec/property.h"

namespace fw {

class FormBase;

// The automatic save. Its worker waits for a good moment, encodes and writes; every look at the
// live game is a task on the UI thread, between two updates, that itself never waits.
class AutoSave {
 public:
  // What the recorder adds to each cycle. All are called on the UI thread.
  struct Owner {
    std::function<void()> preSaveGame;
    std::function<void()> postSaveGame;
    std::function<bool()> isUpdating;
  };

  explicit AutoSave(Owner owner) : owner_(std::move(owner)) {}

  // Starts a save of the game as the present forms show it; a running one starts over, with the
  // source and steps that it has. UI thread only.
  void Request(PropertyBase& source, SaveSteps steps, bool log);
  void Cancel();
  bool IsPacking() const;
  bool IsBreak() const { return cancel_ || redo_; }

 private:
  struct Report {
    int tries = 0;
    int64_t packMillis = 0;
    std::vector<int> failedBlocks;
  };
  struct Pass {
    bool wasDue = false;  // false: the moment had passed when the UI thread came to it
    std::optional<Property> packed;
  };

  void Run();
  bool RunCycle();
  bool Finish(bool mayRedo);
  std::optional<Property> MakeSaveData(Report& report);
  bool WaitForSaveForm();
  Pass Pack(bool toleratesErrors, Report& report);
  bool IsSaveFormOnTop() const;
  static void ShowReport(const Report& report, int64_t totalMillis);

  Owner owner_;
  PropertyBase* source_ = nullptr;
  SaveSteps steps_;
  bool log_ = false;
  std::vector<std::weak_ptr<FormBase>> forms_;  // alive at the request; UI thread only

  std::mutex mutex_;  // so that no request falls between the worker's last look and its end
  std::atomic<bool> running_ = false;
  std::atomic<bool> packing_ = false;
  std::atomic<bool> redo_ = false;
  std::atomic<bool> cancel_ = false;
};

}  // namespace fw
