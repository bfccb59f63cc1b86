#pragma once

#include <string>

namespace test {

// A new empty folder, removed with all that it holds when this goes.
class TempFolder {
 public:
  TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder();

  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

// Stands in for the player's data folder while it lives.
class TempUserData : public TempFolder {
 public:
  TempUserData();
  ~TempUserData();
};

// Stands in for the folder of packaged files while it lives. Its files are plain and listed
// nowhere, whatever the reader was told of an earlier package.
class TempAssets : public TempFolder {
 public:
  TempAssets();
  ~TempAssets();

  // Ships a file under "Data/".
  void Add(const std::string& name, const std::string& contents) const;
};

}  // namespace test
