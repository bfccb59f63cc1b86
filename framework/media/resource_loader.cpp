/*
 * Keeps a list of loading tasks and runs the unfinished ones in list order on one worker thread
 * while the caller waits. Adding goes through `SameAs`, so a task for the same name or slot
 * replaces the earlier one. An exception on the worker is stored in its task and thrown again on
 * the caller's thread after the join. The task states are atomic, so `Progress` may be polled from
 * another thread, but the list has no lock and must not change during loading.
 */
#include "framework/media/resource_loader.h"

#include <algorithm>

#include "framework/base/jthread.h"
#include "framework/io/record_store.h"

namespace fw {
namespace {

constexpr int kPercent = 100;

}  // namespace

ResourceLoader::LoadTask::LoadTask(Slot& field, int resRecord, Slot res)
    : Field(&field), ResRecord(resRecord), Resource(std::move(res)) {}

ResourceLoader::LoadTask::LoadTask(Slot& field, const String& resDirectory, Slot res)
    : Field(&field), ResDirectory(resDirectory), Resource(std::move(res)) {}

ResourceLoader::LoadTask::LoadTask(TaskMethod method, const String& name)
    : Name(name), Method(std::move(method)) {}

void ResourceLoader::LoadTask::Execute() {
  if (!Field) {
    Method(Name);
    return;
  }
  // Returning normally lets `Run` mark the task complete although nothing was read.
  if (*Field) return;
  // The slot is assigned only after `Load` returns, so a load that throws leaves it null and the
  // task can run again.
  Slot manager = Resource ? Resource : std::make_shared<ResourceManager>();
  if (ResRecord == NO_RECORD) {
    manager->Load(ResDirectory);
  } else {
    manager->Load(RecordStore::ReadRecord(RecordStore::kResourceStore, ResRecord));
  }
  *Field = manager;
}

bool ResourceLoader::LoadTask::SameAs(const LoadTask& other) const {
  if (!Name.IsNull()) return Name == other.Name;
  return Field != nullptr && Field == other.Field;
}

void ResourceLoader::Add(std::shared_ptr<LoadTask> task) {
  const auto same = std::find_if(tasks_.begin(), tasks_.end(),
                                 [&task](const auto& listed) { return task->SameAs(*listed); });
  // The newcomer takes the old place in the order; a freshly made one starts in state None and so
  // runs even if the task it replaces was complete.
  if (same != tasks_.end()) {
    *same = std::move(task);
  } else {
    tasks_.push_back(std::move(task));
  }
}

void ResourceLoader::Add(LoadTask::TaskMethod method, const String& name) {
  Add(std::make_shared<LoadTask>(std::move(method), name));
}

void ResourceLoader::Add(Slot& field, int resRecord, Slot res) {
  Add(std::make_shared<LoadTask>(field, resRecord, std::move(res)));
}

void ResourceLoader::Add(Slot& field, const String& resName) {
  Add(std::make_shared<LoadTask>(field, resName));
}

int ResourceLoader::Progress() const {
  if (tasks_.empty()) return kPercent;
  const auto complete = std::count_if(tasks_.begin(), tasks_.end(), [](const auto& task) {
    return task->State() == LoadTask::States::Complete;
  });
  // Rounds down: 2 of 3 complete give 200 / 3 = 66, so 100 appears only when every task is
  // complete.
  const auto percent = static_cast<int>(complete * kPercent / static_cast<int64_t>(tasks_.size()));
  return std::min(percent, kPercent);
}

void ResourceLoader::Run(LoadTask& task) {
  try {
    task.Execute();
    task.state_ = LoadTask::States::Complete;
  } catch (...) {
    task.error_ = std::current_exception();
    task.state_ = LoadTask::States::Failure;
  }
}

void ResourceLoader::StartLoading() {
  std::vector<std::shared_ptr<LoadTask>> pending;
  for (const auto& task : tasks_) {
    if (task->State() == LoadTask::States::Complete) continue;
    task->state_ = LoadTask::States::Loading;
    task->error_ = nullptr;
    pending.push_back(task);
  }
  JThread worker([pending] {
    for (const auto& task : pending) Run(*task);
  });
  worker.Start();
  worker.Join();

  // A failed task stays in state Failure, the one reported here included, so the next call runs it
  // again.
  for (const auto& task : tasks_) {
    if (task->State() == LoadTask::States::Failure) std::rethrow_exception(task->Error());
  }
}

}  // namespace fw
