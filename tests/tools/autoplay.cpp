// Lets the automatic player play a game, and reports how it went.
#include <fmt/format.h>
#include <filesystem>
#include <iostream>

#include "framework/media/image.h"
#include "game/store/shortcuts.h"
#include "tests/play/auto_player.h"
#include "tests/play/own_process.h"
#include "tests/play/saved_stores.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

constexpr int kExitBadUsage = 2;
constexpr const char* kUsage = R"(Usage: vendoria-autoplay [OPTION]...
Plays a new game, and prints a line for each year and a summary. See docs/testing.md.

  --seed N        the seed of all chance (1)
  --years N       how long to play (15)
  --idle          build three shops, and then wait
  --folder PATH   leave each year's saves in PATH/year-N
  --screenshots   and a picture of the store, early in the year after, as PATH/year-N.png
)";

struct Request {
  uint64_t seed = 1;
  int years = game::Define::ENDING_YEAR;
  play::Strategy strategy = play::Strategy::Sensible;
  // Empty when no saves are to be kept; Play then neither saves nor copies after a year.
  fs::path folder;
  bool screenshots = false;
};

// Gives nothing when a word is unknown, a value is missing or the options do not fit together, and
// main then prints the usage. When an option is repeated, the last one counts.
std::optional<Request> ReadArguments(const std::vector<std::string>& arguments) {
  Request request;
  for (auto word = arguments.begin(); word != arguments.end(); ++word) {
    // An option that needs a value but stands last matches no branch below, so a closing "--seed"
    // is refused like an unknown word.
    const bool hasValue = word + 1 != arguments.end();
    if (*word == "--idle") {
      request.strategy = play::Strategy::Idle;
    } else if (*word == "--screenshots") {
      request.screenshots = true;
    } else if (*word == "--seed" && hasValue) {
      request.seed = std::strtoull((++word)->c_str(), nullptr, 10);
    } else if (*word == "--years" && hasValue) {
      request.years = std::atoi((++word)->c_str());
    } else if (*word == "--folder" && hasValue) {
      request.folder = *++word;
    } else {
      return std::nullopt;
    }
  }
  // atoi makes 0 of a word that is no number, so "--years abc" is refused here as well.
  // Screenshots need the folder because they are taken from the saves left in it.
  if (request.years < 1 || (request.screenshots && request.folder.empty())) return std::nullopt;
  return request;
}

fs::path YearFolder(const Request& request, int year) {
  return request.folder / fmt::format("year-{}", year);
}

// False when the game showed problems.
bool Play(const Request& request) {
  const test::TempFolder data;
  play::StoreDriver game({.seed = request.seed, .dataFolder = data.Path(), .keepGoing = true});
  // Declared after the game, so it runs while the game still exists, and also when playing ends
  // with an exception. The folder, declared before both, is removed last.
  const fw::ScopeExit listProblems([&] {
    for (const std::string& problem : game.Problems()) std::cerr << problem << std::endl;
  });
  // Decoding again each picture that was out of sight for a moment would take 40% of the time.
  fw::Image::SetSourceImageValidateFrames(0);

  play::AutoPlayer player(game, request.strategy);
  std::cout << play::GameRecord::YearHeading() << std::endl;
  for (int year = 1; year <= request.years; ++year) {
    player.PlayYear();
    std::cout << play::GameRecord::YearLine(year) << std::endl;
    if (request.folder.empty()) continue;
    player.Save();
    // Copies the whole data folder as it stands after this year, so that Photograph can later load
    // any year by itself.
    play::CopyFolder(data.Path(), YearFolder(request, year));
  }
  std::cout << player.Record().Summary() << "frames: " << game.Frame() << std::endl;
  return game.Problems().empty();
}

// A year's saves are made after closing time, so this plays on until the shops are busy.
bool Photograph(const fs::path& saves) {
  constexpr int kBusyWeek = 1;
  const test::TempFolder data;
  // Plays on in a copy, so that the year's saves stay as Play left them.
  play::CopyFolder(saves, data.Path());
  play::GameDriver game({.width = 480, .height = 640, .render = true, .dataFolder = data.Path()});
  play::ContinueTheAutomaticSave(game);
  game.WaitForScreen("SelectForm");
  play::WindowClerk windows(game);
  // The calendar is the loaded store's only once the store has faded in.
  windows.BackToStore();
  // Runs a frame at a time and closes what the game opens meanwhile, since an open window would
  // cover the store in the picture.
  while (game::Calendar().GetWeek() != kBusyWeek) {
    game.Run();
    windows.BackToStore();
  }
  // The picture lands beside the folder, not in it: PATH/year-3 gives PATH/year-3.png.
  game.Screenshot(saves.string() + ".png");
  return true;
}

// The job runs in a child process, so what it changes in memory is lost to the caller; only its
// exit status and the files it wrote come back. A job that returns false and one that crashes both
// give false here, with the ending described on the error stream.
bool SucceedsInOwnProcess(const std::function<bool()>& job) {
  const pid_t child = play::StartInOwnProcess([&] { return job() ? EXIT_SUCCESS : EXIT_FAILURE; });
  const play::Ending ending = play::WaitForChild(child);
  if (!ending.ExitedWith(EXIT_SUCCESS)) std::cerr << ending.Describe() << std::endl;
  return ending.ExitedWith(EXIT_SUCCESS);
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<Request> request = ReadArguments({argv + 1, argv + argc});
  if (!request) {
    std::cerr << kUsage;
    return kExitBadUsage;
  }
  bool isFine = SucceedsInOwnProcess([&] { return Play(*request); });
  // Starts once the playing process has ended, so each year's folder is complete. With "--years 3"
  // it makes three pictures, each in a fresh process, and the first failure stops the rest.
  for (int year = 1; isFine && request->screenshots && year <= request->years; ++year) {
    isFine = SucceedsInOwnProcess([&] { return Photograph(YearFolder(*request, year)); });
  }
  return isFine ? EXIT_SUCCESS : EXIT_FAILURE;
}
