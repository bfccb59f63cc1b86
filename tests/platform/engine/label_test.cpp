#include "platform/engine/label.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/engine/gpu.h"

namespace platform {
namespace {

constexpr int kTargetWidth = 96;
constexpr int kTargetHeight = 48;
constexpr int kLargeGlyphs = 64;  // pixels high: a few dozen of them fill a small atlas
constexpr int kSmallText = 24;
constexpr Color kWhite = {1, 1, 1, 1};
constexpr Color kClear = {0, 0, 0, 0};
constexpr char16_t kFirstKanji = u'\u4e00';

// This many distinct kanji, in code point order.
std::u16string Kanji(int count, int from = 0) {
  std::u16string text;
  for (int i = 0; i < count; ++i) text.push_back(static_cast<char16_t>(kFirstKanji + from + i));
  return text;
}

// Texts are drawn with the fallback typeface into a small target and read back.
class LabelTest : public testing::Test {
 protected:
  LabelTest() {
    InstallGpu(MakeHeadlessGlGpu(kTargetWidth, kTargetHeight));
    target_ = GetGpu().CreateRenderTarget(kTargetWidth, kTargetHeight);
  }
  ~LabelTest() override { InstallGpu(nullptr); }

  // The target's pixels after drawing only `text` at (x, 0).
  std::vector<uint8_t> Drawn(const TextStyle& style, std::u16string_view text, float x = 0) {
    const ScopedTarget bound(target_);
    GetGpu().Clear({.color = kClear});
    DrawLabel(style, text, x, 0, kWhite);
    return GetGpu().ReadPixels({0, 0, kTargetWidth, kTargetHeight});
  }

  static bool HasInk(const std::vector<uint8_t>& rgba) {
    return std::ranges::any_of(rgba, [](uint8_t byte) { return byte != 0; });
  }

  TexturePtr target_;
};

TEST_F(LabelTest, ATextLooksTheSameAfterOthersFilledTheAtlas) {
  const TextStyle small = {.pixelSize = kSmallText};
  const TextStyle large = {.pixelSize = kLargeGlyphs};
  const std::vector<uint8_t> first = Drawn(small, u"Ag");
  ASSERT_TRUE(HasInk(first));

  constexpr int kTextsOfKanji = 40;
  constexpr int kKanjiPerText = 8;
  for (int i = 0; i < kTextsOfKanji; ++i) Drawn(large, Kanji(kKanjiPerText, i * kKanjiPerText));

  EXPECT_EQ(Drawn(small, u"Ag"), first);
}

// One text whose glyphs need the largest atlas: its last glyph is drawn too.
TEST_F(LabelTest, ATextThatNeedsTheLargestAtlasIsDrawnWhole) {
  const TextStyle large = {.pixelSize = kLargeGlyphs};
  constexpr int kManyKanji = 450;
  const std::u16string text = Kanji(kManyKanji);
  const float allButLast = MeasureText(large, std::u16string_view(text).substr(0, kManyKanji - 1));
  const std::u16string last = text.substr(kManyKanji - 1);

  const std::vector<uint8_t> alone = Drawn(large, last);
  ASSERT_TRUE(HasInk(alone));
  EXPECT_EQ(Drawn(large, text, -allButLast), alone);
}

}  // namespace
}  // namespace platform
