/*
 * Builds the list of promoted apps and draws some of them at random by weight. Start asks the
 * server for a newer list, puts it in the cache, parses the cached or packaged bytes into
 * lineupList_, widens the show counters and draws. GetLineups shares the parsing but neither calls
 * RefreshList nor draws. DrawWeights looks up showCount_ by game id with a checked access, so
 * GrowShowCounts has to run between loading a list and drawing from it.
 */
#include "framework/online/lineup_manager.h"

#include "framework/base/boxed_values.h"
#include "framework/base/config.h"
#include "framework/base/jrandom.h"
#include "framework/base/jsystem.h"
#include "framework/base/log.h"
#include "framework/base/string_util.h"
#include "framework/base/text_encoding.h"
#include "framework/codec/compressor.h"
#include "framework/codec/jar_inflater.h"
#include "framework/codec/stream_util.h"
#include "framework/io/storage.h"
#include "framework/language/language.h"
#include "framework/media/image.h"
#include "framework/native/pelmo_plugin.h"
#include "framework/online/pelmo_base.h"

namespace fw {
namespace {

std::unique_ptr<LineupManager> instance_;

// The parts of an entry, and of a weight pair.
enum EntryPart { kExplain, kUrl, kFile, kPriority, kRatio, kEntryParts };
// The last enumerator of each enum is the number of parts before it, which SplitAtLeast takes as
// its minimum.
enum PairPart { kPid, kWeight, kPairParts };
// Row 0 is the fallback, so GetRatio starts its search at row 1 and ignores the pid of the first
// pair.
constexpr int kDefaultRow = 0;

constexpr const char* kLinkPlaceholder = "<0>";
constexpr const char* kPlainLink = "http://";

// Throws IndexOutOfRangeException when the text has fewer pieces than needed.
Array<String> SplitAtLeast(const String& text, const String& sep, int count) {
  Array<String> pieces = StringUtil::Split(text, sep);
  // Only a shortage is an error. Surplus pieces stay in the array, and callers that read fixed
  // positions ignore them.
  if (pieces.Length() < count) {
    throw IndexOutOfRangeException("\"" + text + "\" has fewer than " + String::ValueOf(count) +
                                   " parts");
  }
  return pieces;
}

// Reads the archive afresh on each call, so Start opens it once and hands it on to the steps that
// need it.
std::optional<JarInflater> OpenArchive() {
  const std::optional<Bytes> data =
      Storage::Read(Storage::MEDIA_RESOURCE, false, LineupManager::kArchive);
  if (!data) return std::nullopt;
  return JarInflater(*data);
}

// The archive wins over the cache, so a packaged banner hides a cached file of the same name. A
// null archive skips the first step, and a null result makes LoadPickedImage ask the server.
ImagePtr LoadEntryImage(const String& fileName, const JarInflater* archive) {
  if (archive && archive->Exist(fileName)) return Image::Load(Deref(archive->GetData(fileName)));
  if (const std::optional<Bytes> cached = LineupManager::GetPreferences(fileName)) {
    return Image::Load(*cached);
  }
  return nullptr;
}

// The first entry whose running sum of weights exceeds r, which lies below their total.
size_t PickByWeight(const std::vector<int>& weights, int r) {
  // An int would overflow once 215 never-shown entries each carry the bonus of ten million.
  int64_t sum = 0;
  for (size_t i = 0; i < weights.size(); ++i) {
    sum += weights[i];
    // The strict comparison keeps a zero weight from being chosen. With weights 3, 0 and 2, a draw
    // of 0 to 2 gives index 0 and a draw of 3 or 4 gives index 2.
    if (sum > r) return i;
  }
  throw IndexOutOfRangeException("the draw lies beyond the weights");
}

void LogPrint(const String& text, const std::exception& error) {
  if (Config::PRINT) Log::Info(text, error);
}

}  // namespace

// ---- One entry ----

void LineupData::Load(int gameId, const String& src) {
  gameId_ = gameId;
  const Array<String> parts = SplitAtLeast(src, "@", kEntryParts);
  explain_ = parts[kExplain];
  url_ = parts[kUrl];
  file_ = parts[kFile];
  priority_ = JInteger::ParseInt(parts[kPriority]);
  // The pairs are appended below, so a second Load would otherwise keep the rows of the first.
  ratio_.clear();
  for (const String& pair : StringUtil::Split(parts[kRatio], "&")) {
    const Array<String> values = SplitAtLeast(pair, ",", kPairParts);
    ratio_.push_back({JInteger::ParseInt(values[kPid]), JInteger::ParseInt(values[kWeight])});
  }
  // GetRatio reads row 0 without a check and relies on a loaded entry having at least one pair.
  if (ratio_.empty()) throw IndexOutOfRangeException("an entry without weights");
}

bool LineupData::IsSafe() const {
  // The id indexes the show counters. The highest one, 32766, needs 32767 counters, which is the
  // largest count that a signed 16-bit field holds.
  if (gameId_ < 0 || gameId_ > kMaxGameId) return false;
  return !file_.Contains(u'/') && !file_.Contains(u'\\') && !file_.Contains("..");
}

// Id 12 with the file part "_a" gives "gm12_a.png", the same name in the archive, the cache and
// the server request.
String LineupData::GetFileName() const { return "gm" + String::ValueOf(gameId_) + file_ + ".png"; }

int LineupData::GetRatio() const {
  if (explain_.IsEmpty() || url_.IsEmpty()) return 0;
  if (gameId_ == Config::PID) return 0;
  bool listed = false;
  for (const GameAppli& app : PelmoBase::GetInstance().GetAppList(true, true)) {
    listed = listed || app.Pid == gameId_;
  }
  if (!listed) return 0;
  // A row for the running game decides unless its weight is -1, which passes on to later rows and
  // finally to the default. With "0,5&7,20", game 7 gets 20 and other games get 5.
  for (size_t row = kDefaultRow + 1; row < ratio_.size(); ++row) {
    if (ratio_[row].pid == Config::PID && ratio_[row].weight != -1) return ratio_[row].weight;
  }
  // A negative default counts as 0, and LoadLineupList leaves out entries whose weight is not
  // above 0.
  return std::max(ratio_[kDefaultRow].weight, 0);
}

bool LineupData::LoadImage() {
  try {
    const std::optional<JarInflater> archive = OpenArchive();
    image_ = LoadEntryImage(GetFileName(), archive ? &*archive : nullptr);
  } catch (const std::exception& error) {
    LogPrint("LineupData.LoadImage", error);
  }
  // After an exception image_ still holds what it held before, so the result tells whether an
  // image is present, not whether this attempt loaded one.
  return image_ != nullptr;
}

void LineupData::UnloadImage() {
  if (image_) image_->Dispose();
  image_.reset();
}

// ---- The manager ----

LineupManager* LineupManager::GetInstance() { return instance_.get(); }

// Takes ownership and destroys the previous manager, so pointers from an earlier GetInstance must
// not be used afterwards.
void LineupManager::SetInstance(std::unique_ptr<LineupManager> instance) {
  instance_ = std::move(instance);
}

// An empty block, which earlier builds stored, holds no counters.
void LineupManager::Load(const Bytes& data) {
  if (data.IsEmpty()) {
    showCount_.clear();
    return;
  }
  ByteArrayInputStream stream(data);
  const int count = StreamUtil::ReadShort(stream);
  // Filled separately and moved in at the end, so that an exception while reading leaves the
  // present counters untouched.
  std::vector<int> counts;
  for (int i = 0; i < count; ++i) counts.push_back(StreamUtil::ReadByte(stream));
  showCount_ = std::move(counts);
}

Bytes LineupManager::Write() const {
  ByteArrayOutputStream stream;
  StreamUtil::WriteShort(stream, static_cast<int>(showCount_.size()));
  for (const int count : showCount_) StreamUtil::WriteByte(stream, count);
  return stream.ToByteArray();
}

void LineupManager::SetAppliLinkUrl() {
  const String package = PelmoPlugin::GetPackageName();
  // For the package "com.a.game" this is "game".
  const String lastSegment = package.Substring(package.LastIndexOf(u'.') + 1);
  // The placeholder stays in the template until LoadLineupList fills it for each entry. The %3D
  // and %26 are an encoded "=" and "&", which keep the campaign data together as the single value
  // of referrer.
  appliLinkUrl_ = String("market://details?id=") + kLinkPlaceholder +
                  "&referrer=utm_source%3Dappli%26utm_medium%3Dhouse_ad%26utm_content%3D" +
                  lastSegment + "_title%26utm_campaign%3Dbanner";
}

// Rows are parsed into a local vector first, so one unreadable id or one entry short of parts
// discards the whole new list rather than leaving half of it in place.
void LineupManager::LoadLineupList(const Bytes& data) {
  // A direct caller may come before Start or GetLineups has set the template, which the loop needs
  // for links that are not full addresses.
  if (appliLinkUrl_.IsNull()) SetAppliLinkUrl();
  try {
    const String text = TextEncoding::Decode(Compressor::Expand(data), TextEncoding::kUtf8);
    std::vector<Lineups> lines;
    for (const String& line : SplitAtLeast(text, "\n", 1)) {
      const Array<String> fields = SplitAtLeast(line, "\t", 1);
      const int gameId = JInteger::ParseInt(fields[0]);
      // Column k - 1 belongs to language index k - 1. A rejected entry leaves its column null
      // instead of closing the gap, because CollectLanguage finds entries by position.
      Lineups columns(fields.Length() - 1);
      for (int k = 1; k < fields.Length(); ++k) {
        auto entry = std::make_shared<LineupData>();
        entry->Load(gameId, fields[k]);
        if (!entry->GetURL().Contains(kPlainLink)) {
          entry->SetURL(StringUtil::Replace(appliLinkUrl_, kLinkPlaceholder, entry->GetURL()));
        }
        // What passes here has an id from 0 to kMaxGameId, and GrowShowCounts and DrawWeights
        // depend on that when they index by it.
        if (entry->IsSafe() && entry->GetRatio() > 0) columns[k - 1] = std::move(entry);
      }
      lines.push_back(std::move(columns));
    }
    // A readable list without a usable entry still replaces the previous one, leaving the list
    // empty.
    lineupList_ = CollectLanguage(lines);
  } catch (const std::exception& error) {
    Swallow("LineupManager.LoadLineupList", error);
  }
}

// The entries of the present language, or else of the nearest lower language that has any.
Lineups LineupManager::CollectLanguage(const std::vector<Lineups>& lines) const {
  // Languages are not mixed. With language 3 present and entries only in columns 0 and 1, the
  // result is column 1 alone, and an app without that column is left out.
  for (int language = Language::Get(); language >= 0; --language) {
    Lineups collected;
    for (const Lineups& columns : lines) {
      if (language < static_cast<int>(columns.size()) && columns[language]) {
        collected.push_back(columns[language]);
      }
    }
    if (!collected.empty()) return collected;
  }
  return {};
}

// The pointer refers to the member itself, so a later load changes what the caller sees. A missing
// archive or an exception gives the empty list rather than null.
const Lineups* LineupManager::GetLineups() {
  if (!lineupList_.empty()) return &lineupList_;
  try {
    SetAppliLinkUrl();
    const std::optional<JarInflater> archive = OpenArchive();
    if (!archive) return &lineupList_;
    const std::optional<Bytes> list = ReadListBytes(*archive);
    if (!list) return nullptr;
    LoadLineupList(*list);
  } catch (const std::exception& error) {
    LogPrint("LineupManager.GetLineups", error);
  }
  return &lineupList_;
}

void LineupManager::Start(int num) {
  SetAppliLinkUrl();
  const std::optional<JarInflater> archive = OpenArchive();
  if (!archive) return;
  String updateTime = "";
  // Each step catches its own exceptions, so a failed time lookup or request still leaves a cached
  // or packaged list to draw from.
  try {
    updateTime = ReadUpdateTime(*archive);
  } catch (const std::exception& error) {
    LogPrint("LineupManager.Start update time", error);
  }
  try {
    RefreshList(updateTime);
  } catch (const std::exception& error) {
    LogPrint("LineupManager.Start list request", error);
  }
  std::optional<Bytes> list;
  try {
    // Read after the refresh, so that a list just received is the one found in the cache.
    list = ReadListBytes(*archive);
  } catch (const std::exception& error) {
    LogPrint("LineupManager.Start list", error);
  }
  if (!list) return;
  LoadLineupList(*list);
  GrowShowCounts();
  Draw(num, *archive);
}

String LineupManager::ReadUpdateTime(const JarInflater& archive) const {
  const std::optional<Bytes> cached = GetPreferences(kUpdateFile);
  // PutPreferences writes an empty file when it has no data, so an empty cached time counts as
  // missing and the packaged one is used.
  if (cached && !cached->IsEmpty()) return TextEncoding::Decode(*cached, TextEncoding::kUtf8);
  if (const std::optional<Bytes> packaged = archive.GetData(kUpdateFile)) {
    return TextEncoding::Decode(*packaged, TextEncoding::kUtf8);
  }
  return "";
}

// A reply holds the new list and its update time.
void LineupManager::RefreshList(const String& updateTime) {
  enum ReplyChunk { kList, kTime };
  const std::optional<Array<Bytes>> reply = PelmoBase::GetInstance().ConnectLineupList(updateTime);
  if (!reply) return;
  // The list goes before its time. If this write throws, the old time stays and the next request
  // is made with it.
  PutPreferences(kListFile, (*reply)[kList]);
  PutPreferences(kUpdateFile, (*reply)[kTime]);
}

std::optional<Bytes> LineupManager::ReadListBytes(const JarInflater& archive) {
  if (std::optional<Bytes> cached = GetPreferences(kListFile)) return cached;
  return archive.GetData(kListFile);
}

// The counters never shrink, so the counts of apps absent from the present list survive. A highest
// id of 40 calls for 41 counters, and new ones start at 0, meaning never shown.
void LineupManager::GrowShowCounts() {
  size_t needed = showCount_.size();
  for (const LineupEntry& entry : lineupList_) {
    needed = std::max(needed, static_cast<size_t>(entry->GetGameId()) + 1);
  }
  showCount_.resize(needed, 0);
}

std::vector<int> LineupManager::DrawWeights() const {
  std::vector<int> weights;
  for (const LineupEntry& entry : lineupList_) {
    int weight = entry->GetRatio();
    const bool neverShown = showCount_.at(entry->GetGameId()) == 0;
    // A never-shown entry of weight 5 becomes 10,000,005 and loses to a shown one of weight 20 in
    // only 20 of 10,000,025 draws.
    if (neverShown && entry->GetPriority() >= 1) weight += kFirstShowBonus;
    // Done after the bonus, which would otherwise lift the running game above 0.
    if (entry->GetGameId() == Config::PID) weight = 0;
    weights.push_back(weight);
  }
  return weights;
}

void LineupManager::Draw(int num, const JarInflater& archive) {
  std::vector<int> weights = DrawWeights();
  JRandom random(JSystem::CurrentTimeMillis());
  Lineups picked;
  while (static_cast<int>(picked.size()) < num) {
    int64_t total = 0;
    for (const int weight : weights) total += weight;
    if (total < 1) break;
    // The check above keeps the bound at 1 or more. When the total is cut to INT32_MAX, entries
    // lying wholly beyond it cannot be hit in this turn.
    const int r = random.NextInt(static_cast<int>(std::min<int64_t>(total, INT32_MAX)));
    const size_t chosen = PickByWeight(weights, r);
    if (LoadPickedImage(*lineupList_[chosen], archive)) picked.push_back(lineupList_[chosen]);
    // Cleared whether or not the image loaded, so no entry is picked twice and each turn uses up a
    // candidate, which ends the loop.
    weights[chosen] = 0;
  }
  // All or nothing: with too few images the loaded ones are released, while showLineups_ and the
  // counters stay as they were.
  if (static_cast<int>(picked.size()) < num) {
    UnloadImage();
    return;
  }
  // When num is 0 or less the loop does not run, and this empties the selection.
  showLineups_ = picked;
  for (const LineupEntry& entry : picked) ++showCount_.at(entry->GetGameId());
}

// From the package, the cache, or else the server, whose answer joins the cache.
bool LineupManager::LoadPickedImage(LineupData& entry, const JarInflater& archive) {
  const String fileName = entry.GetFileName();
  try {
    ImagePtr image = LoadEntryImage(fileName, &archive);
    if (!image) {
      const Array<Bytes> reply = PelmoBase::GetInstance().ConnectLineupImage(fileName);
      if (!reply.IsEmpty()) {
        PutPreferences(fileName, reply[0]);
        image = Image::Load(reply[0]);
      }
    }
    // A null image is set as well, so a banner from an earlier draw does not pass for a result of
    // this attempt.
    entry.SetImage(std::move(image));
  } catch (const std::exception& error) {
    LogPrint("LineupManager.Start image " + fileName, error);
  }
  return entry.GetImage() != nullptr;
}

void LineupManager::UnloadImage() {
  // The entries are shared, so those in showLineups_ that come from the present list lose their
  // images too, though they stay selected.
  for (const LineupEntry& entry : lineupList_) entry->UnloadImage();
}

// ---- The cache folder ----

bool LineupManager::ExistPreferences(const String& key) {
  return Storage::Exists(Storage::MEDIA_DATAFOLDER, kCacheFolder + key);
}

std::optional<Bytes> LineupManager::GetPreferences(const String& key) {
  if (!ExistPreferences(key)) return std::nullopt;
  return Storage::Read(Storage::MEDIA_DATAFOLDER, false, kCacheFolder + key);
}

void LineupManager::PutPreferences(const String& key, const std::optional<Bytes>& data) {
  Storage::Write(Storage::MEDIA_DATAFOLDER, false, kCacheFolder + key, data.value_or(Bytes()));
}

}  // namespace fw
