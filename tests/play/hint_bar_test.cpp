// Each hint's words fit its bar at the bar's own font size in every window: the bar would shrink
// a caption that does not fit, and a hint that reads smaller than the next looks less important.
// A hint's bar widens to its words as far as its column has room, so each is measured in the
// width that the game gives its caption in that window, in a store that has found every menu: the
// buttons that come later take room beside the column.
#include <gtest/gtest.h>

#include <string>

#include "framework/base/hooks.h"
#include "framework/media/text_layout.h"
#include "game/core/data/data.h"
#include "game/core/data/tutorial_data.h"
#include "game/screens/main/info_bar.h"
#include "game/store/shortcuts.h"
#include "tests/play/store_driver.h"

namespace game {
namespace {

constexpr int kBarFontSize = 10;

struct Window {
  play::Language language = play::Language::English;
  int width = 0;
  int height = 0;
};

// The size of the font in which the layout shows the caption, once it has shrunk it to fit.
int ShownSize(const String& caption, int width, float scale) {
  constexpr bool kShrinksToFit = true;
  constexpr bool kLocalizedFont = true;
  TextLayout layout(kShrinksToFit, kLocalizedFont);
  layout.SetGraphicsScale(scale);
  layout.SetFontSize(kBarFontSize);
  layout.SetMultiLine(false);
  layout.SetSize(width, kBarFontSize);
  layout.SetText(caption);
  int smallest = kBarFontSize;
  for (const TextBlock& block : layout.Blocks()) {
    if (!block.text_.IsEmpty()) smallest = std::min(smallest, block.font_.GetUnscaledHeight());
  }
  return smallest;
}

class HintBarTest : public testing::TestWithParam<Window> {};

TEST_P(HintBarTest, EachHintFitsItsBarAtTheBarsFontSize) {
  play::StoreDriver game(
      {.language = GetParam().language, .width = GetParam().width, .height = GetParam().height});
  for (bool& found : Store().menu_find) found = true;
  game.Run();  // the menu buttons show
  const float scale = Hooks::Get().GetScaleRatio(false);
  const int hints = Data::tutorialData().Length();
  ASSERT_GT(hints, 0);
  for (int row = 0; row < hints; ++row) {
    const String& words = Data::tutorialData()[row].text_;
    const int width = InfoBar::Tutorial(row).CaptionWordsWidth();
    EXPECT_EQ(ShownSize(words, width, scale), kBarFontSize) << words.Utf8() << " in " << width;
  }
}

INSTANTIATE_TEST_SUITE_P(Windows, HintBarTest,
                         testing::Values(Window{play::Language::Japanese, 720, 960},
                                         Window{play::Language::Japanese, 1024, 768},
                                         Window{play::Language::Japanese, 1280, 720},
                                         Window{play::Language::Japanese, 1600, 900},
                                         Window{play::Language::English, 720, 960},
                                         Window{play::Language::English, 1024, 768},
                                         Window{play::Language::English, 1280, 720},
                                         Window{play::Language::English, 1600, 900}),
                         [](const testing::TestParamInfo<Window>& info) {
                           const bool japanese = info.param.language == play::Language::Japanese;
                           return std::string(japanese ? "Japanese" : "English") +
                                  std::to_string(info.param.width) + "x" +
                                  std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace game
