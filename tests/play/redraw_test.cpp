// Redrawing only what changed must show what redrawing every frame whole shows, pixel for pixel:
// the title, a new store as it opens, zoomed out and in and dragged, and the build menu, every
// frame of each, in a small window; and the store zoomed in by the wheel as far as it goes and
// resized, where the view's target is drawn anew.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <span>
#include <vector>

#include "platform/gpu/content_digest.h"
#include "platform/gpu/gpu.h"
#include "platform/gpu/screen_copy.h"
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
constexpr int kClosestZoomNotches = 40;
constexpr int kResizedWidth = 360;
constexpr int kResizedHeight = 480;
constexpr int kSettledFrames = 60;

// Digests of every frame shown, in order, and the pixels that each filled in targets other than
// the screen.
class FrameRecorder {
 public:
  explicit FrameRecorder(play::Driver& game) : game_(game) {
    platform::GetGpu().TakeFilledPixels();  // starts the count
  }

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
    int64_t targetPixels = 0;
    for (const platform::TargetFill& fill : platform::GetGpu().TakeFilledPixels()) {
      if (!fill.isScreen) targetPixels += fill.pixels;
    }
    targetPixels_.push_back(static_cast<uint64_t>(targetPixels));
  }

  // Digests, then pixels, as the test reads them back.
  std::vector<uint64_t> Written() const {
    std::vector<uint64_t> written = frames_;
    written.insert(written.end(), targetPixels_.begin(), targetPixels_.end());
    return written;
  }

 private:
  play::Driver& game_;
  std::vector<uint64_t> frames_;
  std::vector<uint64_t> targetPixels_;
};

struct Frames {
  std::vector<uint64_t> digests;
  std::vector<int64_t> targetPixels;
};

void OpenANewStore(play::Driver& game, FrameRecorder& recorder) {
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
}

void PlayTheScreens(play::Driver& game, FrameRecorder& recorder) {
  game.WaitForTopScreen("TitleForm");
  recorder.Run(kTitleFrames);
  OpenANewStore(game, recorder);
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

// The view's target is made anew for the closest zoom and again for the larger window; the last
// frames are of the store standing as it is.
void ZoomInAndResize(play::Driver& game, FrameRecorder& recorder) {
  game.WaitForTopScreen("TitleForm");
  OpenANewStore(game, recorder);
  recorder.Run(kStoreFrames);
  game.Wheel({120, 160}, kClosestZoomNotches, /*untilTheZoomEnds=*/false);
  recorder.Run(kStoreFrames);
  game.Resize(kResizedWidth, kResizedHeight);
  recorder.Run(kSettledFrames);
}

using Play = void (*)(play::Driver&, FrameRecorder&);

// Plays in a child, since a process plays the game once, and writes what it recorded to a file.
Frames FramesDrawn(Play playTheScreens, bool whole, const std::string& file) {
  play::PlayInChild([&] {
    play::GameDriver game({.language = play::Language::Japanese,
                           .width = kWidth,
                           .height = kHeight,
                           .render = true,
                           .wholeRedraw = whole});
    FrameRecorder recorder(game);
    playTheScreens(game, recorder);
    const std::vector<uint64_t> written = recorder.Written();
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(written.data()),
              static_cast<std::streamsize>(written.size() * sizeof(uint64_t)));
  });
  std::ifstream in(file, std::ios::binary);
  std::vector<uint64_t> values;
  for (uint64_t value = 0; in.read(reinterpret_cast<char*>(&value), sizeof value);) {
    values.push_back(value);
  }
  const size_t frames = values.size() / 2;
  return {.digests = {values.begin(), values.begin() + frames},
          .targetPixels = {values.begin() + frames, values.end()}};
}

void ExpectTheSameFrames(const Frames& changed, const Frames& whole) {
  ASSERT_EQ(changed.digests.size(), whole.digests.size());
  for (size_t frame = 0; frame < whole.digests.size(); ++frame) {
    ASSERT_EQ(changed.digests[frame], whole.digests[frame])
        << "frame " << frame << " of " << whole.digests.size();
  }
}

TEST(RedrawTest, RedrawingWhatChangedShowsWhatRedrawingWholeShows) {
  const test::TempFolder folder;
  const Frames whole = FramesDrawn(PlayTheScreens, true, folder.Path() + "/whole");
  const Frames changed = FramesDrawn(PlayTheScreens, false, folder.Path() + "/changed");
  ASSERT_GT(whole.digests.size(), size_t{kTitleFrames + 3 * kStoreFrames});
  ExpectTheSameFrames(changed, whole);
}

// The target, drawn anew for the zoom, changed every pixel. Its colour is never cleared, so a pixel
// changed in one frame is drawn again in the next unless opaque work paints it over, as the store's
// backdrop does behind the shops' nearer depth. So the change dies out, and a frame in which
// nothing in the view moves draws nothing of the target.
TEST(RedrawTest, AfterAZoomAndAResizeTheTargetIsDrawnAgainOnlyWhereItChanges) {
  const test::TempFolder folder;
  const Frames whole = FramesDrawn(ZoomInAndResize, true, folder.Path() + "/whole");
  const Frames changed = FramesDrawn(ZoomInAndResize, false, folder.Path() + "/changed");
  ExpectTheSameFrames(changed, whole);
  ASSERT_GT(changed.targetPixels.size(), size_t{kSettledFrames});
  const auto settled = std::span(changed.targetPixels).last(kSettledFrames);
  EXPECT_GT(std::ranges::count(settled, 0), 0) << "the target's last change never dies out";
}

}  // namespace
