// vendoria-server in a process of its own, on a free port of 127.0.0.1, with its SQLite file in a
// folder of its own. While it lives, the settings name it as every server of the online side, and
// requests give up after a short time-out; the settings it replaced come back when it goes.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/temp_folder.h"

namespace platform {
class Process;
}

namespace test {

class LoopbackServer {
 public:
  struct Options {
    std::vector<std::string> arguments;  // more options of the program: "--clock", "1000"
    int requestTimeoutMillis = 1500;     // the client's time-out while the server lives
    int stallMillis = 4000;              // how long a stalled reply takes
    bool testControls = true;            // serves the failures' controls and the support staff's
  };

  LoopbackServer() : LoopbackServer(Options()) {}
  explicit LoopbackServer(Options options);
  ~LoopbackServer();
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  // The path of the program.
  static const char* Program();

  // "http://127.0.0.1:PORT/"
  const std::string& Address() const { return address_; }
  int Port() const { return port_; }

  // Makes the paths that end with `pathEnd` fail: "stall", "short", "error", "http_error",
  // "garble"; "none" lifts it.
  void SetFailure(const std::string& pathEnd, const std::string& mode) const;
  void ClearFailures() const;

  // Ends the program: its port then refuses every connection. Start brings it back on the same
  // port and file.
  void Stop();
  void Start();

  // Keeps the payload of the latest support upload for a download, as the support staff do, and
  // returns the inquiry code that the server gave it.
  std::string PublishSupportUpload() const;

  // The rows of a query on the server's file, each column as text ("" for null).
  std::vector<std::vector<std::string>> Query(const std::string& sql) const;

  // The settings lines that point the game at this server, for a settings file.
  std::map<std::string, std::string> SettingsLines() const;
  // The same lines as a settings file holds them.
  std::string SettingsText() const;

 private:
  // The payload of the control's reply.
  std::string Control(const std::string& path) const;

  Options options_;
  TempFolder folder_;
  std::unique_ptr<platform::Process> process_;
  int port_ = 0;
  std::string address_;
  std::map<std::string, std::optional<std::string>> replacedSettings_;
};

}  // namespace test
