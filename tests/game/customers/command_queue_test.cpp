// The order in which a character's commands run, and where the commands of a running one go.

#include <gtest/gtest.h>

#include "game/customers/command_queue.h"

namespace game {
namespace {

using Id = Command::CommandId;

// The number ends up in the command's `first`, which lets a test tell apart commands with the same
// id.
Command At(Id id, int x) { return {id, {x, 0}}; }

std::vector<Id> IdsOf(const CommandQueue& queue) {
  std::vector<Id> ids;
  for (int i = 0; i < queue.Size(); ++i) ids.push_back(queue[i].id);
  return ids;
}

CommandQueue QueueOf(std::initializer_list<Id> ids) {
  CommandQueue queue;
  for (const Id id : ids) queue.Add(At(id, 0));
  return queue;
}

TEST(CommandQueue, CommandsAddedByTheRunningOneGoRightBehindIt) {
  CommandQueue queue = QueueOf({Command::SCR_DRIVE_ROUTE, Command::SCR_TENANT_OUT});
  // A handler returns true when its command is finished, which removes it and lets the next one
  // run, and false to keep it and end the run. Here the route's two commands take its place ahead
  // of SCR_TENANT_OUT, and SCR_MOVE then ends the run.
  queue.Run([&](const Command& command) {
    if (command.id != Command::SCR_DRIVE_ROUTE) return false;
    queue.Add(At(Command::SCR_MOVE, 1));
    queue.Add(At(Command::SCR_TENANT_LINE_PRI, 1));
    return true;
  });
  EXPECT_EQ(IdsOf(queue), (std::vector{Command::SCR_MOVE, Command::SCR_TENANT_LINE_PRI,
                                       Command::SCR_TENANT_OUT}));

  queue.Add(At(Command::SCR_WAIT, 1));  // outside the runner, at the tail
  EXPECT_EQ(queue[queue.Size() - 1].id, Command::SCR_WAIT);
}

TEST(CommandQueue, AHandlerThatClearsTheQueueLeavesOnlyWhatItAddedAfterwards) {
  CommandQueue queue = QueueOf({Command::SCR_TENANT_LINE, Command::SCR_TENANT_USE_TERMINAL});
  queue.Run([&](const Command& command) {
    if (command.id != Command::SCR_TENANT_LINE) return false;
    // From here the running command is no longer queued, so returning true must not take away
    // SCR_TENANT_OUT, the new head.
    queue.Clear();
    queue.Add(At(Command::SCR_TENANT_OUT, 2));
    queue.Add(At(Command::SCR_DRIVE_ROUTE, 2));
    return true;
  });
  EXPECT_EQ(IdsOf(queue), (std::vector{Command::SCR_TENANT_OUT, Command::SCR_DRIVE_ROUTE}));
}

TEST(CommandQueue, TheCommandThatRanIsRemovedWhereverItNowStands) {
  constexpr int kInserted = 9;
  CommandQueue queue = QueueOf({Command::SCR_MOVE, Command::SCR_TENANT_OUT});
  queue.Run([&](const Command& command) {
    if (command.id != Command::SCR_MOVE) return false;
    // Pushes the running SCR_MOVE from index 0 to 1. Removing the head after the handler returns
    // would lose this command instead.
    queue.Insert(0, At(Command::SCR_WAIT, kInserted));
    return true;
  });
  EXPECT_EQ(IdsOf(queue), (std::vector{Command::SCR_WAIT, Command::SCR_TENANT_OUT}));
  EXPECT_EQ(queue[0].first, kInserted);
}

TEST(CommandQueue, ACommandPutInFrontRunsFirstAndTheUnfinishedOneAfterIt) {
  CommandQueue queue = QueueOf({Command::SCR_DRIVE_ROUTE});
  std::vector<Id> ran;
  const auto tick = [&] {
    queue.Run([&](const Command& command) {
      ran.push_back(command.id);
      if (command.id == Command::SCR_MOVE) return true;
      // The id is noted before this test, so the count is 1 only in the first tick. In the second,
      // SCR_MOVE finishes and the route runs again with a count of 2, inserting nothing.
      if (std::ranges::count(ran, Command::SCR_DRIVE_ROUTE) == 1) {
        queue.Insert(0, At(Command::SCR_MOVE, 3));
      }
      return false;
    });
  };
  tick();
  EXPECT_EQ(ran, (std::vector{Command::SCR_DRIVE_ROUTE}));
  tick();
  EXPECT_EQ(ran,
            (std::vector{Command::SCR_DRIVE_ROUTE, Command::SCR_MOVE, Command::SCR_DRIVE_ROUTE}));
  EXPECT_EQ(IdsOf(queue), (std::vector{Command::SCR_DRIVE_ROUTE}));
}

}  // namespace
}  // namespace game
