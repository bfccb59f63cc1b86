/*
 * Runs the head of the chain until it and its children are finished, and lets further tasks be
 * linked in while it runs. Update walks the top chain, RunChildren does the same for each child
 * chain through the same per-task Update, and Run calls the handler. pointer_ ties running to
 * building: Run sets it to the running task, so that Add and BeginChilds called from the handler
 * work on that task, and clears it afterwards.
 */
#include "framework/app/task_controller.h"

#include "framework/base/log.h"

namespace fw {

std::shared_ptr<Task> TaskController::Last() const {
  std::shared_ptr<Task> last = first_;
  while (last && last->Next) last = last->Next;
  return last;
}

int TaskController::GetTotal() const {
  int total = 0;
  for (const Task* task = first_.get(); task; task = task->Next.get()) ++total;
  return total;
}

void TaskController::Update() {
  if (!first_) return;
  // When a task finishes, the next one runs in the same frame: if A ends now, a new task B after
  // it gets its Frame 0 run before OnEndTask.
  OnBeginTask();
  while (first_ && Update(first_)) first_ = first_->Next;
  OnEndTask();
}

bool TaskController::Update(const std::shared_ptr<Task>& data) {
  RunChildren(*data);
  // The task runs even while its children are still busy; an ended task with children left stays
  // in place until they run out.
  if (data->Id.Value() != Id::kNone) Run(data);
  return data->Id.Value() == Id::kNone && data->Childs.empty();
}

// Each chain passes as many finished tasks as it can; a chain that runs out is dropped.
void TaskController::RunChildren(Task& data) {
  auto& chains = data.Childs;
  for (size_t i = 0; i < chains.size();) {
    bool chainEnded = false;
    while (Update(chains[i])) {
      if (!chains[i]->Next) {
        chainEnded = true;
        break;
      }
      chains[i] = chains[i]->Next;
    }
    if (chainEnded) {
      // The next chain moves into slot i, so i is not raised.
      chains.erase(chains.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      ++i;
    }
  }
}

void TaskController::Run(const std::shared_ptr<Task>& data) {
  pointer_ = data;
  ++data->Frame;
  ++data->Count;
  if (data->Paint && data->Paint->AutoReset) data->Paint->Reset();
  // With no handler every task ends at once, so one Update empties the chain.
  if (!DoTask) {
    data->Id = Id::Empty();
    pointer_ = nullptr;
    return;
  }
  data->FrameChecker().Init(*data);
  bool finish = false;
  try {
    DoTask(*this, *data, finish);
  } catch (const std::exception& error) {
    Log::Info("タスクの実行に失敗しました:" + data->ToString() + " : " + String(error.what()));
    pointer_ = nullptr;
    throw;
  }
  if (finish) data->Id = Id::Empty();
  pointer_ = nullptr;
}

void TaskController::Clear() {
  first_ = nullptr;
  pointer_ = nullptr;
}

std::shared_ptr<Task> TaskController::Add(std::shared_ptr<Task> add) {
  if (beginInsert_) {
    add->Next = first_;
    first_ = add;
    beginInsert_ = false;
  } else if (!first_) {
    first_ = add;
  } else if (pointer_) {
    // While A runs with D after it, adding B and then C gives A, B, C, D, because pointer_ moves
    // to each added task.
    add->Next = pointer_->Next;
    pointer_->Next = add;
  } else {
    Last()->Next = add;
  }
  pointer_ = add;
  return add;
}

void TaskController::BeginChilds() {
  if (!first_) Add(std::make_shared<Task>());
  if (!pointer_) pointer_ = first_;
  stack_.push_back(pointer_);
  // An empty task heads the chain so that the first Add has something to link behind.
  auto chain = std::make_shared<Task>();
  pointer_->Childs.push_back(chain);
  pointer_ = chain;
}

void TaskController::EndChilds() {
  // An EndChilds without its BeginChilds does nothing.
  if (stack_.empty()) return;
  pointer_ = stack_.back();
  stack_.pop_back();
}

std::shared_ptr<Task> TaskController::Search(const std::shared_ptr<Task>& task, int id) {
  for (std::shared_ptr<Task> current = task; current; current = current->Next) {
    if (current->Id.Value() == id) return current;
    for (const auto& chain : current->Childs) {
      if (std::shared_ptr<Task> found = Search(chain, id)) return found;
    }
  }
  return nullptr;
}

std::vector<std::shared_ptr<Task>> TaskController::SearchAll(int id) const {
  std::vector<std::shared_ptr<Task>> list;
  SearchAll(first_, id, list);
  return list;
}

void TaskController::SearchAll(const std::shared_ptr<Task>& task, int id,
                               std::vector<std::shared_ptr<Task>>& list) {
  for (std::shared_ptr<Task> current = task; current; current = current->Next) {
    if (current->Id.Value() == id) list.push_back(current);
    for (const auto& chain : current->Childs) SearchAll(chain, id, list);
  }
}

void TaskController::Serialize(OutputStream& stream) const {
  StreamUtil::WriteBoolean(stream, first_ != nullptr);
  if (first_) first_->Serialize(stream);
}

void TaskController::Deserialize(InputStream& stream) {
  if (!StreamUtil::ReadBoolean(stream)) return;
  first_ = std::make_shared<Task>();
  first_->Deserialize(stream);
}

}  // namespace fw
