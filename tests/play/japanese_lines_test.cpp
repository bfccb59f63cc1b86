// The content build breaks our Japanese texts at the ends of phrases. The game would break a line
// anywhere it runs out of room, so in each text's box, at each window's scale, it must find room
// for every line as the build broke it.
#include <gtest/gtest.h>

#include <set>

#include "framework/base/hooks.h"
#include "framework/media/text_layout.h"
#include "game/core/app_data.h"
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

struct WindowSize {
  int width = 0;
  int height = 0;
};

int LinesWritten(const String& text) { return text.Replace("<br>", "\n").Split(u'\n').Length(); }

int LinesShown(const String& text, const Box& box, float scale) {
  constexpr bool kLocalizedFont = true;
  TextLayout layout(box.shrinksToFit, kLocalizedFont);
  layout.SetFontSize(box.fontSize);
  layout.SetLineSpace(box.lineSpace);
  layout.SetSize(box.width, box.height);
  layout.SetGraphicsScale(scale);
  layout.SetText(text);
  std::set<float> tops;
  for (const TextBlock& block : layout.Blocks()) {
    if (!block.text_.IsEmpty()) tops.insert(block.y_);
  }
  return static_cast<int>(tops.size());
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

class JapaneseLinesTest : public testing::TestWithParam<WindowSize> {};

TEST_P(JapaneseLinesTest, TalksAndTheManualBreakOnlyWhereTheirTextsDo) {
  play::GameDriver game({.language = play::Language::Japanese,
                         .width = GetParam().width,
                         .height = GetParam().height});
  game.WaitForTopScreen("TitleForm");
  const float scale = Hooks::Get().GetScaleRatio(false);
  SCOPED_TRACE(testing::Message() << "at a scale of " << scale << "%");
  const std::pair<std::vector<String>, Box> texts[] = {{TalkPages(), kTalkBox},
                                                       {ManualPages(), kManualBox}};
  for (const auto& [pages, box] : texts) {
    ASSERT_FALSE(pages.empty());
    for (const String& page : pages) {
      EXPECT_EQ(LinesShown(page, box, scale), LinesWritten(page)) << page.Utf8();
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
