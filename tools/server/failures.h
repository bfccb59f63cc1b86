// The failures that the server can be told to show, each for the paths that end with a given text.
// A text "PATH_END?NAME=VALUE" narrows a failure to the requests whose plain field NAME (of the
// query or of a posted form) is VALUE, so that one step of several posts to one page can fail.
#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace server {

enum class Failure {
  None,
  Stall,      // answers only after the stall time, longer than the client waits
  Short,      // promises the whole reply and sends half of it
  Error,      // answers the protocol's error reply, code 1, without running the endpoint
  HttpError,  // answers HTTP 500, without running the endpoint
  Garble,     // keeps the status and scrambles every byte after it
  Slow,       // no failure: answers as usual, after the stall time
};

// "none", "stall", "short", "error", "http_error", "garble", "slow"; nothing for another word.
std::optional<Failure> FailureNamed(const std::string& name);

class Failures {
 public:
  void Set(const std::string& pathEnd, Failure failure);
  void Clear();
  // The failure of the longest path end that `path` ends with, among those whose field, if
  // they name one, `fields` holds with that value.
  Failure For(const std::string& path, const std::map<std::string, std::string>& fields) const;

 private:
  mutable std::mutex mutex_;
  std::map<std::string, Failure> byPathEnd_;
};

}  // namespace server
