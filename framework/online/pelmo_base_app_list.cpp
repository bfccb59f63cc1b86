// The maker's list of apps: packaged, downloaded, or asked of the common server.
//
// Its data: int date stamp, then a text whose first line names the columns (ids 0 to 49, comma
// separated) and whose every further line is one entry's values in those columns.

#include "framework/base/boxed_values.h"
#include "framework/base/config.h"
#include "framework/base/log.h"
#include "framework/base/swallow.h"
#include "framework/codec/encrypter.h"
#include "framework/codec/stream_util.h"
#include "framework/io/storage.h"
#include "framework/language/language.h"
#include "framework/online/pelmo_base.h"

namespace fw {
namespace {

constexpr int kMostColumnId = 49;

enum Column : int {
  kPid = 0,
  kLanguage = 1,
  kName = 2,
  kAndPkg = 10,
  kAndPrice = 11,
  kAndDate = 12,
  kIOSId = 20,
  kIOSPrice = 21,
  kIOSDate = 22,
  kIOSPkg = 23,
};

// -1 stays "not released"; any other negative date is 0.
int DateOf(const String& value) {
  const int64_t date = JLong::ParseLong(value);
  if (date == GameAppli::kNotReleased) return GameAppli::kNotReleased;
  return static_cast<int>(std::max<int64_t>(date, 0));
}

void SetField(GameAppli& entry, int column, const String& value) {
  switch (column) {
    case kPid:
      entry.Pid = JInteger::ParseInt(value);
      break;
    case kLanguage:
      entry.Language = value.Trim().ToLower();
      break;
    case kName:
      entry.Name = value;
      break;
    case kAndPkg:
      entry.AndPkg = value;
      break;
    case kAndPrice:
      entry.AndPrice = JInteger::ParseInt(value);
      break;
    case kAndDate:
      entry.AndDate = DateOf(value);
      break;
    case kIOSId:
      entry.IOSId = value;
      break;
    case kIOSPrice:
      entry.IOSPrice = JInteger::ParseInt(value);
      break;
    case kIOSDate:
      entry.IOSDate = DateOf(value);
      break;
    case kIOSPkg:
      entry.IOSPkg = value;
      break;
    default:
      break;
  }
}

std::vector<int> ColumnIds(const String& header) {
  std::vector<int> columns;
  for (const String& piece : header.Split(u',')) {
    const int id = JInteger::ParseInt(piece.Trim());
    if (id < 0 || id > kMostColumnId) throw FormatException(String("app list column ") + id);
    columns.push_back(id);
  }
  return columns;
}

// A line with fewer values than columns is refused.
GameAppli EntryOf(const std::vector<int>& columns, const String& line) {
  const Array<String> values = line.Split(u',');
  if (values.Length() < static_cast<int>(columns.size())) {
    throw FormatException("app list line of " + String::ValueOf(values.Length()) + " values");
  }
  GameAppli entry;
  for (int i = 0; i < static_cast<int>(columns.size()); ++i) SetField(entry, columns[i], values[i]);
  return entry;
}

bool PassesLanguage(const GameAppli& entry) {
  if (entry.Language.IsEmpty()) return true;
  if (Language::Japanese()) return entry.Language == "ja";
  if (Language::English()) return entry.Language == "en";
  return true;
}

bool PassesRelease(const GameAppli& entry) {
  if (Config::APPLI_TYPE == Config::APPLITYPE_ANDROID)
    return entry.AndDate != GameAppli::kNotReleased;
  if (Config::APPLI_TYPE == Config::APPLITYPE_IPHONE)
    return entry.IOSDate != GameAppli::kNotReleased;
  return true;
}

}  // namespace

std::vector<GameAppli> PelmoBase::LoadAppList(const std::optional<Bytes>& data, int& date) {
  date = -1;
  if (!data) throw ArgumentNullException("no app list data");
  if (data->IsEmpty()) return {};
  ByteArrayInputStream stream(*data);
  const int stamp = StreamUtil::ReadInt(stream);
  const Array<String> lines = StreamUtil::ReadString(stream).Split(u'\n');
  std::vector<GameAppli> entries;
  if (!lines.IsEmpty()) {
    const std::vector<int> columns = ColumnIds(lines[0]);
    for (int i = 1; i < lines.Length(); ++i) entries.push_back(EntryOf(columns, lines[i]));
  }
  date = stamp;
  return entries;
}

void PelmoBase::LoadAppList() {
  Guarded("PelmoBase::LoadAppList resource", [this] {
    LoadAppListSource(Storage::Read(Storage::MEDIA_RESOURCE, true, APPLIST_RESOURCE));
  });
  Guarded("PelmoBase::LoadAppList file", [this] {
    std::optional<Bytes> data = Storage::Read(Storage::MEDIA_DATAFOLDER, true, APPLIST_FILE);
    if (!data) return;
    Encrypter::Decode(*data);
    LoadAppListSource(data);
  });
}

// Taken only when it is newer than the list in hand.
void PelmoBase::LoadAppListSource(const std::optional<Bytes>& data) {
  if (!data) return;
  int date = -1;
  std::vector<GameAppli> entries = LoadAppList(data, date);
  const std::lock_guard lock(fieldsLock_);
  if (date <= appListDate_) return;
  appList_ = std::move(entries);
  appListDate_ = date;
}

void PelmoBase::StoreAppList(Bytes data) {
  int date = -1;
  std::vector<GameAppli> entries = LoadAppList(data, date);
  {
    const std::lock_guard lock(fieldsLock_);
    appList_ = std::move(entries);
    appListDate_ = date;
  }
  Encrypter::Encode(data);
  Storage::Write(Storage::MEDIA_DATAFOLDER, true, APPLIST_FILE, data);
}

int PelmoBase::GetAppListDate() const {
  const std::lock_guard lock(fieldsLock_);
  return appListDate_;
}

std::optional<Bytes> PelmoBase::ConnectAppList(int localFileDate) {
  if (!IsUpdateAppList()) return std::nullopt;
  const String cgi =
      GetCommonServer() + "com/cgi/appli.php?mode=update&date=" + String::ValueOf(localFileDate);
  std::optional<Bytes> reply = Connect(cgi);
  if (!reply || reply->IsEmpty()) return std::nullopt;
  return reply;
}

std::vector<GameAppli> PelmoBase::GetAppList(bool languageOnly, bool releaseOnly) {
  const bool empty = [&] {
    const std::lock_guard lock(fieldsLock_);
    return appList_.empty();
  }();
  if (empty) LoadAppList();
  const std::lock_guard lock(fieldsLock_);
  std::vector<GameAppli> chosen;
  for (const GameAppli& entry : appList_) {
    if (languageOnly && !PassesLanguage(entry)) continue;
    if (releaseOnly && !PassesRelease(entry)) continue;
    chosen.push_back(entry);
  }
  return chosen;
}

}  // namespace fw
