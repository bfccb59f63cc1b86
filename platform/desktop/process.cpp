/*
 * Runs a child program and reads its standard output through a pipe. The constructor spawns it,
 * the read methods drain the pipe, and HasEnded, Wait and the destructor all go through Reap,
 * which clears id_ once the exit status is collected. Wait reads nothing, so read long output
 * first, or the program blocks on a full pipe.
 */
#include "platform/desktop/process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <optional>
#include <system_error>

namespace platform {
namespace {

std::optional<char> ReadByte(int descriptor) {
  char byte = 0;
  if (TEMP_FAILURE_RETRY(read(descriptor, &byte, 1)) != 1) return std::nullopt;
  return byte;
}

}  // namespace

Process::Process(const std::vector<std::string>& arguments) {
  const std::string& program = arguments.at(0);
  std::vector<char*> argv;
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);

  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category(), program);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The copy on standard output lacks the close-on-exec flag, so it survives into the program
  // while both original ends close.
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
  const int error = posix_spawnp(&id_, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // With a write end still open here, the reads would never meet the end of the output.
  close(ends[1]);
  output_ = ends[0];
  if (error != 0) {
    close(output_);
    throw std::system_error(error, std::generic_category(), program);
  }
}

Process::~Process() {
  if (!HasEnded()) kill(id_, SIGTERM);
  // Closed before the wait, so that a program blocked on a full pipe cannot hold it up.
  close(output_);
  Wait();
}

std::string Process::ReadLine() {
  std::string line;
  for (auto byte = ReadByte(output_); byte && byte != '\n'; byte = ReadByte(output_)) line += *byte;
  return line;
}

std::string Process::ReadAll() {
  std::string text;
  while (const auto byte = ReadByte(output_)) text += *byte;
  return text;
}

bool Process::HasEnded() { return Reap(WNOHANG); }

int Process::Wait() {
  Reap(0);
  return WIFEXITED(status_) ? WEXITSTATUS(status_) : -1;
}

bool Process::Reap(int options) {
  // waitpid gives 0 only under WNOHANG, while the program still runs.
  if (id_ != 0 && TEMP_FAILURE_RETRY(waitpid(id_, &status_, options)) != 0) id_ = 0;
  return id_ == 0;
}

}  // namespace platform
