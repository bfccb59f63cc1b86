/*
 * Keeps a table from path ends to failures and chooses the one that a request shows. A word is
 * turned into a failure by name, stored under its path end, and looked up again by the request's
 * path and fields. Storing, clearing and looking up take the same mutex, so they may run on
 * different threads.
 */
#include "failures.h"

#include <array>
#include <utility>

namespace server {
namespace {

constexpr std::array<std::pair<const char*, Failure>, 7> kNames{{
    {"none", Failure::None},
    {"stall", Failure::Stall},
    {"short", Failure::Short},
    {"error", Failure::Error},
    {"http_error", Failure::HttpError},
    {"garble", Failure::Garble},
    {"slow", Failure::Slow},
}};

constexpr char kFieldMark = '?';
constexpr char kValueMark = '=';

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// "PATH_END" matches by the path alone; "PATH_END?NAME=VALUE" also wants that field.
bool Matches(const std::string& key, const std::string& path,
             const std::map<std::string, std::string>& fields) {
  const size_t fieldStart = key.find(kFieldMark);
  if (fieldStart == std::string::npos) return EndsWith(path, key);
  if (!EndsWith(path, key.substr(0, fieldStart))) return false;
  const std::string condition = key.substr(fieldStart + 1);
  // Only the first '=' splits, so "save.php?key=a=b" wants the field "key" to be "a=b". A
  // condition without '=' matches no request.
  const size_t valueStart = condition.find(kValueMark);
  if (valueStart == std::string::npos) return false;
  const auto field = fields.find(condition.substr(0, valueStart));
  return field != fields.end() && field->second == condition.substr(valueStart + 1);
}

}  // namespace

std::optional<Failure> FailureNamed(const std::string& name) {
  for (const auto& [word, failure] : kNames) {
    if (name == word) return failure;
  }
  return std::nullopt;
}

void Failures::Set(const std::string& pathEnd, Failure failure) {
  const std::scoped_lock lock(mutex_);
  // None is not stored: it lifts the failure, so that a shorter path end can apply again.
  if (failure == Failure::None) {
    byPathEnd_.erase(pathEnd);
  } else {
    byPathEnd_[pathEnd] = failure;
  }
}

void Failures::Clear() {
  const std::scoped_lock lock(mutex_);
  byPathEnd_.clear();
}

Failure Failures::For(const std::string& path,
                      const std::map<std::string, std::string>& fields) const {
  const std::scoped_lock lock(mutex_);
  Failure chosen = Failure::None;
  size_t longest = 0;
  for (const auto& [end, failure] : byPathEnd_) {
    // The length counts the field condition too, so "save.php?file=info" beats "save.php". The
    // ">=" lets an empty text, which every path ends with, be chosen at length 0.
    if (Matches(end, path, fields) && end.size() >= longest) {
      chosen = failure;
      longest = end.size();
    }
  }
  return chosen;
}

}  // namespace server
