/*
 * Keeps the single table of hooks for the process. The table is filled with defaults on first use,
 * and owners then overwrite single entries. Reset assigns over the same object, so references
 * obtained from Get stay valid.
 */
#include "framework/base/hooks.h"

#include "framework/base/string_util.h"
#include "platform/clock/clock.h"

namespace fw {
namespace {

constexpr int kNoObjectId = -1;

// Runs on the calling thread and returns when the task is done, with or without `wait`.
void RunAtOnce(const std::function<void()>& task, bool wait) {
  if (wait) {
    task();
  } else {
    Guarded("RunOnUiThread", task);
  }
}

// Sets every hook, because calling an empty std::function throws; a new hook needs its default
// here.
Hooks Defaults() {
  Hooks hooks;
  hooks.CheckUiThread = [] { return !platform::Worker::Current(); };
  hooks.RunOnUiThread = RunAtOnce;
  hooks.ExecuteUIMethods = [] {};
  hooks.GetDataPath = [] { return String(); };
  hooks.IsRootApplication = [] { return true; };
  hooks.GetScaleRatio = [](bool) { return 100.0f; };
  hooks.GetScreenWidth = [] { return 0; };
  hooks.GetScreenHeight = [] { return 0; };
  hooks.GetPreferenceString = [](const String&) { return String(""); };
  hooks.ToId = [](const std::any&) { return kNoObjectId; };
  hooks.FromId = [](int, const std::type_info&) { return std::any(); };
  hooks.IsJapanese = [] { return true; };
  hooks.TranslateText = [](const String& text, bool) { return text; };
  hooks.LT = [](const String& text, const String& args) { return StringUtil::Replace(text, args); };
  hooks.ReadyConnection = [] {};
  hooks.ReleaseConnection = [] {};
  hooks.ConnectTime = [] {};
  hooks.ConnectLangPackLib = [] { return std::optional<std::vector<Bytes>>(); };
  return hooks;
}

}  // namespace

Hooks& Hooks::Get() {
  // Creation is thread-safe in C++; later assignments to the hooks are not synchronised.
  static Hooks hooks = Defaults();
  return hooks;
}

void Hooks::Reset() { Get() = Defaults(); }

}  // namespace fw
