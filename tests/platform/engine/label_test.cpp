#include "platform/engine/label.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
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

// At the smallest sizes a space is less than two pixels wide, and glyphs are rounded out to whole
// pixels, so the gaps between words must still be wider than any gap between letters.
TEST(GlyphsTest, ASpaceStaysWiderThanTheGapsBetweenLettersAtSmallSizes) {
  const std::u16string text = u"It was in the paper!";
  const auto startsWord = [&] {
    std::vector<bool> starts;
    bool afterSpace = false;
    for (const char16_t character : text) {
      if (character == u' ') {
        afterSpace = true;
        continue;
      }
      starts.push_back(std::exchange(afterSpace, false));
    }
    return starts;
  }();
  for (int pixelSize = 3; pixelSize <= 9; ++pixelSize) {
    const std::vector<PlacedGlyph> placed = PlaceGlyphs({.pixelSize = pixelSize}, text);
    ASSERT_EQ(placed.size(), startsWord.size());
    int narrowestWordGap = pixelSize;
    int widestLetterGap = -pixelSize;
    for (size_t i = 1; i < placed.size(); ++i) {
      const int gap = placed[i].x - (placed[i - 1].x + placed[i - 1].glyph->width);
      int& kept = startsWord[i] ? narrowestWordGap : widestLetterGap;
      kept = startsWord[i] ? std::min(kept, gap) : std::max(kept, gap);
    }
    EXPECT_GT(narrowestWordGap, widestLetterGap) << pixelSize << " pixels";
  }
}

}  // namespace
}  // namespace platform
