#pragma once

#include <functional>

#include "framework/base/types.h"

namespace fw {

// What file access needs of the localisation and the native bridge, which lie above it and assign
// these at start-up. Any thread may call them.
struct IoHooks {
  static IoHooks& Get();

  // The folders of the active language pack that packaged files are searched in, first one first.
  std::function<Array<String>()> GetLanguagePackFolders = [] { return Array<String>(); };
  // A packaged text with the active language pack's replacements applied.
  std::function<Bytes(const String& file, Bytes data)> ConvertLanguagePack =
      [](const String&, Bytes data) { return data; };

  // The device's preference store, for records kept there. By default it holds nothing.
  std::function<void(const String& key, const Bytes& data)> PutPreference = [](auto&, auto&) {};
  std::function<std::optional<Bytes>(const String& key)> GetPreference = [](const String&) {
    return std::nullopt;
  };
  std::function<void(const String& key)> RemovePreference = [](const String&) {};
  std::function<Array<String>()> GetPreferenceKeys = [] { return Array<String>(); };
};

}  // namespace fw
