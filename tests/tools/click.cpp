// Lets the random clicker loose on saved stores, each stretch of frames in a process of its own,
// and reports how many frames it played and every fault: a problem of the driver's, a signal, a
// sanitizer's report or a hang.
#include <fmt/format.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>

#include "tests/play/game_driver.h"
#include "tests/play/own_process.h"
#include "tests/play/random_clicker.h"
#include "tests/play/saved_stores.h"
#include "tests/play/small_disk.h"
#include "tests/play/tool_options.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kUsage = R"(Usage: vendoria-click [OPTION]...
Continues saved stores and clicks, drags, zooms, presses keys and resizes at random, in stretches
that each play in a process of their own. See docs/testing.md.

  --from FOLDER    a data folder whose first slot has an automatic save, as vendoria-autoplay
                   --folder leaves them; give it again for more, and the frames are shared out.
                   Without one, a new store that the automatic player has run for a year
  --frames N       frames in all (1000000)
  --stretch N      frames in one process (50000)
  --seed N         the seed of the first stretch; each next one adds 1 (1)
  --jobs N         processes at a time (1)
  --limit SECONDS  a process that takes longer hangs (3600)
  --full-disk N    every Nth stretch plays on a disk that has room for the system save but for
                   no game, so that every save fails and the game must say so and play on; 0 for
                   none (4)
)";

// The options write straight into these fields, so one that is not given keeps the default here,
// and the defaults must agree with the numbers in kUsage.
struct Request {
  std::vector<fs::path> sources;
  int frames = 1'000'000;
  int stretch = 50'000;
  uint64_t seed = 1;
  int jobs = 1;
  unsigned limitSeconds = 3600;
  int fullDiskEvery = 4;

  // A stretch of 0 would keep the loop in ShareOut from ever advancing. The Nth may be 0, which
  // means no full disk at all.
  bool IsSensible() const { return frames >= 1 && stretch >= 1 && jobs >= 1 && fullDiskEvery >= 0; }
  // With the default of 4, stretches 3, 7, 11 and so on get the full disk. The first test also
  // keeps a 0 away from the modulo.
  bool IsOnAFullDisk(int index) const {
    return fullDiskEvery > 0 && index % fullDiskEvery == fullDiskEvery - 1;
  }
};

struct Stretch {
  int index = 0;
  fs::path source;
  int frames = 0;
  uint64_t seed = 0;
  bool onAFullDisk = false;
};

// Room for the system save, which is far smaller, but for no game.
constexpr rlim_t kRoomForNoGame = 8 * 1024;

// What each refused write says, on a disk with no room left.
constexpr const char* kNoRoomLeft = "File too large";
// The first line of what the player is told of a failed automatic save.
constexpr const char* kAutoSaveFailed = "The autosave failed.";

// A stretch shares no memory with the process that started it, so its counts come back through
// this file. The index keeps stretches that play at the same time from writing to the same one.
fs::path FramesNote(const fs::path& scratch, int index) {
  return scratch / fmt::format("frames-{}", index);
}

// Notes how many frames it played: fewer than asked when the clicker happened to quit the game.
int PlayStretch(const Stretch& stretch, const fs::path& scratch) {
  // Each stretch plays on a copy, so its saves leave the source as it was for the other stretches
  // that start from it.
  const test::TempFolder data;
  play::CopyFolder(stretch.source, data.Path());
  play::GameDriver game({.seed = stretch.seed, .dataFolder = data.Path(), .keepGoing = true});
  play::ContinueTheAutomaticSave(game);
  game.WaitForScreen("SelectForm");
  // Counted from here, so that the frames spent on reaching the store do not pass for played ones.
  const int start = game.Frame();
  int timesTold = 0;
  {
    // The limit begins only after the store has been copied and loaded, and goes with this block,
    // before the note is written.
    std::optional<play::FileSizeLimit> fullDisk;
    if (stretch.onAFullDisk) {
      fullDisk.emplace(kRoomForNoGame);
      game.AllowError(kNoRoomLeft);
      game.WatchEachFrame([&, shown = false]() mutable {
        const bool showsNow = game.Shows(kAutoSaveFailed);
        // Counts the frame on which the notice appears, not each frame it stays: one shown from
        // frame 10 to frame 40 adds 1. The lambda is mutable because it remembers the last frame's
        // answer in its own copy of shown.
        timesTold += showsNow && !shown;
        shown = showsNow;
      });
    }
    play::RandomClicker(game, static_cast<unsigned>(stretch.seed)).Play(stretch.frames);
    // The watcher refers to timesTold, which is destroyed before the game is, so it must not
    // outlast the play.
    game.WatchEachFrame(nullptr);
  }
  // Written before the faults are looked at, so a stretch that fails still has its frames counted.
  // The stream is a temporary and closes at the end of this statement.
  std::ofstream(FramesNote(scratch, stretch.index)) << game.Frame() - start << ' ' << timesTold;

  const std::vector<std::string> faults = play::FaultsOf(game);
  for (const std::string& fault : faults) std::cerr << fault << std::endl;
  return faults.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

// Needs at least one source, as it divides by their number. Three sources for 1,000,000 frames get
// 333,333 each: six stretches of 50,000 and a last one of 33,333.
std::deque<Stretch> ShareOut(const Request& request, const std::vector<fs::path>& sources) {
  std::deque<Stretch> stretches;
  const int framesEach = request.frames / static_cast<int>(sources.size());
  for (const fs::path& source : sources) {
    for (int done = 0; done < framesEach; done += request.stretch) {
      // The index runs on across the sources, so no two stretches share a seed or a note.
      const int index = static_cast<int>(stretches.size());
      stretches.push_back({.index = index,
                           .source = source,
                           .frames = std::min(request.stretch, framesEach - done),
                           .seed = request.seed + index,
                           .onAFullDisk = request.IsOnAFullDisk(index)});
    }
  }
  return stretches;
}

struct Played {
  int frames = 0;
  int timesTold = 0;  // that an automatic save failed
};

// A stretch that died before it wrote its note leaves no file to open; the reads then fail and
// both counts stay 0.
Played PlayedIn(const fs::path& scratch, const Stretch& stretch) {
  Played played;
  std::ifstream(FramesNote(scratch, stretch.index)) >> played.frames >> played.timesTold;
  return played;
}

// A stretch in which the clicker quit the game is followed by one that plays the rest.
bool Run(const Request& request) {
  // Holds the notes and, when no source was given, the new store as well, so it has to outlive
  // every stretch.
  const test::TempFolder scratch;
  std::vector<fs::path> sources = request.sources;
  if (sources.empty()) sources.push_back(play::SaveAYoungStore(scratch.Path()));

  std::deque<Stretch> waiting = ShareOut(request, sources);
  // Also the next free index: after 20 stretches, 0 to 19, the first remainder becomes number 20.
  int started = static_cast<int>(waiting.size());
  int faults = 0;
  int64_t played = 0;
  int64_t playedOnAFullDisk = 0;
  int timesTold = 0;
  const auto finished = [&](const Stretch& stretch, const play::Ending& ending) {
    const auto [frames, told] = PlayedIn(scratch.Path(), stretch);
    played += frames;
    timesTold += told;
    if (stretch.onAFullDisk) playedOnAFullDisk += frames;
    if (ending.ExitedWith(EXIT_SUCCESS)) {
      // A stretch that played nothing is not continued, or it could come back to the queue for
      // ever. One of 50,000 that quit after 12,000 is followed by one of 38,000, which loads the
      // source's save afresh under a new seed and keeps the same kind of disk, whatever its index.
      if (frames > 0 && frames < stretch.frames) {
        waiting.push_back({.index = started,
                           .source = stretch.source,
                           .frames = stretch.frames - frames,
                           .seed = request.seed + started,
                           .onAFullDisk = stretch.onAFullDisk});
        ++started;
      }
      return;
    }
    ++faults;
    std::cout << fmt::format("stretch {} from {} with seed {}{}: {}", stretch.index,
                             stretch.source.string(), stretch.seed,
                             stretch.onAFullDisk ? " on a full disk" : "", ending.Describe())
              << std::endl;
  };
  play::ProcessPool<Stretch> pool(request.jobs, request.limitSeconds, finished);
  // A stretch that ends early hands the rest of its frames back to the queue.
  while (!waiting.empty() || !pool.IsEmpty()) {
    // An empty queue is not yet the end, because a stretch still playing may put its remainder
    // there when it finishes.
    if (waiting.empty()) {
      pool.FinishOne();
      continue;
    }
    // Copied, since the pop destroys the element in the queue.
    const Stretch stretch = waiting.front();
    waiting.pop_front();
    pool.Start(stretch, [&] { return PlayStretch(stretch, scratch.Path()); });
  }
  std::cout << fmt::format(
                   "{} frames in {} stretches ({} of them on a full disk, with {} notices of a "
                   "failed automatic save), {} faults; the largest game peaked at {} MB",
                   played, started, playedOnAFullDisk, timesTold, faults,
                   play::LargestChildPeakMegabytes())
            << std::endl;
  return faults == 0;
}

}  // namespace

int main(int argc, char** argv) {
  Request request;
  const bool understood = play::ToolOptions()
                              .Folders("--from", request.sources)
                              .Number("--frames", request.frames)
                              .Number("--stretch", request.stretch)
                              .Number("--seed", request.seed)
                              .Number("--jobs", request.jobs)
                              .Number("--limit", request.limitSeconds)
                              .Number("--full-disk", request.fullDiskEvery)
                              .Read(argc, argv);
  if (!understood || !request.IsSensible()) return play::WrongUse(kUsage);
  return Run(request) ? EXIT_SUCCESS : EXIT_FAILURE;
}
