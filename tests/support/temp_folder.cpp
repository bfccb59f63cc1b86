#include "tests/support/temp_folder.h"

#include <cstdlib>
#include <filesystem>

#include "framework/io/asset_reader.h"
#include "platform/files/files.h"

namespace test {

TempFolder::TempFolder() : path_(std::filesystem::temp_directory_path() / "vendoria-XXXXXX") {
  if (!mkdtemp(path_.data())) throw platform::FileError(path_, errno);
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

TempUserData::TempUserData() { platform::SetUserDataFolder(Path()); }
TempUserData::~TempUserData() { platform::SetUserDataFolder(""); }

namespace {

// What the reader keeps of the last package: its file list, and that its archives were scrambled,
// as those of a game that ran earlier in the process are.
void ForgetTheLastPackage() {
  fw::AssetReader::ForgetFileList();
  fw::AssetReader::SetSecurity(false);
}

}  // namespace

TempAssets::TempAssets() {
  platform::SetAssetFolder(Path());
  ForgetTheLastPackage();
}

TempAssets::~TempAssets() {
  platform::SetAssetFolder("");
  ForgetTheLastPackage();
}

void TempAssets::Add(const std::string& name, const std::string& contents) const {
  platform::WriteFile(Path() + "/Data/" + name,
                      std::vector<uint8_t>(contents.begin(), contents.end()));
}

}  // namespace test
