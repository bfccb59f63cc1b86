// Redrawing only what changed must show what redrawing every frame whole shows, pixel for pixel:
// the title, a new store as it opens, zoomed out and in and dragged, and the build menu, every
// frame of each, in a small window.
#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "platform/engine/content_digest.h"
#include "platform/engine/screen_copy.h"
#include "tests/play/game_driver.h"
#include "tests/play/own_process.h"
#include "tests/support/temp_folder.h"

namespace {

constexpr int kWidth = 240;
constexpr int kHeight = 320;
constexpr int kTitleFrames = 150;
constexpr int kStoreFrames = 120;
constexpr int kMenuFrames = 40;
constexpr int kZoomNotches = 3;

// Digests of every frame shown, in order.
class FrameRecorder {
 public:
  explicit FrameRecorder(play::Driver& game) : game_(game) {}

  void Run(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      game_.Run();
      Record();
    }
  }

  void Record() {
    const platform::ScopedTarget onScreen(nullptr);
    const platform::Picture picture = platform::ReadScreen();
    frames_.push_back(platform::Digest().AddAll(std::span(picture.rgba)).Value());
  }

  const std::vector<uint64_t>& Frames() const { return frames_; }

 private:
  play::Driver& game_;
  std::vector<uint64_t> frames_;
};

void PlayTheScreens(play::Driver& game, FrameRecorder& recorder) {
  game.WaitForTopScreen("TitleForm");
  recorder.Run(kTitleFrames);
  game.Click("スタート");
  game.Click("空きスロット");
  game.Click("デパート名");
  game.EnterText("Owl");
  game.Click("決定");
  game.WaitForTopScreen("SubFormTalkSub");
  while (!game.IsOnTop("SelectForm")) {
    game.Click(kWidth / 2, kHeight / 2);
    recorder.Record();
  }
  recorder.Run(kStoreFrames);
  const play::Driver::Point centre = {120, 160};
  game.Wheel(centre, -kZoomNotches, /*untilTheZoomEnds=*/false);
  recorder.Run(kStoreFrames);
  game.Wheel(centre, 2 * kZoomNotches, /*untilTheZoomEnds=*/false);
  recorder.Run(kStoreFrames);
  game.MouseDown(centre);
  for (int step = 1; step <= kStoreFrames / 4; ++step) {
    game.MouseMove({centre.x - step, centre.y - step});
    recorder.Run(1);
  }
  game.MouseUp();
  game.Click(220, 300);
  recorder.Run(kMenuFrames);
}

// Plays in a child, since a process plays the game once, and writes the digests to a file.
std::vector<uint64_t> FramesDrawn(bool whole, const std::string& file) {
  play::PlayInChild([&] {
    play::GameDriver game({.language = play::Language::Japanese,
                           .width = kWidth,
                           .height = kHeight,
                           .render = true,
                           .wholeRedraw = whole});
    FrameRecorder recorder(game);
    PlayTheScreens(game, recorder);
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(recorder.Frames().data()),
              static_cast<std::streamsize>(recorder.Frames().size() * sizeof(uint64_t)));
  });
  std::ifstream in(file, std::ios::binary);
  std::vector<uint64_t> frames;
  for (uint64_t digest = 0; in.read(reinterpret_cast<char*>(&digest), sizeof digest);) {
    frames.push_back(digest);
  }
  return frames;
}

TEST(RedrawTest, RedrawingWhatChangedShowsWhatRedrawingWholeShows) {
  const test::TempFolder folder;
  const std::vector<uint64_t> whole = FramesDrawn(true, folder.Path() + "/whole");
  const std::vector<uint64_t> changed = FramesDrawn(false, folder.Path() + "/changed");
  ASSERT_GT(whole.size(), size_t{kTitleFrames + 3 * kStoreFrames});
  ASSERT_EQ(changed.size(), whole.size());
  for (size_t frame = 0; frame < whole.size(); ++frame) {
    ASSERT_EQ(changed[frame], whole[frame]) << "frame " << frame << " of " << whole.size();
  }
}

}  // namespace
