// The chat-and-ranking launcher: the data it packs for the club app, and where it is offered.

#include "framework/promotion/lobi_manager.h"

#include <gtest/gtest.h>

#include "framework/base/config.h"
#include "framework/codec/stream_util.h"

namespace fw {
namespace {

// A fixed score list and a country rule chosen by the test, so that nothing here depends on a
// game's own data.
class TestLobi final : public LobiManager {
 public:
  explicit TestLobi(bool global) : global_(global) {}
  ScoreLists GetScoreList() const override { return {{0, 4321}}; }
  bool IsGlobal() const override { return global_; }

 private:
  bool global_ = true;
};

TEST(LobiManagerTest, AChatSendsTheGameAndTheNumberAndARankingTheScoresToo) {
  const TestLobi lobi(true);
  const Bytes chat = lobi.WriteSendData(LobiManager::TYPE_CHAT, 0);
  EXPECT_EQ(chat.Length(), 12);
  const Bytes ranking = lobi.WriteSendData(LobiManager::TYPE_RANKING, 7);
  // 36 bytes are the int and the long that open the data (12, a whole chat's length), the ints 1
  // and 2 for one list of two values, and the two longs: 12 + 8 + 16.
  ASSERT_EQ(ranking.Length(), 36);
  ByteArrayInputStream in(ranking);
  EXPECT_EQ(StreamUtil::ReadInt(in), Config::PID);
  EXPECT_EQ(StreamUtil::ReadLong(in), 7);
  EXPECT_EQ(StreamUtil::ReadInt(in), 1);
  EXPECT_EQ(StreamUtil::ReadInt(in), 2);
  EXPECT_EQ(StreamUtil::ReadLong(in), 0);
  EXPECT_EQ(StreamUtil::ReadLong(in), 4321);
}

TEST(LobiManagerTest, AServiceForJapanOnlyIsOfferedOnlyThere) {
  EXPECT_TRUE(TestLobi(true).IsEnabled());
  const TestLobi local(false);
  // The expectation is computed from the country itself, so it holds wherever the test runs.
  EXPECT_EQ(local.IsEnabled(), local.GetCountry() == "JP");
}

}  // namespace
}  // namespace fw
