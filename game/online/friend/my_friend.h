// The game's friend state: the invite texts in the player's language, and a play bonus that grants
// nothing in this game.
#pragma once

#include "game/online/friend/friend_data.h"

namespace game {

class MyFriend final : public FriendData {
 public:
  MyFriend();

  // Made on the first call.
  static MyFriend& GetInstance();

  Vector<Friend> CgiGetFriendList() override { return FriendData::CgiGetFriendList(); }
  void PlayBonus(int /*value*/) override {}
};

}  // namespace game
