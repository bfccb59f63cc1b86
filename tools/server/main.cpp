// vendoria-server [--port N] [--db FILE] [--settings FILE] [--clock MILLIS] [--stall-ms N]
//                 [--request-ms N] [--fail PATH_END=MODE]... [--option KEY=VALUE]...
//                 [--test-controls] [--help]
// Serves the online protocol on 127.0.0.1 until it is ended.

#include <cstdlib>
#include <iostream>
#include <stdexcept>
#include <string>

#include "server.h"

namespace {

constexpr int kCannotServe = 1;  // a port in use, a database that cannot be opened
constexpr int kUsageError = 2;

constexpr const char* kUsage =
    "usage: vendoria-server [--port N] [--db FILE] [--settings FILE] [--clock MILLIS]\n"
    "                       [--stall-ms N] [--request-ms N] [--fail PATH_END=MODE]...\n"
    "                       [--option KEY=VALUE]... [--test-controls] [--help]\n"
    "MODE is none, stall, short, error, http_error, garble or slow.\n"
    "--request-ms is how long a request may take to arrive whole, 10000 when not given.\n"
    "--test-controls serves /_control/... and /_support/publish, which change failures and\n"
    "publish support data; tests ask for them, a player's server never needs them.\n"
    "\n"
    "The server listens on 127.0.0.1 only and trusts every process that can reach that address:\n"
    "a caller is whoever the user id of his request names. It is a server for tests and for\n"
    "playing on one's own machine, not for the open internet.\n";

struct CommandLine {
  server::Options options;
  bool help = false;
};

std::pair<std::string, std::string> SplitAt(const std::string& text, size_t equals) {
  if (equals == std::string::npos) throw std::invalid_argument("expected KEY=VALUE: " + text);
  return {text.substr(0, equals), text.substr(equals + 1)};
}

// A value may hold "=" itself.
std::pair<std::string, std::string> Pair(const std::string& text) {
  return SplitAt(text, text.find('='));
}

// A path end may name a field ("page.php?keyword2=3"); the mode never holds "=".
std::pair<std::string, std::string> FailurePair(const std::string& text) {
  return SplitAt(text, text.rfind('='));
}

// The options that stand alone, without a value; false for any other.
bool ReadFlag(const std::string& name, CommandLine& line) {
  if (name == "--help") {
    line.help = true;
  } else if (name == "--test-controls") {
    line.options.testControls = true;
  } else {
    return false;
  }
  return true;
}

void ReadValue(const std::string& name, const std::string& value, server::Options& options) {
  if (name == "--port") {
    options.port = std::stoi(value);
  } else if (name == "--db") {
    options.database = value;
  } else if (name == "--settings") {
    options.settingsFile = value;
  } else if (name == "--clock") {
    options.clockMillis = std::stoll(value);
  } else if (name == "--stall-ms") {
    options.stallMillis = std::stoi(value);
  } else if (name == "--request-ms") {
    options.requestMillis = std::stoi(value);
  } else if (name == "--fail") {
    const auto [path, mode] = FailurePair(value);
    const auto failure = server::FailureNamed(mode);
    if (!failure) throw std::invalid_argument("unknown failure " + mode);
    options.failures.emplace_back(path, *failure);
  } else if (name == "--option") {
    options.groupOptions.insert(Pair(value));
  } else {
    throw std::invalid_argument("unknown option " + name);
  }
}

CommandLine ReadCommandLine(int argc, char** argv) {
  CommandLine line;
  for (int i = 1; i < argc; ++i) {
    const std::string name = argv[i];
    if (ReadFlag(name, line)) continue;
    if (i + 1 >= argc) throw std::invalid_argument(name + " needs a value");
    ReadValue(name, argv[++i], line.options);
  }
  return line;
}

}  // namespace

int main(int argc, char** argv) {
  CommandLine line;
  try {
    line = ReadCommandLine(argc, argv);
  } catch (const std::exception& error) {
    std::cerr << "vendoria-server: " << error.what() << "\n" << kUsage;
    return kUsageError;
  }
  if (line.help) {
    std::cout << kUsage;
    return EXIT_SUCCESS;
  }
  try {
    server::Server server(line.options);
    return server.Run();
  } catch (const std::exception& error) {
    std::cerr << "vendoria-server: " << error.what() << std::endl;
    return kCannotServe;
  }
}
