#include <map>

#include "game/core/data/menu_data.h"
#include "game/screens/runtime/screen_makers.h"
#include "game/screens/runtime/sub_form_ex.h"
#include "game/store/shortcuts.h"
#include "tests/support/game/in_store_fixture.h"

namespace game {
namespace {

class MenusTest : public test::InStoreTest {
 protected:
  struct Title {
    int y = 0;
    int alpha = 0;
  };
  // The buttons' titles, in button order, by the timeline frame they were drawn in.
  using Opening = std::map<int, std::vector<Title>>;

  Opening PlayOpening(const FormPtr& menu, int frames) {
    auto& screen = static_cast<SubFormEx&>(*menu);
    Opening opening;
    screen.onWidgetDrawn_ = [&](const SubFormEx::DrawnWidget& widget) {
      if (widget.text.IsNull() || widget.text.IsEmpty() || widget.text == "New") return;
      opening[screen.CurrentTimeLineFrame()].push_back({widget.area.y, widget.alpha});
    };
    MainScreen::Push(menu);
    game_.Run(frames);
    screen.onWidgetDrawn_ = nullptr;
    return opening;
  }
};

// Each button waits 6 units below its place and rises to it over 3 frames, one after another. The
// system menu's last two fade in as they rise; the others show only once they are at rest. (The
// window itself settles by frame 10.)
TEST_F(MenusTest, TheSystemMenusButtonsRiseOneAfterAnother) {
  constexpr int kRestFrame = 30;
  constexpr int kRisen = 66;  // the alpha of a fading button a frame into its rise
  const Opening opening = PlayOpening(Screens::SystemMenu(false), kRestFrame + 5);
  const std::vector<Title>& rest = opening.at(kRestFrame);
  ASSERT_EQ(rest.size(), 6u);

  struct Case {
    int button;
    int frame;
    int below;
    int alpha;
  };
  const Case cases[] = {
      {2, 10, 4, 0},      {2, 12, 0, 255}, {3, 13, 0, 0},      {3, 14, 0, 255}, {4, 12, 6, 0},
      {4, 14, 4, kRisen}, {4, 16, 0, 255}, {5, 16, 4, kRisen}, {5, 18, 0, 255},
  };
  for (const auto& [button, frame, below, alpha] : cases) {
    SCOPED_TRACE(testing::Message() << "button " << button << " at frame " << frame);
    const Title& title = opening.at(frame).at(button);
    EXPECT_EQ(title.y - rest[button].y, below);
    EXPECT_EQ(title.alpha, alpha);
  }
}

// A locked button takes its alpha from the key frames while it rises, as the others do, and shows
// dark only once it is at rest.
TEST_F(MenusTest, ALockedButtonFadesInLikeTheOthersAndDarkensAtRest) {
  constexpr int kLockedAlpha = 64;
  constexpr int kQuit = 4;
  constexpr int kScreenshot = 5;
  const FormPtr first = Screens::SystemMenu(false);
  const Opening unlocked = PlayOpening(first, 20);
  static_cast<SubFormEx&>(*first).Pop();
  game_.Run(30);
  Store().menu_find[MenuData::ID_QUITGAME] = false;
  Store().menu_find[MenuData::ID_CAPTURE] = false;
  const Opening locked = PlayOpening(Screens::SystemMenu(false), 20);

  struct Case {
    int button;
    int frame;
    bool atRest;
  };
  const Case cases[] = {{kQuit, 13, false},     {kQuit, 14, false},       {kQuit, 15, false},
                        {kQuit, 16, true},      {kScreenshot, 16, false}, {kScreenshot, 17, false},
                        {kScreenshot, 18, true}};
  for (const auto& [button, frame, atRest] : cases) {
    SCOPED_TRACE(testing::Message() << "button " << button << " at frame " << frame);
    const Title& title = locked.at(frame).at(button);
    EXPECT_EQ(title.y, unlocked.at(frame).at(button).y);
    EXPECT_EQ(title.alpha, atRest ? kLockedAlpha : unlocked.at(frame).at(button).alpha);
  }
  EXPECT_EQ(locked.at(15).at(kQuit).alpha, 255) << "the fade ends opaque";
}

// The action menu's panel of the next ranking goes and comes back with the menu's buttons, so
// that no end of it shows beside a screen that stands over the menu.
TEST_F(MenusTest, TheRankingPanelHidesWithTheActionMenuUnderTheRankUpScreen) {
  const String deadline = "Due";
  Store().menu_find[MenuData::ID_RANKUP] = true;
  Open(Screens::ActionMenu(false));
  ASSERT_TRUE(game_.Shows(deadline));

  Click("Rank Up");
  game_.WaitForTopScreen("SubFormRankupSub");
  game_.Run(kSettle);
  EXPECT_FALSE(game_.Shows(deadline));

  Back();
  EXPECT_TRUE(game_.Shows(deadline));
}

}  // namespace
}  // namespace game
