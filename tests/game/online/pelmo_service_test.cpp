#include <gtest/gtest.h>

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
// only while its flag says that it is there. What is not read yet is written back as it came.
TEST(PelmoServiceBlocks, KeepTheServicesBlocksAsTheyCame) {
  const Bytes stored = FromHex("00000002 AAAA 00000001 F1 00000000 00000001 B4");
  PelmoService without;
  EXPECT_EQ(ToHex(Rewritten(without, stored)), ToHex(FromHex("00000000 00000001 F1 00000000")));

  PelmoService with;
  with.On(PelmoService::FLAG_INSTALL_BONUS_SYSTEM_SAVE_DATA);
  EXPECT_EQ(ToHex(Rewritten(with, stored)),
            ToHex(FromHex("00000000 00000001 F1 00000000 00000001 B4")));
}

TEST(PelmoServiceBlocks, TheGameBlockIsTwoEmptyBlocks) {
  PelmoService service;
  const Bytes game = test::Written([&](OutputStream& out) { service.OnWriteGame(out); });
  EXPECT_EQ(ToHex(game), ToHex(FromHex("00000000 00000000")));
}

}  // namespace
}  // namespace game
