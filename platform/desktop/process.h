#pragma once

#include <string>
#include <vector>

namespace platform {

// Another program, started with a list of arguments and never through a shell.
class Process {
 public:
  // The first argument names the program, which is looked for on the PATH. Throws
  // std::system_error when it cannot be started.
  explicit Process(const std::vector<std::string>& arguments);
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;
  ~Process();  // Ends the program if it still runs.

  // Its standard output, up to and without the next line feed, or to the end.
  std::string ReadLine();
  std::string ReadAll();
  bool HasEnded();
  // Returns its exit status; -1 when a signal ended it.
  int Wait();

 private:
  bool Reap(int options);

  int id_ = 0;  // 0 once it has ended
  int output_ = -1;
  int status_ = 0;
};

}  // namespace platform
