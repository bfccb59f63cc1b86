#include "platform/desktop/desktop_link.h"

#include <spawn.h>
#include <sys/wait.h>

#include <thread>
#include <vector>

extern char** environ;

namespace platform {
namespace {

constexpr const char* kOpener = "xdg-open";

// The opener may stay while the browser it started runs; it is waited for apart, so that it
// leaves no zombie.
void ReapApart(pid_t opener) {
  std::thread([opener] {
    int status = 0;
    waitpid(opener, &status, 0);
  }).detach();
}

}  // namespace

bool OpenWithDesktop(const std::string& url) {
  std::string program = kOpener;
  std::string link = url;
  std::vector<char*> argv{program.data(), link.data(), nullptr};
  pid_t opener = 0;
  if (posix_spawnp(&opener, kOpener, nullptr, nullptr, argv.data(), environ) != 0) return false;
  ReapApart(opener);
  return true;
}

}  // namespace platform
