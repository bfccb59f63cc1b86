// What keeps the game from starting is said in a message box, and the game ends having written
// nothing.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/files/files.h"
#include "tests/play/game_driver.h"
#include "tests/play/own_process.h"
#include "tests/play/small_disk.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;

// The one message that the game showed before it ended.
std::string MessageBeforeTheEnd(play::GameDriver& game) {
  game.Answer("OK");
  game.RunUntil([&] { return !game.IsRunning(); }, "the end of the game");
  EXPECT_EQ(game.Messages().size(), 1U);
  return game.Messages().empty() ? "" : game.Messages().front();
}

// The lock file of the first copy is gone, as if deleted by hand: the folder is still held.
TEST(StartProblemsTest, ASecondCopyOnTheSameSavesSaysSoAndWritesNothing) {
  const test::TempFolder data;
  const std::optional<platform::FolderLock> firstCopy = platform::FolderLock::Take(data.Path());
  ASSERT_TRUE(firstCopy);
  fs::remove(fs::path(data.Path()) / "lock");

  play::GameDriver game({.dataFolder = data.Path()});
  EXPECT_THAT(MessageBeforeTheEnd(game),
              AllOf(HasSubstr("already running"), HasSubstr(data.Path())));
  EXPECT_FALSE(fs::exists(fs::path(data.Path()) / "rs"));
}

// Something in the lock file's place that cannot be opened would let every copy run unlocked. A
// link is not followed, since it would make a file where it points.
TEST(StartProblemsTest, ALockFileThatCannotBeOpenedIsSaidAndNothingIsWritten) {
  const test::TempFolder data;
  const fs::path lock = fs::path(data.Path()) / "lock";
  const fs::path target = fs::path(data.Path()) / "elsewhere";
  fs::create_symlink(target, lock);

  play::GameDriver game({.dataFolder = data.Path()});
  EXPECT_THAT(MessageBeforeTheEnd(game),
              AllOf(HasSubstr("lock file is unusable"), HasSubstr(lock.string())));
  EXPECT_FALSE(fs::exists(fs::path(data.Path()) / "rs"));
  EXPECT_FALSE(fs::exists(target));
}

// Every lock refused, as on a network file system without a lock service, until it goes; the
// games that the process plays after it lock their folders again.
class RefusedLocks {
 public:
  RefusedLocks() {
    platform::SetLockCall([](int /*descriptor*/, int /*operation*/) {
      errno = ENOLCK;
      return -1;
    });
  }
  RefusedLocks(const RefusedLocks&) = delete;
  RefusedLocks& operator=(const RefusedLocks&) = delete;
  ~RefusedLocks() { platform::SetLockCall(nullptr); }
};

// A copy that played unlocked could play beside another.
TEST(StartProblemsTest, AFolderThatCannotBeLockedIsSaidAndNothingIsWritten) {
  const test::TempFolder data;
  const RefusedLocks refused;

  play::GameDriver game({.dataFolder = data.Path()});
  EXPECT_THAT(MessageBeforeTheEnd(game),
              AllOf(HasSubstr("cannot be locked"), HasSubstr(data.Path())));
  EXPECT_FALSE(fs::exists(fs::path(data.Path()) / "rs"));
}

TEST(StartProblemsTest, ABadLineOfTheSettingsIsShownByItsNumber) {
  const test::TempFolder home;
  const std::string settings = home.Path() + "/settings.ini";
  std::ofstream(settings) << "[game]\ndebug = false\nnonsense\n";
  const std::string data = home.Path() + "/data";

  play::GameDriver game({.dataFolder = data, .settingsFile = settings});
  EXPECT_THAT(MessageBeforeTheEnd(game), AllOf(HasSubstr("Line 3"), HasSubstr(settings)));
  EXPECT_FALSE(fs::exists(fs::path(data) / "rs"));
}

// What stands in the settings file's place, made in a folder of its own.
struct UnusableSettings {
  const char* what;
  std::function<void(const std::string& path)> make;
  std::vector<std::string> told;
};

void LinkToTheEndlessDevice(const std::string& path) { fs::create_symlink("/dev/zero", path); }

void MakeAPipe(const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }

// Lines that would all be understood, so that only the size is wrong.
void WriteAHugeFile(const std::string& path) {
  constexpr int kLines = 200'000;
  std::ofstream file(path);
  for (int line = 0; line < kLines; ++line) file << "# a comment that is read and skipped\n";
}

void WriteAnUnclearSwitch(const std::string& path) {
  std::ofstream(path) << "# the switch\n\ndebug = maybe\n";
}

// Read only at the first exchange with a server, which once told of a bad connection instead.
void WriteAWordyTimeOut(const std::string& path) {
  std::ofstream(path) << "debug = false\nnet.timeout_ms = soon\n";
}

// Read only as the store opens.
void WriteWordySteps(const std::string& path) {
  std::ofstream(path) << "debug.steps_per_frame = many\n";
}

void WriteAKeyThatIsNotHexadecimal(const std::string& path) {
  std::ofstream(path) << "key.query = zz\n";
}

// The endless device once ran out of memory, the pipe waited for ever and the huge file was
// read whole before any box; now each is refused before a byte of it is read.
TEST(StartProblemsTest, SettingsThatCannotBeUsedAreSaidWithTheFileAndThenTheGameEnds) {
  const std::vector<UnusableSettings> cases = {
      {"the endless device", LinkToTheEndlessDevice, {"could not be read", "not a plain file"}},
      {"a pipe", MakeAPipe, {"could not be read", "not a plain file"}},
      {"a huge file", WriteAHugeFile, {"could not be read", "too large"}},
      {"a switch that is neither true nor false",
       WriteAnUnclearSwitch,
       {"Line 3 of the settings file", "Write true or false for debug."}},
      {"a time-out that is no number",
       WriteAWordyTimeOut,
       {"Line 2 of the settings file", "Write a whole number for net.timeout_ms."}},
      {"steps a frame that are no number",
       WriteWordySteps,
       {"Line 1 of the settings file", "Write a whole number for debug.steps_per_frame."}},
      {"a key that is not hexadecimal",
       WriteAKeyThatIsNotHexadecimal,
       {"Line 1 of the settings file", "Write key.query in hexadecimal."}},
  };
  for (const UnusableSettings& settings : cases) {
    SCOPED_TRACE(settings.what);
    const test::TempFolder home;
    const std::string path = home.Path() + "/settings.ini";
    settings.make(path);
    const std::string data = home.Path() + "/data";
    play::PlayInChild([&] {
      play::GameDriver game({.dataFolder = data, .settingsFile = path});
      const std::string message = MessageBeforeTheEnd(game);
      for (const std::string& part : settings.told) EXPECT_THAT(message, HasSubstr(part));
      EXPECT_THAT(message, HasSubstr(path));
      EXPECT_THAT(message, testing::Not(HasSubstr("Exception")));
    });
    EXPECT_FALSE(fs::exists(fs::path(data) / "rs"));
  }
}

// A first start, in a process of its own, leaves the saves' records in the folder.
void StartOnce(const std::string& data) {
  const auto toTheTitle = [&] {
    play::GameDriver game({.dataFolder = data});
    game.WaitForTopScreen("TitleForm");
    return EXIT_SUCCESS;
  };
  ASSERT_TRUE(play::WaitForChild(play::StartInOwnProcess(toTheTitle)).ExitedWith(EXIT_SUCCESS));
}

// The start writes the system save, and says what failed, why and where, and offers nothing
// that the game cannot do.
void ExpectTheFailedWriteSaid(const std::string& data, const std::string& why) {
  play::GameDriver game({.dataFolder = data});
  game.AllowError("/rs/.0000");  // each write of the system save fails
  const std::string message = MessageBeforeTheEnd(game);
  EXPECT_THAT(message,
              AllOf(HasSubstr("could not be written"), HasSubstr(why), HasSubstr(data + "/rs")));
  EXPECT_THAT(message, testing::Not(HasSubstr("send")));
}

TEST(FailedStartTest, AFullDiskIsSaidWithThePlaceOfTheSaves) {
  constexpr rlim_t kLessThanTheSystemSave = 64;
  const test::TempFolder data;
  StartOnce(data.Path());
  const play::FileSizeLimit full(kLessThanTheSystemSave);
  ExpectTheFailedWriteSaid(data.Path(), "The disk is full.");
}

TEST(FailedStartTest, AReadOnlyDiskIsSaidWithThePlaceOfTheSaves) {
  if (!play::SmallDisk::EnterPrivateMounts()) GTEST_SKIP() << "no mount namespace for this process";
  const test::TempFolder data;
  play::SmallDisk disk(data.Path());
  if (!disk.IsMounted()) GTEST_SKIP() << "no memory file system to mount";
  StartOnce(data.Path());
  disk.MakeReadOnly();
  ExpectTheFailedWriteSaid(data.Path(), "Writing is not allowed");
}

}  // namespace
