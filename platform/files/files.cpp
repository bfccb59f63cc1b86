#include "platform/files/files.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <utility>

namespace platform {
namespace {

namespace fs = std::filesystem;

// A file being written is ".<name>.unfinished" until it is complete. The name is the same each
// time, so what a killed write leaves behind is taken over by the next.
constexpr std::string_view kUnfinishedSuffix = ".unfinished";
// What is moved out of the way of a write keeps its name with this after it.
constexpr const char* kSetAsideSuffix = ".damaged";
constexpr mode_t kFileMode = 0666;
constexpr const char* kLockFileName = "lock";

std::string chosenUserDataFolder;
LockCall lockCall = flock;
std::string chosenAssetFolder;

class OpenFile {
 public:
  OpenFile(const std::string& path, int flags)
      : path_(path), descriptor_(open(path.c_str(), flags | O_CLOEXEC, kFileMode)) {
    Check(descriptor_);
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() { close(descriptor_); }

  // Answers how many bytes came before the end of the file.
  size_t Read(std::span<uint8_t> buffer) {
    size_t done = 0;
    while (done < buffer.size()) {
      const auto rest = buffer.subspan(done);
      const size_t count = Check(TEMP_FAILURE_RETRY(read(descriptor_, rest.data(), rest.size())));
      if (count == 0) break;
      done += count;
    }
    return done;
  }

  void Write(std::span<const uint8_t> rest) {
    while (!rest.empty()) {
      rest = rest.subspan(Check(TEMP_FAILURE_RETRY(write(descriptor_, rest.data(), rest.size()))));
    }
  }

  void FlushToDisk() { Check(fsync(descriptor_)); }
  struct stat Status() const {
    struct stat status {};
    Check(fstat(descriptor_, &status));
    return status;
  }
  int Descriptor() const { return descriptor_; }

 private:
  size_t Check(ssize_t result) const {
    if (result < 0) throw FileError(path_, errno);
    return static_cast<size_t>(result);
  }

  std::string path_;
  int descriptor_ = -1;
};

void Check(const std::string& path, const std::error_code& error) {
  if (error) throw FileError(path, error.value());
}

std::optional<struct stat> Status(const std::string& path) {
  struct stat status {};
  if (stat(path.c_str(), &status) == 0) return status;
  if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
  throw FileError(path, errno);
}

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// The home folder of the account that runs the process, from the user database.
std::optional<std::string> AccountHomeFolder() {
  const long suggested = sysconf(_SC_GETPW_R_SIZE_MAX);
  constexpr long kFallbackBufferSize = 16384;
  std::vector<char> buffer(suggested > 0 ? suggested : kFallbackBufferSize);
  passwd entry{};
  passwd* found = nullptr;
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found) {
    return std::nullopt;
  }
  const std::string home = found->pw_dir ? found->pw_dir : "";
  if (!fs::path(home).is_absolute()) return std::nullopt;
  return home;
}

int OpenLockedFolder(const std::string& folder) {
  const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) throw FileError(folder, errno);
  return descriptor;
}

// A link in the lock file's place is not followed: a link to nowhere would make its target. A pipe
// is not waited on.
int OpenLockFile(const std::string& path) {
  const int descriptor =
      open(path.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, kFileMode);
  if (descriptor >= 0) return descriptor;
  const int error = errno;
  std::error_code ignored;
  if (fs::symlink_status(path, ignored).type() != fs::file_type::not_found) {
    throw UnusableLock(path, error);
  }
  throw FileError(path, error);
}

// False when another process holds the lock.
bool TakeLock(int descriptor, const std::string& path) {
  if (TEMP_FAILURE_RETRY(lockCall(descriptor, LOCK_EX | LOCK_NB)) == 0) return true;
  if (errno == EWOULDBLOCK) return false;
  throw LockUnavailable(path, errno);
}

std::string FindAssetFolder() {
  std::error_code ignored;
  const fs::path beside = fs::read_symlink("/proc/self/exe", ignored).parent_path();
  const fs::path above = beside.parent_path();
  // As built; a test program, one folder down; and as installed.
  for (const fs::path& folder : {beside, above, above / "share" / "vendoria"}) {
    if (fs::is_directory(folder / "Data", ignored)) return folder;
  }
  return beside;
}

}  // namespace

FileError::FileError(const std::string& path, int code)
    : std::runtime_error(path + ": " + std::generic_category().message(code)),
      path_(path),
      code_(code) {}

bool FileError::AccessDenied() const { return code_ == EACCES || code_ == EPERM; }

bool FileError::NoRoom() const { return code_ == ENOSPC || code_ == EDQUOT || code_ == EFBIG; }

bool FileError::ReadOnly() const { return code_ == EROFS || AccessDenied(); }

std::optional<std::vector<uint8_t>> ReadFile(const std::string& path) {
  const std::optional<int64_t> size = FileSize(path);
  if (!size) return std::nullopt;
  std::vector<uint8_t> bytes(*size);
  bytes.resize(OpenFile(path, O_RDONLY).Read(bytes));
  return bytes;
}

UnfitFile::UnfitFile(const std::string& path, Why why)
    : std::runtime_error(path + (why == Why::NotAFile ? " is not a plain file" : " is too large")),
      why_(why) {}

std::optional<std::vector<uint8_t>> ReadSmallFile(const std::string& path, int64_t largest) {
  if (!Status(path)) return std::nullopt;
  OpenFile file(path, O_RDONLY | O_NONBLOCK);
  const struct stat status = file.Status();
  if (!S_ISREG(status.st_mode)) throw UnfitFile(path, UnfitFile::Why::NotAFile);
  if (status.st_size > largest) throw UnfitFile(path, UnfitFile::Why::TooLarge);
  // One byte more than allowed tells a file that grew after it was measured.
  std::vector<uint8_t> bytes(static_cast<size_t>(largest) + 1);
  bytes.resize(file.Read(bytes));
  if (static_cast<int64_t>(bytes.size()) > largest) throw UnfitFile(path, UnfitFile::Why::TooLarge);
  return bytes;
}

FileBytes::FileBytes(std::vector<uint8_t> bytes) : held_(std::move(bytes)), bytes_(held_) {}

FileBytes::FileBytes(void* mapping, size_t size)
    : mapping_(mapping), bytes_(static_cast<const uint8_t*>(mapping), size) {}

FileBytes::~FileBytes() {
  if (mapping_) munmap(mapping_, bytes_.size());
}

// An empty file cannot be mapped, and holds nothing anyway.
FileBytesPtr FileBytes::Map(const std::string& path) {
  const std::optional<int64_t> size = FileSize(path);
  if (!size) return nullptr;
  if (*size == 0) return std::make_shared<const FileBytes>(std::vector<uint8_t>{});
  const OpenFile file(path, O_RDONLY);
  void* mapping =
      mmap(nullptr, static_cast<size_t>(*size), PROT_READ, MAP_PRIVATE, file.Descriptor(), 0);
  if (mapping == MAP_FAILED) throw FileError(path, errno);
  return FileBytesPtr(new FileBytes(mapping, static_cast<size_t>(*size)));
}

FileReader::FileReader(std::string path, int descriptor, int64_t size)
    : path_(std::move(path)), descriptor_(descriptor), size_(size) {}

FileReader::~FileReader() { close(descriptor_); }

FileReaderPtr FileReader::Open(const std::string& path) {
  const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) {
    if (errno == ENOENT || errno == ENOTDIR) return nullptr;
    throw FileError(path, errno);
  }
  struct stat status {};
  const bool known = fstat(descriptor, &status) == 0;
  const int error = errno;
  if (known && S_ISREG(status.st_mode)) {
    return FileReaderPtr(new FileReader(path, descriptor, status.st_size));
  }
  close(descriptor);
  if (!known) throw FileError(path, error);
  return nullptr;  // a folder, or a device or pipe, which holds no bytes of its own
}

size_t FileReader::ReadAt(int64_t offset, std::span<uint8_t> into) const {
  size_t done = 0;
  while (done < into.size()) {
    const auto rest = into.subspan(done);
    const ssize_t count =
        TEMP_FAILURE_RETRY(pread(descriptor_, rest.data(), rest.size(), offset + done));
    if (count < 0) throw FileError(path_, errno);
    if (count == 0) break;
    done += static_cast<size_t>(count);
  }
  return done;
}

std::vector<uint8_t> FileReader::ReadPiece(int64_t offset, size_t count) const {
  std::vector<uint8_t> piece(count);
  piece.resize(ReadAt(offset, piece));
  return piece;
}

std::optional<int64_t> FileSize(const std::string& path) {
  const auto status = Status(path);
  if (!status || !S_ISREG(status->st_mode)) return std::nullopt;
  return status->st_size;
}

bool FileExists(const std::string& path) { return FileSize(path).has_value(); }

bool FolderExists(const std::string& path) {
  const auto status = Status(path);
  return status && S_ISDIR(status->st_mode);
}

std::vector<std::string> ListFiles(const std::string& folder) {
  std::vector<std::string> names;
  if (!FolderExists(folder)) return names;
  std::error_code error;
  for (fs::recursive_directory_iterator entry(folder, error), end; entry != end;
       entry.increment(error)) {
    const std::string path = entry->path();
    if (FileExists(path) && !path.ends_with(kUnfinishedSuffix)) {
      names.push_back(entry->path().lexically_relative(folder));
    }
  }
  Check(folder, error);
  std::sort(names.begin(), names.end());
  return names;
}

namespace {

// What lies under the unfinished name is what a killed write left, or was put there by hand: it
// goes, so that the write neither follows a link nor is refused for a folder, which is set aside.
// Should it stay, the write's own open tells why.
void ClearTheWayFor(const fs::path& unfinished) {
  if (unlink(unfinished.c_str()) == 0 || errno != EISDIR) return;
  SetAside(unfinished, kSetAsideSuffix);
}

}  // namespace

void WriteFile(const std::string& path, std::span<const uint8_t> bytes) {
  const fs::path target = fs::absolute(path);
  const fs::path folder = target.parent_path();
  const fs::path unfinished = folder / ("." + target.filename().string()).append(kUnfinishedSuffix);
  MakeFolders(folder);
  try {
    ClearTheWayFor(unfinished);
    OpenFile file(unfinished, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW);
    file.Write(bytes);
    file.FlushToDisk();
    if (rename(unfinished.c_str(), target.c_str()) != 0) throw FileError(path, errno);
  } catch (const FileError&) {
    unlink(unfinished.c_str());
    throw;
  }
}

void MakeFolders(const std::string& path) {
  std::error_code error;
  fs::create_directories(path, error);
  Check(path, error);
}

void RemovePath(const std::string& path) {
  std::error_code error;
  fs::remove_all(path, error);
  Check(path, error);
}

// The path without the "/" that ends a folder's, which stat would refuse for a file.
std::string WithoutFinalSlash(const std::string& path) {
  std::string trimmed = path;
  while (trimmed.size() > 1 && trimmed.ends_with('/')) trimmed.pop_back();
  return trimmed;
}

bool StandsInTheWay(const std::string& path) {
  const std::string place = WithoutFinalSlash(path);
  struct stat status {};
  if (stat(place.c_str(), &status) == 0) {
    return path.ends_with('/') ? !S_ISDIR(status.st_mode) : !S_ISREG(status.st_mode);
  }
  // What stat cannot reach through a folder that is missing, or that is no folder, is not there.
  if (errno != ENOENT) return false;
  return lstat(place.c_str(), &status) == 0;  // a link to nowhere
}

std::string SetAside(const std::string& path, const std::string& suffix) {
  const std::string from = WithoutFinalSlash(path);
  std::string to = from + suffix;
  struct stat status {};
  for (int nth = 2; lstat(to.c_str(), &status) == 0; ++nth) {
    to = from + suffix + "-" + std::to_string(nth);
  }
  if (rename(from.c_str(), to.c_str()) != 0) throw FileError(from, errno);
  return to;
}

std::optional<std::string> HomeFolder() {
  const fs::path home = Environment("HOME");
  if (home.is_absolute()) return home;
  return AccountHomeFolder();
}

std::string UserDataFolder() {
  if (!chosenUserDataFolder.empty()) return chosenUserDataFolder;
  const fs::path xdg = Environment("XDG_DATA_HOME");
  if (xdg.is_absolute()) return xdg / "vendoria";
  const std::optional<std::string> home = HomeFolder();
  if (!home) throw NoHomeFolder();
  return fs::path(*home) / ".local/share/vendoria";
}

FolderLock::FolderLock(FolderLock&& other) noexcept
    : folder_(std::exchange(other.folder_, -1)), file_(std::exchange(other.file_, -1)) {}

std::optional<FolderLock> FolderLock::Take(const std::string& folder) {
  MakeFolders(folder);
  // Each is opened for reading only, so that the lock keeps nobody from turning the disk
  // read-only.
  FolderLock lock(OpenLockedFolder(folder), -1);
  if (!TakeLock(lock.folder_, folder)) return std::nullopt;
  const std::string file = (fs::path(folder) / kLockFileName).string();
  lock.file_ = OpenLockFile(file);
  if (!TakeLock(lock.file_, file)) return std::nullopt;
  return lock;
}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
  if (this != &other) {
    Release();
    folder_ = std::exchange(other.folder_, -1);
    file_ = std::exchange(other.file_, -1);
  }
  return *this;
}

FolderLock::~FolderLock() { Release(); }

void FolderLock::Release() {
  for (int* descriptor : {&folder_, &file_}) {
    if (*descriptor >= 0) close(std::exchange(*descriptor, -1));
  }
}

void SetLockCall(LockCall call) { lockCall = call ? call : flock; }

void SetUserDataFolder(std::string folder) { chosenUserDataFolder = std::move(folder); }

std::string AssetFolder() {
  if (!chosenAssetFolder.empty()) return chosenAssetFolder;
  static const std::string found = FindAssetFolder();
  return found;
}

void SetAssetFolder(std::string folder) { chosenAssetFolder = std::move(folder); }

std::optional<std::vector<uint8_t>> ReadAsset(const std::string& path) {
  try {
    return ReadFile(AssetFolder() + "/" + path);
  } catch (const FileError&) {
    return std::nullopt;
  }
}

FileBytesPtr MapAsset(const std::string& path) {
  try {
    return FileBytes::Map(AssetFolder() + "/" + path);
  } catch (const FileError&) {
    return nullptr;
  }
}

FileReaderPtr OpenAsset(const std::string& path) {
  try {
    return FileReader::Open(AssetFolder() + "/" + path);
  } catch (const FileError&) {
    return nullptr;
  }
}

}  // namespace platform
