/*
 * Draws buttons, menus and balloons into a small test surface and checks where they land and how
 * they answer touches. Button drawing registers touch regions through system hooks, which the
 * tests replace with recorders. Touch events sent to the world come back as button events, and the
 * menu listens to those in turn. Balloons are checked by the colours of single pixels, so sizes
 * and positions in the tests follow from the small pictures that the fixtures define.
 */
#include <gtest/gtest.h>

#include "framework/entities/kinds/event_type.h"
#include "framework/entities/systems/button_systems.h"
#include "framework/entities/util/my_balloon.h"
#include "framework/surface/touch_option.h"
#include "tests/framework/entities/template_game_art.h"

namespace ecs::test {
namespace {

// One call of a touch hook. Hooks that pass a sprite instead of a size are recorded with w and h
// as 0.
struct Region {
  int id, x, y, w, h, value;
  bool operator==(const Region&) const = default;
};

// Keeps the button of each event in order, null ones included, so that a touch that hits no button
// can be checked too.
struct Touches {
  std::vector<EntityPtr> buttons;
  int sent = 0;
  void OnButtonTouch(fw::TouchEvent, EntityPtr button) {
    ++sent;
    buttons.push_back(button);
  }
};

class ButtonBalloonTest : public TemplateGameTest {
 protected:
  // The hooks write into this fixture's lists. The picture is 40 by 20, and the sizes and anchors
  // expected below are worked out from that.
  ButtonBalloonTest() {
    SetImage(RSRES::COM, 0, Picture(40, 20, [](int, int) { return Rgb(0, 0, 255); }));
    Define(RSRES::COM, 0, 1, {{{.texId = 0, .w = 40, .h = 20}}});
    SystemHooks& hooks = SystemHooks::Get();
    hooks.AddTouch = [this](fw::Graphics&, int id, int x, int y, int w, int h, int value) {
      regions_.push_back({id, x, y, w, h, value});
    };
    hooks.AddTouchDelay = [this](fw::Graphics&, int id, int x, int y, const fw::SebPtr&, int,
                                 int value) {
      delayed_.push_back({id, x, y, 0, 0, value});
    };
  }

  std::vector<Region> regions_;
  std::vector<Region> delayed_;
};

TEST_F(ButtonBalloonTest, ButtonsFollowTheirParentRegisterRegionsAndReportTouches) {
  auto buttons = MakeSystem<ButtonSystem>();
  buttons->Init(world());
  const EntityPtr parent = NewEntity();
  parent->AddPosition(10, 4, 6);
  // All three buttons share the id 34 and differ in their value, 7, 8 or 9, so the value is what
  // tells them apart in a touch. The 50 draws this one at half size: 20 by 10.
  const EntityPtr follower = world().CreateButton(0, 0, RSRES::COM, 0, 0, 34, 7, false, false, 50,
                                                  nullptr, 0, 0, parent, 0, 0, false);
  // The first flag sends this button through AddTouchDelay, so it appears in delayed_ and not in
  // regions_.
  const EntityPtr late = world().CreateButton(100, 60, RSRES::COM, 0, 0, 34, 8, true, false, 100,
                                              nullptr, 0, 0, nullptr, 0, 0, false);
  // The second flag makes the button last for one update. It is gone before the drawing and leaves
  // no region in either list.
  const EntityPtr once = world().CreateButton(0, 0, RSRES::COM, 0, 0, 34, 9, false, true, 100,
                                              nullptr, 0, 0, nullptr, 0, 0, false);
  buttons->Update(0);
  // The button was created at (0, 0), so this position comes from its parent.
  EXPECT_EQ(follower->position()->x, 4);
  EXPECT_EQ(follower->position()->y, 4);
  EXPECT_TRUE(once->isDestroyed());

  // A ratio of 150 turns the delayed button's (100, 60) into (150, 90). The follower's region is
  // registered without it, at (4, 4).
  SystemHooks::Get().GetScaleRatio = [] { return 150.0f; };
  Frame([&](fw::Graphics& g) {
    buttons->Draw(g);
    buttons->DrawDynamic(g);
  });
  EXPECT_EQ(regions_, (std::vector<Region>{{34, 4, 4, 20, 10, 7}}));
  EXPECT_EQ(delayed_, (std::vector<Region>{{34, 150, 90, 0, 0, 8}}));

  Touches touches;
  world().AddEventHandler(EventType::ButtonTouch, Handler(&touches, &Touches::OnButtonTouch));
  fw::TouchComponent touched;
  touched.id = 34;
  touched.value = 7;
  world().Send(EventType::TouchEvent,
               fw::TouchEvent{.type = fw::TouchEvent::TYPE_ON, .component = &touched});
  EXPECT_TRUE(follower->button()->isHover);
  world().Send(EventType::TouchEvent,
               fw::TouchEvent{.type = fw::TouchEvent::TYPE_UP, .component = &touched});
  EXPECT_FALSE(follower->button()->isHover);
  // No button has this value. The event is still passed on, with a null button, which is the third
  // entry below.
  touched.value = 99;
  world().Send(EventType::TouchEvent,
               fw::TouchEvent{.type = fw::TouchEvent::TYPE_ON, .component = &touched});
  EXPECT_EQ(touches.buttons, (std::vector<EntityPtr>{follower, follower, nullptr}));
}

TEST_F(ButtonBalloonTest, AButtonWithoutAnEntityIsPlacedByItsAnchorAndKeepsItsOption) {
  // The anchor says which point of the picture lies on (100, 60). For the centre, half the size is
  // taken off: 100 - 20 = 80 and 60 - 10 = 50. For the right bottom corner it is the whole size,
  // which gives (60, 40).
  constexpr int kCentreMiddle = 2 | 32;
  constexpr int kRightBottom = 4 | 64;
  std::vector<Region> shaped;
  std::vector<fw::TouchOption*> options;
  SystemHooks::Get().AddTouchSprite = [&](fw::Graphics&, int id, int x, int y, const fw::Seb&, int,
                                          int value, fw::TouchOption* option) {
    shaped.push_back({id, x, y, 0, 0, value});
    options.push_back(option);
  };
  fw::TouchOption option;
  Frame([&](fw::Graphics& g) {
    ButtonSystem::DrawButton(g, 34, 100, 60, RSRES::COM, 0, 0, 5, kCentreMiddle, false, &option);
    ButtonSystem::DrawButton(g, 34, 100, 60, RSRES::COM, 0, 0, 6, kRightBottom, true, nullptr);
  });
  EXPECT_EQ(shaped, (std::vector<Region>{{34, 80, 50, 0, 0, 5}, {34, 60, 40, 0, 0, 6}}));
  // The hook must get the caller's own pointer, not a copy, and null when there was no option.
  EXPECT_EQ(options, (std::vector<fw::TouchOption*>{&option, nullptr}));
}

TEST_F(ButtonBalloonTest, TheMenuHidesOnAClickAndKeepsToTheRightEdge) {
  auto menu = MakeSystem<MenuSystem>();
  menu->Init(world());
  // The list of menu buttons is static and starts out empty, so a number without a button gives
  // null.
  EXPECT_EQ(MenuSystem::GetMenu(3), nullptr);
  for (const MenuSystem::MenuRow& row : MenuSystem::MENUS) {
    // Menu numbers start at 1 and the list at 0, hence the - 1.
    MenuSystem::menuList[row.menu - 1] =
        world().CreateButton(row.x, row.y, RSRES::COM, 0, 0, 34, row.menu, false, false, 100,
                             nullptr, 0, 0, nullptr, 0, 0, false);
  }
  // The width must be in place before the event, which is what moves the buttons. Menus 1 and 5
  // end 34 from the right edge, 320 - 34 = 286, and menu 6 is at 36.
  SystemHooks::Get().GetGameWidth = [] { return 320; };
  world().Send(EventType::ScreenOrientate, 1);
  EXPECT_EQ(MenuSystem::GetMenu(1)->position()->x, 286);
  EXPECT_EQ(MenuSystem::GetMenu(5)->position()->x, 286);
  EXPECT_EQ(MenuSystem::GetMenu(6)->position()->x, 36);

  fw::TouchComponent touched;
  touched.id = 34;
  // A click that hit no button, shown by the null entity, hides the whole menu: drawing is
  // switched off and the buttons are marked invisible until DrawMenuOn.
  world().Send(EventType::ButtonTouch,
               fw::TouchEvent{.type = fw::TouchEvent::TYPE_CLICK, .component = &touched},
               EntityPtr());
  EXPECT_FALSE(MenuSystem::drawEnable);
  EXPECT_TRUE(MenuSystem::GetMenu(7)->hasInvisible());
  MenuSystem::DrawMenuOn();
  EXPECT_FALSE(MenuSystem::GetMenu(7)->hasInvisible());
}

// The nine slices are 2 by 2 squares, the tail 3 by 2; the picture's columns are its colours.
class BalloonTest : public TemplateGameTest {
 protected:
  BalloonTest() {
    SetImage(RSRES::COM, 0, Picture(20, 2, [](int x, int) {
               return x < 18 ? Rgb(250, 250, 250) : Rgb(0, 200, 0);
             }));
    std::vector<std::vector<SpriteKey>> frames(1);
    for (int piece = 0; piece < 9; ++piece) {
      frames[0].push_back({.frame = piece, .texId = 0, .u = 2 * piece, .w = 2, .h = 2});
    }
    // The tail starts at column 17, one before the green begins, so its first column is light and
    // the other two are green.
    frames[0].push_back({.frame = 9, .texId = 0, .u = 17, .w = 3, .h = 2});
    Define(RSRES::COM, ui::MyBalloon::kBalloonSeb, 10, frames);
  }
};

TEST_F(BalloonTest, DrawsItsFrameAroundTheTextAndHidesUnderAMask) {
  ui::MyBalloon balloon("", Rgb(0, 0, 0));
  // The frame sprite is looked up when the balloon is made. Without it the drawing below would
  // have nothing to show, so the test stops here.
  ASSERT_NE(balloon.Seb, nullptr);
  // The spaces at the sides, 6 + 6 and 4 + 4, are the 12 and the 8 in the sizes below.
  balloon.SetSpace(6, 6, 4, 4, ui::MyBalloon::BalloonRender());
  const fw::test::Snapshot shot = Frame([&](fw::Graphics& g) { balloon.Draw(g, 32, 40, -1); });
  // W = 2 + 0 + 2 + 12 = 16, H = 2 + 2 + 8 = 12: the box runs from (23, 26) to (39, 38).
  EXPECT_TRUE(shot.Has(23, 26, Rgb(250, 250, 250)));
  // The right and bottom edges are not part of the box, so this is its last pixel.
  EXPECT_TRUE(shot.Has(38, 37, Rgb(250, 250, 250)));
  EXPECT_FALSE(shot.Has(22, 26, Rgb(250, 250, 250)));
  EXPECT_TRUE(shot.Has(28, 34, Rgb(0, 200, 0)));  // the tail at (32 - 5, 40 - 6)
  EXPECT_EQ(balloon.Frame, 1);

  // The mask covers the whole box, which leaves no place for it. The call to Draw still counts, so
  // Frame goes on to 2.
  balloon.AddMask(0, 0, 64, 64);
  const fw::test::Snapshot hidden = Frame([&](fw::Graphics& g) { balloon.Draw(g, 32, 40, -1); });
  EXPECT_FALSE(hidden.Has(30, 30, Rgb(250, 250, 250)));
  EXPECT_EQ(balloon.Frame, 2);

  ui::MyBalloon copy(balloon);
  copy.WidthMax = 5;
  // Init doesn't take over WidthMax: the 5 set after copying stays.
  copy.Init(balloon);
  EXPECT_EQ(copy.WidthMax, 5);
  EXPECT_EQ(copy.Frame, 2);
  EXPECT_FLOAT_EQ(ui::MyBalloon::Clamp(5, 10, 3), 10);  // min wins
}

TEST_F(BalloonTest, AMaskOverOneSideCutsTheBoxThere) {
  ui::MyBalloon balloon("", Rgb(0, 0, 0));
  balloon.SetSpace(6, 6, 4, 4, ui::MyBalloon::BalloonRender());
  // The mask begins at x = 31, inside a box that would run from 23 to 39. The part to its left is
  // still drawn, up to column 30, and nothing shows at 32.
  balloon.AddMask(31, 0, 40, 64);
  const fw::test::Snapshot shot = Frame([&](fw::Graphics& g) { balloon.Draw(g, 32, 40, -1); });
  EXPECT_TRUE(shot.Has(25, 30, Rgb(250, 250, 250)));
  EXPECT_TRUE(shot.Has(30, 30, Rgb(250, 250, 250)));
  EXPECT_FALSE(shot.Has(32, 30, Rgb(250, 250, 250)));
}

}  // namespace
}  // namespace ecs::test
