#include "framework/app/task_controller.h"

#include <gtest/gtest.h>

#include "framework/codec/stream_arrays.h"

namespace fw {
namespace {

std::shared_ptr<Task> MakeTask(int id) { return std::make_shared<Task>(Id(id), std::nullopt); }

// Runs each task for as many frames as its first parameter says, and logs each run as its id.
class Runner {
 public:
  Runner()
      : controller_([this](TaskController&, Task& task, bool& finish) {
          log_.push_back(task.Id.Value());
          finish = task.Length() == 0 || task.Frame + 1 >= task[0];
          return true;
        }) {}

  std::shared_ptr<Task> Add(int id, int frames) {
    return controller_.Add(std::make_shared<Task>(Id(id), Array<int>{frames}));
  }
  // The runs of one frame.
  std::vector<int> Frame() {
    log_.clear();
    controller_.Update();
    return log_;
  }

  TaskController controller_;
  std::vector<int> log_;
};

using Runs = std::vector<int>;

TEST(TaskController, RunsTheHeadUntilItFinishes) {
  TaskController bare;
  for (const int id : {1, 2, 3}) bare.Add(MakeTask(id));
  bare.Update();
  EXPECT_TRUE(bare.Empty());  // without a handler every task ends in its first run

  Runner runner;
  const auto first = runner.Add(1, 3);
  runner.Add(2, 1);
  runner.Add(3, 1);
  EXPECT_EQ(runner.controller_.GetTotal(), 3);
  EXPECT_EQ(runner.Frame(), Runs{1});
  EXPECT_EQ(first->Frame, 0);
  EXPECT_EQ(runner.Frame(), Runs{1});
  EXPECT_EQ(first->Frame, 1);
  runner.controller_.Remove(*runner.controller_.Search(2));
  // The third frame ends task 1; task 2 was removed and is passed without running.
  EXPECT_EQ(runner.Frame(), (Runs{1, 3}));
  EXPECT_TRUE(runner.controller_.Empty());
}

TEST(TaskController, RunsChildChainsBeforeTheirTask) {
  Runner runner;
  runner.Add(1, 1);
  runner.controller_.BeginChilds();
  runner.Add(10, 2);
  runner.Add(11, 1);
  runner.controller_.EndChilds();
  runner.controller_.BeginChilds();
  runner.Add(20, 1);
  runner.controller_.EndChilds();
  runner.Add(2, 1);

  EXPECT_EQ(runner.controller_.Search(11)->Id.Value(), 11);
  EXPECT_EQ(runner.controller_.SearchAll(-1).size(), 2u);  // the chains' empty first tasks
  // Frame 1: chain one runs 10, chain two runs 20 and runs out, then task 1 ends, but chain
  // one still waits. Frame 2: 10 ends, 11 runs and ends, and task 1 is finished.
  EXPECT_EQ(runner.Frame(), (Runs{10, 20, 1}));
  EXPECT_EQ(runner.Frame(), (Runs{10, 11, 2}));
  EXPECT_TRUE(runner.controller_.Empty());
}

TEST(TaskController, LinksNewTasksAtTheInsertionPoint) {
  Runner runner;
  runner.Add(2, 1);
  runner.controller_.BeginInsert();
  runner.Add(0, 1);
  runner.Add(1, 1);  // after the inserted task
  EXPECT_EQ(runner.controller_.FirstId().Value(), 0);

  // A handler that adds while its task runs links the new task right after it.
  runner.controller_.SetDoTaskMethod(
      [&runner](TaskController& controller, Task& task, bool& finish) {
        runner.log_.push_back(task.Id.Value());
        if (task.Id.Value() == 0) controller.Add(MakeTask(9));
        finish = true;
        return true;
      });
  EXPECT_EQ(runner.Frame(), (Runs{0, 9, 1, 2}));
}

TEST(TaskController, PassesAHandlersErrorOn) {
  struct Counting : TaskController {
    using TaskController::TaskController;
    void OnBeginTask() override { ++begun; }
    void OnEndTask() override { ++ended; }
    int begun = 0;
    int ended = 0;
  };
  Counting controller([](TaskController&, Task&, bool&) -> bool { throw IOException("broken"); });
  controller.Add(MakeTask(1));
  EXPECT_THROW(controller.Update(), IOException);
  EXPECT_EQ(controller.begun, 1);
  EXPECT_EQ(controller.ended, 0);
  controller.Add(MakeTask(2));  // the failed run left no insertion point behind
  EXPECT_EQ(controller.Last()->Id.Value(), 2);
}

TEST(TaskFrameChecker, DividesATaskIntoPhases) {
  std::vector<std::pair<bool, bool>> phases;
  std::vector<int> withinPhase;
  bool finished = false;
  TaskController controller([&](TaskController&, Task& task, bool& finish) {
    TaskFrameChecker& checker = task.FrameChecker();
    const bool first = checker.Check(30);
    const bool second = checker.Check(20);
    phases.emplace_back(first, second);
    withinPhase.push_back(checker);
    finish = checker.IsFinished();
    finished = finish;
    return true;
  });
  controller.Add(MakeTask(1));
  for (int frame = 0; frame < 51; ++frame) controller.Update();
  EXPECT_EQ(phases[29], std::make_pair(true, false));
  EXPECT_EQ(phases[30], std::make_pair(false, true));
  EXPECT_EQ(withinPhase[30], 0);
  EXPECT_EQ(phases[49], std::make_pair(false, true));
  EXPECT_EQ(phases[50], std::make_pair(false, false));
  EXPECT_TRUE(finished);
  EXPECT_TRUE(controller.Empty());

  Task task;
  task.Frame = 5;
  TaskFrameChecker checker(task);
  checker.Init(task);
  // An empty phase holds only the frame where the phases before it end.
  EXPECT_FALSE(checker.Check(0));
  EXPECT_FALSE(checker.Check(5));
  EXPECT_TRUE(checker.Check(0));
  EXPECT_TRUE(checker.End(3));
}

class Note : public ISerializable {
 public:
  void Serialize(OutputStream& stream) const override { StreamUtil::WriteString(stream, text); }
  void Deserialize(InputStream& stream) override { text = StreamUtil::ReadString(stream); }
  String text;
};

TEST(TaskController, ReadsBackWhatItSaved) {
  Task::RegisterPayload<Note>("tests.Note");
  TaskController saved;
  auto note = std::make_shared<Note>();
  note->text = "memo";
  auto head = saved.Add(std::make_shared<Task>(
      Id(1, "tests.Ids", "ONE"), Array<int>{4, 5}, Array<int64_t>{1LL << 40}, Array<float>{0.5f},
      Array<String>{"a", String()}, std::shared_ptr<ISerializable>(note)));
  head->Frame = 7;
  head->Count = 8;
  head->Paint = std::make_shared<Task::PaintInfo>(false);
  head->Paint->Pos = PointF(1, 2, 3);
  head->Paint->SetSeb(12, 3);
  head->Paint->Args = Array<int>{9};
  saved.BeginChilds();
  saved.Add(std::make_shared<Task>(Id(3), std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                                   String("not saved")));
  saved.EndChilds();
  saved.Add(MakeTask(2));

  ByteArrayOutputStream out;
  saved.Serialize(out);
  ByteArrayInputStream in(out.ToByteArray());
  TaskController read;
  read.Deserialize(in);
  EXPECT_EQ(in.Available(), 0);

  const Task& first = *read.First();
  EXPECT_EQ(first.Id.ToString(), "Ids.ONE(1)");
  EXPECT_EQ(first.Frame, 7);
  EXPECT_EQ(first.Count, 8);
  EXPECT_EQ(first.I, (Array<int>{4, 5}));
  EXPECT_EQ(first.L, (Array<int64_t>{1LL << 40}));
  EXPECT_EQ(first.F, (Array<float>{0.5f}));
  EXPECT_EQ(first.S, (Array<String>{"a", String()}));
  const auto* payload = std::any_cast<std::shared_ptr<ISerializable>>(&first.Opt);
  ASSERT_TRUE(payload);
  EXPECT_EQ(dynamic_cast<Note&>(**payload).text, "memo");
  ASSERT_TRUE(first.Paint);
  EXPECT_EQ(first.Paint->Pos, PointF(1, 2, 3));
  EXPECT_EQ(first.Paint->Seb, 12);
  EXPECT_EQ(first.Paint->Frame, 3);
  EXPECT_EQ(first.Paint->Args, Array<int>{9});
  EXPECT_FALSE(first.Paint->AutoReset);
  ASSERT_EQ(first.Childs.size(), 1u);
  const Task& child = *first.Childs[0]->Next;
  EXPECT_EQ(child.Id.Value(), 3);
  EXPECT_FALSE(child.Opt.has_value());
  EXPECT_EQ(read.Last()->Id.Value(), 2);

  // A stream that holds no chain leaves the old one.
  ByteArrayInputStream nothing(Bytes{0});
  read.Deserialize(nothing);
  EXPECT_EQ(read.FirstId().Value(), 1);
}

}  // namespace
}  // namespace fw
