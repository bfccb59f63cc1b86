// Measures the game on a full store and prints each figure: the tick, the frame with no drawing
// and with the software renderer, the pixels a frame fills, the pack of an automatic save, the
// start, loading, and memory.
// Each figure plays in a process of its own, because the game lives in singletons.
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <span>
#include <stdexcept>

#include "framework/codec/property.h"
#include "framework/graphics/layer_fill_tally.h"
#include "framework/media/image.h"
#include "framework/media/image_registry.h"
#include "framework/media/texture.h"
#include "game/core/app_data.h"
#include "game/core/screen_bridge.h"
#include "game/customers/character_manager.h"
#include "game/screens/boot/title_form.h"
#include "game/screens/main/select_form.h"
#include "game/screens/runtime/form_manager.h"
#include "game/store/shortcuts.h"
#include "platform/audio/audio.h"
#include "platform/gpu/gpu.h"
#include "platform/window/glx_sub_buffer_copy.h"
#include "platform/window/window.h"
#include "tests/play/game_driver.h"
#include "tests/play/window_clerk.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kExitBadUsage = 2;
constexpr const char* kUsage =
    R"(Usage: vendoria-bench --store FOLDER [--live-store FOLDER] [--only FIGURE] [--redraw changed|whole] [BENCHMARK OPTION]...
Measures the store in FOLDER, a data folder whose first automatic save holds it (as
vendoria-autoplay --folder leaves them). PixelsFilled counts in the store of --live-store where it
is given: the same store played on past the year's closing, as the program's figures find it.
`--redraw whole` draws every frame whole. FIGURE is one of Tick, FrameNullGpu, FrameSoftwareGl,
PixelsFilled, StillFrames, AutoSavePack, StartToTitle, LoadSave and
LoadSaveSoftwareGl. See docs/testing.md.
)";

constexpr int kFramesPerSecond = 30;
constexpr double kFrameSeconds = 1.0 / kFramesPerSecond;
constexpr double kMillisPerSecond = 1000;
constexpr double kBytesPerMegabyte = 1024.0 * 1024.0;
constexpr int kWidth = 720;
constexpr int kHeight = 960;
constexpr int kWideWidth = 1920;
constexpr int kWideHeight = 1080;

constexpr int kCloseScale = 200;  // percent
constexpr int kTicks = 1800;      // a minute of play at the normal speed
constexpr int kFrames = 600;
constexpr int kPacks = 20;
constexpr int kLoads = 20;
constexpr int kNormalSpeed = 0;

constexpr int kTitleOpeningFrames = 40;
constexpr int kSettleFrames = 60;
// As the program's figures wait after a zoom or a resize before they measure: five seconds.
constexpr int kProgramSettleFrames = 5 * kFramesPerSecond;
// The title as the program shows it once its people are out and the lights rise over the town.
constexpr int kTitleSettleFrames = 600;
constexpr int kZoomOutNotches = -12;
// Notches of the wheel that take the view as far out as it goes, as the program's figures give
// them. Its widest zoom set straight away draws the target whole every other frame.
constexpr int kWidestNotches = -40;
constexpr int kBusyCustomers = 250;
constexpr int kBusyPatienceFrames = 1200;  // two weeks of the game
constexpr play::Driver::Point kAutomaticSave{120, 130};
constexpr play::Driver::Point kInfoMenu{220, 190};  // in the tall window
constexpr int kStillFrames = 150;
constexpr int kRunningFrames = kFramesPerSecond;
// Until the menu's buttons have come in and its texts are all in the glyph atlas.
constexpr int kWindowOpeningFrames = 150;

fs::path storeFolder;
// The store played on past its year's closing report into a month that goes on, where the
// program's figures are taken; the store of `storeFolder` stands at the year's closing time.
fs::path liveStoreFolder;
std::string onlyFigure;
// Draws every frame whole, to compare with drawing only what changed.
bool wholeRedraw = false;

double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

double Megabytes(int64_t bytes) { return static_cast<double>(bytes) / kBytesPerMegabyte; }

// The most that this process has ever held: the kernel's high-water mark, in kilobytes.
int64_t PeakBytes() {
  constexpr int64_t kBytesPerKilobyte = 1024;
  std::ifstream status("/proc/self/status");
  std::string word;
  int64_t kilobytes = 0;
  while (status >> word) {
    if (word == "VmHWM:") status >> kilobytes;
  }
  return kilobytes * kBytesPerKilobyte;
}

// Gives the C library's free heap pages back and starts the kernel's high-water mark again from
// what the process holds now, so that a later `PeakBytes` tells only what comes after. False
// where the kernel cannot start it again.
bool StartPeakAgain() {
  constexpr const char* kResetHighWaterMark = "5";
  malloc_trim(0);
  std::ofstream clearRefs("/proc/self/clear_refs");
  clearRefs << kResetHighWaterMark;
  clearRefs.flush();
  return clearRefs.good();
}

// What the process holds now.
int64_t ResidentBytes() {
  int64_t pages = 0;
  int64_t resident = 0;
  std::ifstream("/proc/self/statm") >> pages >> resident;
  return resident * sysconf(_SC_PAGESIZE);
}

// What the heap holds in use now, over all its arenas: unlike the resident pages, it leaves out
// the pages that the C library keeps for later after the program has freed them.
int64_t HeapInUseBytes() {
  const struct mallinfo2 heap = mallinfo2();
  return static_cast<int64_t>(heap.uordblks + heap.hblkhd);
}

// The heap in use after each load. It wavers by a few megabytes with the work of the frame in
// hand, so its growth compares the middle values of the first and the last few loads.
class HeapAfterLoads {
 public:
  void Add() { bytes_.push_back(HeapInUseBytes()); }

  int64_t Growth() const {
    const size_t few = std::min(kFewLoads, bytes_.size());
    return MiddleOf({bytes_.end() - few, bytes_.end()}) -
           MiddleOf({bytes_.begin(), bytes_.begin() + few});
  }

 private:
  static constexpr size_t kFewLoads = 5;

  static int64_t MiddleOf(std::vector<int64_t> values) {
    if (values.empty()) return 0;
    const auto middle = values.begin() + values.size() / 2;
    std::ranges::nth_element(values, middle);
    return *middle;
  }

  std::vector<int64_t> bytes_;
};

// The GPU's copies of the pictures of the live images, not counting render targets.
int64_t PictureTextureBytes() {
  constexpr int64_t kBytesPerTexel = 4;
  int64_t bytes = 0;
  for (const fw::ImagePtr& image : fw::Image::All()) {
    const fw::TexturePtr& texture = image->GetImage();
    if (texture && !texture->IsRenderTarget())
      bytes += kBytesPerTexel * texture->Width() * texture->Height();
  }
  return bytes;
}

// Times of one thing done again and again. Google Benchmark gets each as an iteration's time, and
// the worst as a counter.
class Samples {
 public:
  void Add(double seconds) {
    worst_ = std::max(worst_, seconds);
    total_ += seconds;
    // A frame that finishes early still lasts until the next is due.
    asSeen_ += std::max(seconds, kFrameSeconds);
  }
  void AddIteration(benchmark::State& state, double seconds) {
    state.SetIterationTime(seconds);
    Add(seconds);
  }
  void ReportWorst(benchmark::State& state) const {
    state.counters["worst_ms"] = worst_ * kMillisPerSecond;
  }
  double Total() const { return total_; }
  double AsSeen() const { return asSeen_; }

 private:
  double worst_ = 0;
  double total_ = 0;
  double asSeen_ = 0;
};

// Runs frames until `done`, and times each.
Samples TimeFramesUntil(play::Driver& game, const std::function<bool()>& done) {
  Samples frames;
  for (int waited = 0; !done(); ++waited) {
    if (waited == play::Driver::kPatienceFrames) throw play::Failure(game.Describe());
    const Clock::time_point start = Clock::now();
    game.Run();
    frames.Add(SecondsSince(start));
  }
  return frames;
}

play::Options StoreOptions(bool render, const std::string& dataFolder) {
  return {.language = play::Language::Japanese,  // spares the driver its check of English texts
          .width = kWidth,
          .height = kHeight,
          .render = render,
          .dataFolder = dataFolder,
          .wholeRedraw = wholeRedraw};
}

// The full store, loaded from a copy of its folder, zoomed out and at the normal speed, once its
// crowd has come in.
class Store {
 public:
  explicit Store(bool render, const fs::path& folder = storeFolder)
      : game_(StoreOptions(render, CopyOf(folder))) {
    game_.WaitForTopScreen("TitleForm");
    Load();
    savedScale_ = game::MainScreen::Fields().scale_;
    game_.Wheel(Centre(), kZoomOutNotches);
    game_.Run(kSettleFrames);
    WaitUntilBusy();
  }

  // Plays on, closing windows, until the store holds its crowd or a few days have passed.
  void WaitUntilBusy() {
    for (int waited = 0; waited < kBusyPatienceFrames; ++waited) {
      BackToStore();
      if (Customers() >= kBusyCustomers) return;
      game_.Run();
    }
    BackToStore();
  }

  // Times the frames from the click on the automatic save until the store runs.
  Samples Load() {
    game_.Click("スタート");
    game_.Run(kTitleOpeningFrames);
    game_.Click(kAutomaticSave.x, kAutomaticSave.y);
    const Samples frames = TimeFramesUntil(game_, [] { return play::WindowClerk::IsInStore(); });
    game::App().Save().SetInt(game::SAVEI::GAME_SPEED, kNormalSpeed);
    return frames;
  }

  // Back to the title, as the boot screen goes there.
  void LeaveForTitle() {
    game::FormManager::GetInstance().ChangeCurrentForm(game::App().frmTitle_);
    game_.WaitForTopScreen("TitleForm");
  }

  void ZoomOutAsFarAsItGoes() { game_.Wheel(Centre(), kWidestNotches); }

  // Closes whatever window the game has opened.
  void BackToStore() { windows_.BackToStore(); }

  // Plays until the store has been in its main state, with no window open, for the settling
  // frames: a report that falls due meanwhile is closed, and the wait begins again.
  void SettleInStore(int frames = kSettleFrames) {
    for (int calm = 0; calm < frames; ++calm) {
      if (!play::WindowClerk::IsInStore()) {
        BackToStore();
        calm = 0;
      }
      game_.Run();
    }
  }

  play::Driver& Game() { return game_; }
  // The zoom that the save left the view at, before the store was zoomed out.
  int SavedScale() const { return savedScale_; }

  // Those inside the store.
  static int Customers() {
    return game::CharacterManager::GetInstance().GetCustomerNumInDepart(
        game::CharacterManager::ANY_KIND);
  }
  static int Floors() { return game::Store().now_FNum + game::Store().now_BFNum; }

 private:
  std::string CopyOf(const fs::path& folder) {
    fs::copy(folder, data_.Path(), fs::copy_options::recursive);
    return data_.Path();
  }
  play::Driver::Point Centre() const { return {game_.Size().x / 2, game_.Size().y / 2}; }

  test::TempFolder data_;
  play::GameDriver game_;
  int savedScale_ = 0;
  play::WindowClerk windows_{game_};
};

void DescribeStore(benchmark::State& state) {
  state.counters["floors"] = Store::Floors();
  state.counters["customers"] = Store::Customers();
}

// One tick of the simulation: an update of the store's screen, without its drawing.
void Tick(benchmark::State& state) {
  Store store(/*render=*/false);
  DescribeStore(state);
  Samples ticks;
  for (auto _ : state) {
    store.BackToStore();
    const Clock::time_point start = Clock::now();
    game::App().frmSelect_->Update();
    ticks.AddIteration(state, SecondsSince(start));
  }
  ticks.ReportWorst(state);
}

// Whole frames, from the events to the finished picture.
void Frames(benchmark::State& state, bool render) {
  Store store(render);
  DescribeStore(state);
  Samples frames;
  for (auto _ : state) {
    store.BackToStore();
    const Clock::time_point start = Clock::now();
    store.Game().Run();
    frames.AddIteration(state, SecondsSince(start));
  }
  frames.ReportWorst(state);
  state.counters["peak_MB"] = Megabytes(PeakBytes());
}

void FrameNullGpu(benchmark::State& state) { Frames(state, /*render=*/false); }
void FrameSoftwareGl(benchmark::State& state) { Frames(state, /*render=*/true); }

// Of a target's pixels, those that clears and copies filled, in windows' worth; nothing when none.
std::string ShareOfClearsAndCopies(const platform::TargetFill& fill, double window) {
  std::vector<std::string> parts;
  if (fill.cleared > 0) parts.push_back(fmt::format("clears {:.2f}", fill.cleared / window));
  if (fill.copied > 0) parts.push_back(fmt::format("copies {:.2f}", fill.copied / window));
  if (parts.empty()) return "";
  return fmt::format(" ({})", fmt::join(parts, ", "));
}

// Where the pixels of frames went, target by target, with the share of clears and copies: the
// whole in windows' worth (1 is each pixel of the window filled once in each frame), and a line of
// each target's share.
struct FrameFill {
  double windows = 0;
  double draws = 0;  // a frame
  double drawsAfterATextureAlone = 0;
  std::string targets;
};

FrameFill DescribeFill(const std::vector<platform::TargetFill>& fills, int frames) {
  const platform::Gpu& gpu = platform::GetGpu();
  const double window = double(gpu.ScreenWidth()) * gpu.ScreenHeight() * frames;
  int64_t total = 0;
  int64_t draws = 0;
  int64_t afterATextureAlone = 0;
  FrameFill described;
  for (const platform::TargetFill& fill : fills) {
    const std::string name =
        fill.isScreen ? "screen" : fmt::format("target {}x{}", fill.width, fill.height);
    described.targets += fmt::format("  {} {:.2f}", name, double(fill.pixels) / window);
    described.targets += ShareOfClearsAndCopies(fill, window);
    described.targets += fmt::format(" {:.1f} draws", double(fill.draws) / frames);
    if (fill.uploads > 0) {
      described.targets += fmt::format(", {:.1f} uploads ({:.2f})", double(fill.uploads) / frames,
                                       double(fill.uploaded) / window);
    }
    total += fill.pixels;
    draws += fill.draws;
    afterATextureAlone += fill.drawsAfterATextureAlone;
  }
  described.windows = double(total) / window;
  described.draws = double(draws) / frames;
  described.drawsAfterATextureAlone = double(afterATextureAlone) / frames;
  return described;
}

void AddLabelled(std::vector<platform::LabelledFill>& sum,
                 const std::vector<platform::LabelledFill>& labelled) {
  for (const platform::LabelledFill& fill : labelled) {
    const auto same = std::ranges::find(sum, fill.label, &platform::LabelledFill::label);
    if (same == sum.end()) {
      sum.push_back(fill);
    } else {
      same->pixels += fill.pixels;
    }
  }
}

// Adds a frame's fills to those of the frames before, where the same target has a place already.
// Targets of one size count as one.
void AddFills(std::vector<platform::TargetFill>& sum,
              const std::vector<platform::TargetFill>& fills) {
  for (const platform::TargetFill& fill : fills) {
    const auto same = std::ranges::find_if(sum, [&](const platform::TargetFill& known) {
      return known.isScreen == fill.isScreen && known.width == fill.width &&
             known.height == fill.height;
    });
    if (same == sum.end()) {
      sum.push_back(fill);
      continue;
    }
    same->pixels += fill.pixels;
    same->cleared += fill.cleared;
    same->copied += fill.copied;
    same->draws += fill.draws;
    same->drawsAfterATextureAlone += fill.drawsAfterATextureAlone;
    same->uploads += fill.uploads;
    same->uploaded += fill.uploaded;
    AddLabelled(same->labelled, fill.labelled);
  }
}

void ReportFill(benchmark::State& state, const std::string& name, const FrameFill& fill) {
  std::cout << fmt::format("{}: {:.2f} windows, {:.1f} draws ({:.1f} after a texture alone):{}\n",
                           name, fill.windows, fill.draws, fill.drawsAfterATextureAlone,
                           fill.targets);
  state.counters[name] = fill.windows;
  state.counters[name + "_draws"] = fill.draws;
  state.counters[name + "_draws_after_a_texture"] = fill.drawsAfterATextureAlone;
}

// The depth layers and pictures that filled most of `frames` frames, in windows' worth a frame: the
// largest shares, as long as each is at least a hundredth of a window.
void ReportLargestShares(const std::vector<fw::LayerFillTally::Share>& shares, int frames = 1) {
  constexpr size_t kMostShares = 12;
  constexpr double kSmallestShare = 0.01;
  const platform::Gpu& gpu = platform::GetGpu();
  const double window = double(gpu.ScreenWidth()) * gpu.ScreenHeight() * frames;
  for (size_t nth = 0; nth < std::min(shares.size(), kMostShares); ++nth) {
    const fw::LayerFillTally::Share& share = shares[nth];
    if (share.pixels / window < kSmallestShare) break;
    std::cout << fmt::format("    {:.2f} {} layer {} {}\n", share.pixels / window,
                             share.onScreen ? "screen" : "target", share.layer,
                             share.picture.Utf8());
  }
}

// What frames showed of the screen: the areas that they redrew, and the rectangles that a window
// which keeps its screen copies to the display for them.
struct ScreenShown {
  int64_t areas = 0;
  int64_t areaPixels = 0;
  int64_t copies = 0;
  int64_t copiedPixels = 0;
};

int64_t PixelsOf(std::span<const platform::PixelRect> areas) {
  int64_t pixels = 0;
  for (const platform::PixelRect& area : areas) pixels += int64_t{area.width} * area.height;
  return pixels;
}

// The frame just run, unless it was not shown, as a frame that shows the picture shown last is not.
void AddShown(ScreenShown& sum, int64_t shownBefore) {
  if (platform::Window::Current().ShownFrames() == shownBefore) return;
  const std::vector<platform::PixelRect> areas = platform::GetGpu().RedrawnScreenAreas();
  const std::vector<platform::PixelRect> copies = platform::JoinedForCopy(areas);
  sum.areas += std::ssize(areas);
  sum.areaPixels += PixelsOf(areas);
  sum.copies += std::ssize(copies);
  sum.copiedPixels += PixelsOf(copies);
}

void ReportShown(const ScreenShown& shown, int frames) {
  const platform::Gpu& gpu = platform::GetGpu();
  const double window = double(gpu.ScreenWidth()) * gpu.ScreenHeight() * frames;
  std::cout << fmt::format("    shown: {:.1f} areas redrawn ({:.2f}), {:.1f} copies ({:.2f})\n",
                           double(shown.areas) / frames, shown.areaPixels / window,
                           double(shown.copies) / frames, shown.copiedPixels / window);
}

// Prints where the pixels went in a frame drawn whole, even where it would show what was shown
// already (which a still screen never is), and in the running frames after it: the mean of a
// second of play, each frame drawn as a player's window draws it, which keeps the colours of the
// frame before. The whole frame's layers are reckoned from their geometry; the running frames'
// are what the GPU filled of them in the areas that it redrew.
void CountFilledPixels(benchmark::State& state, play::Driver& game, const std::string& scene,
                       const std::function<void()>& settle) {
  platform::Gpu& gpu = platform::GetGpu();
  settle();
  gpu.TakeFilledPixels();
  gpu.ForgetDrawnFrames();
  fw::LayerFillTally::Start();
  game.Run();
  const FrameFill whole = DescribeFill(gpu.TakeFilledPixels(), 1);
  const std::vector<fw::LayerFillTally::Share> shares = fw::LayerFillTally::Stop();
  std::vector<platform::TargetFill> runningFills;
  ScreenShown shown;
  fw::LayerFillTally::Start();
  for (int frame = 0; frame < kRunningFrames; ++frame) {
    const int64_t shownBefore = platform::Window::Current().ShownFrames();
    game.Run();
    AddFills(runningFills, gpu.TakeFilledPixels());
    AddShown(shown, shownBefore);
  }
  const std::vector<fw::LayerFillTally::Share> runningShares =
      fw::LayerFillTally::SharesOf(runningFills);
  fw::LayerFillTally::Stop();
  const FrameFill running = DescribeFill(runningFills, kRunningFrames);
  const std::string name = fmt::format("{}_{}x{}", scene, gpu.ScreenWidth(), gpu.ScreenHeight());
  ReportFill(state, name, whole);
  ReportLargestShares(shares);
  ReportFill(state, name + "_running", running);
  ReportShown(shown, kRunningFrames);
  ReportLargestShares(runningShares, kRunningFrames);
}

// The pixels that one frame fills, in all targets, with clears and copies: in the store at the
// zoom its save left, zoomed out and close up, and at the title, each in both window shapes.
void PixelsFilled(benchmark::State& state) {
  Store store(/*render=*/true, liveStoreFolder.empty() ? storeFolder : liveStoreFolder);
  DescribeStore(state);
  play::Driver& game = store.Game();
  const auto inStore = [&] { store.SettleInStore(kProgramSettleFrames); };
  const auto atTitle = [&] { game.Run(kTitleSettleFrames); };
  for (auto _ : state) {
    const auto inBothShapes = [&](const std::string& scene, const std::function<void()>& settle) {
      game.Resize(kWidth, kHeight);
      CountFilledPixels(state, game, scene, settle);
      game.Resize(kWideWidth, kWideHeight);
      CountFilledPixels(state, game, scene, settle);
    };
    store.BackToStore();
    game::MainScreen::SetScale(store.SavedScale());
    inBothShapes("store", inStore);
    store.ZoomOutAsFarAsItGoes();
    inBothShapes("store_out", inStore);
    game::MainScreen::SetScale(kCloseScale);
    inBothShapes("store_200", inStore);
    store.LeaveForTitle();
    inBothShapes("title", atTitle);
    state.SetIterationTime(1);
  }
}

// Of `kStillFrames` frames of a screen where nothing moves, those that were shown, after it has
// settled.
void CountShownFrames(benchmark::State& state, play::Driver& game, const std::string& scene) {
  game.Run(kSettleFrames);
  const platform::Window& window = platform::Window::Current();
  const int64_t before = window.ShownFrames();
  game.Run(kStillFrames);
  const int64_t shown = window.ShownFrames() - before;
  const platform::Gpu& gpu = platform::GetGpu();
  const std::string name = fmt::format("{}_{}x{}", scene, gpu.ScreenWidth(), gpu.ScreenHeight());
  std::cout << fmt::format("{}: {} of {} frames shown\n", name, shown, kStillFrames);
  state.counters[name] = static_cast<double>(shown);
}

// The frames shown while nothing on the screen moves: the store standing still behind its menu of
// information, in both window shapes. The title is measured too, though its clouds drift.
void StillFrames(benchmark::State& state) {
  Store store(/*render=*/true);
  play::Driver& game = store.Game();
  for (auto _ : state) {
    const auto inBothShapes = [&](const std::string& scene) {
      game.Resize(kWidth, kHeight);
      CountShownFrames(state, game, scene);
      game.Resize(kWideWidth, kWideHeight);
      CountShownFrames(state, game, scene);
    };
    store.BackToStore();
    game.Click(kInfoMenu.x, kInfoMenu.y);
    game.Run(kWindowOpeningFrames);
    inBothShapes("info_menu");
    game.Resize(kWidth, kHeight);
    store.LeaveForTitle();
    inBothShapes("title");
    state.SetIterationTime(1);
  }
}

// What an automatic save holds the UI thread for: a copy of the save's tree and the packing of each
// of its blocks. The worker's encoding and the writing are left out.
void AutoSavePack(benchmark::State& state) {
  Store store(/*render=*/false);
  DescribeStore(state);
  game::AppData& app = game::App();
  Samples packs;
  int64_t bytes = 0;
  for (auto _ : state) {
    store.BackToStore();
    const Clock::time_point start = Clock::now();
    fw::Property copy = app.Save().Tree()->ToProperty();
    for (int block = 0; block < copy.bins.Length(); ++block) copy.bins[block] = app.PackSave(block);
    packs.AddIteration(state, SecondsSince(start));
    bytes = copy.ToByteArray().Length();
    store.Game().Run();
  }
  packs.ReportWorst(state);
  state.counters["save_KB"] = static_cast<double>(bytes) / 1024;
}

// From the process's start to the title at rest, drawn by the software renderer. The time that the
// player sees counts each frame as at least a frame's time. A player has a sound card, so the
// sounds play as for a player, into a device that plays to nowhere.
void StartToTitle(benchmark::State& state) {
  setenv("SDL_AUDIODRIVER", "dummy", /*overwrite=*/1);
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    if (!platform::OpenAudioDevice()) throw std::runtime_error("no audio device");
    play::GameDriver game(StoreOptions(/*render=*/true, ""));
    const Samples frames =
        TimeFramesUntil(game, [&] { return game.IsOnTop("TitleForm") && game.Shows("スタート"); });
    state.SetIterationTime(SecondsSince(start));
    state.counters["frames"] = game.Frame();
    state.counters["as_seen_s"] = frames.AsSeen();
    frames.ReportWorst(state);
  }
}

// Loads the store again and again, each time from the title. The time is that of the frames from
// the click on the save until the store runs; memory is held with no drawing, or with Mesa's
// software renderer drawing every frame. The growth runs from the end of the first load, which
// brings the title's pictures back, to the end of the last. The peak of the busy store zoomed out,
// before the loads, and that of the loads alone are told apart.
void LoadAgainAndAgain(benchmark::State& state, bool render) {
  Store store(render);
  DescribeStore(state);
  store.Game().Run(kFrames);
  const int64_t storeBytes = ResidentBytes();
  const int64_t storePeakBytes = PeakBytes();
  const bool peakStartedAgain = StartPeakAgain();
  std::optional<int64_t> firstLoadBytes;
  HeapAfterLoads heap;
  Samples loads;
  double seen = 0;
  for (auto _ : state) {
    store.LeaveForTitle();
    const Samples frames = store.Load();
    loads.AddIteration(state, frames.Total());
    seen = std::max(seen, frames.AsSeen());
    if (!firstLoadBytes) firstLoadBytes = ResidentBytes();
    heap.Add();
  }
  loads.ReportWorst(state);
  state.counters["as_seen_s"] = seen;
  state.counters["store_MB"] = Megabytes(storeBytes);
  state.counters["store_peak_MB"] = Megabytes(storePeakBytes);
  const int64_t loadsPeakBytes = PeakBytes();
  if (peakStartedAgain) state.counters["loads_peak_MB"] = Megabytes(loadsPeakBytes);
  state.counters["peak_MB"] = Megabytes(std::max(storePeakBytes, loadsPeakBytes));
  state.counters["growth_MB"] = Megabytes(ResidentBytes() - firstLoadBytes.value_or(0));
  state.counters["heap_MB"] = Megabytes(HeapInUseBytes());
  state.counters["heap_growth_MB"] = Megabytes(heap.Growth());
  const fw::ImageRegistry& images = fw::ImageRegistry::GetInstance();
  state.counters["pictures_MB"] = Megabytes(images.recentPictures.Bytes());
  state.counters["textures_MB"] = Megabytes(PictureTextureBytes());
  state.counters["recent_textures_MB"] = Megabytes(images.recentTextures.Bytes());
}

void LoadSave(benchmark::State& state) { LoadAgainAndAgain(state, /*render=*/false); }
void LoadSaveSoftwareGl(benchmark::State& state) { LoadAgainAndAgain(state, /*render=*/true); }

BENCHMARK(Tick)->Iterations(kTicks)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(FrameNullGpu)->Iterations(kFrames)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(FrameSoftwareGl)->Iterations(kFrames)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(PixelsFilled)->Iterations(1)->UseManualTime();
BENCHMARK(StillFrames)->Iterations(1)->UseManualTime();
BENCHMARK(AutoSavePack)->Iterations(kPacks)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(StartToTitle)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(LoadSave)->Iterations(kLoads)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(LoadSaveSoftwareGl)->Iterations(kLoads)->UseManualTime()->Unit(benchmark::kMillisecond);

constexpr std::array kFigures{"Tick",         "FrameNullGpu", "FrameSoftwareGl",
                              "PixelsFilled", "StillFrames",  "AutoSavePack",
                              "StartToTitle", "LoadSave",     "LoadSaveSoftwareGl"};

// Prints the table's heading once, before the first figure.
class FigureReporter : public benchmark::ConsoleReporter {
 public:
  explicit FigureReporter(bool isFirst) : ConsoleReporter(OO_Tabular), isFirst_(isFirst) {}
  bool ReportContext(const Context& context) override {
    if (!isFirst_) return true;
    return benchmark::ConsoleReporter::ReportContext(context);
  }

 private:
  bool isFirst_ = false;
};

bool RunInOwnProcess(const std::string& figure, bool isFirst) {
  std::cout.flush();
  const pid_t child = fork();
  if (child == 0) {
    try {
      FigureReporter reporter(isFirst);
      const size_t ran = benchmark::RunSpecifiedBenchmarks(&reporter, "^" + figure + "/");
      std::cout.flush();
      std::_Exit(ran == 1 ? EXIT_SUCCESS : EXIT_FAILURE);
    } catch (const std::exception& failure) {
      std::cerr << figure << ": " << failure.what() << std::endl;
      std::_Exit(EXIT_FAILURE);
    }
  }
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child) return false;
  if (WIFSIGNALED(status)) std::cerr << figure << ": " << strsignal(WTERMSIG(status)) << std::endl;
  return WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
}

// Takes --store FOLDER, --live-store FOLDER, --only FIGURE and --redraw out of the arguments, and
// leaves the rest to Google Benchmark.
bool TakeOwnArguments(int& argc, char** argv) {
  for (int i = 1; i + 1 < argc;) {
    const std::string word = argv[i];
    if (word == "--store") {
      storeFolder = fs::absolute(argv[i + 1]);
    } else if (word == "--live-store") {
      liveStoreFolder = fs::absolute(argv[i + 1]);
    } else if (word == "--only") {
      onlyFigure = argv[i + 1];
    } else if (word == "--redraw") {
      wholeRedraw = std::string(argv[i + 1]) == "whole";
    } else {
      ++i;
      continue;
    }
    std::copy(argv + i + 2, argv + argc, argv + i);
    argc -= 2;
  }
  const bool knownFigure = onlyFigure.empty() || std::ranges::count(kFigures, onlyFigure) > 0;
  const bool liveStoreThere = liveStoreFolder.empty() || fs::is_directory(liveStoreFolder);
  return knownFigure && fs::is_directory(storeFolder) && liveStoreThere;
}

}  // namespace

int main(int argc, char** argv) {
  if (!TakeOwnArguments(argc, argv)) {
    std::cerr << kUsage;
    return kExitBadUsage;
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return kExitBadUsage;
  bool allRan = true;
  bool isFirst = true;
  for (const std::string figure : kFigures) {
    if (!onlyFigure.empty() && figure != onlyFigure) continue;
    allRan = RunInOwnProcess(figure, std::exchange(isFirst, false)) && allRan;
  }
  return allRan ? EXIT_SUCCESS : EXIT_FAILURE;
}
