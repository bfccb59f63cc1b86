// A game-data body read by the real server: a malformed record is refused and changes nothing.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>

#include "tests/support/loopback_server.h"
#include "tests/support/raw_connection.h"

namespace test {
namespace {

std::string Int32(int32_t value) {
  const auto bits = static_cast<uint32_t>(value);
  std::string bytes(4, '\0');
  for (int i = 0; i < 4; ++i) bytes[i] = static_cast<char>(bits >> (8 * (3 - i)));
  return bytes;
}

std::string Block(const std::string& bytes) {
  return Int32(static_cast<int32_t>(bytes.size())) + bytes;
}

TEST(ServerGameData, AColumnWithoutANameIsRefusedAndStoresNothing) {
  constexpr int32_t kNoBlock = -1;
  LoopbackServer server;
  // One record of user 1, friend 2, number 0 with one column whose name is missing.
  const std::string record =
      Int32(1) + Int32(2) + Int32(0) + Int32(1) + Int32(kNoBlock) + Block("'value'");
  const std::string body = Int32(1) + record;
  RawConnection connection(server.Port());
  connection.Send(
      "POST /pkg/gm1/cgi/gamedata.php?mode=set&userid=1 HTTP/1.1\r\n"
      "Host: 127.0.0.1\r\nContent-Length: " +
      std::to_string(body.size()) + "\r\n\r\n" + body);
  const std::optional<RawReply> reply = connection.ReadReply(std::chrono::seconds(5));
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->status, 200);
  EXPECT_FALSE(reply->body.starts_with("OK")) << reply->body;
  EXPECT_EQ(server.Query("SELECT COUNT(*) FROM gamedata")[0][0], "0");
}

}  // namespace
}  // namespace test
