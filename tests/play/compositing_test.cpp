// The store's view and the title's scene are composed on the CPU where the renderer is a software
// one, and drawn by the renderer where it is not: both ways must show the same picture, byte for
// byte. The settings force either way, so that any renderer draws both.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "game/store/elapsed_time.h"
#include "platform/files/files.h"
#include "platform/files/picture.h"
#include "platform/gpu/gpu.h"
#include "tests/play/store_driver.h"
#include "tests/support/temp_folder.h"

namespace {

// Plays one scripted scene twice, with CPU composing forced on and then off, and compares the
// screenshots pixel by pixel. Each test hands ExpectTheSameShots a list of shot names and a
// shooting function, which ShotsIn runs into a folder for each setting. The names in the list must
// match the files that the function writes: a listed shot without its PNG makes Read throw, and a
// PNG that no list names is not compared. The upload count left in each folder shows which way
// drew the frames.
constexpr int kWidth = 720;
constexpr int kHeight = 960;
constexpr int kTitleFrames = 300;  // the lights are up and the people out
constexpr int kSettleFrames = 60;
constexpr int kWidestZoomNotches = -40;
constexpr int kCloserNotches = 3;
constexpr int kClosestZoomNotches = 80;
constexpr play::Driver::Point kViewCentre = {120, 160};
constexpr play::Driver::Point kBuildButton = {220, 300};

constexpr const char* kComposed = "gpu.compose_on_cpu = true";
constexpr const char* kRendered = "gpu.compose_on_cpu = false";

const std::vector<std::string> kTitleShots = {"title"};
const std::vector<std::string> kStoreShots = {"store", "store_closer", "store_widest",
                                              "store_closest", "year_report"};
const std::vector<std::string> kMenuShots = {"build_menu"};

constexpr const char* kUploadsFile = "uploads";

// The uploads of composed pixels into render targets, which only the compositor makes, counted
// while the game runs and written beside the shots.
class UploadCount {
 public:
  explicit UploadCount(std::filesystem::path folder) : folder_(std::move(folder)) {}

  // The result is dropped on purpose: taking the fills here keeps those of loading and opening out
  // of the sum that End writes.
  void Begin() const { platform::GetGpu().TakeFilledPixels(); }
  void End() const {
    int64_t uploads = 0;
    for (const platform::TargetFill& fill : platform::GetGpu().TakeFilledPixels()) {
      uploads += fill.uploads;
    }
    // The stream is a temporary, closed at the end of this statement, so the number is on disk
    // before UploadsIn reads it. The folder must exist by now, which ShotsIn sees to.
    std::ofstream(folder_ / kUploadsFile) << uploads;
  }

 private:
  std::filesystem::path folder_;
};

using Shooting = std::function<void(const char* settings, const std::filesystem::path& folder,
                                    const UploadCount& count)>;

play::Options OptionsWith(const char* settings) {
  return {.width = kWidth, .height = kHeight, .render = true, .settings = settings};
}

void ShootTheTitle(const char* settings, const std::filesystem::path& folder,
                   const UploadCount& count) {
  play::GameDriver game(OptionsWith(settings));
  game.WaitForTopScreen("TitleForm");
  // Counting starts once the title is on top, so the total covers the title's own frames and the
  // screenshot.
  count.Begin();
  game.Run(kTitleFrames);
  game.Screenshot(folder / "title.png");
  count.End();
}

void ShootTheStore(const char* settings, const std::filesystem::path& folder,
                   const UploadCount& count) {
  play::StoreDriver game(OptionsWith(settings));
  count.Begin();
  const auto shoot = [&](const std::string& name) {
    game.Run(kSettleFrames);
    game.Screenshot(folder / (name + ".png"));
  };
  shoot("store");
  // Each turn of the wheel starts from the zoom that the one before left: 3 notches closer, 40
  // back, then 80 closer. Reordering them changes what the shots show.
  game.Wheel(kViewCentre, kCloserNotches);
  shoot("store_closer");
  game.Wheel(kViewCentre, kWidestZoomNotches);
  shoot("store_widest");
  game.Wheel(kViewCentre, kClosestZoomNotches);
  shoot("store_closest");
  game.SkipToEveOf(13, game::CElapsedTime::FRAME_NUM * 2 / 3);
  game.TapUntil("SubFormHiScoreSub");
  shoot("year_report");
  count.End();
}

void ShootTheBuildMenu(const char* settings, const std::filesystem::path& folder,
                       const UploadCount& count) {
  play::StoreDriver game(OptionsWith(settings));
  count.Begin();
  game.Click(kBuildButton.x, kBuildButton.y);
  game.Run(kSettleFrames);
  game.Screenshot(folder / "build_menu.png");
  count.End();
}

// Each way plays a game of its own, one after the other in this process.
std::filesystem::path ShotsIn(const std::filesystem::path& folder, const char* settings,
                              const Shooting& shoot) {
  // The shooting function writes its PNGs and its count straight into this folder, so it has to be
  // made first.
  std::filesystem::create_directories(folder);
  shoot(settings, folder, UploadCount(folder));
  return folder;
}

// Gives -1 where the file is absent or empty, which fails both the check for more than 0 and the
// check for exactly 0.
int64_t UploadsIn(const std::filesystem::path& folder) {
  int64_t uploads = -1;
  std::ifstream(folder / kUploadsFile) >> uploads;
  return uploads;
}

platform::Picture Read(const std::filesystem::path& png) {
  const std::optional<std::vector<uint8_t>> file = platform::ReadFile(png.string());
  if (!file) throw std::runtime_error("no screenshot " + png.string());
  return platform::DecodePicture(*file).value();
}

// The pixels that differ, and the most that a channel of one differs by.
struct Difference {
  int pixels = 0;
  int largest = 0;
};

// Both pictures must have the same size, since b is read at a's offsets; ExpectTheSameShots
// asserts that first. A pixel of 10, 20, 30, 255 against 10, 23, 29, 255 counts once, with 3 as
// its largest difference.
Difference Between(const platform::Picture& a, const platform::Picture& b) {
  constexpr size_t kChannels = 4;
  Difference difference;
  for (size_t at = 0; at < a.rgba.size(); at += kChannels) {
    int largest = 0;
    for (size_t channel = 0; channel < kChannels; ++channel) {
      // The subtraction is done in int, so 20 - 23 gives -3 and not a wrapped byte.
      largest = std::max(largest, std::abs(a.rgba[at + channel] - b.rgba[at + channel]));
    }
    if (largest > 0) ++difference.pixels;
    difference.largest = std::max(difference.largest, largest);
  }
  return difference;
}

void ExpectTheSameShots(const std::vector<std::string>& shots, const Shooting& shoot) {
  const test::TempFolder temp;
  const std::filesystem::path root = temp.Path();
  const std::filesystem::path composed = ShotsIn(root / "composed", kComposed, shoot);
  const std::filesystem::path rendered = ShotsIn(root / "rendered", kRendered, shoot);
  // Without these two checks a setting that did nothing would draw both folders the same way, and
  // the pictures would match without proving anything.
  EXPECT_GT(UploadsIn(composed), 0) << "the compositor was not forced on";
  EXPECT_EQ(UploadsIn(rendered), 0) << "the compositor was not forced off";
  for (const std::string& shot : shots) {
    SCOPED_TRACE(shot);
    const platform::Picture byCompositor = Read(composed / (shot + ".png"));
    const platform::Picture byRenderer = Read(rendered / (shot + ".png"));
    // A failed ASSERT returns from this function, so the shots after it are not compared, while a
    // pixel difference below lets the loop go on.
    ASSERT_EQ(byCompositor.width, byRenderer.width);
    ASSERT_EQ(byCompositor.height, byRenderer.height);
    const Difference difference = Between(byCompositor, byRenderer);
    EXPECT_EQ(difference.pixels, 0) << "by up to " << difference.largest << " in a channel";
  }
}

TEST(CompositingTest, TheTitleLooksTheSameComposedAndRendered) {
  ExpectTheSameShots(kTitleShots, ShootTheTitle);
}

TEST(CompositingTest, TheStoreAtFourZoomsAndAReportLookTheSameComposedAndRendered) {
  ExpectTheSameShots(kStoreShots, ShootTheStore);
}

TEST(CompositingTest, TheBuildMenuLooksTheSameComposedAndRendered) {
  ExpectTheSameShots(kMenuShots, ShootTheBuildMenu);
}

}  // namespace
