// Runs a chain of tasks, one frame at a time: each Update runs the task at the head of the chain
// through the owner's handler until the handler declares it finished, then the next. A task's
// child chains run before it, each at its own pace, and it is finished only when it has ended and
// they have all run out.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "framework/app/task.h"

namespace fw {

class TaskController : public ISerializable {
 public:
  // Sets `finish` to true when the task is done; the answer is not used.
  using DoTaskDelegate = std::function<bool(TaskController&, Task&, bool& finish)>;

  TaskController() = default;
  explicit TaskController(DoTaskDelegate method) : DoTask(std::move(method)) {}
  ~TaskController() override = default;

  void SetDoTaskMethod(DoTaskDelegate method) { DoTask = std::move(method); }

  const std::shared_ptr<Task>& First() const { return first_; }
  Id FirstId() const { return first_ ? first_->Id : Id::Empty(); }
  bool Empty() const { return first_ == nullptr; }
  std::shared_ptr<Task> Last() const;
  // The tasks of the top chain; children do not count.
  int GetTotal() const;

  // One frame. A handler's error is logged and passed on.
  void Update();
  // One frame of the task and its children; whether it is finished.
  bool Update(const std::shared_ptr<Task>& data);

  virtual void OnBeginTask() {}
  virtual void OnEndTask() {}
  virtual void Clear();
  // Links the task at the insertion point and makes it the next one: successive calls chain in
  // call order. While a task runs, that is right after it.
  virtual std::shared_ptr<Task> Add(std::shared_ptr<Task> add);

  // The task ends; it is passed over once it reaches the head and its children are done.
  void Remove(Task& task) { task.Id = Id::Empty(); }
  // The next Add puts its task at the head of the top chain.
  void BeginInsert() { beginInsert_ = true; }
  // The following Adds form a child chain of the current task, until EndChilds.
  void BeginChilds();
  void EndChilds();

  // Depth first: a task, each of its child chains, then the next task of its chain.
  std::shared_ptr<Task> Search(int id) const { return Search(first_, id); }
  static std::shared_ptr<Task> Search(const std::shared_ptr<Task>& task, int id);
  std::vector<std::shared_ptr<Task>> SearchAll(int id) const;
  static void SearchAll(const std::shared_ptr<Task>& task, int id,
                        std::vector<std::shared_ptr<Task>>& list);

  // A flag byte, then the first task's form. Reading a flag of 0 keeps the old chain.
  void Serialize(OutputStream& stream) const override;
  void Deserialize(InputStream& stream) override;

  DoTaskDelegate DoTask;

 private:
  void RunChildren(Task& data);
  void Run(const std::shared_ptr<Task>& data);

  std::shared_ptr<Task> first_;
  std::shared_ptr<Task> pointer_;  // where Add links next; during a run, the running task
  std::vector<std::shared_ptr<Task>> stack_;
  bool beginInsert_ = false;
};

}  // namespace fw
