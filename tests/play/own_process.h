#pragma once

#include <sys/types.h>

#include <functional>
#include <string>

namespace play {

// How a child process ended: its exit status, or the signal that ended it.
struct Ending {
  pid_t child = -1;
  bool signalled = false;
  int code = 0;

  bool ExitedWith(int status) const { return !signalled && code == status; }
  bool WasOutOfTime() const;
  std::string Describe() const;
};

// The game lives in singletons, so a process can play it only once. This runs a job that plays
// it in a child of a process that has not, and the job's result is the child's exit status. A
// child that runs longer than `limitSeconds` (0: no limit) is ended by a signal.
pid_t StartInOwnProcess(const std::function<int()>& job, unsigned limitSeconds = 0);
// Waits for the child, or for any child when none is named.
Ending WaitForChild(pid_t child = -1);

}  // namespace play
