// Loads damaged copies of saved games, each behind a checksum that matches, and counts how each
// ended. A damaged save may be refused, may play, or may end in the error dialog; a signal, a
// sanitizer's report, a hang or any other problem is a fault.
#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <random>

#include "framework/io/record_store.h"
#include "tests/play/game_driver.h"
#include "tests/play/own_process.h"
#include "tests/play/saved_stores.h"
#include "tests/play/tool_options.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// The numbers in brackets repeat the defaults of Request below, so a changed default has to be
// changed here too. WrongUse gets this text when the options can't be read or make no sense.
constexpr const char* kUsage = R"(Usage: vendoria-mutate [OPTION]...
Damages a saved game behind a valid checksum, loads it in a process of its own and plays a week,
as many times as asked. Prints how many were refused, played or ended in the error dialog, and
each fault. Then, for each saved game, starts the game once after each harm to the record folder
itself: an empty, missing or damaged system save, its copy damaged too, a folder in its place, and
stray files. Each of those must still list and load the automatic save. See docs/testing.md.

  --from FOLDER   a data folder whose first slot has an automatic save, as vendoria-autoplay
                  --folder leaves them; give it again for more. Without one, a new store that the
                  automatic player has run for a year
  --count N       how many damaged saves to load (100)
  --first N       the number of the first, to load a damaged save again (0)
  --seed N        the seed of the damage (1)
  --jobs N        processes at a time (1)
  --limit SECONDS a process that takes longer hangs (120)
)";

// What the command line asks for. The member initialisers are the defaults, since an option that
// isn't given leaves its field alone. An empty list of sources is valid and makes Run create a
// store of its own.
struct Request {
  std::vector<fs::path> sources;
  int count = 100;
  int first = 0;
  uint64_t seed = 1;
  int jobs = 1;
  unsigned limitSeconds = 120;

  bool IsSensible() const { return count >= 1 && jobs >= 1; }
};

// How a child ends, as its exit status. Any other status is a fault.
enum Outcome : int {
  // The values start at 10, so the common exit statuses 0 and 1 match none of them. Tally::Count
  // relies on this when it uses 0 for a child that a signal ended.
  kRefused = 10,
  kPlayedAWeek = 11,
  kErrorDialog = 12,
  kOtherProblem = 13,
  kPlayedWithLoggedErrors = 14,
};

// The first argument of the RecordStore calls here; the second is the number of the record, which
// is 3 for the automatic save and 0 for the system save.
constexpr int kGameStore = 0;
constexpr int kFirstAutomaticSave = 3;
constexpr int kWeekFrames = 600;

// ---- Damage ----

// What saves hold most: counts, lengths, ids and amounts, big-endian.
constexpr std::array<uint32_t, 7> kTellingNumbers = {
    0, 1, 0xFFFFFFFF, 0x7FFFFFFF, 0x80000000, 0x7FFF, 0x8000,
};
constexpr int kLongestRange = 64;

// Changes bytes in place with draws from the caller's generator. The same generator state and the
// same bytes give the same damage, so adding, removing or reordering a draw changes what every
// numbered save looks like.
class Damage {
 public:
  explicit Damage(std::mt19937_64& chance) : chance_(chance) {}

  // One to three changes, each of a kind drawn at random.
  void To(std::vector<uint8_t>& bytes) {
    const int changes = Between(1, 3);
    // A cut or a dropped range can leave nothing, and ChangeOnce needs at least one byte to choose
    // a position, so the loop stops early on an empty save.
    for (int change = 0; change < changes && !bytes.empty(); ++change) {
      ChangeOnce(bytes);
    }
  }

 private:
  enum Kind { kFlipABit, kSetAByte, kSetANumber, kCutTheEnd, kDropARange, kRepeatARange };
  // Has to equal the number of kinds above. A kind added without raising it would never be drawn,
  // as the draw runs from 0 to kKinds - 1.
  static constexpr int kKinds = 6;

  void ChangeOnce(std::vector<uint8_t>& bytes) {
    const size_t at = Between(0, static_cast<int>(bytes.size()) - 1);
    switch (static_cast<Kind>(Between(0, kKinds - 1))) {
      case kFlipABit:
        bytes[at] ^= 1 << Between(0, 7);
        break;
      case kSetAByte:
        // The draw may hit the value that is already there, so a change can leave the save as it
        // was. Flipping a bit, in contrast, always alters the byte.
        bytes[at] = Between(0, 255);
        break;
      case kSetANumber:
        SetNumber(bytes, at,
                  kTellingNumbers[Between(0, static_cast<int>(kTellingNumbers.size()) - 1)]);
        break;
      case kCutTheEnd:
        // The position is below the size, so at least one byte goes; position 0 empties the save.
        bytes.resize(at);
        break;
      case kDropARange:
        // The end is clamped to the save. With 100 bytes, position 90 and a range of 64, the last
        // 10 bytes are dropped.
        bytes.erase(bytes.begin() + at, bytes.begin() + std::min(bytes.size(), at + Range()));
        break;
      case kRepeatARange: {
        // The range is copied out first, because insert may move the vector's storage and must not
        // be given iterators into the vector itself.
        const std::vector<uint8_t> range(bytes.begin() + at,
                                         bytes.begin() + std::min(bytes.size(), at + Range()));
        bytes.insert(bytes.begin() + at, range.begin(), range.end());
        break;
      }
    }
  }

  // Overwrites up to four bytes, highest first, and never lengthens the save. 0x7FFF becomes 00 00
  // 7F FF; with two bytes left before the end, 0x80000000 writes just 80 00.
  static void SetNumber(std::vector<uint8_t>& bytes, size_t at, uint32_t number) {
    constexpr int kNumberBytes = 4;
    for (int byte = 0; byte < kNumberBytes && at + byte < bytes.size(); ++byte) {
      const int shift = 8 * (kNumberBytes - 1 - byte);
      bytes[at + byte] = static_cast<uint8_t>(number >> shift);
    }
  }

  size_t Range() { return Between(1, kLongestRange); }
  int Between(int lowest, int highest) {
    return std::uniform_int_distribution(lowest, highest)(chance_);
  }

  // Held by reference, so the generator must outlive this object.
  std::mt19937_64& chance_;
};

// Writes the automatic save of the first slot again, damaged and with a checksum to match.
void DamageTheSave(uint64_t seed, int index) {
  std::seed_seq seeds{seed, static_cast<uint64_t>(index)};
  std::mt19937_64 chance(seeds);
  const fw::Bytes stored = fw::RecordStore::ReadRecord(kGameStore, kFirstAutomaticSave);
  std::vector<uint8_t> bytes(stored.begin(), stored.end());
  Damage(chance).To(bytes);
  fw::RecordStore::WriteRecord(kGameStore, kFirstAutomaticSave,
                               fw::Bytes(bytes.begin(), bytes.end()));
}

// ---- One damaged save ----

bool ShowedTheErrorDialog(const play::Driver& game) {
  for (const std::string& message : game.Messages()) {
    if (message.find("エラーが発生しました") != std::string::npos) return true;
  }
  return false;
}

// The error dialog counts the error that it reports, and is a message box that nobody answered.
// Every other problem is a fault.
bool IsPartOfTheErrorDialog(const std::string& problem) {
  for (const char* part : {"no answer queued", "swallowed error in Main::OnUpdate"}) {
    if (problem.find(part) != std::string::npos) return true;
  }
  return false;
}

// A swallowed error is one that the game logged and went on from, as it does with an error
// while drawing. It is printed for a person to judge, but is no fault.
bool IsLoggedError(const std::string& problem) {
  return problem.find("swallowed error") != std::string::npos;
}

struct Problems {
  bool loggedErrors = false;
  bool others = false;
};

// Prints the problems and sorts them into the two kinds. What belongs to the error dialog is
// skipped only if the dialog was seen: without it, an unanswered message box counts among the
// others and a swallowed error in Main::OnUpdate among the logged ones.
Problems ProblemsOf(const play::Driver& game, bool endedInTheErrorDialog) {
  Problems found;
  for (const std::string& problem : game.Problems()) {
    if (endedInTheErrorDialog && IsPartOfTheErrorDialog(problem)) continue;
    std::cerr << problem << std::endl;
    (IsLoggedError(problem) ? found.loggedErrors : found.others) = true;
  }
  return found;
}

// Runs in a child process, and the outcome it returns reaches the parent as the exit status that
// Tally::Count reads.
Outcome LoadDamagedSave(const fs::path& source, uint64_t seed, int index) {
  const test::TempFolder data;
  // The damage overwrites the save, so each child works on its own copy and the source stays whole
  // for the others. The folder is declared before the game and is therefore removed after the game
  // is gone.
  play::CopyFolder(source, data.Path());
  play::GameDriver game(
      {.language = play::Language::Japanese, .dataFolder = data.Path(), .keepGoing = true});
  game.AllowError("loading a game");
  game.WaitForTopScreen("TitleForm");
  // The damage comes after the title screen and before the load, so the game starts on a whole
  // folder and it is the load that meets the damaged save.
  DamageTheSave(seed, index);

  play::ContinueTheAutomaticSave(game);
  const auto refused = [&] { return game.Shows("ロードに失敗しました"); };
  game.RunUntil([&] { return !game.IsRunning() || refused() || game.IsOpen("SelectForm"); },
                "the store, the refusal or the end");
  // Fixed before the week begins. A game that has ended or shows the refusal isn't run any
  // further, although a refused one is still running.
  const bool playing = game.IsRunning() && !refused();
  for (int frame = 0; playing && frame < kWeekFrames && game.IsRunning(); ++frame) game.Run();

  const bool endedInTheErrorDialog = ShowedTheErrorDialog(game);
  const Problems problems = ProblemsOf(game, endedInTheErrorDialog);
  // The order matters. Another problem outranks every other outcome, and the dialog is checked
  // before the refusal because a game that ended in it before the store opened isn't playing
  // either and would pass for refused.
  if (problems.others) return kOtherProblem;
  if (endedInTheErrorDialog) return kErrorDialog;
  if (!playing) return kRefused;
  return problems.loggedErrors ? kPlayedWithLoggedErrors : kPlayedAWeek;
}

// ---- Harm to the record folder ----

// What a harm does to the record folder before the game starts.
struct Harm {
  const char* name;
  void (*to)(const fs::path& records);
  bool isToldAtTheTitle;  // of a mended system save
};

fs::path SystemSaveOf(const fs::path& records) {
  return records / fw::RecordStore::GetFileName(kGameStore, 0).Utf8();
}

// Keeps the contents and makes the file one byte longer than it was written. Append mode creates a
// file that is missing, so a wrong name would go unnoticed here.
void AppendAByte(const fs::path& file) { std::ofstream(file, std::ios::app) << 'x'; }

void EmptyTheSystemSave(const fs::path& records) {
  std::ofstream(SystemSaveOf(records), std::ios::trunc);
}

void RemoveTheSystemSave(const fs::path& records) { fs::remove(SystemSaveOf(records)); }

void DamageTheSystemSave(const fs::path& records) { AppendAByte(SystemSaveOf(records)); }

void DamageTheSystemSaveAndItsCopy(const fs::path& records) {
  DamageTheSystemSave(records);
  fs::path copy = SystemSaveOf(records);
  // The += joins the suffix to the file name itself, where / would have looked for a file inside
  // it.
  copy += ".last";
  AppendAByte(copy);
}

// No write could replace it, so the game must move it aside.
void PutAFolderInTheSystemSavesPlace(const fs::path& records) {
  // The file has to go first, since a directory can't be created under a name that a file holds.
  RemoveTheSystemSave(records);
  fs::create_directory(SystemSaveOf(records));
  // With a file inside, the folder can't be removed by a plain remove, which takes empty folders
  // only.
  std::ofstream(SystemSaveOf(records) / "0003") << "not a record";
}

// What an editor, a file manager or a careless hand leaves beside the records.
void LeaveStrayFiles(const fs::path& records) {
  const std::string automatic =
      fw::RecordStore::GetFileName(kGameStore, kFirstAutomaticSave).Utf8();
  // These hold the bytes of a valid record, so nothing but the name tells them from the real save.
  for (const std::string& name : {automatic + "~", automatic + " (copy)", automatic + ".bak"}) {
    fs::copy_file(records / automatic, records / name);
  }
  // One folder is empty and the other holds a file, both under names of four digits.
  fs::create_directory(records / "0007");
  fs::create_directory(records / "0006");
  std::ofstream(records / "0006" / "0003") << "not a record";
}

constexpr Harm kHarms[] = {
    {"an empty system save", EmptyTheSystemSave, true},
    {"a missing system save", RemoveTheSystemSave, true},
    {"a damaged system save", DamageTheSystemSave, true},
    {"a damaged system save and copy", DamageTheSystemSaveAndItsCopy, true},
    {"a folder in the system save's place", PutAFolderInTheSystemSavesPlace, true},
    {"stray files", LeaveStrayFiles, false},
};

// The slot screen must list the automatic save, which then loads and plays a week.
Outcome StartAfterHarm(const fs::path& source, const Harm& harm) {
  const test::TempFolder data;
  play::CopyFolder(source, data.Path());
  harm.to(fs::path(data.Path()) / "rs");
  play::GameDriver game(
      {.language = play::Language::Japanese, .dataFolder = data.Path(), .keepGoing = true});
  game.AllowError("reading the system save");
  // After harm to the system save a message lies over the title and has to be clicked away before
  // the save can be continued. Stray files must not cause one, so that start waits for the title
  // itself.
  game.WaitForTopScreen(harm.isToldAtTheTitle ? "SubFormMessageWindowSub" : "TitleForm");
  if (harm.isToldAtTheTitle) game.Click("了解");

  play::ContinueTheAutomaticSave(game);
  game.RunUntil([&] { return !game.IsRunning() || game.IsOpen("SelectForm"); },
                "the store or the end");
  for (int frame = 0; frame < kWeekFrames && game.IsRunning(); ++frame) game.Run();
  for (const std::string& problem : game.Problems()) std::cerr << problem << std::endl;
  const bool played = game.IsRunning() && game.IsOpen("SelectForm");
  // Stricter than for a damaged save: the automatic save is whole here, so even a logged error is
  // a fault, and the game must still be running with the store open at the end.
  return played && game.Problems().empty() ? kPlayedAWeek : kOtherProblem;
}

// Every harmed start must play.
bool RunTheHarms(const Request& request, const std::vector<fs::path>& sources) {
  int played = 0;
  int faults = 0;
  // Called with the label given to Start and the way that child ended. Anything but a played week
  // is a fault, and the label names the harm and the source.
  const auto counted = [&](const std::string& what, const play::Ending& ending) {
    if (ending.ExitedWith(kPlayedAWeek)) {
      ++played;
      return;
    }
    ++faults;
    std::cout << fmt::format("{}: {}", what, ending.Describe()) << std::endl;
  };
  play::ProcessPool<std::string> pool(request.jobs, request.limitSeconds, counted);
  for (const fs::path& source : sources) {
    for (const Harm& harm : kHarms) {
      const std::string what = fmt::format("{} in {}", harm.name, source.string());
      pool.Start(what, [&] { return StartAfterHarm(source, harm); });
    }
  }
  // The counts are complete only after this, so the summary and the result have to come later. Two
  // sources and six harms make 12 starts.
  pool.FinishAll();
  std::cout
      << fmt::format(
             "{} harmed starts: {} played a week, {} faults; the largest game peaked at {} MB",
             played + faults, played, faults, play::LargestChildPeakMegabytes())
      << std::endl;
  return faults == 0;
}

// ---- The run ----

class Tally {
 public:
  void Count(int index, const play::Ending& ending) {
    const auto outcome = static_cast<Outcome>(ending.signalled ? 0 : ending.code);
    if (!ending.signalled && (outcome == kRefused || outcome == kPlayedAWeek ||
                              outcome == kErrorDialog || outcome == kPlayedWithLoggedErrors)) {
      ++counts_[outcome];
      // Its errors went to the error stream unnumbered; this says which save to load again.
      if (outcome == kPlayedWithLoggedErrors) {
        std::cout << fmt::format("damaged save {}: played on after logging errors", index)
                  << std::endl;
      }
      return;
    }
    // A child with another problem has already printed it to the error stream, so a short note is
    // enough; for the rest the ending itself is the description.
    const std::string fault = outcome == kOtherProblem ? "showed a problem" : ending.Describe();
    std::cout << fmt::format("damaged save {}: {}", index, fault) << std::endl;
    ++faults_;
  }

  bool IsClean() const { return faults_ == 0; }

  void Print() const {
    std::cout << fmt::format(
                     "{} damaged saves: {} refused, {} played a week ({} of them logging errors), "
                     "{} ended in the error dialog, {} faults",
                     Total(), Of(kRefused), Of(kPlayedAWeek) + Of(kPlayedWithLoggedErrors),
                     Of(kPlayedWithLoggedErrors), Of(kErrorDialog), faults_)
              << std::endl;
  }

  // A long run reports as it goes.
  void PrintNowAndThen() const {
    constexpr int kSavesBetweenReports = 250;
    if (Total() % kSavesBetweenReports == 0) Print();
  }

 private:
  int Of(Outcome outcome) const {
    // Uses find because operator[] would insert an entry and can't be called in a const method. An
    // outcome that never came up counts as 0.
    const auto found = counts_.find(outcome);
    return found == counts_.end() ? 0 : found->second;
  }

  int Total() const {
    int total = faults_;
    for (const auto& [outcome, count] : counts_) total += count;
    return total;
  }

  std::map<Outcome, int> counts_;
  int faults_ = 0;
};

bool Run(const Request& request) {
  // Holds the store made below, which both the damaged loads and the harms copy from, so it has to
  // live until the end of Run.
  const test::TempFolder scratch;
  std::vector<fs::path> sources = request.sources;
  if (sources.empty()) sources.push_back(play::SaveAYoungStore(scratch.Path()));

  Tally tally;
  const auto counted = [&](int index, const play::Ending& ending) {
    // Counts first, so that the total that decides on a report includes this save.
    tally.Count(index, ending);
    tally.PrintNowAndThen();
  };
  play::ProcessPool<int> pool(request.jobs, request.limitSeconds, counted);
  for (int index = request.first; index < request.first + request.count; ++index) {
    // The sources take turns: with two, even numbers load the first and odd ones the second.
    // Loading a save again by its number therefore needs the same --from folders in the same
    // order.
    const fs::path& source = sources[index % sources.size()];
    pool.Start(index, [&] { return LoadDamagedSave(source, request.seed, index); });
  }
  pool.FinishAll();
  tally.Print();
  // Kept in a variable so that the harms run even when a damaged save was at fault; called after
  // the && they would be skipped.
  const bool harmsPlayed = RunTheHarms(request, sources);
  return tally.IsClean() && harmsPlayed;
}

}  // namespace

int main(int argc, char** argv) {
  Request request;
  const bool understood = play::ToolOptions()
                              .Folders("--from", request.sources)
                              .Number("--count", request.count)
                              .Number("--first", request.first)
                              .Number("--seed", request.seed)
                              .Number("--jobs", request.jobs)
                              .Number("--limit", request.limitSeconds)
                              .Read(argc, argv);
  if (!understood || !request.IsSensible()) return play::WrongUse(kUsage);
  return Run(request) ? EXIT_SUCCESS : EXIT_FAILURE;
}
