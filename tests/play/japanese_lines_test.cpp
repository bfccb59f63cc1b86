// The content build breaks our Japanese talks at the ends of phrases. The game would break a line
// anywhere it runs out of room, so in the talk window, at each window's scale, it must find room
// for every line as the build broke it.
#include <gtest/gtest.h>

#include <set>

#include "framework/base/hooks.h"
#include "game/core/app_data.h"
#include "game/screens/runtime/my_text_layout.h"
#include "tests/play/game_driver.h"

namespace game {
namespace {

// The talk window's text box.
constexpr int kTalkWidth = 204;
constexpr int kTalkHeight = 74;
constexpr int kTalkLineSpace = 4;
constexpr int kTalkFontSize = 12;

struct WindowSize {
  int width = 0;
  int height = 0;
};

int LinesWritten(const String& page) { return page.Replace("<br>", "\n").Split(u'\n').Length(); }

int LinesShown(const String& page, float scale) {
  MyTextLayout layout;
  layout.SetFontSize(kTalkFontSize);
  layout.SetLineSpace(kTalkLineSpace);
  layout.SetSize(kTalkWidth, kTalkHeight);
  layout.SetGraphicsScale(scale);
  layout.SetText(page);
  std::set<float> tops;
  for (const TextBlock& block : layout.Blocks()) {
    if (!block.text_.IsEmpty()) tops.insert(block.y_);
  }
  return static_cast<int>(tops.size());
}

class JapaneseLinesTest : public testing::TestWithParam<WindowSize> {};

TEST_P(JapaneseLinesTest, TalksBreakOnlyWhereTheirTextsDo) {
  play::GameDriver game({.language = play::Language::Japanese,
                         .width = GetParam().width,
                         .height = GetParam().height});
  game.WaitForTopScreen("TitleForm");
  const float scale = Hooks::Get().GetScaleRatio(false);
  SCOPED_TRACE(testing::Message() << "at a scale of " << scale << "%");
  int pages = 0;
  for (const String& talk : AppData::talks_) {
    for (const String& page : talk.Split(u'\t')) {
      if (page.IsEmpty()) continue;
      ++pages;
      EXPECT_EQ(LinesShown(page, scale), LinesWritten(page)) << page.Utf8();
    }
  }
  EXPECT_GT(pages, 0);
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
