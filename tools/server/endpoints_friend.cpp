// The friend pages below "friend/": a player registers a friend name and his play minutes, finds
// another by friend id or at random, applies to him, and the other approves or refuses; the list
// names his friends, those who applied to him and those he applied to. The caller is the player of
// the request's user id, known from his login.
//
// A player travels as "friendid|name|state|minutes|updated", the name URL-encoded UTF-8, the state
// 1 (he applied to the caller), 2 (the caller applied to him), 3 (a friend) or 0 (none of these),
// and updated the day, counted from 1970, on which he last reported his minutes. The list joins
// such players with ",". With --option friend.list=TEXT the list answers TEXT as it stands, for
// replies that the pages themselves never give.

#include <cstdint>
#include <optional>

#include "routes.h"

namespace server {
namespace {

constexpr int kStateNone = 0;
constexpr int kStateApplied = 1;  // the other applied to the caller
constexpr int kStateWaiting = 2;  // the caller applied to the other
constexpr int kStateFriend = 3;
constexpr int64_t kMillisPerDay = 86'400'000;
// The game's own limit. A request names its limit in "max", which may be lower but never higher.
constexpr int64_t kFriendMax = 5;
// Friend ids and play minutes are 32-bit numbers on the client.
constexpr int64_t kLargestId = INT32_MAX;
constexpr int64_t kMostMinutes = INT32_MAX;

int64_t Number(const std::optional<std::string>& column) {
  return column ? std::stoll(*column) : 0;
}

// The friend id of the request's user; a caller who never logged in is refused.
int64_t CallerId(const Call& call) {
  const std::optional<int64_t> caller = CallerFriendId(call);
  if (!caller) throw ProtocolError{ERROR_PARAM_NG, "unknown user"};
  return *caller;
}

int64_t OtherId(const Call& call) { return call.Number("friendid", 0, kLargestId); }

// A player counts once he has a friend name; minutes alone do not make him one.
bool IsRegistered(const Call& call, int64_t friendId) {
  return !call.store
              .Run("SELECT 1 FROM friend_players WHERE friendid = ? AND name != ''", {friendId})
              .empty();
}

int StateBetween(const Call& call, int64_t caller, int64_t other) {
  const auto friends =
      call.store.Run("SELECT 1 FROM friendships WHERE (a = ? AND b = ?) OR (a = ? AND b = ?)",
                     {caller, other, other, caller});
  if (!friends.empty()) return kStateFriend;
  const auto asked = [&](int64_t from, int64_t to) {
    return !call.store
                .Run("SELECT 1 FROM friend_requests WHERE applicant = ? AND target = ?", {from, to})
                .empty();
  };
  if (asked(other, caller)) return kStateApplied;
  if (asked(caller, other)) return kStateWaiting;
  return kStateNone;
}

// The wire form of a registered player as the caller sees him.
std::string WireForm(const Call& call, int64_t caller, int64_t other) {
  const auto rows = call.store.Run(
      "SELECT name, minutes, updated FROM friend_players WHERE friendid = ? AND name != ''",
      {other});
  if (rows.empty()) return "";
  return std::to_string(other) + "|" + UrlEncode(rows[0][0].value_or("")) + "|" +
         std::to_string(StateBetween(call, caller, other)) + "|" +
         std::to_string(Number(rows[0][1])) + "|" + std::to_string(Number(rows[0][2]));
}

int FriendCount(const Call& call, int64_t player) {
  const auto rows =
      call.store.Run("SELECT count(*) FROM friendships WHERE a = ? OR b = ?", {player, player});
  return static_cast<int>(Number(rows[0][0]));
}

// The requests between the two, whichever of them applied.
void ForgetRequests(const Call& call, int64_t one, int64_t other) {
  call.store.Run(
      "DELETE FROM friend_requests WHERE (applicant = ? AND target = ?) OR "
      "(applicant = ? AND target = ?)",
      {one, other, other, one});
}

void RequireRoomForAFriend(const Call& call, int64_t player) {
  const int64_t max = call.NumberOr("max", kFriendMax, 1, kFriendMax);
  if (FriendCount(call, player) >= max) throw ProtocolError{ERROR_FRIEND_FULL, "too many friends"};
}

std::string RegistFriend(const Call& call) {
  const std::scoped_lock lock(call.store.Lock());
  const int64_t caller = CallerId(call);
  call.store.Run("INSERT INTO friend_players (friendid) VALUES (?) ON CONFLICT DO NOTHING",
                 {caller});
  if (const auto name = call.params.find("name"); name != call.params.end()) {
    call.store.Run("UPDATE friend_players SET name = ? WHERE friendid = ?", {name->second, caller});
  }
  if (const auto minutes = call.params.find("m"); minutes != call.params.end()) {
    call.store.Run("UPDATE friend_players SET minutes = ?, updated = ? WHERE friendid = ?",
                   {call.Number("m", 0, kMostMinutes), call.nowMillis / kMillisPerDay, caller});
  }
  return OkReply("");
}

// Friends first, then those who applied, then those the caller applied to, each by friend id.
std::string FriendList(const Call& call) {
  const Store::Reading snapshot(call.store);
  const int64_t caller = CallerId(call);
  const auto rows = call.store.Run(
      "SELECT CASE WHEN a = ?1 THEN b ELSE a END, 0 FROM friendships WHERE a = ?1 OR b = ?1 "
      "UNION ALL SELECT applicant, 1 FROM friend_requests WHERE target = ?1 "
      "UNION ALL SELECT target, 2 FROM friend_requests WHERE applicant = ?1 "
      "ORDER BY 2, 1",
      {caller});
  std::string list;
  for (const Row& row : rows) {
    const std::string player = WireForm(call, caller, Number(row[0]));
    if (player.empty()) continue;
    if (!list.empty()) list += ",";
    list += player;
  }
  return OkReply(list);
}

// Nobody has an id that is not a number, and the caller does not find himself.
std::string SearchFriend(const Call& call) {
  const std::scoped_lock lock(call.store.Lock());
  const int64_t caller = CallerId(call);
  const std::optional<int64_t> other = DecimalIn(call.Param("friendid"), 0, kLargestId);
  if (!other || *other == caller) return OkReply("");
  return OkReply(WireForm(call, caller, *other));
}

std::string ApplyFriend(const Call& call) {
  const std::scoped_lock lock(call.store.Lock());
  const int64_t caller = CallerId(call);
  const int64_t other = OtherId(call);
  if (other == caller || !IsRegistered(call, other)) {
    throw ProtocolError{ERROR_PARAM_NG, "no such player"};
  }
  if (StateBetween(call, caller, other) == kStateFriend) return OkReply("");
  RequireRoomForAFriend(call, caller);
  call.store.Run(
      "INSERT INTO friend_requests (applicant, target) VALUES (?, ?) "
      "ON CONFLICT DO NOTHING",
      {caller, other});
  return OkReply("");
}

std::string ApproveFriend(const Call& call) {
  const std::scoped_lock lock(call.store.Lock());
  const int64_t caller = CallerId(call);
  const int64_t other = OtherId(call);
  if (StateBetween(call, caller, other) != kStateApplied) {
    throw ProtocolError{ERROR_PARAM_NG, "no such request"};
  }
  RequireRoomForAFriend(call, caller);
  RequireRoomForAFriend(call, other);
  ForgetRequests(call, caller, other);
  call.store.Run("INSERT INTO friendships (a, b) VALUES (?, ?)", {other, caller});
  return OkReply("");
}

// Refuses a request, or ends a friendship.
std::string RefuseFriend(const Call& call) {
  const std::scoped_lock lock(call.store.Lock());
  const int64_t caller = CallerId(call);
  const int64_t other = OtherId(call);
  ForgetRequests(call, caller, other);
  call.store.Run("DELETE FROM friendships WHERE (a = ? AND b = ?) OR (a = ? AND b = ?)",
                 {caller, other, other, caller});
  return OkReply("");
}

// A registered player who is not the caller and has no link with him yet; nobody when there is
// none.
std::string RandomFriend(const Call& call) {
  const std::scoped_lock lock(call.store.Lock());
  const int64_t caller = CallerId(call);
  const auto rows = call.store.Run(
      "SELECT friendid FROM friend_players WHERE friendid != ?1 AND name != '' "
      "AND friendid NOT IN (SELECT b FROM friendships WHERE a = ?1) "
      "AND friendid NOT IN (SELECT a FROM friendships WHERE b = ?1) "
      "AND friendid NOT IN (SELECT target FROM friend_requests WHERE applicant = ?1) "
      "AND friendid NOT IN (SELECT applicant FROM friend_requests WHERE target = ?1) "
      "ORDER BY random() LIMIT 1",
      {caller});
  return OkReply(rows.empty() ? "" : WireForm(call, caller, Number(rows[0][0])));
}

}  // namespace

void RegisterGroup_friend(Routes& routes) {
  routes.store.Script(
      "CREATE TABLE IF NOT EXISTS friend_players (friendid INTEGER PRIMARY KEY, name TEXT NOT "
      "NULL DEFAULT '', minutes INTEGER NOT NULL DEFAULT 0, updated INTEGER NOT NULL DEFAULT 0);"
      "CREATE TABLE IF NOT EXISTS friend_requests (applicant INTEGER, target INTEGER, "
      "PRIMARY KEY (applicant, target));"
      "CREATE TABLE IF NOT EXISTS friendships (a INTEGER, b INTEGER, PRIMARY KEY (a, b));"
      // A player's list reads both sides of his friendships and requests.
      "CREATE INDEX IF NOT EXISTS friendships_by_b ON friendships (b);"
      "CREATE INDEX IF NOT EXISTS friend_requests_by_target ON friend_requests (target)");
  routes.Game("friend/regist_friend.php", RegistFriend);
  if (const auto fixed = routes.options.find("friend.list"); fixed != routes.options.end()) {
    routes.Game("friend/friend_get.php",
                [list = fixed->second](const Call&) { return OkReply(list); });
  } else {
    routes.Game("friend/friend_get.php", FriendList);
  }
  routes.Game("friend/friend_search.php", SearchFriend);
  routes.Game("friend/friend_apply.php", ApplyFriend);
  routes.Game("friend/friend_approve.php", ApproveFriend);
  routes.Game("friend/friend_refuse.php", RefuseFriend);
  routes.Game("friend/friend_random.php", RandomFriend);
}

}  // namespace server
