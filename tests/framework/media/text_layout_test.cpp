/*
 * Checks how tagged text is measured, broken into lines, coloured, aligned, shrunk, revealed over
 * time and cached. Most tests lay a string out through the fixture and compare its blocks, or the
 * lines they form, with literals. The expected numbers rest on characters 12 wide and 12 high, so
 * a width of 36 holds three of them. Hooks, the configuration, the font scale and the layout cache
 * are global, so within a test the order of the settings and the checks matters.
 */
#include "framework/media/text_layout.h"

#include "framework/graphics/graphics.h"
#include "framework/media/seb.h"
#include "framework/media/text_format.h"
#include "framework/media/typesetter.h"
#include "tests/framework/media/media_test.h"

namespace fw {
namespace {

// In the default font a full-width character is 12 by 12.
class TextLayoutTest : public MediaTest {
 protected:
  // With both sizes left at -1 nothing wraps by width, and an alignment tag places the text around
  // the origin instead of inside a box.
  static TextLayout LaidOut(const String& text, float width = -1, float height = -1,
                            bool autoScale = false) {
    TextLayout layout(autoScale, true);
    layout.SetSize(width, height);
    layout.SetText(text);
    return layout;
  }

  // The lines, joined by "|".
  static String LinesOf(const TextLayout& layout) {
    String lines = "";
    float top = 0;
    for (const TextBlock& block : layout.Blocks()) {
      // The exchange stores this block's y and yields the one before, so a bar appears where y
      // changes. Starting from 0 keeps a bar from the front when the first line begins at the top;
      // blocks of one line with unequal y would be split too.
      if (std::exchange(top, block.y_) != block.y_) lines += "|";
      lines += block.text_;
    }
    return lines;
  }
};

TEST_F(TextLayoutTest, FontSizesAndWidths) {
  Font font;
  EXPECT_EQ(font.StringWidth("百貨店"), 36);
  EXPECT_GT(font.StringWidthF("a "), font.StringWidthF("a"));
  EXPECT_GT(font.StringWidthF("\U0010FFFD"), 0);
  EXPECT_EQ(font.StringWidth(String()), 0);
  Hooks::Get().GetScaleRatio = [](bool) { return 350.0f; };
  EXPECT_EQ(font.StringWidth("百貨店"), 36);
  // Tags add no width and the break does not start a new measurement: three characters of 12 still
  // give 36.
  EXPECT_EQ(font.StringWidth2("<co=ff0000>百</co><si=1>貨<br>店"), 36);

  Font::SetScale(80);
  font.SetSize(Font::SIZE_LARGE);
  font.UpdateFontScale();
  EXPECT_EQ(font.GetHeight(), 24);
}

TEST_F(TextLayoutTest, FormatsAndLocalizedScalingApplyOutsideJapanese) {
  const TextFormat format("10,-20,+0.55,2");
  // A signed field is an offset to the caller's position: 100 - 20 = 80. The unused first field is
  // the size, which shows below as a character 10 wide.
  EXPECT_EQ(format.GetX(100), 80);
  EXPECT_EQ(format.GetY(20), 20.5f);
  // The last field replaces the horizontal half of the anchor and leaves the vertical half as the
  // caller gave it.
  EXPECT_EQ(format.GetAnchor(Graphics::ANCHOR_LEFT | Graphics::ANCHOR_BOTTOM),
            Graphics::ANCHOR_CENTER | Graphics::ANCHOR_BOTTOM);
  EXPECT_EQ(TextFormat(",,,").GetX(7), 7);

  const Font font;
  EXPECT_EQ(font.StringWidth(&format, "店"), 12);
  SwitchToEnglish();
  EXPECT_EQ(font.StringWidth(&format, "店"), 10);
  EXPECT_EQ(font.StringWidth("店"), 12);
  // Until this is set, a font measured without a format keeps its width of 12 in English; from
  // here on it shrinks to 10 as well.
  Config::LOCALIZE_FONT_SCALE = true;
  EXPECT_EQ(font.StringWidth("店"), 10);
  EXPECT_EQ(font.StringWidth2("店"), 10);
}

TEST_F(TextLayoutTest, JapaneseBreaksAnywhereAndPunctuationHangs) {
  EXPECT_EQ(LinesOf(LaidOut("あいうえお<br>か", 36)), "あいう|えお|か");
  // The combining accent takes no width and stays with its letter, so four code points fit where
  // three characters do.
  EXPECT_EQ(LinesOf(LaidOut("あいか\u0301え", 36)), "あいか\u0301|え");
  TextLayout layout = LaidOut("", 36);
  layout.SetLineSpace(3);
  layout.SetText("あいう。えお");
  // The full stop is the fourth character on a line for three: it hangs over the edge rather than
  // open the next line. With text formatting off, below, the comma does open it.
  EXPECT_EQ(LinesOf(layout), "あいう。|えお");
  EXPECT_EQ(layout.GetHeight(), 12 + 3 + 12);
  layout.SetTextFormat(false);
  layout.SetText("あいう、えお");
  EXPECT_EQ(LinesOf(layout), "あいう|、えお");
}

// The content build marks the ends of phrases in a text that a name is put into: the name is
// measured as it is, and a line ends at the last mark before a phrase that does not fit.
TEST_F(TextLayoutTest, AMarkedJapaneseLineEndsBeforeThePhraseThatDoesNotFit) {
  const String mark(Typesetter::kPhraseMark, 1);
  const auto withName = [&](const String& name) {
    return name + "の" + mark + "店です。" + mark + "ようこそ";
  };
  constexpr float kEightCharacters = 96;
  // Eight characters fit. The first two phrases take 3 + 4 = 7 and the last needs 4 more, so the
  // line ends at the second mark. With the longer name the first phrase alone takes 7, and the
  // other two fill the next line exactly, 4 + 4.
  EXPECT_EQ(LinesOf(LaidOut(withName("あい"), kEightCharacters)), "あいの店です。|ようこそ");
  EXPECT_EQ(LinesOf(LaidOut(withName("あいうえおか"), kEightCharacters)),
            "あいうえおかの|店です。ようこそ");
  // A phrase longer than a line still breaks anywhere.
  const String longPhrase = "店です。" + mark + "あいうえおかきくけの" + mark + "ようこそ";
  // The middle phrase has ten characters, so it starts on its own line, is cut after eight, and
  // its last two share a line with the phrase behind it.
  EXPECT_EQ(LinesOf(LaidOut(longPhrase, kEightCharacters)),
            "店です。|あいうえおかきく|けのようこそ");
}

TEST_F(TextLayoutTest, EnglishWrapsTheTranslationByWords) {
  SwitchToEnglish();
  Hooks::Get().TranslateText = [](const String& text, bool) {
    return text == "挨拶" ? String("one <co=ff0000>two</co> three") : text;
  };
  // Wide enough for part of the last word, so a break inside words would show. The space before
  // the break stays on the first line.
  const float width = Font().StringWidthF("one two thr");
  EXPECT_EQ(LinesOf(LaidOut("挨拶", width)), "one two |three");
  EXPECT_EQ(LinesOf(LaidOut("００００ ０００", 40)), "０００|０ ００|０");
}

TEST_F(TextLayoutTest, ReadsColours) {
  const std::pair<const char*, uint32_t> cases[] = {{"ff0000", 0xFFFF0000},
                                                    {"255,0,0", 0xFFFF0000},
                                                    {"48, 48, 48, 255 ", 0xFF303030},
                                                    {"ffffff", 0xFFFFFFFF},
                                                    {"nonsense", 0xFF000000}};
  for (const auto& [value, color] : cases) {
    // The closing tags come in the order of the opening ones, not nested, so each must end its own
    // colour without touching the other.
    const auto blocks =
        LaidOut(String("<co=") + value + "><bo=" + value + ">a</co></bo>b").Blocks();
    EXPECT_EQ(blocks.at(0).color_, static_cast<int>(color)) << value;
    EXPECT_EQ(blocks.at(0).borderColor_, static_cast<int>(color)) << value;
    EXPECT_EQ(blocks.at(1).color_, Graphics::BLACK);
    EXPECT_FALSE(blocks.at(1).borderColor_);
  }
}

TEST_F(TextLayoutTest, BadTagsAreHarmless) {
  // Styles and sizes out of range leave the font as it was, while an unknown tag and a lone
  // bracket stay in the text as plain characters.
  const TextBlock block = LaidOut("<st=7><st=-1><si=-4>a<b>c<").Blocks().at(0);
  EXPECT_EQ(block.font_.GetHeight(), 12);
  EXPECT_EQ(block.font_.GetStyle(), Font::STYLE_PLAIN);
  EXPECT_EQ(block.text_, "a<b>c<");
  EXPECT_EQ(TextLayout::RemoveTag("<co=1,2,3>a</co><br><pic=x,-1><b><si=>"), "a<b><si=>");
  EXPECT_EQ(TextLayout::RemoveColorTag("<<co=ff0000>a</co><si=9>"), "<a<si=9>");
}

TEST_F(TextLayoutTest, Aligns) {
  const auto corner = [](const TextLayout& layout) {
    return Vec2{layout.Blocks().at(0).x_, layout.Blocks().at(0).y_};
  };
  // Two characters make 24 by 12, so the bottom right corner gives 100 - 24 = 76 and 50 - 12 = 38.
  EXPECT_EQ(corner(LaidOut("<po=rb>あい", 100, 50)), (Vec2{76, 38}));
  EXPECT_EQ(corner(LaidOut("<po=cm>あい")), (Vec2{-12, -6}));
  // Three lines are 36 high in a box of 12. Centring would put the first at -12; it stays at 0
  // instead.
  EXPECT_EQ(corner(LaidOut("<po=m>あ\nい\nう", 100, 12)), (Vec2{0, 0}));
  EXPECT_EQ(corner(LaidOut("あ<si=1>い")), (Vec2{0, 6}));
}

TEST_F(TextLayoutTest, ShrinksToFitAndGrowsWhenThatFails) {
  TextLayout layout = LaidOut("あいうえおかきくけこ", 50, 20, true);
  // At 12 a line of 50 holds four characters, and three lines need 36. At 10 it holds five, and
  // two lines fill the 20 exactly. The layout's own font keeps its size.
  EXPECT_EQ(layout.GetRenderingFontSize(), 10);
  EXPECT_EQ(layout.GetFont().GetHeight(), 12);
  // Five lines cannot fit into 2 even at one pixel each, so the height grows to 5.
  EXPECT_EQ(LaidOut("あ\nい\nう\nえ\nお", 50, 2, true).GetRenderingHeight(), 5);
  EXPECT_LE(TextLayout::StringWidth(Font(), String(u'あ', 100)), 1000);
}

TEST_F(TextLayoutTest, TheTypewriterFollowsTheClock) {
  TextLayout::AddPictograph("coin", std::make_shared<Seb>(test::SebFile(1, {{{.w = 8, .h = 8}}})),
                            0, 1, 2, 0, 1);
  TextLayout layout = LaidOut("あ<pic=coin><br>いう");
  EXPECT_EQ(layout.Blocks().at(1).width_, 1 + 2 + 8);
  layout.Frame();
  EXPECT_EQ(layout.GetNextHeight(), 12);
  // The text is complete 150 milliseconds after the first Frame and not one earlier, however few
  // frames are run between.
  clock_.Advance(149);
  layout.Frame();
  EXPECT_FALSE(layout.IsEnd());
  clock_.Advance(1);
  layout.Frame();
  EXPECT_TRUE(layout.IsEnd());

  for (const int speed : {0, 7, 1500}) {
    layout.SetSpeed(speed);
    layout.Reset();
    layout.Flush();
    layout.Frame();
    EXPECT_TRUE(layout.IsEnd()) << speed;
  }
}

TEST_F(TextLayoutTest, TheCacheSparesRecentLayoutsAndEmptiesWithTheLanguage) {
  int now = 0;
  MediaHooks::GetInstance().totalFrames = [&] { return now; };
  Font::GetDefaultGUIFont();
  TextLayout::SetCacheSize(2);
  const auto add = [](const char* text) {
    TextLayout::AddCache({.Text = text}, std::make_shared<TextLayout>());
  };
  const auto holds = [](const char* text) {
    return TextLayout::SearchCache({.Text = text}) != nullptr;
  };
  for (const char* text : {"a", "b", "c"}) add(text);
  // The limit is 2, yet entries added in the current frame are not thrown out, so the third one
  // makes the cache exceed it.
  EXPECT_EQ(TextLayout::GetCacheSize(), 3);

  now = 2;
  // A successful search also renews the entry. That is why adding "d" in the next frame drops "b"
  // and not the equally old "a".
  EXPECT_TRUE(holds("a"));
  now = 3;
  add("d");
  EXPECT_TRUE(holds("a") && !holds("b") && holds("c") && holds("d"));
  SwitchToEnglish();
  Font::GetDefaultGUIFont();
  EXPECT_FALSE(holds("a"));
}

}  // namespace
}  // namespace fw
