/*
 * Finds packaged files by trying a name in a fixed order of density and language folders, and
 * unscrambles some of them. GetAccessFilesList builds the candidates, and Load or Open tries each
 * with and without its extension; the first hit wins. GetData decodes the whole file at once,
 * while OpenFile passes the key on with the reader. Exist answers from the package's own list of
 * names when there is one, which is read once and shared under a lock.
 */
#include "framework/io/asset_reader.h"

#include <array>
#include <atomic>
#include <memory>
#include <mutex>
#include <set>
#include <string>

#include "framework/base/config.h"
#include "framework/base/display_metrics.h"
#include "framework/base/hooks.h"
#include "framework/codec/encrypter.h"
#include "framework/io/file_names.h"
#include "framework/io/io_hooks.h"
#include "platform/files/files.h"

namespace fw::AssetReader {
namespace {

constexpr FixedArray DPI_FOLDERS{"drawable-ldpi/", "drawable-mdpi/", "drawable-hdpi/",
                                 "drawable-xhdpi/"};

std::atomic<bool> encrypt_ = false;

int DensityIndex() {
  constexpr float kDotsAtDensityOne = 160;
  const int dots = ToInt(DisplayMetrics::Density() * kDotsAtDensityOne + 0.5f);
  if (dots >= 250) return DPI_XHDPI;
  if (dots >= 190) return DPI_HDPI;
  return dots >= 140 && dots < 180 ? DPI_MDPI : DPI_LDPI;
}

// This screen's density, then the finer ones, then the coarser ones, then none.
Vector<String> DensityFolders() {
  Vector<String> folders;
  // For an hdpi screen the order is hdpi, xhdpi, mdpi, ldpi, then no density folder.
  for (int i = DensityIndex(); i < DPI_FOLDERS.Length(); ++i) folders.Add(DPI_FOLDERS[i]);
  for (int i = DensityIndex() - 1; i >= 0; --i) folders.Add(DPI_FOLDERS[i]);
  folders.Add("");
  return folders;
}

// Where a packaged file may lie: under its name, then under its name without the extension.
std::array<std::string, 2> PathsOf(const String& file) {
  const String name = Config::ConvertExtension(file).Trim();
  const String root = "Data/" + Config::ROOT_FOLDER;
  return {(root + name).Utf8(), (root + WithoutExtension(name)).Utf8()};
}

std::optional<Bytes> Load(const String& file) {
  for (const std::string& path : PathsOf(file)) {
    if (auto bytes = platform::ReadAsset(path)) return std::optional<Bytes>(std::move(bytes));
  }
  return std::nullopt;
}

platform::FileReaderPtr Open(const String& file) {
  for (const std::string& path : PathsOf(file)) {
    if (auto reader = platform::OpenAsset(path)) return reader;
  }
  return nullptr;
}

String VariantPath(const String& folder, const String& variant) {
  return (folder + variant).Replace("\\", "/");
}

std::optional<Bytes> LoadFirstVariant(const String& folder, const String& file) {
  for (const String& variant : GetAccessFilesList(file)) {
    if (auto bytes = Load(VariantPath(folder, variant))) return bytes;
  }
  return std::nullopt;
}

// Judged by the name that was asked for, not by the variant that was found. Custom resources and
// the file list do not pass through here and are returned as stored.
bool IsScrambled(const String& file) {
  if (!encrypt_ || file.Contains(u'/')) return false;
  if (Config::DEBUG && file == "save.bytes") return false;
  return file.EndsWith(".dat") || file.EndsWith(".bytes");
}

// The package's names without their extensions; empty when it ships no list.
std::set<String> ReadFileList() {
  std::set<String> names;
  // Goes straight to Load, without density or language variants. Names that differ only in their
  // extension become one entry.
  for (const String& line : Utf8Text(Load("filelist").value_or(Bytes())).Split(u'\n')) {
    if (!line.Trim().IsEmpty()) names.insert(WithoutExtension(line.Trim()));
  }
  return names;
}

std::mutex fileListLock_;
std::shared_ptr<const std::set<String>> fileList_;  // null until read

}  // namespace

void SetSecurity(bool encrypt) { encrypt_ = encrypt; }

std::optional<Bytes> GetData(const String& file) {
  std::optional<Bytes> bytes = LoadFirstVariant("", file);
  if (bytes && IsScrambled(file)) Encrypter::Decode(*bytes);
  return bytes;
}

PackagedFilePtr OpenFile(const String& file) {
  for (const String& variant : GetAccessFilesList(file)) {
    platform::FileReaderPtr reader = Open(VariantPath("", variant));
    if (!reader) continue;
    Bytes key = IsScrambled(file) ? Encrypter::GetEncryptionKey() : Bytes();
    // An empty key is what an unscrambled file is given, so a scrambled one without a key must
    // stop here or it would pass for plain.
    if (IsScrambled(file) && key.IsEmpty())
      throw ArgumentException("there is no key to unscramble " + file);
    return std::make_shared<const PackagedFile>(std::move(reader), std::move(key));
  }
  return nullptr;
}

std::optional<ByteArrayInputStream> GetInputStream(const String& file) {
  if (!Exist(file)) return std::nullopt;
  return std::optional<ByteArrayInputStream>(GetData(file));
}

std::optional<Bytes> GetCustomResource(const String& customFolder, const String& file) {
  return LoadFirstVariant(customFolder + "/", file);
}

// Read at the first question; another game booted in the host's place ships none.
std::shared_ptr<const std::set<String>> FileList() {
  const std::lock_guard lock(fileListLock_);
  if (!fileList_) fileList_ = std::make_shared<const std::set<String>>(ReadFileList());
  return fileList_;
}

void ForgetFileList() {
  const std::lock_guard lock(fileListLock_);
  // An empty set, not null: null would make FileList read the package's list again. Callers still
  // holding the old set keep it alive.
  fileList_ = std::make_shared<const std::set<String>>();
}

bool Exist(const String& file) {
  const std::shared_ptr<const std::set<String>> fileList = FileList();
  // Without a list the package itself is asked. With one, extensions are not compared: a line
  // "title.png" is kept as "title" and also answers for "title.dat".
  if (fileList->empty()) return Load(file).has_value();
  const String name = Config::ConvertExtension(file).Trim();
  return fileList->contains(name) || fileList->contains(WithoutExtension(name));
}

Vector<String> LanguageFolders() {
  Vector<String> folders;
  for (const String& pack : IoHooks::Get().GetLanguagePackFolders()) folders.Add(pack + "/");
  folders.Add(Hooks::Get().IsJapanese() ? "Japanese.lproj/" : "English.lproj/");
  folders.Add("");
  return folders;
}

Array<String> GetAccessFilesList(const String& file) {
  const String name = Config::ConvertExtension(file);
  const int baseStart = name.LastIndexOf(u'/') + 1;
  const String directory = name.Substring(0, baseStart);
  const String base = name.Substring(baseStart);

  const Vector<String> languages = LanguageFolders();
  Vector<String> variants;
  // Density outranks language: an untranslated file of the right density is taken before a
  // translated one of another. With no language packs there are 5 times 2 variants, each tried at
  // two paths, so a missing file costs 20 lookups.
  for (const String& density : DensityFolders()) {
    for (const String& language : languages) variants.Add(directory + density + language + base);
  }
  return variants.ToArray();
}

}  // namespace fw::AssetReader
