#pragma once

// The file system. Paths are UTF-8. A missing file is no error; any other failure throws FileError.

#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {

class FileError : public std::runtime_error {
 public:
  FileError(const std::string& path, int code);
  bool AccessDenied() const;

 private:
  int code_ = 0;
};

// Nothing for a missing file or a folder.
std::optional<std::vector<uint8_t>> ReadFile(const std::string& path);
std::optional<int64_t> FileSize(const std::string& path);
bool FileExists(const std::string& path);
bool FolderExists(const std::string& path);
// The files below a folder, sub-folders included, relative to it and sorted.
std::vector<std::string> ListFiles(const std::string& folder);

// Makes the missing folders, and replaces the file whole or not at all: a crash or a full disk
// leaves the earlier one as it was.
void WriteFile(const std::string& path, std::span<const uint8_t> bytes);
void MakeFolders(const std::string& path);
// Removes a file, or a folder with all that it holds.
void RemovePath(const std::string& path);

// Where this player's saves live: "vendoria" in the XDG data folder, unless it has been set.
std::string UserDataFolder();
void SetUserDataFolder(std::string folder);

// The folder that holds "Data/" and "Fonts/", found from the executable unless it has been set.
std::string AssetFolder();
void SetAssetFolder(std::string folder);
// A file below the asset folder; nothing when it is missing or cannot be read.
std::optional<std::vector<uint8_t>> ReadAsset(const std::string& path);

}  // namespace platform
