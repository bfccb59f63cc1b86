// The other-games lineup: the maker's other apps, each with a banner text, a link, a banner image
// and a weight table. The list comes from the common server, is cached in files under "lineup/"
// of the data folder, and falls back on the packaged "lineup.dat". A draw picks entries at random
// by weight, strongly preferring those never shown, loads their banners and counts the shows.
//
// The list file is compressed UTF-8 text, a line per app: the game id, then a TAB-separated entry
// per language index. An entry is "text@link@name part@priority@weights", the weights being
// "pid,weight" pairs joined by "&", the first pair the default.
//
// The system block: a 16-bit count n, then the low byte of each show counter, all big-endian.
#pragma once

#include <memory>
#include <vector>

#include "framework/base/types.h"
#include "framework/media/media_fwd.h"

namespace fw {

class JarInflater;

class LineupData {
 public:
  // Game ids fit the 16-bit count of the show counters.
  static constexpr int kMaxGameId = 32766;

  // Throws for an entry of fewer than five parts and a weight pair of fewer than two numbers.
  void Load(int gameId, const String& src);
  // An id in range, and a name part that stays inside the cache folder.
  bool IsSafe() const;

  // "gm", the id, the name part and ".png".
  String GetFileName() const;
  // This game's weight: 0 for an empty text or link, this game itself, or an app that the maker's
  // list lacks.
  int GetRatio() const;
  // From the packaged archive or the cache, never from the server. True when the image is set.
  bool LoadImage();
  void UnloadImage();

  int GetGameId() const { return gameId_; }
  const String& GetExplain() const { return explain_; }
  const String& GetURL() const { return url_; }
  const String& GetFile() const { return file_; }
  int GetPriority() const { return priority_; }
  const ImagePtr& GetImage() const { return image_; }
  void SetURL(const String& url) { url_ = url; }
  void SetImage(ImagePtr image) { image_ = std::move(image); }

 private:
  struct Weight {
    int pid = 0;
    int weight = 0;
  };

  int gameId_ = 0;
  String explain_ = "";
  String url_ = "";
  String file_ = "";
  int priority_ = 0;
  std::vector<Weight> ratio_;
  ImagePtr image_;
};

using LineupEntry = std::shared_ptr<LineupData>;
using Lineups = std::vector<LineupEntry>;

class LineupManager {
 public:
  static constexpr const char* kArchive = "lineup.dat";
  static constexpr const char* kCacheFolder = "lineup/";
  static constexpr const char* kUpdateFile = "update.txt";
  static constexpr const char* kListFile = "list.bin";
  // Added to the weight of a never-shown entry with a priority.
  static constexpr int kFirstShowBonus = 10'000'000;

  LineupManager() = default;
  virtual ~LineupManager() = default;
  LineupManager(const LineupManager&) = delete;
  LineupManager& operator=(const LineupManager&) = delete;

  // Null until a game subclass has made one.
  static LineupManager* GetInstance();
  static void SetInstance(std::unique_ptr<LineupManager> instance);

  void Init() {}
  void Load(const Bytes& data);
  Bytes Write() const;

  // Refreshes the list from the server and picks `num` entries with their images. Blocks.
  void Start(int num);
  // Keeps the previous list when this one cannot be read.
  void LoadLineupList(const Bytes& data);
  // The list, read from the cache or the package without a request while it is empty; null when
  // neither holds one.
  const Lineups* GetLineups();
  const Lineups& GetShowableLineups() const { return showLineups_; }
  bool CheckShowableLineup() const { return !showLineups_.empty(); }
  void UnloadImage();

  // The files of the cache folder.
  static bool ExistPreferences(const String& key);
  static std::optional<Bytes> GetPreferences(const String& key);
  static void PutPreferences(const String& key, const std::optional<Bytes>& data);

  const std::vector<int>& GetShowCounts() const { return showCount_; }

 private:
  void SetAppliLinkUrl();
  String ReadUpdateTime(const JarInflater& archive) const;
  void RefreshList(const String& updateTime);
  static std::optional<Bytes> ReadListBytes(const JarInflater& archive);
  void GrowShowCounts();
  std::vector<int> DrawWeights() const;
  bool LoadPickedImage(LineupData& entry, const JarInflater& archive);
  void Draw(int num, const JarInflater& archive);
  Lineups CollectLanguage(const std::vector<Lineups>& lines) const;

  String appliLinkUrl_;
  Lineups lineupList_;
  std::vector<int> showCount_;
  Lineups showLineups_;
};

}  // namespace fw
