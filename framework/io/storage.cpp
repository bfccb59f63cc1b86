/*
 * Reads and writes named files in folders on disk, among the packaged resources, which are never
 * written, or in lists in memory. A call on a named file converts its extension, then settles the
 * resource and heap media itself and sends only the folder media through PathOf to the platform's
 * files. Open decides the folder once, and the static calls open a storage for a single operation.
 * The heap's lists are shared by all Storage objects.
 */
#include "framework/io/storage.h"

#include "framework/base/config.h"
#include "framework/base/hooks.h"
#include "framework/io/asset_reader.h"
#include "framework/io/file_errors.h"
#include "framework/io/file_names.h"

namespace fw {
namespace {

constexpr int kLongestShortName = 8;
constexpr int kLongestShortExtension = 3;

Storage::Declaration declaration;

// The heap medium: entry i of one list belongs to entry i of the other.
Vector<String> heapName_;
Vector<Bytes> heapData_;

bool BeginsWithDriveLetter(const String& name) {
  if (name.Length() < 2 || name[1] != u':') return false;
  const char16_t letter = name.ToLower()[0];
  return letter >= u'a' && letter <= u'z';
}

bool IsCompletePath(const String& name) {
  // A slash in front is not enough: "/a.txt" has no colon and is still put below the medium's
  // folder.
  return BeginsWithDriveLetter(name) || (name.StartsWith("/") && name.Contains(u':'));
}

// A name may come from outside, and must not lead out of its medium's folder.
void RefuseEscape(const String& name) {
  // Backslashes count as separators here, so "a\..\b" is refused; "a..b" passes, as only a whole
  // part ".." matters.
  if (name.Contains(u'\0') || name.Replace("\\", "/").Split(u'/').Contains("..")) {
    throw IOException("illegal file name: " + name);
  }
}

bool DenotesFolder(const std::string& path) { return path.ends_with('/'); }

}  // namespace

void Storage::Setup(int access, int share, const String& root) {
  // Only kept for Declared to hand out; Open takes its folders from GetFolder.
  declaration = {access, share, WithTrailingSlash(root)};
}

const Storage::Declaration& Storage::Declared() { return declaration; }

std::optional<Storage> Storage::Open(int media, bool /*security*/, const String& assemblyName) {
  if (media < MEDIA_DATAFOLDER || media > MEDIA_RECORDSTORE) return std::nullopt;
  if (media == MEDIA_HEAP && !Config::USE_HEAP_STORAGE) throw IOException("media not found");
  const String folder = GetFolder(media);
  // Resource and heap media have no folder, and their calls must be settled before PathOf, which
  // throws on a null one.
  if (folder.IsNull()) return Storage(media, folder);

  const String module =
      (assemblyName.IsEmpty() ? Config::ROOT_FOLDER : assemblyName).Replace("/", "");
  // Checked after the slashes are gone, since taking them out can form "..", as "./." shows.
  RefuseEscape(module);
  // The closing slash lets PathOf simply append the name: data path "/d" and module "m" give
  // "/d/rs/m/" for records.
  return Storage(media, WithTrailingSlash(folder + "/" + module));
}

String Storage::GetFolder(int media) {
  if (media != MEDIA_DATAFOLDER && media != MEDIA_RECORDSTORE) return nullptr;
  String dataPath = Hooks::Get().GetDataPath();
  if (dataPath.IsNull()) dataPath = platform::UserDataFolder();
  return WithTrailingSlash(dataPath) + (media == MEDIA_RECORDSTORE ? "rs" : "files");
}

bool Storage::FilenameCheck(const String& filename) {
  const int stem = WithoutExtension(filename).Length();
  // "SAVE.DAT" has a stem of 4 and 8 - 4 - 1 = 3 here, and passes. A name without a dot gives -1
  // and is judged by its stem alone; ".dat" has an empty stem and fails.
  const int extension = filename.Length() - stem - 1;
  return stem >= 1 && stem <= kLongestShortName && extension <= kLongestShortExtension;
}

std::optional<Bytes> Storage::Read(int media, bool security, const String& filename) {
  return Deref(Open(media, security)).Read(filename);
}

void Storage::Write(int media, bool security, const String& filename, const Bytes& data) {
  Deref(Open(media, security)).Write(filename, data);
}

bool Storage::Exists(int media, const String& filename) {
  return Deref(Open(media, false)).Exists(filename);
}

void Storage::Delete(int media, const String& filename) {
  Deref(Open(media, false)).Delete(filename);
}

std::optional<Bytes> Storage::Read(const String& filename) const {
  const String name = Config::ConvertExtension(filename);
  if (media_ == MEDIA_RESOURCE) return AssetReader::GetData(name);
  if (media_ == MEDIA_HEAP) {
    const int index = heapName_.IndexOf(name);
    return index < 0 ? std::nullopt : std::optional(heapData_[index]);
  }
  return std::optional<Bytes>(WithFileErrors([&] { return platform::ReadFile(PathOf(name)); }));
}

void Storage::Write(const String& filename, const Bytes& data) const {
  const String name = Config::ConvertExtension(filename);
  if (media_ == MEDIA_RESOURCE) return;
  if (media_ == MEDIA_HEAP) {
    if (!heapName_.Contains(name)) {
      // Both lists grow together, so the name's index finds its data.
      heapName_.Add(name);
      heapData_.Add({});
    }
    heapData_[heapName_.IndexOf(name)] = data;
    return;
  }
  const std::string path = PathOf(name);
  WithWriteErrors([&] {
    // A name that ends in a slash makes a folder, and the data is not used.
    if (DenotesFolder(path)) {
      platform::MakeFolders(path);
    } else {
      platform::WriteFile(path, data);
    }
  });
}

void Storage::Delete(const String& filename) const {
  const String name = Config::ConvertExtension(filename);
  if (media_ == MEDIA_RESOURCE || !Exists(name)) return;
  if (media_ == MEDIA_HEAP) {
    // The data goes first, because its index can be found only while the name is still listed.
    heapData_.RemoveElementAt(heapName_.IndexOf(name));
    heapName_.RemoveElement(name);
    return;
  }
  WithFileErrors([&] { platform::RemovePath(PathOf(name)); });
}

bool Storage::Exists(const String& filename) const {
  const String name = Config::ConvertExtension(filename);
  if (media_ == MEDIA_RESOURCE) return AssetReader::Exist(name);
  if (media_ == MEDIA_HEAP) return heapName_.Contains(name);
  const std::string path = PathOf(name);
  return WithFileErrors([&] {
    return DenotesFolder(path) ? platform::FolderExists(path) : platform::FileExists(path);
  });
}

int64_t Storage::GetSize(const String& filename) const {
  if (media_ == MEDIA_RESOURCE || media_ == MEDIA_HEAP) {
    // Takes the name unconverted, as Read converts it. The whole content is fetched just to
    // measure it.
    const std::optional<Bytes> data = Read(filename);
    return data ? data->Length() : -1;
  }
  const std::string path = PathOf(Config::ConvertExtension(filename));
  return WithFileErrors([&] { return platform::FileSize(path); }).value_or(-1);
}

bool Storage::StandsInTheWay(const String& filename) const {
  if (media_ == MEDIA_RESOURCE || media_ == MEDIA_HEAP) return false;
  const std::string path = PathOf(Config::ConvertExtension(filename));
  return WithFileErrors([&] { return platform::StandsInTheWay(path); });
}

void Storage::SetAside(const String& filename, const String& suffix) const {
  if (media_ == MEDIA_RESOURCE || media_ == MEDIA_HEAP) return;
  const std::string path = PathOf(Config::ConvertExtension(filename));
  // Moving counts as a write, so a failure carries its reason in a WriteFailedException.
  WithWriteErrors([&] { platform::SetAside(path, suffix.Utf8()); });
}

Array<String> Storage::GetFiles() const {
  if (media_ == MEDIA_RESOURCE) return {};
  if (media_ == MEDIA_HEAP) return heapName_.ToArray();
  const auto names = WithFileErrors([&] { return platform::ListFiles(PathOf("")); });
  return Array<String>(names.begin(), names.end());
}

std::string Storage::PathOf(const String& name) const {
  if (folder_.IsNull()) throw InvalidOperationException("The storage is closed.");
  RefuseEscape(name);
  return (IsCompletePath(name) ? name : folder_ + name).Utf8();
}

}  // namespace fw
