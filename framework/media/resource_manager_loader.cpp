/*
 * Turns an archive's list files into the images, animations and sounds of a resource set.
 * `ReadLists` stores the lines in the set, and `LoadEntries` then puts them in index order, makes
 * empty places and fills them in slices on the UI thread. Run again on a loaded set, `LoadEntries`
 * takes the deferred entries instead, usually from another archive. Once the entries are in,
 * images get their composition data and are packed into atlases. Results go straight into the set,
 * so a failed entry costs only its own place.
 */
#include "framework/media/resource_manager_loader.h"

#include "framework/base/config.h"
#include "framework/base/hooks.h"
#include "framework/base/log.h"
#include "framework/base/string_util.h"
#include "framework/codec/jar_inflater.h"
#include "framework/media/image_atlas_manager.h"
#include "framework/media/media_hooks.h"
#include "framework/media/resource_list.h"
#include "framework/media/sound_base.h"

namespace fw {
namespace {

// In the order of the SOUND_ formats.
constexpr FixedArray<const char*, 7> kSoundExtensions{"mld", "mmf", "spf", "mid",
                                                      "wav", "jet", "ogg"};

// An entry that cannot be loaded leaves its place empty.
void LoadOrReport(const String& message, const std::function<void()>& load) {
  // Only exceptions derived from std::exception stop here; anything else passes through and ends
  // the load.
  try {
    load();
  } catch (const std::exception& error) {
    Log::Error(message, error);
    Swallow(message.Utf8().c_str(), error);
  }
}

}  // namespace

void ResourceManager::Loader::ReadLists() {
  // Sounds are loaded by path and not out of the archive, so `LoadSoundEntry` needs this prefix.
  if (!jar_.GetDirectory().IsNull())
    set_.directory_ = "Data/" + Config::ROOT_FOLDER + jar_.GetDirectory();
  for (int kind = 0; kind < kListCount; ++kind) {
    if (!set_.listFile_[kind].IsEmpty()) ReadList(kind);
  }
}

void ResourceManager::Loader::ReadList(int kind) {
  const String& name = set_.listFile_[kind];
  std::optional<Array<String>> lines = StringUtil::LoadStringArray(jar_, name);
  // The kind then keeps the empty list that `Dispose` left.
  if (!lines) return;

  const MediaHooks& hooks = MediaHooks::GetInstance();
  if (hooks.isLanguagePackInUse()) {
    // The lines read so far are the pack's. The pack is switched off just long enough to read the
    // archive's own version, and the scope exit turns it on again even if that throws. Without an
    // own version the pack's lines stand alone.
    hooks.useResourceLanguage(false);
    const ScopeExit restore([&] { hooks.useResourceLanguage(true); });
    Guarded("Merging a language pack's list", [&] {
      if (const auto own = StringUtil::LoadStringArray(jar_, name))
        lines = MergeListLines(*lines, *own);
    });
  }
  set_.SetLoadFileList(kind, *lines);
}

// The first pass makes the places of the entries in its first slice, which runs on the UI thread
// like the rest: a loading thread then waits for that thread no more often than it must.
void ResourceManager::Loader::LoadEntries() {
  const bool isFirstPass = !set_.loaded_;
  // `IndexLists` must run before `MakePlaces`, which sizes the arrays by the indexed lists and not
  // by the raw lines.
  const std::vector<Step> steps = isFirstPass ? IndexLists() : EveryPlace();
  StartAsyncTask(YieldTime, [&](int i) {
    // Stands ahead of the bounds check, so that a set without any lines still gets its count reset
    // and its arrays made.
    if (i == 0 && isFirstPass) MakePlaces();
    if (i >= std::ssize(steps)) return false;
    LoadEntry(steps[i]);
    // Steps that `LoadEntry` skips, being blank, overridden or deferred, are counted as well.
    ++set_.loadCnt_;
    return true;
  });
  LoadCompositions();
  PackAtlases();
}

// Puts every entry at its index, and answers the lines to load in their order.
std::vector<ResourceManager::Loader::Step> ResourceManager::Loader::IndexLists() {
  std::vector<Step> steps;
  for (int kind = 0; kind < kListCount; ++kind) {
    // The lines "2 TAB a", "b" and "c" get the indexes 2, 0 and 1: the entries become b, c, a,
    // while the steps keep the order of the lines.
    IndexedList list(set_.list_[kind]);
    set_.list_[kind] = std::move(list.entries);
    // The later kinds are kept as text in `list_` and have nothing to load here.
    if (kind > RES_SOUND) continue;
    for (const int index : list.indexOfLine) steps.push_back({kind, index});
  }
  return steps;
}

// One empty place for each line of the image, animation and sound lists.
void ResourceManager::Loader::MakePlaces() {
  set_.loadCnt_ = 0;
  set_.img = Array<ImagePtr>(set_.list_[RES_IMAGE].Length());
  set_.seb = Array<SebPtr>(set_.list_[RES_SEB].Length());
  set_.sound = Array<SoundPtr>(set_.list_[RES_SOUND].Length());
}

// For the deferred pass. The lists are in index order by then, so each index is visited and
// `LoadEntry` picks out the deferred ones.
std::vector<ResourceManager::Loader::Step> ResourceManager::Loader::EveryPlace() const {
  std::vector<Step> steps;
  for (const int kind : {RES_IMAGE, RES_SEB, RES_SOUND}) {
    for (int index = 0; index < set_.list_[kind].Length(); ++index) steps.push_back({kind, index});
  }
  return steps;
}

void ResourceManager::Loader::LoadEntry(const Step& step) {
  // The marker is -1 and must not reach the list as an index.
  if (step.index == IndexedList::kOverridden) return;
  const String& text = set_.list_[step.kind][step.index];
  // In the first pass `loaded_` is false and deferred entries are skipped; in a later one it is
  // true and only they go on.
  if (text.IsEmpty() || IsDeferredEntry(text) != set_.loaded_) return;
  if (step.kind == RES_IMAGE) LoadImageEntry(step.index, text);
  if (step.kind == RES_SEB) LoadSebEntry(step.index, text);
  if (step.kind == RES_SOUND) LoadSoundEntry(step.index, text);
}

Bytes ResourceManager::Loader::ReadFile(const String& name) const {
  std::optional<Bytes> data = jar_.GetData(name);
  if (!data) throw IOException("The archive lacks " + name);
  return std::move(*data);
}

void ResourceManager::Loader::LoadImageEntry(int index, const String& text) {
  // Parsed outside `LoadOrReport`, so a malformed option ends the whole load, unlike a picture
  // that cannot be read.
  const ImageEntry entry(text);
  LoadOrReport("loadImageに失敗:" + entry.file, [&] {
    const ImagePtr image = MakeImage(entry);
    // Null means a deferred file that this archive lacks; the place stays as it was, for a later
    // archive to fill.
    if (!image) return;
    image->SetStandardResolution(entry.standardWidth, entry.standardHeight);
    image->useBin_ = entry.keepSource;
    image->imageAtlasId_ = entry.atlasId;
    image->renderQueue_ = entry.renderQueue;
    if (set_.picturesSharePages_) image->ShareAPage();
    if (RecordsNamesOf(RES_IMAGE)) image->SetName(entry.file);
    set_.img[index] = image;
  });
}

ImagePtr ResourceManager::Loader::MakeImage(const ImageEntry& entry) const {
  // A set loaded from a record hands its images the record's ids and file names, and no bytes are
  // read here. This case comes first, so it also wins over `packaged`.
  if (set_.rsId_ != -1) {
    return std::make_shared<Image>(set_.rsId_, set_.rcId_, entry.file, entry.paletteFile,
                                   entry.format, entry.filter);
  }
  // An image that keeps its source needs the bytes in hand, so it takes the archive route below
  // even when packaged.
  if (entry.packaged && !entry.keepSource) {
    return std::make_shared<Image>(jar_.GetDirectory() + entry.file, entry.paletteFile,
                                   entry.format, entry.filter);
  }
  // A deferred file may be in yet another archive.
  if (set_.loaded_ && !jar_.Exist(entry.file)) return nullptr;

  Bytes data = ReadFile(entry.file);
  // The palette is written into the file's bytes, so this must precede building the image. If the
  // archive lacks the palette file, the picture keeps its own colours.
  if (const auto palette =
          entry.paletteFile.IsNull() ? std::nullopt : jar_.GetData(entry.paletteFile)) {
    Image::OverwritePaletteData(data, *palette);
  }
  if (entry.keepSource) return std::make_shared<Image>(std::move(data), entry.format, entry.filter);
  return LoadImage(data, entry.format, entry.filter);
}

void ResourceManager::Loader::LoadSebEntry(int index, const String& text) {
  const SebEntry entry(text);
  LoadOrReport("loadSebに失敗:" + entry.file, [&] {
    // A file listed more than once is read once and copied after that. If reading throws, the
    // pointer stays null and the next line with that file tries again.
    SebPtr& earlier = sebsByFile_[entry.file];
    const SebPtr seb = earlier ? std::make_shared<Seb>(*earlier) : LoadSeb(ReadFile(entry.file));
    if (RecordsNamesOf(RES_SEB)) seb->SetName(entry.file);
    seb->Resource = &set_;
    seb->Reverse(entry.mirrorX, entry.mirrorY);
    seb->SetCacheSize(entry.cacheSize);
    // `Unregister` reaches only animations still in `seb`, so a replaced one must be detached here
    // or it would go on pointing at the set.
    if (set_.seb[index]) set_.seb[index]->Resource = nullptr;
    set_.seb[index] = earlier = seb;
  });
}

void ResourceManager::Loader::LoadSoundEntry(int index, const String& text) {
  const String name = Config::ConvertExtension(text.ToLower());
  // The position found is the SOUND_ format: "bgm.ogg" gives 6, SOUND_OGG. An unknown ending gives
  // 7, which is no format, and `LoadSound` answers null.
  const auto extension = std::ranges::find_if(
      kSoundExtensions, [&](const char* ending) { return name.EndsWith(ending); });
  LoadOrReport("loadSoundに失敗:" + name, [&] {
    const SoundPtr sound =
        LoadSound(set_.directory_ + name, static_cast<int>(extension - kSoundExtensions.begin()));
    if (sound && RecordsNamesOf(RES_SOUND)) sound->SetName(name);
    set_.sound[index] = sound;
  });
}

void ResourceManager::Loader::LoadCompositions() {
  // Runs after all entries because `LoadOptimize` is given the whole image array. Reading is not
  // wrapped in `LoadOrReport`, so an error here ends the load.
  for (int index = 0; index < set_.img.Length(); ++index) {
    if (!set_.img[index]) continue;
    const String name = Image::GetOptionFile(set_.list_[RES_IMAGE][index]);
    if (jar_.Exist(name)) set_.img[index]->LoadOptimize(ReadFile(name), set_.img);
  }
}

void ResourceManager::Loader::PackAtlases() {
  std::map<int, std::vector<ImagePtr>> groups;
  // Goes over the whole set on each pass, so deferred images are grouped with those already loaded
  // under the same atlas id.
  for (const ImagePtr& image : set_.img) {
    if (image && image->ImageAtlasId() != Image::kNoAtlas)
      groups[image->ImageAtlasId()].push_back(image);
  }
  for (const auto& [id, images] : groups)
    ImageAtlasManager::GetInstance().ImageToAtlas(id, -1, images, nullptr);
}

}  // namespace fw
