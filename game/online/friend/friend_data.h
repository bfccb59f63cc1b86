// The friend state: this player's friend name and play minutes, the friends' gained minutes, the
// friend history, the lists last fetched from the friend server, a proposed player, the invite
// texts and the bonus constants. One per process, made by MyFriend::GetInstance.
//
// The friend block, written into every system save, is a property tree:
//   ints   0 flag bits  1 own play minutes  2 friends' total at the last load
//          3 friends' gained minutes, for the bonus  4 friends' total  5 save version
//   texts  0 the friend name (empty until registered)
//   bytes  0 the history: int32 count, then FriendPlayTimeData forms
//          1 the new friends: int32 count, then Friend forms
//
// The server calls block and run on workers; the lists and the block are changed there while the
// UI thread draws them. One lock guards the four lists, the proposed player and the block. It is
// never held across a request or a save, and readers get copies.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>

#include "framework/base/vector.h"
#include "framework/codec/property.h"
#include "game/online/friend/friend.h"

namespace fw {
class Graphics;
}

namespace game {

class FriendForm;

class FriendData {
 public:
  static constexpr int FRISAVEI_FLAG = 0;
  static constexpr int FRISAVEI_MINUTE_MY = 1;
  static constexpr int FRISAVEI_MINUTE_PREVIOUS = 2;
  static constexpr int FRISAVEI_MINUTE_DIFF = 3;
  static constexpr int FRISAVEI_MINUTE_TOTAL = 4;
  static constexpr int FRISAVEI_SAVE_VERSION = 5;
  static constexpr int FRISAVEI_END = 6;
  static constexpr int FRISAVES_FRIEND_NAME = 0;
  static constexpr int FRISAVES_END = 1;
  static constexpr int FRISAVEB_FRIEND_HISTORY = 0;
  static constexpr int FRISAVEB_NEW_FRIEND = 1;
  static constexpr int FRISAVEB_END = 2;
  static constexpr int FRISAVEL_END = 0;
  static constexpr int FRISAVEP_END = 0;
  static constexpr int FRISAVE_FLAG_ABOUT_FRIEND = 1;
  static constexpr int kNoLimit = -1;

  FriendData();
  virtual ~FriendData() = default;
  FriendData(const FriendData&) = delete;
  FriendData& operator=(const FriendData&) = delete;

  // The instance that MyFriend::GetInstance made; null before.
  static FriendData* GetInstance() { return instance_; }

  // ---- The save hooks ----

  // Restores a stored block; passes on the error of one that does not read.
  void Load(const Bytes& data);
  Bytes Write();
  Bytes WriteGame() const { return Bytes(); }
  void LoadGame(const Bytes& data);
  void NewGame(bool take);
  void InitializeData();
  void Init() {}

  // ---- Registration and identity ----

  bool CheckRegistFriend() const;
  String GetFriendName() const;
  void SetFriendName(const String& name);
  String GetFriendID() const;
  static bool IsEffectiveRegistName(const String& name, int max = kNoLimit);

  // ---- Copies of the lists, and their few changes ----

  Vector<Friend> FriendList() const;
  Vector<Friend> ApplyList() const;
  Vector<Friend> NewFriendList() const;
  Vector<FriendPlayTimeData> FriendHistory() const;
  // Drops the first new friend of that id, once his bonus screen has been confirmed.
  void RemoveNewFriend(const String& friendId);
  bool ExistRandomFriend() const;
  std::optional<Friend> GetRandomFriend() const;
  bool IsFriendDataUpdated() const { return friendDataUpdated_; }

  int GetSaveInt(int index) const;
  void SetSaveInt(int index, int value);
  void AddToSaveInt(int index, int amount);

  // ---- Play time and bonus ----

  // Once a frame: counts the player's own play minutes, and offers the new friends' bonus.
  void UpdatePlayTime();
  int GetPlayBonus() const;
  virtual void PlayBonus(int value) = 0;

  // ---- Screens and drawing ----

  // The friend screen to open: the name entry before a name is registered, else the list, or the
  // apply page about `other`. Made, not pushed; defined beside the friend screen.
  std::shared_ptr<FriendForm> GetCurrentForm(const std::optional<Friend>& other = std::nullopt);
  static void ActionSendMail(const String& subject, const String& text);
  // A vertical gradient in bands of 4 rows, from row `sy` of a taller one; `sx` is unused.
  static void DrawGradation(Graphics& g, int dx, int dy, int sx, int sy, int w, int h, int sr,
                            int sg, int sb, int dr, int dg, int db);

  // ---- The server calls; each blocks, so callers run it on a worker ----

  void CgiRegistFriend(const String& name, int64_t minute);
  virtual Vector<Friend> CgiGetFriendList();
  std::optional<Friend> CgiSearchFriend(const String& friendId);
  void CgiApplyFriend(const String& friendId);
  void CgiApproveFriend(const String& friendId);
  void CgiRefuseFriend(const String& friendId);
  std::optional<Friend> CgiRandomFriend();
  void RefreshFriendList();
  bool UpdateRandomFriend();

  int FRIEND_MAX = 5;
  int PLAY_BONUS_INTERVAL_MINUTE = 40;
  int PLAY_BONUS_MAX = 20;
  int PLAY_NEW_FRIEND_BONUS = 7;
  String INTRODUCTION_SUBJECT;
  String INTRODUCTION_TEXT;
  String INTRODUCTION_APPLY_SUBJECT;
  String INTRODUCTION_APPLY_TEXT;

  // The own play minutes last sent to the server by the friend screen; -1 for none yet.
  std::atomic<int> previousUpdateMinute_ = -1;
  std::atomic<bool> alreadyCheckPlayTimeBonus_ = false;
  // Set once the player has declined the new friends' bonus.
  std::atomic<bool> alreadyCheckNewFriendBonus_ = false;

 protected:
  static inline FriendData* instance_ = nullptr;

 private:
  static Property DefaultBlock();
  void ClearBonusChecks();
  // Both expect the lock to be held.
  void PackFriendBinalyData();
  void UnpackFriendBinalyData(const Property& block);
  // What a refresh adds to the history and the new friends; expects the lock to be held.
  int MergeIntoHistory(const Vector<Friend>& listed);
  void MarkFormerFriends(const Vector<Friend>& friends);
  // True when the new friends' bonus screen is due this frame.
  bool NewFriendBonusIsDue() const;
  static bool IsBonusScreenOpen();
  // Fails, before any request, while no friend name is registered.
  void RequireRegisteredName() const;
  void ClearFetchedLists();

  mutable std::mutex lock_;
  Vector<Friend> friendList_;
  Vector<Friend> applyList_;
  Vector<Friend> newFriendList_;
  Vector<FriendPlayTimeData> friendHistory_;
  std::optional<Friend> randomFriend_;
  Property friSave_;
  std::atomic<bool> friendDataUpdated_ = false;

  // The play-time counter, on the UI thread only.
  int64_t playTimeBegin_ = -1;
  int64_t playTimeSec_ = 0;
};

}  // namespace game
