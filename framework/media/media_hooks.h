#pragma once

#include <functional>

#include "framework/base/types.h"

namespace fw {

class ResourceManager;

// What the media need to know of the layers above them. Each owner replaces its hooks at start-up;
// the defaults suit a Japanese program without a shell.
struct MediaHooks {
  static MediaHooks& GetInstance();

  // The shell.
  std::function<int()> totalFrames = [] { return 0; };
  std::function<bool()> isCommonFramesUpdate = [] { return true; };
  std::function<bool()> isTerminating = [] { return false; };
  // The framework's own resource set; null until it is loaded.
  std::function<ResourceManager*()> frameworkResource = [] { return nullptr; };

  // The localisation.
  std::function<String()> languageCode = [] { return String("ja-JP"); };
  std::function<bool()> isEnglish = [] { return false; };
  // Whether lines may break between any two characters.
  std::function<bool()> isJapaneseStyleTextLayout = [] { return true; };
  std::function<bool()> isLanguagePackInUse = [] { return false; };
  // While off, the calling thread reads an archive's own entries and not the language pack's.
  std::function<void(bool use)> useResourceLanguage = [](bool) {};

  // The native bridge.
  std::function<float(const String& text, int size)> fontTextureWidth = [](const String&, int) {
    return 0.0f;
  };
  std::function<bool()> isWeakDrawDevice = [] { return false; };
};

}  // namespace fw
