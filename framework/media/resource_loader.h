// Loads a list of resource sets, or runs a list of named loading jobs, on a worker and waits
// until all are done, so that a game can fill its resource slots in one call at start-up.
#pragma once

#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "framework/media/resource_manager.h"

namespace fw {

class ResourceLoader {
 public:
  using Slot = std::shared_ptr<ResourceManager>;

  class LoadTask {
   public:
    enum class States : int { None, Loading, Complete, Failure };
    using TaskMethod = std::function<void(const String& name)>;

    static constexpr int NO_RECORD = -1;

    // Fills `field`, which must outlive the loading, with record `resRecord` of record store 1
    // loaded into `res` (a new set when it is null).
    LoadTask(Slot& field, int resRecord, Slot res = nullptr);
    // The same from the resource archive `resDirectory`.
    LoadTask(Slot& field, const String& resDirectory, Slot res = nullptr);
    // Calls `method` with the name.
    LoadTask(TaskMethod method, const String& name);

    // A slot that already holds a set is left as it is.
    void Execute();
    // A named task is the same as another of its name, any other one the same as a task that
    // fills the same slot.
    bool SameAs(const LoadTask& other) const;

    States State() const { return state_; }
    std::exception_ptr Error() const { return error_; }

    String Name;
    Slot* Field = nullptr;
    int ResRecord = NO_RECORD;
    String ResDirectory;
    TaskMethod Method;
    Slot Resource;

   private:
    friend class ResourceLoader;

    std::atomic<States> state_ = States::None;
    std::exception_ptr error_;
  };

  // Replaces the first task that is the same, or else appends.
  void Add(std::shared_ptr<LoadTask> task);
  void Add(LoadTask::TaskMethod method, const String& name);
  void Add(Slot& field, int resRecord, Slot res);
  void Add(Slot& field, const String& resName);

  // Complete tasks in percent; a loader without tasks has nothing left to do and reports 100.
  int Progress() const;

  // Runs every task that is not complete yet, one after another on a worker, and waits. Then
  // throws the error of the first task that failed; the others keep what they loaded.
  void StartLoading();

  const std::vector<std::shared_ptr<LoadTask>>& Tasks() const { return tasks_; }

 private:
  static void Run(LoadTask& task);

  std::vector<std::shared_ptr<LoadTask>> tasks_;
};

}  // namespace fw
