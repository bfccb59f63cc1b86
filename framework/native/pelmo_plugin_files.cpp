// Saved pictures, and other files.
#include <fmt/core.h>

#include <filesystem>

#include "framework/base/config.h"
#include "framework/base/jcalendar.h"
#include "framework/base/log.h"
#include "framework/native/bridge.h"
#include "framework/native/pelmo_plugin.h"
#include "platform/files/files.h"

namespace fw::PelmoPlugin {
namespace {

using namespace bridge;

constexpr const char* kEditorSdFolder = "/sd";
constexpr const char* kEditorCaptureFolder = "/tmp/capture";

String StampedName(const String& file) {
  const JCalendar now;
  // MONTH counts from zero, hence the 1 added. The padding to fixed widths makes names sort by
  // time.
  const String stamp = fmt::format("{:04}{:02}{:02}-{:02}{:02}{:02}", now.Get(JCalendar::YEAR),
                                   now.Get(JCalendar::MONTH) + 1, now.Get(JCalendar::DAY_OF_MONTH),
                                   now.Get(JCalendar::HOUR_OF_DAY), now.Get(JCalendar::MINUTE),
                                   now.Get(JCalendar::SECOND));
  // A name without a dot is taken as an extension: "png" becomes the stamp, a dot and "png". A
  // name with a dot is kept, and only its "{date}" is replaced, so "shot-{date}.png" keeps its
  // beginning.
  return (file.Contains(u'.') ? file : stamp + "." + file).Replace("{date}", stamp);
}

void SaveInEditor(const char* folder, const String& name, const Bytes& data) {
  // Callers needn't test for the editor themselves, as elsewhere this does nothing.
  if (!Config::ZARNU_EDITOR) return;
  const std::string path = platform::UserDataFolder() + folder + "/" + name.Utf8();
  platform::WriteFile(path, {data.data(), data.size()});
  Log::Info(path);
}

}  // namespace

bool SaveToSd(const String& file, const Bytes& data, String& save) {
  // Made once, so that the editor's copy, the plug-in's file and the name handed back carry the
  // same stamp.
  const String name = StampedName(file);
  SaveInEditor(kEditorSdFolder, name, data);
  const bool saved = Ask(false, [&](auto& plugin) {
    return plugin.saveToSd(name.Utf8(), {data.data(), data.size()});
  });
  // Overwritten on failure too, so the caller never keeps an old name.
  save = saved ? name : String();
  return saved;
}

bool SaveToSd(const String& file, const Bytes& data) {
  String ignored;
  return SaveToSd(file, data, ignored);
}

// Writes a file in the editor only. The answer is false and `save` is null in either case.
bool SaveToTmpCaptureDirectory(const String& file, const Bytes& data, String& save) {
  SaveInEditor(kEditorCaptureFolder, StampedName(file), data);
  save = nullptr;
  return false;
}

void DeleteTmpCaptureDirectory() {
  if (Config::ZARNU_EDITOR) platform::RemovePath(platform::UserDataFolder() + kEditorCaptureFolder);
}

bool ExistsSaveDirectory(const String& dirName) {
  return platform::FolderExists(platform::UserDataFolder() + "/" + dirName.Utf8());
}

void CopyDirectory(const String& src, const String& dst) {
  namespace fs = std::filesystem;
  // A missing source returns before the destination is touched.
  if (!platform::FolderExists(src.Utf8())) return;
  // Joining "" adds a closing separator. Without it "/a/b" would count as the beginning of
  // "/a/bc", and two separate folders would be refused.
  const std::string from = (fs::canonical(src.Utf8()) / "").string();
  // The destination may not exist yet, which plain canonical would answer with an exception.
  const std::string to = (fs::weakly_canonical(dst.Utf8()) / "").string();
  // Clearing the destination would destroy the source, or the copy would never end.
  if (from.starts_with(to) || to.starts_with(from)) {
    throw ArgumentException("Cannot copy a folder into itself: " + src);
  }
  // The destination is replaced, not merged: files found only there are lost. This must come after
  // the check above.
  platform::RemovePath(dst.Utf8());
  platform::MakeFolders(dst.Utf8());
  fs::copy(from, to, fs::copy_options::recursive);
}

bool FileExists(const String& path) {
  if (!OnDevice()) return platform::FileExists(path.Utf8());
  return Ask(false, [&](auto& plugin) { return plugin.fileExists(path.Utf8()); });
}

std::optional<Bytes> ReadFile(const String& path) {
  // A missing file gives nullopt, which keeps it apart from an empty one.
  if (!FileExists(path)) return std::nullopt;
  const auto data = CallOnUiThread([&] {
    return OnDevice() ? platform::GetDevicePlugin().readFile(path.Utf8())
                      : platform::ReadFile(path.Utf8());
  });
  return data ? std::optional(Bytes(*data)) : std::nullopt;
}

}  // namespace fw::PelmoPlugin
