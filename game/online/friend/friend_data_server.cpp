// The friend server's requests, and the merge of its friend list into the history.
//
// Each request blocks on the online client, so the lock is taken only around what is read or
// changed in memory, never across a request or a save.

#include <utility>

#include "framework/base/boxed_values.h"
#include "framework/base/config.h"
#include "framework/base/log.h"
#include "framework/base/string_util.h"
#include "framework/online/pelmo_base.h"
#include "game/online/friend/friend_data.h"

namespace game {
namespace {

constexpr const char* kRegistPath = "friend/regist_friend.php";
constexpr const char* kListPath = "friend/friend_get.php";
constexpr const char* kSearchPath = "friend/friend_search.php";
constexpr const char* kApplyPath = "friend/friend_apply.php";
constexpr const char* kApprovePath = "friend/friend_approve.php";
constexpr const char* kRefusePath = "friend/friend_refuse.php";
constexpr const char* kRandomPath = "friend/friend_random.php";
constexpr const char* kListSeparator = ",";
constexpr int64_t kNoMinutes = -1;

// The reply of a request whose payload is read; a reply without one is a failed request.
Bytes Payload(const String& cgi) {
  std::optional<Bytes> payload = PelmoBase::Connect(cgi);
  if (!payload) throw IOException("The friend server sent no payload for " + cgi + ".");
  return std::move(*payload);
}

// The server numbers its players, so an id that is not a decimal number means that the reply was
// damaged on its way.
Friend CheckedFriend(const String& wireForm) {
  Friend other(wireForm);
  if (!JInteger::TryParseInt(other.friendId_)) {
    throw FormatException("The friend server sent a player without a number: " + wireForm);
  }
  return other;
}

// One player, or none for an empty payload.
std::optional<Friend> OnePlayer(const Bytes& payload) {
  const String text = Utf8Text(payload);
  if (text.IsEmpty()) return std::nullopt;
  return CheckedFriend(text);
}

struct ListedPlayers {
  Vector<Friend> friends;
  Vector<Friend> applicants;
};

// The list payload, in the server's order. An empty piece (two separators in a row, or one at the
// end) names nobody and is skipped; a waiting request is dropped.
ListedPlayers ParsedList(const Bytes& payload) {
  ListedPlayers listed;
  const String text = Utf8Text(payload);
  for (const String& piece : StringUtil::Split(text, kListSeparator, /*trim=*/true,
                                               /*excludeZeroLength=*/true, /*escape=*/false)) {
    Friend other = CheckedFriend(piece);
    if (other.state_ == Friend::STATE_APPLY) {
      listed.applicants.Add(std::move(other));
    } else if (other.IsFriend()) {
      listed.friends.Add(std::move(other));
    }
  }
  return listed;
}

FriendPlayTimeData* HistoryEntryOf(Vector<FriendPlayTimeData>& history, const String& friendId) {
  for (FriendPlayTimeData& entry : history) {
    if (entry.friendId_ == friendId) return &entry;
  }
  return nullptr;
}

bool IsListed(const Vector<Friend>& players, const String& friendId) {
  for (const Friend& player : players) {
    if (player.friendId_ == friendId) return true;
  }
  return false;
}

void LogWhenPrinting(const char* where, const std::exception& error) {
  if (Config::PRINT) Log::Info(where, error);
}

}  // namespace

void FriendData::RequireRegisteredName() const {
  if (!CheckRegistFriend()) throw Exception();
}

void FriendData::CgiRegistFriend(const String& name, int64_t minute) {
  const String minutes = minute == kNoMinutes ? String("") : String::ValueOf(minute);
  PelmoBase::Connect(kRegistPath + PelmoBase::MakeQuery("name", name) +
                     PelmoBase::MakeQuery("m", minutes));
}

Vector<Friend> FriendData::CgiGetFriendList() {
  ClearFetchedLists();
  try {
    ListedPlayers listed = ParsedList(Payload(kListPath));
    const std::scoped_lock lock(lock_);
    friendList_ = std::move(listed.friends);
    applyList_ = std::move(listed.applicants);
    return friendList_;
  } catch (const std::exception&) {
    ClearFetchedLists();
    throw;
  }
}

void FriendData::ClearFetchedLists() {
  const std::scoped_lock lock(lock_);
  friendList_.Clear();
  applyList_.Clear();
}

std::optional<Friend> FriendData::CgiSearchFriend(const String& friendId) {
  RequireRegisteredName();
  return OnePlayer(Payload(kSearchPath + PelmoBase::MakeQuery("friendid", friendId.Trim())));
}

void FriendData::CgiApplyFriend(const String& friendId) {
  RequireRegisteredName();
  PelmoBase::Connect(kApplyPath + PelmoBase::MakeQuery("friendid", friendId) +
                     PelmoBase::MakeQuery("max", FRIEND_MAX));
}

void FriendData::CgiApproveFriend(const String& friendId) {
  RequireRegisteredName();
  PelmoBase::Connect(kApprovePath + PelmoBase::MakeQuery("friendid", friendId) +
                     PelmoBase::MakeQuery("max", FRIEND_MAX));
}

void FriendData::CgiRefuseFriend(const String& friendId) {
  RequireRegisteredName();
  PelmoBase::Connect(kRefusePath + PelmoBase::MakeQuery("friendid", friendId));
}

std::optional<Friend> FriendData::CgiRandomFriend() {
  if (!CheckRegistFriend()) return std::nullopt;
  return OnePlayer(Payload(kRandomPath));
}

// Turns the friends' play minutes into gained minutes. What changed before an error stays.
void FriendData::RefreshFriendList() {
  if (!CheckRegistFriend()) return;
  friendDataUpdated_ = false;
  try {
    const Vector<Friend> friends = CgiGetFriendList();
    Vector<Friend> listed = friends;
    for (const Friend& applicant : ApplyList()) listed.Add(applicant);
    {
      const std::scoped_lock lock(lock_);
      const int gained = MergeIntoHistory(listed);
      friSave_.ints[FRISAVEI_MINUTE_DIFF] += gained;
      friSave_.ints[FRISAVEI_MINUTE_TOTAL] += gained;
      MarkFormerFriends(friends);
    }
    PelmoBase::GetInstance().Save();
  } catch (const std::exception& error) {
    LogWhenPrinting("FriendData::RefreshFriendList", error);
    friendDataUpdated_ = false;
    throw;
  }
}

// A friend gains what he played since the last count; one not yet counted gains all his minutes
// and becomes a new friend. Anyone missing from the history marks the data as updated.
int FriendData::MergeIntoHistory(const Vector<Friend>& listed) {
  int gained = 0;
  for (const Friend& player : listed) {
    FriendPlayTimeData* entry = HistoryEntryOf(friendHistory_, player.friendId_);
    if (entry != nullptr) {
      if (player.IsFriend()) {
        const int played = player.minute_ - entry->minute_;
        if (played > 0) gained += played;
        entry->minute_ = player.minute_;
      }
      entry->state_ = player.state_;
      continue;
    }
    if (player.IsFriend()) {
      friendHistory_.Add(
          FriendPlayTimeData(player.friendId_, player.minute_, Friend::STATE_FRIEND));
      newFriendList_.Add(player);
      gained += player.minute_;
    }
    friendDataUpdated_ = true;
  }
  return gained;
}

// A friend whom the server lists no longer keeps his minutes, so that coming back gains only what
// he played meanwhile.
void FriendData::MarkFormerFriends(const Vector<Friend>& friends) {
  for (FriendPlayTimeData& entry : friendHistory_) {
    if (entry.state_ == Friend::STATE_FRIEND && !IsListed(friends, entry.friendId_)) {
      entry.state_ = FriendPlayTimeData::STATE_GONE;
    }
  }
}

bool FriendData::UpdateRandomFriend() {
  std::optional<Friend> found;
  try {
    found = CgiRandomFriend();
  } catch (const std::exception& error) {
    LogWhenPrinting("FriendData::UpdateRandomFriend", error);
  }
  const std::scoped_lock lock(lock_);
  randomFriend_ = std::move(found);
  return randomFriend_.has_value();
}

}  // namespace game
