// Redrawing only what changed must show what redrawing every frame whole shows, pixel for pixel:
// the title, a new store as it opens, zoomed out and in and dragged, and the build menu, every
// frame of each, in a small window; and the store zoomed in by the wheel as far as it goes and
// resized, where the view's target is drawn anew.
#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <vector>

#include "platform/gpu/content_digest.h"
#include "platform/gpu/gpu.h"
#include "platform/gpu/screen_copy.h"
#include "tests/play/game_driver.h"
#include "tests/play/window_names.h"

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
// Long enough for what crosses the view of its own, a bird or a leaf, to have gone by.
constexpr int kSettledFrames = 400;

// Digests of every frame shown, in order, and the pixels that each filled in targets other than
// the screen.
struct Frames {
  std::vector<uint64_t> digests;
  std::vector<int64_t> targetPixels;
};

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
    digests_.push_back(platform::Digest().AddAll(std::span(picture.rgba)).Value());
    int64_t targetPixels = 0;
    for (const platform::TargetFill& fill : platform::GetGpu().TakeFilledPixels()) {
      if (!fill.isScreen) targetPixels += fill.pixels;
    }
    targetPixels_.push_back(targetPixels);
  }

  Frames Recorded() const { return {.digests = digests_, .targetPixels = targetPixels_}; }

 private:
  play::Driver& game_;
  std::vector<uint64_t> digests_;
  std::vector<int64_t> targetPixels_;
};

void OpenANewStore(play::Driver& game, FrameRecorder& recorder) {
  game.Click("スタート");
  game.Click("空きスロット");
  game.Click("デパート名");
  game.EnterText("Owl");
  game.Click("決定");
  game.WaitForTopScreen(play::windows::kTalkWindow);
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

// Each way plays a game of its own in this process, one after the other, so that what the first
// game leaves behind would show as a difference in the second.
Frames FramesDrawn(Play playTheScreens, bool whole) {
  play::GameDriver game({.language = play::Language::Japanese,
                         .width = kWidth,
                         .height = kHeight,
                         .render = true,
                         .wholeRedraw = whole});
  FrameRecorder recorder(game);
  playTheScreens(game, recorder);
  return recorder.Recorded();
}

void ExpectTheSameFrames(const Frames& changed, const Frames& whole) {
  ASSERT_EQ(changed.digests.size(), whole.digests.size());
  for (size_t frame = 0; frame < whole.digests.size(); ++frame) {
    ASSERT_EQ(changed.digests[frame], whole.digests[frame])
        << "frame " << frame << " of " << whole.digests.size();
  }
}

TEST(RedrawTest, RedrawingWhatChangedShowsWhatRedrawingWholeShows) {
  const Frames whole = FramesDrawn(PlayTheScreens, true);
  const Frames changed = FramesDrawn(PlayTheScreens, false);
  ASSERT_GT(whole.digests.size(), size_t{kTitleFrames + 3 * kStoreFrames});
  ExpectTheSameFrames(changed, whole);
}

// The target, drawn anew for the zoom, changed every pixel. Its colour is never cleared, so a pixel
// changed in one frame is drawn again in the next unless opaque work paints it over, as the store's
// backdrop does behind the shops' nearer depth. So the change dies out, and a frame in which
// nothing in the view moves draws nothing of the target.
TEST(RedrawTest, AfterAZoomAndAResizeTheTargetIsDrawnAgainOnlyWhereItChanges) {
  const Frames whole = FramesDrawn(ZoomInAndResize, true);
  const Frames changed = FramesDrawn(ZoomInAndResize, false);
  ExpectTheSameFrames(changed, whole);
  ASSERT_GT(changed.targetPixels.size(), size_t{kSettledFrames});
  const auto settled = std::span(changed.targetPixels).last(kSettledFrames);
  EXPECT_GT(std::ranges::count(settled, 0), 0) << "the target's last change never dies out";
}

}  // namespace
