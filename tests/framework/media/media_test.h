#pragma once

#include <gtest/gtest.h>

#include "framework/base/config.h"
#include "framework/base/hooks.h"
#include "framework/media/image_atlas_manager.h"
#include "framework/media/image_registry.h"
#include "framework/media/media_hooks.h"
#include "framework/media/text_layout.h"
#include "platform/clock/clock.h"
#include "tests/support/media_files.h"

namespace fw {

// Stops the clock, puts the media layer's global settings and caches back afterwards, and fails a
// test that leaves an error swallowed.
template <typename Base>
class MediaFixture : public Base {
 protected:
  MediaFixture() { Config::PRINT = false; }

  ~MediaFixture() override {
    EXPECT_EQ(TakeSwallowedErrors(), std::vector<std::string>());
    ImageAtlasManager::GetInstance().Dispose();
    // Pictures are kept by file name, and the next test may ship other pixels under the same one.
    ImageRegistry::GetInstance().recentPictures.Clear();
    ImageRegistry::GetInstance().recentTextures.Clear();
    Image::SetSourceImageMaxCount(0);
    Image::SetSourceImageValidateFrames(0);
    TextLayout::SetCacheSize(TextLayout::DEFAULT_CACHE_SIZE);
    TextLayout::ClearPictographs();
    Font::SetScale(100);
    Config::LOCALIZE_FONT_SCALE = false;
    MediaHooks::GetInstance() = {};
    Hooks::Reset();
  }

  static void SwitchToEnglish() {
    Hooks::Get().IsJapanese = [] { return false; };
    MediaHooks& hooks = MediaHooks::GetInstance();
    hooks.languageCode = [] { return String("en-US"); };
    hooks.isEnglish = [] { return true; };
    hooks.isJapaneseStyleTextLayout = [] { return false; };
  }

  static ImagePtr LazyImage(int width, int height, uint32_t color = 0xFFFFFFFF) {
    return std::make_shared<Image>(::test::PlainPngFile(width, height, color),
                                   Image::Format::Default, Image::Filter::Default);
  }

  platform::SteppedClock clock_;
};

using MediaTest = MediaFixture<testing::Test>;

}  // namespace fw
