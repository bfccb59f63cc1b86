// How the lower folders reach the shell, the localisation and the online client without including
// them. Each hook has a default that suits a program without a shell. The owner of a service
// assigns its hooks at start-up, before any worker runs: `Hooks::Get().IsJapanese = ...`.
#pragma once

#include <any>
#include <functional>
#include <typeinfo>
#include <vector>

#include "framework/base/types.h"

namespace fw {

struct Hooks {
  static Hooks& Get();

  // Puts back every default.
  static void Reset();

  // ---- The UI thread ----

  // Default: true on every thread but a worker.
  std::function<bool()> CheckUiThread;
  // Default: runs the task at once; its error is passed on only to a caller that waits.
  std::function<void(std::function<void()> task, bool wait)> RunOnUiThread;
  // Runs the tasks that workers have queued. Called by whoever waits on the UI thread.
  std::function<void()> ExecuteUIMethods;

  // ---- The application ----

  // Default: null, which stands for the user's data folder.
  std::function<String()> GetDataPath;
  // False while a game module runs inside another application.
  std::function<bool()> IsRootApplication;
  // Screen pixels to 100 drawing units. Default: 100.
  std::function<float(bool forceAuto)> GetScaleRatio;
  // The window's size in pixels. Default: 0.
  std::function<int()> GetScreenWidth;
  std::function<int()> GetScreenHeight;
  // A text of the persistent preferences, under the key as it stands. Default: the empty text.
  std::function<String(const String& key)> GetPreferenceString;
  // The number under which streams refer to an object, and the object of a number, as the
  // application's common control gives them. Default: no object has one (-1, and nothing).
  std::function<int(const std::any& object)> ToId;
  std::function<std::any(int id, const std::type_info& type)> FromId;

  // ---- Localisation. By default the language is Japanese and nothing is translated. ----

  std::function<bool()> IsJapanese;
  std::function<String(const String& text, bool tabCheck)> TranslateText;
  // Translates `text` and fills "<0>", "<1>", ... from the tab-separated `args`.
  std::function<String(const String& text, const String& args)> LT;

  // ---- The online client ----

  // Registers one request with the online client, or throws; ReleaseConnection ends it. Default:
  // they do nothing.
  std::function<void()> ReadyConnection;
  std::function<void()> ReleaseConnection;
  // Fetches the server's time and gives it to ClockTime::SetTime, or throws. Default: does nothing.
  std::function<void()> ConnectTime;
  // The parts of the server's translation library for the device's language, or throws. Default:
  // nothing, for a program without an online client.
  std::function<std::optional<std::vector<Bytes>>()> ConnectLangPackLib;
};

// Runs `task` on the UI thread, waits, and passes on its result or its error.
template <typename Task>
auto CallOnUiThread(Task&& task) {
  if constexpr (std::is_void_v<decltype(task())>) {
    Hooks::Get().RunOnUiThread(std::ref(task), true);
  } else {
    std::optional<std::decay_t<decltype(task())>> result;
    Hooks::Get().RunOnUiThread([&] { result.emplace(task()); }, true);
    return std::move(Deref(result));
  }
}

}  // namespace fw
