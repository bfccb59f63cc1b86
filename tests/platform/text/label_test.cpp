#include "platform/text/label.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/gpu/basic_gpu.h"
#include "platform/gpu/gl/gl_gpu.h"
#include "platform/gpu/gpu.h"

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

// Texts drawn in one run, some of them beyond the target, where they fill the atlas until it must
// start again: what the run held until then is drawn from the atlas as it was.
TEST_F(LabelTest, ARunDrawsWhatItHeldBeforeTheAtlasStartedAgain) {
  const TextStyle small = {.pixelSize = kSmallText};
  const TextStyle large = {.pixelSize = kLargeGlyphs};
  constexpr float kBeyondTheTarget = -10 * kTargetWidth;
  constexpr int kTextsOfKanji = 40;
  constexpr int kKanjiPerText = 8;
  const std::vector<uint8_t> alone = Drawn(small, u"Ag");
  ASSERT_TRUE(HasInk(alone));

  const ScopedTarget bound(target_);
  GetGpu().Clear({.color = kClear});
  {
    LabelRun run;
    run.Draw(small, u"Ag", 0, 0, kWhite);
    for (int i = 0; i < kTextsOfKanji; ++i) {
      run.Draw(large, Kanji(kKanjiPerText, i * kKanjiPerText), kBeyondTheTarget, 0, kWhite);
    }
  }
  EXPECT_EQ(GetGpu().ReadPixels({0, 0, kTargetWidth, kTargetHeight}), alone);
}

// Notes each GUI draw: its tint and its quads.
class GuiDrawGpu final : public BasicGpu {
 public:
  struct GuiDraw {
    Color tint;
    std::vector<GuiQuad> quads;
  };

  GuiDrawGpu() : BasicGpu(kTargetWidth, kTargetHeight) {}

  TexturePtr CreateTexture(int width, int height) override {
    return textures_->CreateTexture(width, height);
  }
  TexturePtr CreateRenderTarget(int width, int height) override {
    return textures_->CreateRenderTarget(width, height);
  }
  int MaxTextureSize() const override { return textures_->MaxTextureSize(); }
  void Clear(const ClearRequest&) override {}
  void Draw(const DrawCall&) override {}
  void SetGuiGroup(const std::optional<PixelRect>&) override {}
  void DrawGui(const Texture&, std::span<const GuiQuad> quads, bool, const Color& tint) override {
    draws.push_back({tint, {quads.begin(), quads.end()}});
  }
  void Blur() override {}
  std::vector<uint8_t> ReadPixels(const PixelRect& area) override {
    return std::vector<uint8_t>(ByteCount(area));
  }
  void Flush() override {}

  std::vector<GuiDraw> draws;

 private:
  std::unique_ptr<Gpu> textures_ = MakeNullGpu(kTargetWidth, kTargetHeight);
};

// The places of the quads, left, top, right and bottom, one after another.
std::vector<float> PlacesOf(std::span<const GuiQuad> quads) {
  std::vector<float> places;
  for (const GuiQuad& quad : quads)
    places.insert(places.end(), {quad.left, quad.top, quad.right, quad.bottom});
  return places;
}

// Texts in a row of one colour are one draw, each text where it would be drawn alone; another
// colour starts another draw, in the order the texts came.
TEST(LabelRunTest, TextsInARowOfOneColourAreOneDraw) {
  constexpr Color kRed = {1, 0, 0, 1};
  const TextStyle style = {.pixelSize = kSmallText};
  struct Text {
    std::u16string_view text;
    float x = 0;
    Color color;
  };
  const std::vector<Text> texts = {
      {u"Ab", 0, kWhite}, {u"cd", 30, kWhite}, {u"E", 60, kRed}, {u"fg", 2, kWhite}};
  auto owned = std::make_unique<GuiDrawGpu>();
  GuiDrawGpu& gpu = *owned;
  InstallGpu(std::move(owned));
  std::vector<std::vector<float>> alone;
  for (const Text& text : texts) {
    DrawLabel(style, text.text, text.x, 0, text.color);
    alone.push_back(PlacesOf(gpu.draws.back().quads));
  }
  gpu.draws.clear();
  {
    LabelRun run;
    for (const Text& text : texts) run.Draw(style, text.text, text.x, 0, text.color);
  }
  const std::vector<GuiDrawGpu::GuiDraw> draws = std::move(gpu.draws);
  InstallGpu(nullptr);

  std::vector<float> firstTwo = alone[0];
  firstTwo.insert(firstTwo.end(), alone[1].begin(), alone[1].end());
  ASSERT_EQ(draws.size(), 3);
  EXPECT_EQ(draws[0].tint, kWhite);
  EXPECT_EQ(PlacesOf(draws[0].quads), firstTwo);
  EXPECT_EQ(draws[1].tint, kRed);
  EXPECT_EQ(PlacesOf(draws[1].quads), alone[2]);
  EXPECT_EQ(PlacesOf(draws[2].quads), alone[3]);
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
