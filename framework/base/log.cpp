/*
 * Composes log entries, prints them, passes errors to a listener and keeps two drawing tallies.
 * Info composes and prints, and Error does the same through Info and then tells the listener. A
 * tally's start function clears it and raises its flag, and its end function lowers the flag; the
 * add functions do not test the flag themselves.
 */
#include "framework/base/log.h"

#include <atomic>
#include <cstdio>

#include "framework/base/config.h"
#include "framework/base/errors.h"

namespace fw::Log {
namespace {

std::atomic<LogListener*> listener_ = nullptr;
std::map<String, int> drawCallLog_;
std::vector<MeshLog> meshLog_;

String WithoutSuffix(const String& text, const String& suffix) {
  return text.EndsWith(suffix) ? text.Substring(0, text.Length() - suffix.Length()) : text;
}

void TellListener(const String& entry) {
  // Reads the pointer once, so the test and the call see the same listener even if SetListener
  // runs in between.
  if (LogListener* listener = listener_) listener->OnRecvLog(entry);
}

}  // namespace

String GetThrowableName(const std::exception* error) {
  if (error == nullptr) return "";
  // "Exception" is removed first, so a name ending in "ErrorException" loses both.
  return WithoutSuffix(WithoutSuffix(ExceptionTypeName(*error), "Exception"), "Error");
}

String GetThrowableLog(const String& text, const std::exception* error) {
  if (error == nullptr) return text;
  // Only a null text is left out; an empty one still gives "IO:".
  if (text.IsNull()) return GetThrowableName(error);
  return GetThrowableName(error) + ":" + text;
}

void DebugLog(const String& text) {
  // One write for each line, so that lines of several threads do not mix.
  const std::string line = text.Utf8() + '\n';
  std::fwrite(line.data(), 1, line.size(), stderr);
}

void Print(const String& text) {
  if (Config::PRINT) DebugLog(text);
}

void Println(const String& text) { Print(text); }

String Info(const String& text, const std::exception* error) {
  const String entry = GetThrowableLog(text, error);
  // Null text without an error prints nothing.
  if (entry.IsNull()) return "";
  Print(entry);
  // Prints the error's own text as a second entry, which the returned one does not include.
  if (error != nullptr) Info(*error);
  return entry;
}

String Info(const String& text, const std::exception& error) { return Info(text, &error); }

String Info(const std::exception& error) {
  if (Config::PRINT) DebugLog(ExceptionText(error));
  return "";
}

String Error(const String& text, const std::exception* error) {
  const String entry = Info(text, error);
  TellListener(entry);
  return entry;
}

String Error(const String& text, const std::exception& error) { return Error(text, &error); }

String Error(const std::exception& error) {
  Info(error);
  TellListener(ExceptionText(error));
  return "";
}

void SetListener(LogListener* listener) { listener_ = listener; }

void StartLogDrawCall() {
  drawCallLog_.clear();
  IsLoggingDrawCall = true;
}

void AddLogDrawCall(const String& name, int count) {
  // A new name starts from 0, as the map creates its missing entry.
  if (!name.IsNull()) drawCallLog_[name] += count;
}

const std::map<String, int>& EndLogDrawCall() {
  IsLoggingDrawCall = false;
  // Refers to the tally itself, so the next StartLogDrawCall empties what the caller holds; copy
  // it to keep it.
  return drawCallLog_;
}

void StartLogMesh() {
  meshLog_.clear();
  IsLoggingMesh = true;
}

void AddLogMesh(const String& imageName, float x, float y, float z) {
  meshLog_.push_back({imageName, x, y, z});
}

// The result is likewise valid only until the next StartLogMesh or AddLogMesh.
const std::vector<MeshLog>& EndLogMesh() {
  IsLoggingMesh = false;
  return meshLog_;
}

}  // namespace fw::Log
