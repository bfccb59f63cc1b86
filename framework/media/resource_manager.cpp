// A resource set's life, and the archives that its images are reloaded from.
#include "framework/media/resource_manager.h"

#include <algorithm>
#include <mutex>

#include "framework/base/config.h"
#include "framework/base/hooks.h"
#include "framework/base/jsystem.h"
#include "framework/codec/jar_inflater.h"
#include "framework/io/record_store.h"
#include "framework/media/file_names.h"
#include "framework/media/resource_manager_loader.h"
#include "framework/media/sound_ogg.h"

namespace fw {
namespace {

// Indexed by the RES_ constants, so the order must match theirs.
constexpr FixedArray<const char*, ResourceManager::kListCount> kDefaultListFiles{
    "img.inf", "seb.inf", "snd.inf", "fig.inf", "act.inf", "tex.inf", "grp.inf"};
constexpr int kWholeSetSliceMillis = 200;

using Archive = std::shared_ptr<JarInflater>;

// Shared by the loader and UI threads.
struct Registry {
  // Guards the fields below. It is not recursive, so code holding it must not call anything that
  // takes it again.
  std::mutex mutex;
  std::vector<ResourceManager*> sets;
  // Weak, so that an entry here keeps no archive open: that is up to the sets' `archives_` and to
  // `openedThisFrame`.
  std::map<std::pair<int, int>, std::weak_ptr<JarInflater>> archives;  // by store and record
  std::vector<Archive> openedThisFrame;
};

// Never destroyed: sets held by other statics may outlive it.
Registry& TheRegistry() {
  static Registry& registry = *new Registry;
  return registry;
}

// The result must be kept in a variable, as a discarded one unlocks at once.
std::unique_lock<std::mutex> LockRegistry() { return std::unique_lock(TheRegistry().mutex); }

// An archive that ships with the game is kept as its directory and read from its file as its
// entries are wanted: a set keeps its archives for as long as it lives, to read its pictures again.
Archive OpenArchive(int rsId, int rcId) {
  if (PackagedFilePtr file = RecordStore::OpenPackagedRecord(rsId, rcId)) {
    return std::make_shared<JarInflater>(std::move(file));
  }
  return std::make_shared<JarInflater>(RecordStore::ReadRecord(rsId, rcId));
}

// Opens the archive before locking, so that file access does not hold up other threads, then makes
// it the one `OpenJarCache` finds for this pair.
Archive ReadArchive(int rsId, int rcId) {
  Archive archive = OpenArchive(rsId, rcId);
  const auto lock = LockRegistry();
  TheRegistry().archives[{rsId, rcId}] = archive;
  return archive;
}

// With kind 0, null gives "img.inf", "title" gives "title.inf", and "title.txt" and "" stay as
// they are.
String ListFileName(const String& given, int kind) {
  if (given.IsNull()) return kDefaultListFiles[kind];
  return given.IsEmpty() || given.Contains(u'.') ? given : given + ".inf";
}

template <typename Item, typename Action>
void ForEachInSlices(const Array<std::shared_ptr<Item>>& items, Action action) {
  if (items.IsEmpty()) return;
  // Empty places are skipped without ending the walk, which stops only at the first index past the
  // end.
  ResourceManager::StartAsyncTask(kWholeSetSliceMillis, [&](int index) {
    if (!items.HasIndex(index)) return false;
    if (items[index]) action(*items[index]);
    return true;
  });
}

}  // namespace

ResourceManager::ResourceManager(const String& imgList, const String& sebList,
                                 const String& sndList, const String& figList,
                                 const String& actList, const String& texList,
                                 const String& grpList)
    : listFile_{imgList, sebList, sndList, figList, actList, texList, grpList} {
  for (int kind = 0; kind < kListCount; ++kind)
    listFile_[kind] = ListFileName(listFile_[kind], kind);
}

ResourceManager::~ResourceManager() { Unregister(); }

void ResourceManager::Load(const Bytes& data) {
  JarInflater jar(data);
  Load(jar);
}

void ResourceManager::Load(const String& directory) {
  JarInflater jar(WithoutExtension(directory));
  Load(jar);
}

void ResourceManager::Load(int rsId, int rcId) {
  const Archive archive = ReadArchive(rsId, rcId);
  // Set before loading, because `MakeImage` builds its images from the record's ids when `rsId_`
  // is not -1.
  rsId_ = rsId;
  rcId_ = rcId;
  Load(*archive);
  // Added only now because a first `Load` empties `archives_` through `Dispose`; until here the
  // local pointer keeps the archive open.
  archives_.push_back(archive);
}

void ResourceManager::Load(JarInflater& jar) {
  LoadReady(jar);
  LoadStart(jar);
}

void ResourceManager::LoadEmbedded(const String& name) {
  JarInflater jar = JarInflater::OfModule(name);
  Load(jar);
}

void ResourceManager::LoadReady(JarInflater& jar) {
  // A loaded set keeps its lists, so that the following `LoadStart` loads just the deferred
  // entries.
  if (loaded_) return;
  // This clears the lists too: lines given to `SetLoadFileList` before this call are lost, so
  // replacements belong between `LoadReady` and `LoadStart`.
  Dispose();
  Loader(*this, jar).ReadLists();
}

void ResourceManager::LoadReady(const Bytes& data) {
  JarInflater jar(data);
  LoadReady(jar);
}

void ResourceManager::LoadStart(JarInflater& jar) {
  Register();
  Loader(*this, jar).LoadEntries();
  // Comes last because `LoadEntries` tells a first pass from a deferred one by this flag. If the
  // first pass throws, the set stays registered but does not count as loaded.
  loaded_ = true;
}

void ResourceManager::LoadStart(const Bytes& data) {
  JarInflater jar(data);
  LoadStart(jar);
}

void ResourceManager::SetLoadFileList(int type, const Array<String>& list) {
  Array<String> trimmed = list;
  for (String& line : trimmed) line = line.Trim();
  // Swaps the old list's share of the total for the new one's: 8 lines replacing 5 add 3. `at`
  // throws on a type out of range before the set is changed.
  loadNum_ += trimmed.Length() - list_.at(type).Length();
  list_[type] = std::move(trimmed);
}

ResourceManager& ResourceManager::SetRecordNameBits(int bits) {
  recordNameBits_ = bits;
  return *this;
}

ResourceManager& ResourceManager::SetPicturesSharePages(bool share) {
  picturesSharePages_ = share;
  return *this;
}

void ResourceManager::Dispose(bool keepFileList) {
  // Items are disposed even when someone else still holds them. That goes in slices, but the
  // emptying that follows is a single call on the UI thread, so that thread never meets a set with
  // only some of its arrays cleared.
  ForEachInSlices(sound, [](SoundBase& item) { item.Dispose(); });
  ForEachInSlices(seb, [](Seb& item) { item.Dispose(); });
  ForEachInSlices(img, [](Image& item) { item.Dispose(); });
  const auto empty = [&] {
    Unregister();
    img = {};
    seb = {};
    sound = {};
    CustomImages.clear();
    archives_.clear();
    loadNum_ = 0;
    loadCnt_ = 0;
    loaded_ = false;
    if (!keepFileList) list_ = {};
  };
  // A bare set is emptied on the calling thread, which then need not wait for the UI thread.
  if (IsBare()) {
    empty();
  } else {
    CallOnUiThread(empty);
  }
}

// Holds nothing and is in no list that another thread walks: a new set, or one already disposed.
bool ResourceManager::IsBare() const {
  const bool holdsNothing = img.IsEmpty() && seb.IsEmpty() && sound.IsEmpty() &&
                            CustomImages.empty() && archives_.empty();
  const auto lock = LockRegistry();
  return holdsNothing && std::ranges::count(TheRegistry().sets, this) == 0;
}

void ResourceManager::Register() {
  const auto lock = LockRegistry();
  // A deferred load registers again; the check keeps the set listed once and in its first
  // position.
  if (std::ranges::count(TheRegistry().sets, this) == 0) TheRegistry().sets.push_back(this);
}

// Animations may outlive their set, and must not point at it then.
void ResourceManager::Unregister() {
  for (const SebPtr& animation : seb) {
    // An animation may have been handed to another set since, and that set's pointer must stay.
    if (animation && animation->Resource == this) animation->Resource = nullptr;
  }
  const auto lock = LockRegistry();
  std::erase(TheRegistry().sets, this);
}

std::vector<ResourceManager*> ResourceManager::All() {
  const auto lock = LockRegistry();
  // A copy, which callers can walk without the lock; its pointers do not keep the sets alive.
  return TheRegistry().sets;
}

int ResourceManager::GetProgLevel() const {
  // Read once, since another thread may reset it to 0 between the test and the division. 3 of 8
  // gives 300 / 8 = 37.
  const int total = loadNum_;
  return total == 0 ? 0 : loadCnt_ * 100 / total;
}

ImagePtr ResourceManager::GetImage(int texId) const {
  // Looked up before `img`, so a custom image may have an index that the set itself lacks.
  const auto custom = CustomImages.find(texId);
  if (custom != CustomImages.end() && custom->second && !custom->second->IsDisposed())
    return custom->second;
  return img[texId];
}

void ResourceManager::UseAllImages() {
  ForEachInSlices(img, [](Image& image) { image.Use(); });
}

void ResourceManager::UnuseAllImages() {
  ForEachInSlices(img, [](Image& image) { image.Unuse(); });
}

void ResourceManager::LoadJarImages() {
  ForEachInSlices(img, [this](Image& image) {
    // Images that keep their source, in a set loaded from a record, only preload that source; the
    // rest go into use at once and are locked.
    if (image.useBin_ && rsId_ != -1) {
      image.PreloadSource();
    } else {
      image.Use();
      image.lockExpiration_ = true;
    }
  });
}

void ResourceManager::DisposeJarImages() {
  ForEachInSlices(img, [this](Image& image) {
    image.Unuse();
    if (rsId_ != -1) image.DropPreloadedSource();
    image.lockExpiration_ = true;
  });
}

ImagePtr ResourceManager::LoadImage(const Bytes& src, Image::Format format, Image::Filter filter) {
  return Image::Load(src, format, filter);
}

ImagePtr ResourceManager::LoadImage(InputStream& stream, Image::Format format,
                                    Image::Filter filter) {
  return Image::Load(stream, format, filter);
}

SebPtr ResourceManager::LoadSeb(const Bytes& src) { return std::make_shared<Seb>(src); }

SebPtr ResourceManager::LoadSeb(InputStream& stream) { return std::make_shared<Seb>(stream); }

SoundPtr ResourceManager::LoadSound(const String& file, int format) {
  return format == SOUND_OGG ? SoundOGG::Load(Config::ConvertExtension(file)) : nullptr;
}

SoundPtr ResourceManager::LoadSound(const Bytes& /*src*/, int /*format*/) {
  throw NotSupportedException("loadSound:バイナリからのロードは対応していません。");
}

SoundPtr ResourceManager::LoadSound(InputStream& /*stream*/, int /*format*/) {
  throw NotSupportedException("loadSound:ストリームからのロードは対応していません。");
}

Archive ResourceManager::OpenJarCache(int rsId, int rcId) {
  auto lock = LockRegistry();
  // The weak pointer answers null both for a pair never opened and for an archive that nobody
  // holds any more.
  if (Archive open = TheRegistry().archives[{rsId, rcId}].lock()) return open;
  // Released because `ReadArchive` takes the same mutex and would otherwise deadlock.
  lock.unlock();
  Archive archive = ReadArchive(rsId, rcId);
  lock.lock();
  // The map holds it weakly, so this reference is what lets later calls in the frame find the
  // archive still open.
  TheRegistry().openedThisFrame.push_back(archive);
  return archive;
}

void ResourceManager::CloseJarCache() {
  const auto lock = LockRegistry();
  TheRegistry().openedThisFrame.clear();
}

void ResourceManager::StartAsyncTask(int64_t yieldTime, const AsyncProcessMethod& method) {
  // The index outlives the slices, so each one resumes where the last stopped. The time is checked
  // after an index is done: at 60 ms each and a yield time of 150, a slice handles three and ends
  // at 180 ms. Even with a yield time of 0 a slice handles one.
  int index = 0;
  const auto runSlice = [&] {
    const int64_t start = JSystem::CurrentTimeMillis();
    while (method(index)) {
      ++index;
      if (JSystem::CurrentTimeMillis() - start >= yieldTime) return true;
    }
    return false;
  };
  // Each call must finish before it returns, since the slice works on locals by reference and its
  // answer says whether to go on.
  while (CallOnUiThread(runSlice)) {
  }
}

}  // namespace fw
