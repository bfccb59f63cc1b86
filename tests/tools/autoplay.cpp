// Lets the automatic player play a game, and reports how it went.
#include <fmt/format.h>

#include <filesystem>
#include <iostream>

#include "framework/media/image.h"
#include "game/store/define.h"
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
  --screenshots   and its last frame as PATH/year-N.png; drawing makes the game far slower
)";

struct Request {
  play::Options options;
  int years = game::Define::ENDING_YEAR;
  play::Strategy strategy = play::Strategy::Sensible;
  fs::path folder;
};

std::optional<Request> ReadArguments(const std::vector<std::string>& arguments) {
  Request request;
  for (auto word = arguments.begin(); word != arguments.end(); ++word) {
    const bool hasValue = word + 1 != arguments.end();
    if (*word == "--idle") {
      request.strategy = play::Strategy::Idle;
    } else if (*word == "--screenshots") {
      request.options.render = true;
    } else if (*word == "--seed" && hasValue) {
      request.options.seed = std::strtoull((++word)->c_str(), nullptr, 10);
    } else if (*word == "--years" && hasValue) {
      request.years = std::atoi((++word)->c_str());
    } else if (*word == "--folder" && hasValue) {
      request.folder = *++word;
    } else {
      return std::nullopt;
    }
  }
  if (request.years < 1 || (request.options.render && request.folder.empty())) return std::nullopt;
  return request;
}

void LeaveYear(const Request& request, int year, play::Driver& game, play::AutoPlayer& player) {
  const fs::path name = request.folder / fmt::format("year-{}", year);
  if (request.options.render) game.Screenshot(name.string() + ".png");
  player.Save();
  fs::copy(request.options.dataFolder, name,
           fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

void Play(const Request& request, play::StoreDriver& game) {
  if (!request.folder.empty()) fs::create_directories(request.folder);
  // Decoding again each picture that was out of sight for a moment would take 40% of the time.
  fw::Image::SetSourceImageValidateFrames(0);
  play::AutoPlayer player(game, request.strategy);
  std::cout << play::GameRecord::YearHeading() << std::endl;
  for (int year = 1; year <= request.years; ++year) {
    player.PlayYear();
    std::cout << play::GameRecord::YearLine(year) << std::endl;
    if (!request.folder.empty()) LeaveYear(request, year, game, player);
  }
  std::cout << player.Record().Summary() << "frames: " << game.Frame() << std::endl;
}

}  // namespace

int main(int argc, char** argv) {
  std::optional<Request> request = ReadArguments({argv + 1, argv + argc});
  if (!request) {
    std::cerr << kUsage;
    return kExitBadUsage;
  }
  const test::TempFolder data;
  request->options.dataFolder = data.Path();
  request->options.keepGoing = true;
  play::StoreDriver game(request->options);
  bool hasFinished = false;
  try {
    Play(*request, game);
    hasFinished = true;
  } catch (const play::Failure& failure) {
    std::cerr << failure.what() << std::endl;
  }
  for (const std::string& problem : game.Problems()) std::cerr << problem << std::endl;
  return hasFinished && game.Problems().empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
