/*
 * Holds the device check and the small conversions that the bridge's callers share.
 */
#include "framework/native/bridge.h"

#include "framework/base/config.h"

namespace fw::bridge {

bool OnDevice() { return Config::APPLI_TYPE == Config::APPLITYPE_ANDROID && !Config::ZARNU_EDITOR; }

platform::Plugin& PlayerPlugin() {
  platform::Plugin& plugin = platform::GetPlugin();
  // Set on every call, so a change of language reaches the plug-in before its next use.
  plugin.setJapanese(Hooks::Get().IsJapanese());
  return plugin;
}

String ToString(const platform::OptionalText& text) { return text ? String(*text) : String(); }

}  // namespace fw::bridge
