#include <gtest/gtest.h>

#include "framework/codec/stream_util.h"
#include "game/online/friend/my_friend.h"
#include "game/online/my_install.h"
#include "game/online/my_lineup.h"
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

Bytes Block(const Bytes& data) {
  return test::Written([&](OutputStream& out) { StreamUtil::WriteBlock(out, data); });
}

Bytes Joined(std::initializer_list<Bytes> parts) {
  return test::Written([&](OutputStream& out) {
    for (const Bytes& part : parts) out.Write(part);
  });
}

// The registered client, whose flags the services set.
PelmoService& FreshService() {
  PelmoService& service = PelmoService::GetInstance();
  service.Off(PelmoService::FLAG_INSTALL_BONUS_SYSTEM_SAVE_DATA);
  service.Off(PelmoService::FLAG_INSTALL_BONUS_GAME_SAVE_DATA);
  MyInstall::GetInstance().Init();
  return service;
}

// Four blocks: one skipped whatever it holds, the friends', the lineup's, and the install bonus's
// only while its flag says that it is there.
TEST(PelmoServiceBlocks, ReadTheServicesBlocksAndWriteThemBack) {
  PelmoService& service = FreshService();
  service.On(PelmoService::FLAG_INSTALL_BONUS_SYSTEM_SAVE_DATA);
  const Bytes friends = MyFriend::GetInstance().Write();
  const Bytes install = MyInstall::GetInstance().Write();
  const Bytes lineup = FromHex("0003 00 05 FF");
  const Bytes tail = Joined({Block(friends), Block(lineup), Block(install)});
  const Bytes stored = Joined({FromHex("00000002 AAAA"), tail});

  EXPECT_EQ(ToHex(Rewritten(service, stored)), ToHex(Joined({FromHex("00000000"), tail})));
  const std::vector<int> counts = {0, 5, -1};
  EXPECT_EQ(MyLineup::GetInstance().GetShowCounts(), counts);
}

// A block from before the friends, the lineup and the install bonus had blocks holds empty ones
// for the first two and ends there: each service keeps its defaults, and the first write gives
// the install bonus its block and its flag.
TEST(PelmoServiceBlocks, AnOlderBlockStillReads) {
  PelmoService& service = FreshService();
  const Bytes defaults = MyFriend::GetInstance().Write();
  const Bytes written = Rewritten(service, FromHex("00000000 00000000 00000000"));
  EXPECT_TRUE(MyLineup::GetInstance().GetShowCounts().empty());
  const Bytes expected = Joined({FromHex("00000000"), Block(defaults), Block(FromHex("0000")),
                                 Block(MyInstall::GetInstance().Write())});
  EXPECT_EQ(ToHex(written), ToHex(expected));
  EXPECT_TRUE(service.Check(PelmoService::FLAG_INSTALL_BONUS_SYSTEM_SAVE_DATA));
}

// A friend block that does not read fails the load, and leaves the friend state as it was.
TEST(PelmoServiceBlocks, ADamagedFriendBlockFailsTheLoad) {
  PelmoService& service = FreshService();
  const Bytes defaults = MyFriend::GetInstance().Write();
  ByteArrayInputStream damaged(FromHex("00000000 00000002 0000 00000000"));
  EXPECT_ANY_THROW(service.OnLoad(damaged));
  EXPECT_EQ(ToHex(MyFriend::GetInstance().Write()), ToHex(defaults));
}

TEST(PelmoServiceBlocks, TheGameBlockIsThreeEmptyBlocksAndSetsItsFlag) {
  PelmoService& service = FreshService();
  const Bytes game = test::Written([&](OutputStream& out) { service.OnWriteGame(out); });
  EXPECT_EQ(ToHex(game), ToHex(FromHex("00000000 00000000 00000000")));
  EXPECT_TRUE(service.Check(PelmoService::FLAG_INSTALL_BONUS_GAME_SAVE_DATA));
}

// The table of clients owns the service: once the table starts afresh, or another client has taken
// its place, the service is made anew and registered, and the flags that the install bonus sets on
// the registered client are the service's own.
TEST(PelmoServiceInstance, IsMadeAnewWhenTheTableNoLongerHoldsIt) {
  PelmoService::GetInstance();
  PelmoBase::UnregisterAll();
  PelmoService& afresh = FreshService();
  EXPECT_EQ(PelmoBase::FindRegistered(), &afresh);

  PelmoBase::Register(std::make_unique<PelmoService>());
  PelmoService& replaced = FreshService();
  EXPECT_EQ(PelmoBase::FindRegistered(), &replaced);
  const Bytes game = test::Written([&](OutputStream& out) { replaced.OnWriteGame(out); });
  EXPECT_TRUE(replaced.Check(PelmoService::FLAG_INSTALL_BONUS_GAME_SAVE_DATA));
}

}  // namespace
}  // namespace game
