// The hint and notice bars close both their ends inside the window, as the frame shows them: a bar
// that ran off the right edge, or lost its left end in a narrow column, looked cut.
#include <gtest/gtest.h>

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "framework/media/font.h"
#include "framework/media/image.h"
#include "framework/media/text_layout.h"
#include "game/core/data/data.h"
#include "game/core/data/menu_data.h"
#include "game/core/data/tutorial_data.h"
#include "game/screens/main/info_bar_controller.h"
#include "game/screens/main/painting.h"
#include "game/store/script_event.h"
#include "game/store/shortcuts.h"
#include "platform/files/files.h"
#include "platform/files/picture.h"
#include "res/com.h"
#include "tests/play/store_driver.h"
#include "tests/support/temp_folder.h"

namespace game {
namespace {

// The shapes of the cover checks: four wide, one tall and one square.
constexpr std::pair<int, int> kWindows[] = {{1600, 900}, {1280, 720}, {1440, 900},
                                            {1024, 768}, {720, 960},  {960, 960}};
constexpr int kBarFrames = 60;  // a bar has slid in and glided to its place
constexpr size_t kBytesPerPixel = 4;

// The hints whose words are widest, which stand in the widest bars, of those that a new store has
// still to do.
std::vector<int> WidestHints(int count) {
  Font font;
  font.SetSize(Painting::kPlainFont, /*usePreset=*/false);
  std::vector<std::pair<float, int>> widths;
  for (const TutorialData& hint : Data::tutorialData()) {
    if (ScriptEvent::CheckTerm(hint.endScript_)) continue;
    widths.emplace_back(TextLayout::StringWidthF(font, hint.text_), hint.id_);
  }
  std::ranges::sort(widths, std::greater{});
  widths.resize(std::min<size_t>(count, widths.size()));
  std::vector<int> hints;
  for (const auto& [width, hint] : widths) hints.push_back(hint);
  return hints;
}

struct Frame {
  platform::Picture picture;

  int RgbAt(int x, int y) const {
    const size_t at = (static_cast<size_t>(y) * picture.width + x) * kBytesPerPixel;
    return picture.rgba[at] << 16 | picture.rgba[at + 1] << 8 | picture.rgba[at + 2];
  }
};

// The column of the first pixel of the border's colour met on the way from `start` by `step`, on
// row `y`, within the window; none when the way leaves the window first.
std::optional<int> BorderFrom(const Frame& frame, int start, int step, int y, int border) {
  for (int x = start; x >= 0 && x < frame.picture.width; x += step) {
    if (frame.RgbAt(x, y) == border) return x;
  }
  return std::nullopt;
}

class BarEdgesTest : public testing::TestWithParam<play::Language> {};

TEST_P(BarEdgesTest, EachBarShowsItsLeftAndRightBorderInsideTheWindow) {
  play::StoreDriver game({.language = GetParam(), .render = true});
  Store().menu_find[MenuData::ID_ACTION] = true;  // every menu button, as a later store has them
  Store().menu_find[MenuData::ID_QUESTIONAIRE] = true;
  for (const int hint : WidestHints(InfoBarController::MAX_HINTS)) {
    InfoBarController::GetInstance().AddTutorial(hint);
  }
  const ImagePtr picture = Res::GetImage(RESCOM_IMG::INFO_BAR_TUTORIAL);
  const test::TempFolder folder;
  const std::string shot = folder.Path() + "/store.png";
  const int border = Deref(picture).GetRGBPixel(0, picture->GetHeight() / 2) & 0xffffff;

  for (const auto& [width, height] : kWindows) {
    game.Resize(width, height);
    game.Run(kBarFrames * InfoBarController::MAX_HINTS);
    const std::vector<BoxI> bars = InfoBarController::GetInstance().ShownBoxes();
    // The store may take away a hint of what it holds done, as a Japanese one of a level-up.
    ASSERT_FALSE(bars.empty()) << width << " x " << height;
    game.Screenshot(shot);
    const Frame frame{platform::DecodePicture(platform::ReadFile(shot).value()).value()};
    ASSERT_EQ(frame.picture.width, width);
    // The window may hold a part of a unit beyond the view's width.
    const float windowUnits = Painting::ViewWidth() + Painting::UnitsBeyondView();
    const float toPixels = static_cast<float>(width) / windowUnits;
    const int slack = ToInt(std::ceil(toPixels));  // a border is a unit wide
    for (const BoxI& bar : bars) {
      const int y = ToInt((bar.y + bar.height / 2.0f) * toPixels);
      const int middle = ToInt((bar.x + bar.width / 2.0f) * toPixels);
      const int left = ToInt(bar.x * toPixels);
      const int right = ToInt((bar.x + bar.width) * toPixels) - 1;
      const std::string where = fmt::format("bar at ({}, {}, {} x {}) in {} x {}", bar.x, bar.y,
                                            bar.width, bar.height, width, height);
      const std::optional<int> leftBorder = BorderFrom(frame, middle, -1, y, border);
      const std::optional<int> rightBorder = BorderFrom(frame, middle, 1, y, border);
      ASSERT_TRUE(leftBorder) << "no left border: " << where;
      ASSERT_TRUE(rightBorder) << "no right border: " << where;
      EXPECT_LE(std::abs(*leftBorder - left), slack)
          << "left border at " << *leftBorder << " not " << left << ": " << where;
      EXPECT_LE(std::abs(*rightBorder - right), slack)
          << "right border at " << *rightBorder << " not " << right << ": " << where;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, BarEdgesTest,
                         testing::Values(play::Language::English, play::Language::Japanese),
                         [](const testing::TestParamInfo<play::Language>& info) {
                           return play::LanguageName(info.param);
                         });

}  // namespace
}  // namespace game
