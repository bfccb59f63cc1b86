#include <gtest/gtest.h>

#include "game/online/friend/my_friend.h"
#include "game/online/pelmo_service.h"
#include "tests/support/byte_literals.h"

namespace game {
namespace {

using test::FromHex;
using test::ToHex;

Bytes Rewritten(PelmoService& service, const Bytes& stored) {
  ByteArrayInputStream in(stored);
  service.OnLoad(in);
  return test::Written([&](OutputStream& out) { service.OnWrite(out); });
}

// Four blocks: one skipped whatever it holds, the friends', the lineup's, and the install bonus's
// only while its flag says that it is there. The lineup's and the install bonus's are written back
// as they came; the friends' is the friend state's own.
TEST(PelmoServiceBlocks, KeepTheServicesBlocksAsTheyCame) {
  PelmoService without;
  const Bytes friends = MyFriend::GetInstance().Write();
  const std::string friendsBlock = "00000058 " + ToHex(friends);
  const Bytes stored = FromHex("00000002 AAAA " + friendsBlock + " 00000001 F1 00000001 B4");
  EXPECT_EQ(ToHex(Rewritten(without, stored)),
            ToHex(FromHex("00000000 " + friendsBlock + " 00000001 F1")));

  PelmoService with;
  with.On(PelmoService::FLAG_INSTALL_BONUS_SYSTEM_SAVE_DATA);
  EXPECT_EQ(ToHex(Rewritten(with, stored)),
            ToHex(FromHex("00000000 " + friendsBlock + " 00000001 F1 00000001 B4")));
}

// Saves from before the friends had a block hold an empty one there: the friend state keeps its
// defaults. A friend block that does not read fails the load.
TEST(PelmoServiceBlocks, AnEmptyFriendBlockLeavesTheDefaults) {
  PelmoService service;
  const Bytes defaults = MyFriend::GetInstance().Write();
  const Bytes written = Rewritten(service, FromHex("00000000 00000000 00000000"));
  EXPECT_EQ(ToHex(written), ToHex(FromHex("00000000 00000058 " + ToHex(defaults) + " 00000000")));

  ByteArrayInputStream damaged(FromHex("00000000 00000002 0000 00000000"));
  EXPECT_ANY_THROW(service.OnLoad(damaged));
  EXPECT_EQ(ToHex(MyFriend::GetInstance().Write()), ToHex(defaults));
}

TEST(PelmoServiceBlocks, TheGameBlockIsTwoEmptyBlocks) {
  PelmoService service;
  const Bytes game = test::Written([&](OutputStream& out) { service.OnWriteGame(out); });
  EXPECT_EQ(ToHex(game), ToHex(FromHex("00000000 00000000")));
}

}  // namespace
}  // namespace game
