/*
 * Reads a player from the friend server's text and moves players and history entries to and from
 * their byte forms. Each Deserialize reads in the order in which its Serialize writes, so the two
 * have to change together.
 */
#include "game/online/friend/friend.h"

#include "framework/base/boxed_values.h"
#include "framework/base/string_util.h"
#include "framework/base/url_coder.h"
#include "framework/codec/stream_util.h"

namespace game {
namespace {

enum WirePiece : int { kId, kName, kState, kMinute, kUpdated };

constexpr const char* kPieceSeparator = "|";

}  // namespace

Friend::Friend(const String& friendId, const String& name, int state, int minute, int updated)
    : friendId_(friendId), name_(name), state_(state), minute_(minute), updated_(updated) {
  EndNameWithTheMark();
}

Friend::Friend(const String& src) {
  // Empty fields are kept, so that the ones after them do not shift to a wrong place.
  const Array<String> pieces = StringUtil::Split(src, kPieceSeparator, /*trim=*/true,
                                                 /*excludeZeroLength=*/false, /*escape=*/false);
  // Missing fields keep their defaults: "a1|Bob%20K|3" gives the id "a1", the name "Bob K" with
  // the mark, the state 3, and 0 for minutes and update value.
  const int count = pieces.Length();
  if (count > kId) friendId_ = pieces[kId];
  if (count > kName) name_ = URLDecoder::Decode(pieces[kName]);
  if (count > kState) state_ = JInteger::ParseInt(pieces[kState]);
  if (count > kMinute) minute_ = JInteger::ParseInt(pieces[kMinute]);
  if (count > kUpdated) updated_ = JInteger::ParseInt(pieces[kUpdated]);
  EndNameWithTheMark();
}

Friend::Friend(const Bytes& src) : Friend(Utf8Text(src)) {}

void Friend::EndNameWithTheMark() {
  // Checked first, so that a name never gets a second mark from here; an empty name becomes the
  // mark alone.
  if (!name_.EndsWith(String(kShownAsIs, 1))) name_ += String(kShownAsIs, 1);
}

void Friend::Serialize(OutputStream& stream) const {
  StreamUtil::WriteString(stream, friendId_);
  StreamUtil::WriteInt(stream, state_);
  StreamUtil::WriteInt(stream, minute_);
  StreamUtil::WriteInt(stream, updated_);
  StreamUtil::WriteString(stream, name_);
}

void Friend::Deserialize(InputStream& stream) {
  friendId_ = StreamUtil::ReadString(stream);
  state_ = StreamUtil::ReadInt(stream);
  minute_ = StreamUtil::ReadInt(stream);
  updated_ = StreamUtil::ReadInt(stream);
  name_ = StreamUtil::ReadString(stream);
}

// The minutes come before the state here, the other way round than in Friend.
void FriendPlayTimeData::Serialize(OutputStream& stream) const {
  StreamUtil::WriteString(stream, friendId_);
  StreamUtil::WriteInt(stream, minute_);
  StreamUtil::WriteInt(stream, state_);
}

void FriendPlayTimeData::Deserialize(InputStream& stream) {
  friendId_ = StreamUtil::ReadString(stream);
  minute_ = StreamUtil::ReadInt(stream);
  state_ = StreamUtil::ReadInt(stream);
}

}  // namespace game
