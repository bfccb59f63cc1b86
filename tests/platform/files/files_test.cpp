/*
 * Checks the file helpers against the real file system: the user's data folder, the lock that
 * admits one holder to a folder, whole-file writes, and the mapped and piecewise readers. After
 * the first test, each works in a temporary folder of its own. The environment and the lock call
 * belong to the whole process, so a test that changes them puts them back.
 */
#include "platform/files/files.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/temp_folder.h"

namespace platform {
namespace {

// Sets an environment variable, or unsets it, for as long as this lives.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const char* value) : name_(name) {
    // The old value is copied before the change, as setenv may invalidate the pointer that getenv
    // gave.
    if (const char* old = std::getenv(name)) old_ = old;
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;
  ~ScopedVariable() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

 private:
  // Only the pointer is kept, so the name must outlive this object; the tests pass literals.
  const char* name_;
  // Without a value if the variable was unset, which is not the same as empty: the destructor then
  // unsets it again.
  std::optional<std::string> old_;
};

TEST(UserDataFolderTest, WithoutHomeItIsUnderTheAccountsHomeFolder) {
  const passwd* account = getpwuid(getuid());
  ASSERT_TRUE(account && account->pw_dir);
  const ScopedVariable noData("XDG_DATA_HOME", nullptr);
  // None of the three is an absolute path, so each must fall back to the account's entry. The cast
  // gives the list one element type, which a bare nullptr would not.
  for (const char* home : {static_cast<const char*>(nullptr), "", "relative"}) {
    SCOPED_TRACE(home ? home : "unset");
    const ScopedVariable noHome("HOME", home);
    EXPECT_EQ(UserDataFolder(), std::string(account->pw_dir) + "/.local/share/vendoria");
  }
}

TEST(FolderLockTest, OneHolderAtATime) {
  const test::TempFolder folder;
  const std::string data = folder.Path() + "/not/made/yet";
  std::optional<FolderLock> first = FolderLock::Take(data);
  ASSERT_TRUE(first);
  // This try comes from the same process, so a lock owned by the process as a whole would let it
  // through.
  EXPECT_FALSE(FolderLock::Take(data));
  first.reset();
  EXPECT_TRUE(FolderLock::Take(data));
}

TEST(FolderLockTest, IsNotLostWithTheLockFile) {
  const test::TempFolder data;
  const std::optional<FolderLock> first = FolderLock::Take(data.Path());
  ASSERT_TRUE(first);
  // A lock on this file alone would not be enough: a second taker could make a new file and lock
  // that.
  std::filesystem::remove(data.Path() + "/lock");
  EXPECT_FALSE(FolderLock::Take(data.Path()));
}

// A link would be followed to make its target, wherever it points.
TEST(FolderLockTest, RefusesALinkInTheLockFilesPlace) {
  const test::TempFolder data;
  const std::string target = data.Path() + "/elsewhere";
  std::filesystem::create_symlink(target, data.Path() + "/lock");
  EXPECT_THROW(FolderLock::Take(data.Path()), UnusableLock);
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(target)));
}

// Opening one end of a pipe normally blocks until the other end is opened, so a plain open could
// hang the test.
TEST(FolderLockTest, APipeInTheLockFilesPlaceIsNotWaitedOn) {
  const test::TempFolder data;
  ASSERT_EQ(mkfifo((data.Path() + "/lock").c_str(), 0600), 0);
  EXPECT_TRUE(FolderLock::Take(data.Path()));
}

// As on a network file system without a lock service.
TEST(FolderLockTest, AFileSystemThatGivesNoLocksIsToldAndNothingIsHeld) {
  const test::TempFolder data;
  SetLockCall([](int /*descriptor*/, int /*operation*/) {
    errno = ENOLCK;
    return -1;
  });
  EXPECT_THROW(FolderLock::Take(data.Path()), LockUnavailable);
  // Puts the usual call back, or later tests would fail too. The Take after it also shows that the
  // failed one kept nothing.
  SetLockCall(nullptr);
  EXPECT_TRUE(FolderLock::Take(data.Path()));
}

// Writes a file of a few known bytes, and returns them.
std::vector<uint8_t> WriteSomeBytes(const std::string& path) {
  const std::vector<uint8_t> written = {'b', 'y', 't', 'e', 's'};
  WriteFile(path, written);
  return written;
}

// A write goes to a hidden name first: what a hand put there must neither refuse it nor be
// written through.
TEST(WriteFileTest, GoesPastWhatStandsUnderItsUnfinishedName) {
  const test::TempFolder folder;
  const std::string path = folder.Path() + "/file";
  const std::string unfinished = folder.Path() + "/.file.unfinished";
  const std::string elsewhere = folder.Path() + "/elsewhere";
  std::filesystem::create_directory(unfinished);
  EXPECT_EQ(ReadFile(path), WriteSomeBytes(path));
  EXPECT_TRUE(std::filesystem::is_directory(unfinished + ".damaged"));

  std::filesystem::create_symlink(elsewhere, unfinished);
  EXPECT_EQ(ReadFile(path), WriteSomeBytes(path));
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(elsewhere)));
}

TEST(FileBytesTest, AMappedFileHoldsWhatWasWritten) {
  const test::TempFolder folder;
  const std::string path = folder.Path() + "/file";
  const std::vector<uint8_t> written = WriteSomeBytes(path);
  const FileBytesPtr mapped = FileBytes::Map(path);
  ASSERT_TRUE(mapped);
  EXPECT_TRUE(std::ranges::equal(mapped->Bytes(), written));

  // mmap refuses a length of zero, yet an empty file must still give an object, unlike a missing
  // one.
  WriteFile(path, {});
  ASSERT_TRUE(FileBytes::Map(path));
  EXPECT_TRUE(FileBytes::Map(path)->Bytes().empty());
  EXPECT_FALSE(FileBytes::Map(folder.Path() + "/missing"));
  EXPECT_FALSE(FileBytes::Map(folder.Path()));
}

}  // namespace
TEST(FileReaderTest, ReadsAnyPieceOfWhatWasWritten) {
  const test::TempFolder folder;
  const std::string path = folder.Path() + "/file";
  const std::vector<uint8_t> written = WriteSomeBytes(path);
  const FileReaderPtr reader = FileReader::Open(path);
  ASSERT_TRUE(reader);
  EXPECT_EQ(reader->Size(), 5);
  EXPECT_EQ(reader->ReadPiece(0, 5), written);
  EXPECT_EQ(reader->ReadPiece(1, 3), std::vector<uint8_t>({'y', 't', 'e'}));
  // Only the bytes at 3 and 4 are left, so asking for 10 gives 2.
  EXPECT_EQ(reader->ReadPiece(3, 10), std::vector<uint8_t>({'e', 's'})) << "cut at the end";
  EXPECT_TRUE(reader->ReadPiece(5, 1).empty());
  EXPECT_TRUE(reader->ReadPiece(9, 1).empty());

  EXPECT_FALSE(FileReader::Open(folder.Path() + "/missing"));
  EXPECT_FALSE(FileReader::Open(folder.Path()));
}

}  // namespace platform
