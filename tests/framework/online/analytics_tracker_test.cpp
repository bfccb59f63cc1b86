// The analytics client against the loopback server's collect address: nothing at all without an
// address, the page views arriving with one, a failed send kept for the next dispatch, and the
// stored queue read back.

#include "framework/online/analytics_tracker.h"

#include <gtest/gtest.h>

#include "framework/base/config.h"
#include "framework/base/jlocale.h"
#include "framework/base/settings.h"
#include "framework/base/swallow.h"
#include "framework/io/player_prefs.h"
#include "framework/native/pelmo_plugin.h"
#include "tests/support/loopback_server.h"
#include "tests/support/temp_folder.h"

namespace fw {
namespace {

constexpr const char* kTrackingId = "UA-4242-7";

using Rows = std::vector<std::vector<std::string>>;

class AnalyticsTrackerTest : public ::testing::Test {
 protected:
  AnalyticsTrackerTest() {
    Config::DEBUG = false;
    Config::ZARNU_EDITOR = false;
  }
  // Finish comes first, so the sender has ended before the debug flag changes back and before the
  // swallowed errors are taken; none can be added afterwards.
  ~AnalyticsTrackerTest() override {
    AnalyticsTracker::Finish();
    Config::DEBUG = true;
    TakeSwallowedErrors();
  }

  // Sends what is queued and waits for the sender to end; the stored queue stays as the sender
  // left it, for the next set-up.
  void SendAndWait() {
    AnalyticsTracker::DispatchPageView();
    WaitForSender();
  }

  // Finish also ends the set-up, so a test has to call Setup again before it goes on.
  static void WaitForSender() { AnalyticsTracker::Finish(); }

  // The stored hits, each as its three fields.
  static std::vector<Array<String>> StoredHits() {
    const String stored = PlayerPrefs::GetString(AnalyticsTracker::ANALYTICS_KEY);
    std::vector<Array<String>> hits;
    // The stored text is one leading character, cut off above, and then a line for each hit with
    // tabs between address, retry count and a further number.
    for (const String& line : stored.Substring(1).Split(u'\n')) hits.push_back(line.Split(u'\t'));
    return hits;
  }

  // The tests index these columns by position: 1 is the tracking id, 2 the client id and 4 the
  // path.
  Rows PageViews() const { return server_.Query("SELECT v, tid, cid, t, dp FROM page_views"); }

  static std::string PackagePath(const std::string& rest) {
    return "/" + PelmoPlugin::GetPackageName().Utf8() + rest;
  }

  test::TempUserData data_;
  test::LoopbackServer server_;
};

TEST_F(AnalyticsTrackerTest, WithoutAnAddressNothingIsQueuedStoredOrSent) {
  Settings::Set("server.analytics", "");
  AnalyticsTracker::Setup();
  AnalyticsTracker::TrackPageView(true, kTrackingId, {"title"});
  AnalyticsTracker::DispatchPageView();

  EXPECT_FALSE(AnalyticsTracker::IsSetup());
  EXPECT_TRUE(AnalyticsTracker::PendingHits().IsEmpty());
  // Not even an empty queue is stored, so the preferences stay untouched.
  EXPECT_FALSE(PlayerPrefs::HasKey(AnalyticsTracker::ANALYTICS_KEY));
  EXPECT_TRUE(PageViews().empty());
}

TEST_F(AnalyticsTrackerTest, PageViewsArriveOldestFirstWithTheProtocolsParameters) {
  AnalyticsTracker::Setup();  // the first start: no referrer on a desktop
  // With true the path gets the package name in front and the parts are joined by slashes. With
  // false it stands alone, and a leading slash already there is not doubled.
  AnalyticsTracker::TrackPageView(true, kTrackingId, {"shop", "café"});
  AnalyticsTracker::TrackPageView(false, kTrackingId, {"/title"});
  WaitForSender();
  // A second session starts before the check, so whatever the first one did not send has to
  // survive in the stored queue.
  AnalyticsTracker::Setup();
  SendAndWait();

  const JLocale locale = JLocale::GetDefault();
  const std::string localeText = (locale.GetLanguage() + "-" + locale.GetCountry()).Utf8();
  const Rows views = PageViews();
  ASSERT_EQ(views.size(), 3u);
  EXPECT_EQ(views[0][1], AnalyticsTracker::FrameworkTrackingId().Utf8());
  EXPECT_EQ(views[0][4], PackagePath("/noreferrer/" + localeText));
  EXPECT_EQ(views[1][4], PackagePath("/shop/café"));
  EXPECT_EQ(views[2][4], "/title");
  for (const std::vector<std::string>& view : views) {
    EXPECT_EQ(view[0], "1");
    EXPECT_EQ(view[3], "pageview");
    // The length of a UUID written with its hyphens.
    EXPECT_EQ(view[2].size(), 36u);
  }
  EXPECT_EQ(views[1][1], kTrackingId);
  // The client id is not shared between these two hits, although both carry the same tracking id.
  EXPECT_NE(views[1][2], views[2][2]);
  // A queue that has been sent is stored as the leading character alone, not removed.
  EXPECT_EQ(PlayerPrefs::GetString(AnalyticsTracker::ANALYTICS_KEY), "1");
}

TEST_F(AnalyticsTrackerTest, AFailedSendStaysFirstWithItsRetryAndGoesNextTime) {
  // A stored queue, even an empty one, means this is not the first start. Without it Setup would
  // add its own referrer view and the counts of 2 below would be 3.
  PlayerPrefs::SetString(AnalyticsTracker::ANALYTICS_KEY, "1");
  server_.Stop();
  AnalyticsTracker::Setup();
  AnalyticsTracker::TrackPageView(false, kTrackingId, {"first"});
  AnalyticsTracker::TrackPageView(false, kTrackingId, {"second"});
  SendAndWait();

  const std::vector<Array<String>> kept = StoredHits();
  ASSERT_EQ(kept.size(), 2u);
  EXPECT_TRUE(kept[0][0].Contains("dp=%2Ffirst"));
  // The first hit was tried once and failed. The sender stopped there, so the second still has no
  // attempt against it and the order is kept.
  EXPECT_EQ(kept[0][1], "1");
  EXPECT_EQ(kept[1][1], "0");

  server_.Start();
  // There is no dispatch after this: Setup itself sends what it reads back from the store.
  AnalyticsTracker::Setup();
  WaitForSender();
  const Rows views = PageViews();
  ASSERT_EQ(views.size(), 2u);
  EXPECT_EQ(views[0][4], "/first");
  EXPECT_EQ(views[1][4], "/second");
}

TEST_F(AnalyticsTrackerTest, TheStoredQueueIsReadUntilALineThatDoesNotParse) {
  struct Case {
    const char* stored;
    int queued;
  };
  // In turn: nothing queued; one whole line; a whole line followed by one with two fields, which
  // ends the reading but keeps the hit before it; and a retry count that is not a number, which
  // loses its line.
  const Case cases[] = {
      {"1", 0},
      {"1http://127.0.0.1:1/collect?a\t2\t99", 1},
      {"1http://127.0.0.1:1/collect?a\t0\t5\nshort\t1", 1},
      {"1http://127.0.0.1:1/collect?a\tx\t5", 0},
  };
  for (const Case& item : cases) {
    SCOPED_TRACE(item.stored);
    PlayerPrefs::SetString(AnalyticsTracker::ANALYTICS_KEY, item.stored);
    AnalyticsTracker::Setup();
    EXPECT_EQ(AnalyticsTracker::PendingHits().Length(), item.queued);
    // Ends the session inside the loop, so that the next Setup reads the next stored text and not
    // a queue left in memory.
    AnalyticsTracker::Finish();
  }
  // The stored addresses name port 1, not the test server, so nothing may arrive there.
  EXPECT_TRUE(PageViews().empty());
}

TEST(AnalyticsTrackerEncode, KeepsUnreservedCharactersAndEscapesEveryOtherByte) {
  EXPECT_EQ(AnalyticsTracker::Encode("Az09-._~"), "Az09-._~");
  // A space becomes %20 and not a plus sign, and a real plus is escaped too, so the two cannot be
  // confused.
  EXPECT_EQ(AnalyticsTracker::Encode("/a b+c"), "%2Fa%20b%2Bc");
  // The escape works on UTF-8 bytes, so one accented letter gives two escapes.
  EXPECT_EQ(AnalyticsTracker::Encode("é"), "%C3%A9");
}

}  // namespace
}  // namespace fw
