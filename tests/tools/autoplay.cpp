// Lets the automatic player play a game, and reports how it went.
#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <iostream>

#include "framework/media/image.h"
#include "game/store/shortcuts.h"
#include "tests/play/auto_player.h"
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
  fs::path folder;
  bool screenshots = false;
};

std::optional<Request> ReadArguments(const std::vector<std::string>& arguments) {
  Request request;
  for (auto word = arguments.begin(); word != arguments.end(); ++word) {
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
  if (request.years < 1 || (request.screenshots && request.folder.empty())) return std::nullopt;
  return request;
}

fs::path YearFolder(const Request& request, int year) {
  return request.folder / fmt::format("year-{}", year);
}

void CopyFolder(const fs::path& from, const fs::path& to) {
  fs::create_directories(to);
  fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

// False when the game showed problems.
bool Play(const Request& request) {
  const test::TempFolder data;
  play::StoreDriver game({.seed = request.seed, .dataFolder = data.Path(), .keepGoing = true});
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
    CopyFolder(data.Path(), YearFolder(request, year));
  }
  std::cout << player.Record().Summary() << "frames: " << game.Frame() << std::endl;
  return game.Problems().empty();
}

// A year's saves are made after closing time, so this plays on until the shops are busy.
bool Photograph(const fs::path& saves) {
  constexpr int kBusyWeek = 1;
  constexpr int kOpeningFrames = 40;
  constexpr play::Driver::Point kAutomaticSave{120, 130};
  const test::TempFolder data;
  CopyFolder(saves, data.Path());
  play::GameDriver game({.width = 480, .height = 640, .render = true, .dataFolder = data.Path()});
  game.WaitForTopScreen("TitleForm");
  game.Click("スタート");
  game.Run(kOpeningFrames);
  game.Click(kAutomaticSave.x, kAutomaticSave.y);
  game.WaitForScreen("SelectForm");
  play::WindowClerk windows(game);
  while (game::Calendar().GetWeek() != kBusyWeek) {
    game.Run();
    windows.BackToStore();
  }
  game.Screenshot(saves.string() + ".png");
  return true;
}

// A process can play the game only once, and either with or without drawing.
bool SucceedsInOwnProcess(const std::function<bool()>& job) {
  const pid_t child = fork();
  if (child == 0) {
    try {
      std::exit(job() ? EXIT_SUCCESS : EXIT_FAILURE);
    } catch (const play::Failure& failure) {
      std::cerr << failure.what() << std::endl;
      std::exit(EXIT_FAILURE);
    }
  }
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child) return false;
  if (WIFSIGNALED(status)) std::cerr << strsignal(WTERMSIG(status)) << std::endl;
  return WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<Request> request = ReadArguments({argv + 1, argv + argc});
  if (!request) {
    std::cerr << kUsage;
    return kExitBadUsage;
  }
  bool isFine = SucceedsInOwnProcess([&] { return Play(*request); });
  for (int year = 1; isFine && request->screenshots && year <= request->years; ++year) {
    isFine = SucceedsInOwnProcess([&] { return Photograph(YearFolder(*request, year)); });
  }
  return isFine ? EXIT_SUCCESS : EXIT_FAILURE;
}
