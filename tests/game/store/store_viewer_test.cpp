// Which viewer hears the store: the latest registration that still lives, or else the quiet one.

#include "game/store/store_viewer.h"

#include <gtest/gtest.h>

#include <optional>

namespace game {
namespace {

// Keeps the kind of each notice it is shown, in order. The other overrides return fixed values,
// which the tests here do not read.
class Listener final : public StoreViewer {
 public:
  void Show(const StoreNotice& notice) override { heard.push_back(notice.kind); }
  MainState State() const override { return MainState::BUILD; }
  bool ShowsAllIcons() const override { return false; }
  bool IsOnTop() const override { return false; }
  bool DrawsMiddleWindow() const override { return true; }
  int ViewWidth() const override { return 1; }
  int ViewHeight() const override { return 1; }
  int VisibleWidth() const override { return 1; }
  int VisibleHeight() const override { return 1; }
  bool CheckViewArea(int, int, int, int) const override { return false; }
  bool CheckViewAreaX(int, int) const override { return false; }
  int SkyAlpha() const override { return 0; }
  void InsertGameObject(const GameObject&) override {}

  std::vector<StoreNotice::Kind> heard;
};

using Kind = StoreNotice::Kind;

// Looks the viewer up on each call, so a registration that starts or ends between two calls
// changes who hears the second.
void Tell(Kind kind) { StoreViewer::Current().Show({.kind = kind}); }

TEST(StoreViewer, WithNoScreenTheQuietViewerKeepsTheNoticesInOrder) {
  QuietViewer& quiet = StoreViewer::Quiet();
  // The quiet viewer is shared, so notices kept from earlier would shift the indexes checked
  // below.
  quiet.notices.clear();
  StoreViewer::Current().Show({.kind = Kind::INFO_BAR, .id = 15, .text = "Market", .amount = 100});
  Tell(Kind::TALK);

  ASSERT_EQ(quiet.notices.size(), 2u);
  EXPECT_EQ(quiet.notices[0].kind, Kind::INFO_BAR);
  EXPECT_EQ(quiet.notices[0].id, 15);
  EXPECT_EQ(quiet.notices[0].text, "Market");
  EXPECT_EQ(quiet.notices[0].amount, 100);
  EXPECT_EQ(quiet.notices[1].kind, Kind::TALK);
  // An empty screen: nothing covers the store, which is seen whole at half size.
  EXPECT_EQ(StoreViewer::Current().State(), MainState::MAIN);
  EXPECT_TRUE(StoreViewer::Current().IsOnTop());
  EXPECT_EQ(StoreViewer::Current().VisibleWidth(), 2 * QuietViewer::kViewWidth);
  quiet.notices.clear();
}

TEST(StoreViewer, TheLatestLivingRegistrationHearsTheStore) {
  Listener first;
  Listener second;
  // The optional lets this registration end before the later one, which plain scoped objects would
  // not allow, as they end in reverse order.
  std::optional<ViewerRegistration> firstRegistered(std::in_place, first);
  {
    const ViewerRegistration secondRegistered(second);
    Tell(Kind::TALK);
    // The earlier registration ends first; the later one still hears.
    firstRegistered.reset();
    Tell(Kind::RANK_UP);
  }
  // First was never the latest while a notice was sent. Had the reset dropped the latest entry
  // instead of its own, RANK_UP would have missed second.
  EXPECT_EQ(first.heard, std::vector<Kind>());
  EXPECT_EQ(second.heard, (std::vector{Kind::TALK, Kind::RANK_UP}));
  // Both registrations have ended by now, the second at the closing brace, so the lookup falls
  // back to the quiet viewer itself.
  EXPECT_EQ(&StoreViewer::Current(), &StoreViewer::Quiet());
}

}  // namespace
}  // namespace game
