#pragma once

// The file system. Paths are UTF-8. A missing file is no error; any other failure throws FileError.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace platform {

class FileError : public std::runtime_error {
 public:
  FileError(const std::string& path, int code);
  bool AccessDenied() const;
  // The disk, the user's quota or the file-size limit has no room left.
  bool NoRoom() const;
  // The file system is mounted read-only, or the user may not write there.
  bool ReadOnly() const;
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
  int code_ = 0;
};

// Nothing for a missing file or a folder.
std::optional<std::vector<uint8_t>> ReadFile(const std::string& path);
std::optional<int64_t> FileSize(const std::string& path);
bool FileExists(const std::string& path);
bool FolderExists(const std::string& path);
// What ReadSmallFile throws for a path that names no file of its own bytes (a device, a pipe or a
// folder), or a file larger than the reader allows.
class UnfitFile : public std::runtime_error {
 public:
  enum class Why { NotAFile, TooLarge };
  UnfitFile(const std::string& path, Why why);
  Why Reason() const { return why_; }

 private:
  Why why_;
};
// A file that is read whole and must be small. It is opened without waiting for a writer, as a
// pipe would have it, and measured before anything is read. Nothing for a missing file.
std::optional<std::vector<uint8_t>> ReadSmallFile(const std::string& path, int64_t largest);
// A file's bytes, read-only. Mapped from the disk, only the pages that are read take memory, and
// the system may drop them again. The file must not shrink while it is mapped.
class FileBytes {
 public:
  // Held in memory.
  explicit FileBytes(std::vector<uint8_t> bytes);
  // Null for a missing file or a folder.
  static std::shared_ptr<const FileBytes> Map(const std::string& path);
  FileBytes(const FileBytes&) = delete;
  FileBytes& operator=(const FileBytes&) = delete;
  ~FileBytes();

  std::span<const uint8_t> Bytes() const { return bytes_; }

 private:
  FileBytes(void* mapping, size_t size);

  std::vector<uint8_t> held_;
  void* mapping_ = nullptr;
  std::span<const uint8_t> bytes_;
};
using FileBytesPtr = std::shared_ptr<const FileBytes>;

// A file held open for reading at any place, from any thread. Unlike a mapping, it leaves nothing
// of the file in the process's memory: what is read goes into the caller's buffer, and the file's
// pages stay the system's cache.
class FileReader {
 public:
  // Null for a missing file or a folder.
  static std::shared_ptr<const FileReader> Open(const std::string& path);
  FileReader(const FileReader&) = delete;
  FileReader& operator=(const FileReader&) = delete;
  ~FileReader();

  // The size when it was opened.
  int64_t Size() const { return size_; }
  // Fills the front of `into` from `offset` on, and says how many bytes came before the end.
  // Throws FileError when the file cannot be read.
  size_t ReadAt(int64_t offset, std::span<uint8_t> into) const;
  // Up to `count` bytes from `offset` on, fewer at the end of the file.
  std::vector<uint8_t> ReadPiece(int64_t offset, size_t count) const;

 private:
  FileReader(std::string path, int descriptor, int64_t size);

  std::string path_;
  int descriptor_ = -1;
  int64_t size_ = 0;
};
using FileReaderPtr = std::shared_ptr<const FileReader>;

// The files below a folder, sub-folders included, relative to it and sorted.
std::vector<std::string> ListFiles(const std::string& folder);

// Makes the missing folders, and replaces the file whole or not at all: a crash or a full disk
// leaves the earlier one as it was.
void WriteFile(const std::string& path, std::span<const uint8_t> bytes);
void MakeFolders(const std::string& path);
// Removes a file, or a folder with all that it holds.
void RemovePath(const std::string& path);
// Whether something stands at the path that no write there could replace: anything but a folder
// where the path ends with "/", and anything but a file elsewhere (a folder, a pipe, a link to
// nowhere).
bool StandsInTheWay(const std::string& path);
// Moves what is at the path (a final "/" aside) to the path followed by `suffix`, or, when that is
// taken, by `suffix` and "-2", "-3" and so on. Answers where it went.
std::string SetAside(const std::string& path, const std::string& suffix);

// $HOME, or else the home folder of the user's account entry; nothing when neither names one.
std::optional<std::string> HomeFolder();

// What UserDataFolder throws when there is no home folder to keep the saves in.
class NoHomeFolder : public std::runtime_error {
 public:
  NoHomeFolder() : std::runtime_error("there is no home folder to keep the saves in") {}
};

// Where this player's saves live: "vendoria" in the XDG data folder, unless it has been set.
// Throws NoHomeFolder when the data folder is not set and there is no home folder.
std::string UserDataFolder();

// What FolderLock::Take throws when something stands in the lock file's place and cannot be
// opened: a link, or a file that may not be read.
class UnusableLock : public FileError {
 public:
  using FileError::FileError;
};

// What FolderLock::Take throws when the file system gives no locks, as a network one without a
// lock service does.
class LockUnavailable : public FileError {
 public:
  using FileError::FileError;
};

// A lock on a folder, held by one process at a time for as long as this object lives. The kernel
// lets go of it when the process ends, however it ends.
//
// The folder itself is locked, which a second process must open too, so that no file deleted
// beside it loses the lock. A lock file in the folder is locked as well, for copies of the game
// that lock only that.
class FolderLock {
 public:
  // Nothing when another process holds it. Makes the folder; throws FileError when it cannot,
  // UnusableLock when the lock file is there but cannot be opened, and LockUnavailable when the
  // file system refuses to lock.
  static std::optional<FolderLock> Take(const std::string& folder);

  FolderLock(FolderLock&& other) noexcept;
  FolderLock& operator=(FolderLock&& other) noexcept;
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

 private:
  FolderLock(int folder, int file) : folder_(folder), file_(file) {}
  void Release();

  int folder_ = -1;  // descriptors, -1 when not held
  int file_ = -1;
};

// How a lock is asked of the kernel: flock(2), unless a test has put a call of its own in its
// place. Null puts flock back.
using LockCall = int (*)(int descriptor, int operation);
void SetLockCall(LockCall call);

void SetUserDataFolder(std::string folder);

// The folder that holds "Data/" and "Fonts/", found from the executable unless it has been set.
std::string AssetFolder();
void SetAssetFolder(std::string folder);
// A file below the asset folder; nothing when it is missing or cannot be read.
std::optional<std::vector<uint8_t>> ReadAsset(const std::string& path);
// The same, mapped; null when it is missing or cannot be read.
FileBytesPtr MapAsset(const std::string& path);
// The same, held open for reading; null when it is missing or cannot be opened.
FileReaderPtr OpenAsset(const std::string& path);

}  // namespace platform
