// The call pattern of the bridge, for the files of this folder.
#pragma once

#include <mutex>
#include <optional>

#include "framework/base/hooks.h"
#include "platform/plugin/plugin.h"

namespace fw::bridge {

// False in the editor and on other platforms, where each operation has a fixed answer. A desktop
// counts as a device: its plug-in stands in for the phone's.
bool OnDevice();

// Calls the plug-in on the UI thread and waits; or, off a device, answers `elsewhere`.
template <typename Result, typename Call>
Result Ask(Result elsewhere, Call call) {
  if (!OnDevice()) return elsewhere;
  return CallOnUiThread([&]() -> Result { return call(platform::GetDevicePlugin()); });
}

template <typename Call>
void Tell(Call call) {
  if (OnDevice()) CallOnUiThread([&] { call(platform::GetDevicePlugin()); });
}

// The services that face the player, speaking the game's present language. UI thread only.
platform::Plugin& PlayerPlugin();

// Null for a missing text.
String ToString(const platform::OptionalText& text);

// An answer that is read once and then given to any thread without waiting.
template <typename T>
class Cached {
 public:
  // The lock is not held while reading, which may wait for the UI thread.
  template <typename Read>
  T Get(Read read) {
    if (const std::optional<T> known = Peek()) return *known;
    const T value = read();
    Set(value);
    return value;
  }

  std::optional<T> Peek() const {
    const std::scoped_lock lock(mutex_);
    return value_;
  }

  void Set(std::optional<T> value) {
    const std::scoped_lock lock(mutex_);
    value_ = std::move(value);
  }

  void Forget() { Set(std::nullopt); }

 private:
  mutable std::mutex mutex_;
  std::optional<T> value_;
};

// For the start and the end of the plug-in.
void ForgetDeviceAnswers();

}  // namespace fw::bridge
