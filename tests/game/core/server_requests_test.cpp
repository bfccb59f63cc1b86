#include <gtest/gtest.h>

#include <thread>

#include "framework/base/clock_time.h"
#include "framework/base/config.h"
#include "framework/online/http.h"
#include "game/core/app_data.h"

namespace {

using game::AppData;

class ServerRequestsTest : public testing::Test {
 protected:
  ServerRequestsTest() {
    fw::Config::DEBUG = false;
    fw::Config::URL_RANKING = "http://s.test/gm138/ranking.php?&pid=138";
    fw::Config::URL_REGIST = "http://s.test/gm138/regist.php?&pid=138";
    fw::Config::URL_DATA = "data/";  // no server: a request fails at once
    fw::Http::ForgetOutcomes();      // the failures of earlier requests are not this test's
  }
  ~ServerRequestsTest() override {
    fw::Http::ForgetOutcomes();
    fw::Config::DEBUG = true;
  }
};

TEST_F(ServerRequestsTest, NullValuesLeaveTheirKeysOut) {
  EXPECT_EQ(AppData::CgiRankingURL("1", nullptr, nullptr),
            "http://s.test/gm138/ranking.php?&pid=138&ver=115&m=1");
  EXPECT_EQ(AppData::CgiRegistURL("-1", "0"),
            "http://s.test/gm138/regist.php?&pid=138&ver=115&cm=-1&r=0");
  EXPECT_EQ(AppData::MakeQuery("&cm=", ""), "&cm=");
}

TEST_F(ServerRequestsTest, DataFilesLieUnderTheirFolder) {
  for (const auto& [dir, expected] :
       {std::pair<fw::String, std::string>{nullptr, "data/a.dat"}, {"x", "data/x/a.dat"}}) {
    EXPECT_THROW(AppData::PhpDlFile(dir, "a"), fw::IOException);
    EXPECT_TRUE(fw::Http::GetErrorUrl().StartsWith((expected + "?_ts=").c_str()))
        << fw::Http::GetErrorUrl();
  }
}

TEST_F(ServerRequestsTest, ErrorTextOfAThreadWithoutRequestsIsEmpty) {
  EXPECT_EQ(AppData::GetHttpErrorText(), "");
}

TEST_F(ServerRequestsTest, ServerTimeIsInWholeSeconds) {
  // The clock runs on from the time set, so the check leaves it half a second before the next
  // whole second: half a second rounded would make it 2.
  fw::ClockTime::SetTime(1'500, 10);
  EXPECT_EQ(AppData::GetServerTime(), 1);
  fw::ClockTime::Destroy();
}

}  // namespace
