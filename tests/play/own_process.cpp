/*
 * Forks a child to run a job and reads back how it ended. The parent gets the pid at once and
 * collects the Ending with a later wait, while the child leaves through std::exit with the job's
 * result. Memory is not shared after the fork, so results travel back only as an exit status or
 * signal.
 */
#include "tests/play/own_process.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <iterator>

namespace play {
namespace {

// Set after the fork, in the child's copy only; the parent's value is unchanged.
bool startedBesideOtherThreads = false;

long ThreadsOfThisProcess() {
  const std::filesystem::directory_iterator threads("/proc/self/task");
  return std::distance(begin(threads), end(threads));
}

}  // namespace

bool WasStartedBesideOtherThreads() { return startedBesideOtherThreads; }

bool Ending::WasOutOfTime() const { return signalled && code == SIGALRM; }

std::string Ending::Describe() const {
  if (WasOutOfTime()) return "ran out of time";
  if (signalled) return std::string("ended by ") + strsignal(code);
  return "exited with " + std::to_string(code);
}

pid_t StartInOwnProcess(const std::function<int()>& job, unsigned limitSeconds) {
  // Text still buffered at the fork would be copied and printed by both processes.
  std::cout.flush();
  std::cerr.flush();
  // Counted before the fork, because the child begins with a single thread.
  const bool besideOtherThreads = ThreadsOfThisProcess() > 1;
  const pid_t child = fork();
  if (child != 0) return child;

  startedBesideOtherThreads = besideOtherThreads;
  // The default action of the alarm ends the child, which is how a hang shows.
  alarm(limitSeconds);
  // Stands as the result if the job throws.
  int status = EXIT_FAILURE;
  try {
    status = job();
  } catch (const std::exception& error) {
    std::cerr << error.what() << std::endl;
  }
  std::cout.flush();
  std::exit(status);
}

Ending WaitForChild(pid_t child) {
  int status = 0;
  const pid_t ended = waitpid(child, &status, 0);
  // A failed wait, as when no child is left, counts as an unsuccessful exit.
  if (ended < 0) return {.child = ended, .code = EXIT_FAILURE};
  if (WIFSIGNALED(status)) return {.child = ended, .signalled = true, .code = WTERMSIG(status)};
  // Only the low eight bits survive: a job's 256 reads as 0.
  return {.child = ended, .code = WEXITSTATUS(status)};
}

long LargestChildPeakMegabytes() {
  constexpr long kKilobytesInAMegabyte = 1024;
  rusage usage{};
  getrusage(RUSAGE_CHILDREN, &usage);
  // Linux reports kilobytes; the division rounds down, so 2047 gives 1.
  return usage.ru_maxrss / kKilobytesInAMegabyte;
}

void PlayInChild(const std::function<void()>& play) {
  const auto job = [&] {
    play();
    // Expectations that fail here are recorded in the child's memory, so the exit status must
    // carry them to the parent.
    return testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS;
  };
  EXPECT_TRUE(WaitForChild(StartInOwnProcess(job)).ExitedWith(EXIT_SUCCESS));
}

}  // namespace play
