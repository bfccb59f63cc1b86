// One step of a sequence that runs over several frames under a TaskController: what it is, its
// parameters, an optional payload and drawing parameters, and the chains of child tasks that run
// before it. A whole tree of tasks can be saved and read back, so a sequence can be resumed.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "framework/app/id.h"
#include "framework/app/task_frame_checker.h"
#include "framework/base/geometry.h"
#include "framework/codec/stream_util.h"

namespace fw {

class Task : public ISerializable {
 public:
  // Drawing parameters of a task.
  class PaintInfo : public ISerializable {
   public:
    explicit PaintInfo(bool autoReset = false) : AutoReset(autoReset) {}

    void Reset();
    void SetSeb(int seb, int frame);

    void Serialize(OutputStream& stream) const override;
    void Deserialize(InputStream& stream) override;

    PointF Pos;
    int Seb = -1;  // a sprite animation
    int Frame = -1;
    int Dir = -1;
    int State = -1;
    std::optional<Array<int>> Args;
    bool AutoReset = false;  // the controller resets the rest before each run of the task
  };

  Task() = default;
  Task(const fw::Id& id, const std::optional<Array<int>>& param);
  Task(const fw::Id& id, std::optional<Array<int>> ints, std::optional<Array<int64_t>> longs,
       std::optional<Array<float>> floats, std::optional<Array<String>> strs, std::any option);
  Task(const Task&) = delete;
  Task& operator=(const Task&) = delete;

  String ToString() const;

  int& operator[](int index) { return I.value()[index]; }
  int Length() const { return I ? I->Length() : 0; }
  const TaskFrameChecker& FrameChecker() const { return frameChecker_; }
  TaskFrameChecker& FrameChecker() { return frameChecker_; }

  // Only a payload held as std::shared_ptr<ISerializable>, of a type registered with
  // RegisterPayload, is saved; any other payload reads back as none.
  void Serialize(OutputStream& stream) const override;
  void Deserialize(InputStream& stream) override;

  // Names a payload type for saving; `fullName` must be the same where the tree is read back.
  template <typename T>
  static void RegisterPayload(const String& fullName) {
    RegisterPayload(typeid(T), fullName, [] { return std::make_shared<T>(); });
  }

  fw::Id Id;       // Id::Empty marks a task that has ended
  int Frame = -1;  // raised before each run, so 0 in the first
  int Count = -1;
  std::optional<Array<int>> I;
  std::optional<Array<int64_t>> L;
  std::optional<Array<float>> F;
  std::optional<Array<String>> S;
  std::any Opt;
  std::shared_ptr<Task> Next;
  std::vector<std::shared_ptr<Task>> Childs;  // the heads of the child chains
  std::shared_ptr<PaintInfo> Paint;

 private:
  using PayloadFactory = std::function<std::shared_ptr<ISerializable>()>;
  static void RegisterPayload(const std::type_info& type, const String& fullName,
                              PayloadFactory make);
  void WritePayload(OutputStream& stream) const;
  void ReadPayload(InputStream& stream);

  TaskFrameChecker frameChecker_{*this};
};

}  // namespace fw
