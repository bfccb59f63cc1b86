#pragma once

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <array>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>

namespace play {

// A tiny disk of the test's own: a memory file system mounted over a folder, in a mount namespace
// that only this process sees, so that it can really fill up or turn read-only.
class SmallDisk {
 public:
  // Fails where the system gives this process no mount namespace of its own. Without root, the
  // process becomes root of a user namespace of its own first, which must be done before any
  // thread starts.
  static bool EnterPrivateMounts() {
    const uid_t user = geteuid();
    const gid_t group = getegid();
    const bool isRoot = user == 0;
    if (unshare(isRoot ? CLONE_NEWNS : CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
    if (!isRoot && !BecomeRootOfTheNamespace(user, group)) return false;
    return mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
  }

  explicit SmallDisk(std::string folder) : folder_(std::move(folder)) {
    mounted_ = mount("tmpfs", folder_.c_str(), "tmpfs", 0, kSize) == 0;
  }
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;
  ~SmallDisk() {
    if (mounted_) umount2(folder_.c_str(), MNT_DETACH);
  }

  bool IsMounted() const { return mounted_; }

  // Writes a filler file until the disk refuses another byte.
  void Fill() const {
    const int file = open(FillerPath().c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    ASSERT_GE(file, 0);
    const std::array<char, kChunk> chunk{};
    while (write(file, chunk.data(), chunk.size()) > 0) {
    }
    const int writeError = errno;
    close(file);
    EXPECT_EQ(writeError, ENOSPC);
  }
  void Empty() const { std::filesystem::remove(FillerPath()); }

  void MakeReadOnly() const { Remount(MS_RDONLY); }
  void MakeWritable() const { Remount(0); }

 private:
  static constexpr const char* kSize = "size=8m";
  static constexpr size_t kChunk = 64 * 1024;

  static bool BecomeRootOfTheNamespace(uid_t user, gid_t group) {
    const auto put = [](const char* file, const std::string& text) {
      std::ofstream out(file);
      out << text;
      out.close();
      return out.good();
    };
    return put("/proc/self/setgroups", "deny") &&
           put("/proc/self/uid_map", "0 " + std::to_string(user) + " 1") &&
           put("/proc/self/gid_map", "0 " + std::to_string(group) + " 1");
  }

  std::string FillerPath() const { return folder_ + "/filler"; }

  void Remount(unsigned long flags) const {
    ASSERT_EQ(mount(nullptr, folder_.c_str(), nullptr, MS_REMOUNT | flags, kSize), 0);
  }

  std::string folder_;
  bool mounted_ = false;
};

// The kernel refuses to let a file grow past this many bytes: more than the system save, less
// than a game.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    std::signal(SIGXFSZ, SIG_IGN);  // a write that would pass the limit fails instead
    getrlimit(RLIMIT_FSIZE, &before_);
    rlimit limit = before_;
    limit.rlim_cur = std::min(bytes, before_.rlim_max);
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;
  ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &before_); }

 private:
  rlimit before_{};
};

}  // namespace play
