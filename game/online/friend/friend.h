// One other player of the friend system as the friend server reports him, and one entry of the
// friend history: a friend's play minutes at the last count.
//
// The server's text form of a player is up to five fields joined by "|": the friend id, the
// URL-encoded UTF-8 name, the state, the play minutes and an update value, the last three decimal.
// Byte forms, big-endian:
//   Friend              text id; int32 state; int32 minutes; int32 updated; text name
//   FriendPlayTimeData  text id; int32 minutes; int32 state
#pragma once

#include "game/core/prelude.h"

namespace fw {
class InputStream;
class OutputStream;
}  // namespace fw

namespace game {

class Friend {
 public:
  static constexpr int STATE_APPLY = 1;       // he has sent this player a request
  static constexpr int STATE_APPLY_WAIT = 2;  // a request that waits for an answer
  static constexpr int STATE_FRIEND = 3;
  // Ends every name that came from another player, so that it is shown untranslated.
  static constexpr char16_t kShownAsIs = u'\b';

  Friend() = default;
  Friend(const String& friendId, const String& name, int state, int minute, int updated);
  // The text form; throws the number parser's error for a state, minutes or update value that is
  // not a decimal number.
  explicit Friend(const String& src);
  // The text form in UTF-8.
  explicit Friend(const Bytes& src);

  void Serialize(OutputStream& stream) const;
  // Replaces every field; the name stays exactly as stored.
  void Deserialize(InputStream& stream);

  bool IsFriend() const { return state_ == STATE_FRIEND; }

  String friendId_;  // null in a record made from nothing
  String name_ = "";
  int state_ = STATE_APPLY;
  int minute_ = 0;
  int updated_ = 0;

 private:
  void EndNameWithTheMark();
};

class FriendPlayTimeData {
 public:
  static constexpr int STATE_GONE = -1;  // the server lists him no longer as a friend

  FriendPlayTimeData() = default;
  FriendPlayTimeData(const String& friendId, int minute, int state)
      : friendId_(friendId), minute_(minute), state_(state) {}

  void Serialize(OutputStream& stream) const;
  void Deserialize(InputStream& stream);

  String friendId_;
  int minute_ = 0;
  int state_ = 0;
};

}  // namespace game
