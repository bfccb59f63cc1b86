#pragma once

#include <sys/types.h>

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>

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

// Runs a job in a child process, whose end or hang leaves this process as it was, and the job's
// result is the child's exit status. A child that runs longer than `limitSeconds` (0: no limit) is
// ended by a signal.
pid_t StartInOwnProcess(const std::function<int()>& job, unsigned limitSeconds = 0);

// Whether this process is a child that was started beside other threads of its parent. A fork
// copies only the thread that calls it, so such a child must not draw: the software renderer's
// threads stayed behind in the parent, and the child would wait for them for ever.
bool WasStartedBesideOtherThreads();

// Waits for the child, or for any child when none is named.
Ending WaitForChild(pid_t child = -1);

// The peak resident memory of the largest child that has ended and been waited for, in MB.
long LargestChildPeakMegabytes();

// Plays a game in a child process and waits for it; the calling test fails when any expectation
// in the child failed.
void PlayInChild(const std::function<void()>& play);

// Runs jobs in processes of their own, at most `width` at a time, and hands each ending to
// `finished` together with the work that the job was doing.
template <typename Work>
class ProcessPool {
 public:
  using Finished = std::function<void(const Work&, const Ending&)>;

  ProcessPool(int width, unsigned limitSeconds, Finished finished)
      : width_(width), limitSeconds_(limitSeconds), finished_(std::move(finished)) {}

  // Waits for a free place first.
  void Start(Work work, const std::function<int()>& job) {
    while (IsFull()) FinishOne();
    running_.emplace(StartInOwnProcess(job, limitSeconds_), std::move(work));
  }

  void FinishOne() {
    const Ending ending = WaitForChild();
    const auto found = running_.find(ending.child);
    if (found == running_.end()) throw std::logic_error("a child that the pool did not start");
    const Work work = std::move(found->second);
    running_.erase(found);
    finished_(work, ending);
  }

  void FinishAll() {
    while (!IsEmpty()) FinishOne();
  }

  bool IsEmpty() const { return running_.empty(); }

 private:
  bool IsFull() const { return static_cast<int>(running_.size()) >= width_; }

  int width_ = 1;
  unsigned limitSeconds_ = 0;
  Finished finished_;
  std::map<pid_t, Work> running_;
};

}  // namespace play
