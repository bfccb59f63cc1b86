#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "framework/base/geometry.h"
#include "framework/base/types.h"
#include "framework/media/image.h"
#include "framework/media/seb.h"

namespace fw {

class InputStream;
class JarInflater;

// A set of images, animations and sounds, addressed by index and described by the list files of an
// archive. Loading may run on any thread: it works in short slices on the UI thread, so that a
// loading screen keeps drawing.
class ResourceManager {
 public:
  enum : int {
    RES_IMAGE,
    RES_SEB,
    RES_SOUND,
    RES_FIGURE,
    RES_ACT_TABLE,
    RES_TEXTURE,
    RES_GROUP,
    kListCount
  };
  enum : int { SOUND_MLD, SOUND_MMF, SOUND_SPF, SOUND_MIDI, SOUND_WAVE, SOUND_JET, SOUND_OGG };

  // Handles one index; false when the index is past the end.
  using AsyncProcessMethod = std::function<bool(int index)>;

  // List-file names: null takes the default ("img.inf"...), and "" switches the list off.
  explicit ResourceManager(const String& imgList = {}, const String& sebList = {},
                           const String& sndList = {}, const String& figList = {},
                           const String& actList = {}, const String& texList = {},
                           const String& grpList = {});
  ResourceManager(const ResourceManager&) = delete;
  ResourceManager& operator=(const ResourceManager&) = delete;
  ~ResourceManager();

  // Loading a set again loads the entries whose names begin with "../".
  void Load(const Bytes& data);
  void Load(const String& directory);
  void Load(int rsId, int rcId);
  void Load(JarInflater& jar);
  // From an archive that ships with the program under this exact name.
  void LoadEmbedded(const String& name);
  // The two halves of `Load`: reading the lists, and loading their entries.
  void LoadReady(JarInflater& jar);
  void LoadReady(const Bytes& data);
  void LoadStart(JarInflater& jar);
  void LoadStart(const Bytes& data);
  void SetLoadFileList(int type, const Array<String>& list);
  // Which kinds are named after their files: 1 images, 2 animations, 4 sounds.
  ResourceManager& SetRecordNameBits(int bits);
  int GetRecordNameBits() const { return recordNameBits_; }
  // Whether the pictures loaded from then on share texture pages: a set whose pictures are drawn
  // side by side in great numbers, as a crowd's, then goes out in fewer draws.
  ResourceManager& SetPicturesSharePages(bool share);
  void Dispose(bool keepFileList = false);

  int GetProgTotal() const { return loadNum_; }
  int GetProgNow() const { return loadCnt_; }
  int GetProgLevel() const;  // percent

  // The custom image of that index when there is a live one, else the set's own.
  ImagePtr GetImage(int texId) const;
  // Whether its pictures have been read.
  bool IsLoaded() const { return loaded_; }

  // Frames wrap round the animation, which loses a mirror request; `Seb::Draw` keeps it.
  void DrawSeb(Graphics& g, float x, float y, int sebId);
  void DrawSeb(Graphics& g, float x, float y, int sebId, int frame, int layer = Seb::kAllLayers);
  void DrawSebAnchor(Graphics& g, float x, float y, int sebId, int anchor);
  void DrawSebAnchor(Graphics& g, float x, float y, int sebId, int frame, int anchor);
  void DrawSebAnchor(Graphics& g, float x, float y, int sebId, int frame, int layer, int anchor);
  void RenderSeb(Graphics& g, float x, float y, float depth, int sebId);
  void RenderSeb(Graphics& g, float x, float y, float depth, int sebId, int frame);
  void RenderSeb(Graphics& g, float x, float y, float depth, int sebId, int frame, int layer);
  void RenderSebAnchor(Graphics& g, float x, float y, float depth, int sebId, int anchor);
  void RenderSebAnchor(Graphics& g, float x, float y, float depth, int sebId, int frame,
                       int anchor);
  void RenderSebAnchor(Graphics& g, float x, float y, float depth, int sebId, int frame, int layer,
                       int anchor);
  PointF GetSebAnchorPosition(float x, float y, int sebId, int frame, int anchor) const;
  PointF GetSebAnchorPositionF(float x, float y, int sebId, int frame, int anchor) const {
    return GetSebAnchorPosition(x, y, sebId, frame, anchor);
  }

  void UseAllImages();
  void UnuseAllImages();
  // Preloads and locks the images, and undoes the preloading.
  void LoadJarImages();
  void DisposeJarImages();

  static ImagePtr LoadImage(const Bytes& src, Image::Format format = Image::Format::Default,
                            Image::Filter filter = Image::Filter::Default);
  static ImagePtr LoadImage(InputStream& stream, Image::Format format = Image::Format::Default,
                            Image::Filter filter = Image::Filter::Default);
  static SebPtr LoadSeb(const Bytes& src);
  static SebPtr LoadSeb(InputStream& stream);
  // Null for any format but Ogg. Sounds load by name only: the other two forms throw.
  static SoundPtr LoadSound(const String& file, int format);
  static SoundPtr LoadSound(const Bytes& src, int format);
  static SoundPtr LoadSound(InputStream& stream, int format);

  // The archive of a record. It stays open while a loaded set draws its images from it, and
  // otherwise until `CloseJarCache`, which runs after every frame.
  static std::shared_ptr<JarInflater> OpenJarCache(int rsId, int rcId);
  static void CloseJarCache();

  // Calls `method` with 0, 1, 2... on the UI thread, yielding it after every `yieldTime` ms.
  static void StartAsyncTask(int64_t yieldTime, const AsyncProcessMethod& method);
  // Every set that has started loading and is not disposed, oldest first.
  static std::vector<ResourceManager*> All();

  // The length of a loading slice in milliseconds.
  static inline std::atomic<int> YieldTime = 150;

  Array<ImagePtr> img;
  Array<SebPtr> seb;
  Array<SoundPtr> sound;
  // The entries of each list by index, options included.
  std::array<Array<String>, kListCount> list_;
  Seb::ImageOverrides CustomImages;

 private:
  class Loader;

  void Register();
  void Unregister();
  bool IsBare() const;

  std::array<String, kListCount> listFile_;
  String directory_;
  int rsId_ = -1;
  int rcId_ = -1;
  std::vector<std::shared_ptr<JarInflater>> archives_;  // kept open for reloading images
  std::atomic<int> loadNum_ = 0;
  std::atomic<int> loadCnt_ = 0;
  bool loaded_ = false;
  int recordNameBits_ = 255;
  bool picturesSharePages_ = false;
};

}  // namespace fw
