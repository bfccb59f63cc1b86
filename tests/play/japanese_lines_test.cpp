// The content build breaks our Japanese texts at the ends of phrases, or marks those ends where a
// name put into the text decides the breaks. The game would break a line anywhere it runs out of
// room, so in each text's box, at each window's scale, every line it shows must end where the
// build broke or marked the text.
#include <gtest/gtest.h>

#include <optional>
#include <set>

#include "framework/base/hooks.h"
#include "framework/language/language.h"
#include "framework/media/text_layout.h"
#include "framework/media/typesetter.h"
#include "game/core/app_data.h"
#include "game/core/data/chip_model_data.h"
#include "game/core/data/data.h"
#include "game/core/data/manual_data.h"
#include "tests/play/game_driver.h"

namespace game {
namespace {

// A text box of a screen, as the screen lays its text out.
struct Box {
  int width = 0;
  int height = 0;
  int fontSize = 0;
  int lineSpace = 0;
  bool shrinksToFit = false;  // a box that draws its text at once, not one that types it
};
constexpr Box kTalkBox{.width = 204, .height = 74, .fontSize = 12, .lineSpace = 4};
constexpr Box kManualBox{
    .width = 185, .height = 112, .fontSize = 11, .lineSpace = 5, .shrinksToFit = true};
constexpr Box kNewShopBox{.width = 206, .height = 42, .fontSize = 11, .lineSpace = 2};

struct WindowSize {
  int width = 0;
  int height = 0;
};

// As wide as the new game's store name; every argument of a page stands in for one.
const String kName = "すこやかデパート";

String Filled(const String& page) {
  String filled = page;
  for (const char* placeholder : {"<0>", "<1>", "<2>"}) filled = filled.Replace(placeholder, kName);
  return filled;
}

// Where the text's lines may end: at its breaks and its phrase marks, each counted in the
// characters shown before it.
std::set<int> LineEndsWritten(const String& text) {
  constexpr char16_t kBreak = u'\n';
  const String replaced = text.Replace("<br>", String(kBreak, 1));
  const std::u16string_view units = replaced.View();
  std::set<int> ends;
  int shown = 0;
  for (size_t index = 0; index < units.size(); ++index) {
    const size_t close = units[index] == u'<' ? units.find(u'>', index) : std::u16string_view::npos;
    if (close != std::u16string_view::npos) {
      index = close;
    } else if (units[index] == kBreak || units[index] == Typesetter::kPhraseMark) {
      ends.insert(shown);
    } else {
      ++shown;
    }
  }
  return ends;
}

// Where the lines that the layout shows end, but the last.
std::vector<int> LineEndsShown(const String& text, const Box& box, float scale) {
  constexpr bool kLocalizedFont = true;
  TextLayout layout(box.shrinksToFit, kLocalizedFont);
  layout.SetFontSize(box.fontSize);
  layout.SetLineSpace(box.lineSpace);
  layout.SetSize(box.width, box.height);
  layout.SetGraphicsScale(scale);
  layout.SetText(text);
  std::vector<int> ends;
  std::optional<float> lineTop;
  int shown = 0;
  for (const TextBlock& block : layout.Blocks()) {
    if (block.text_.IsEmpty()) continue;
    if (lineTop && *lineTop != block.y_) ends.push_back(shown);
    lineTop = block.y_;
    shown += block.text_.Length();
  }
  return ends;
}

std::vector<String> TalkPages() {
  std::vector<String> pages;
  for (const String& talk : AppData::talks_) {
    for (const String& page : talk.Split(u'\t')) {
      if (!page.IsEmpty()) pages.push_back(page);
    }
  }
  return pages;
}

std::vector<String> ManualPages() {
  std::vector<String> pages;
  for (const ManualData& page : Data::manualData()) pages.push_back(page.text_);
  return pages;
}

// What the new-shop notice says of each model, whose name decides where its lines end.
std::vector<String> NewShopNews() {
  std::vector<String> news;
  for (const ChipModelData& model : Data::chipModelData()) {
    for (const char* text : {"新しく <0> が建築可能になりました!", "<0> の建築可能数が増えました!"})
      news.push_back(fw::Language::LT(text, model.name_));
  }
  return news;
}

class JapaneseLinesTest : public testing::TestWithParam<WindowSize> {};

TEST_P(JapaneseLinesTest, TalksTheManualAndNoticesBreakOnlyWhereTheirTextsDo) {
  play::GameDriver game({.language = play::Language::Japanese,
                         .width = GetParam().width,
                         .height = GetParam().height});
  game.WaitForTopScreen("TitleForm");
  const float scale = Hooks::Get().GetScaleRatio(false);
  SCOPED_TRACE(testing::Message() << "at a scale of " << scale << "%");
  const std::pair<std::vector<String>, Box> texts[] = {
      {TalkPages(), kTalkBox}, {ManualPages(), kManualBox}, {NewShopNews(), kNewShopBox}};
  for (const auto& [pages, box] : texts) {
    ASSERT_FALSE(pages.empty());
    for (const String& page : pages) {
      const String text = Filled(page);
      const std::set<int> written = LineEndsWritten(text);
      for (const int end : LineEndsShown(text, box, scale)) {
        EXPECT_TRUE(written.contains(end)) << "a line ends after " << end << ": " << text.Utf8();
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Windows, JapaneseLinesTest,
                         testing::Values(WindowSize{720, 960}, WindowSize{1024, 768},
                                         WindowSize{1280, 720}),
                         [](const testing::TestParamInfo<WindowSize>& info) {
                           return std::to_string(info.param.width) + "x" +
                                  std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace game
