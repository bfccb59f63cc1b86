// A hint that comes up naming a place out of view brings it into view once, as it comes, with a
// short slide; where the place is in view nothing moves. The slide waits out a click that may be
// the first of a double click, and a hint that came while the player dragged, or in placing, has
// none: the view stays where he has it. The Corner Shop's hint names the right stairs, at block 15
// of the new store's ground floor, which lie out of view with the view at the store's left end,
// zoomed in.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "game/building/camera.h"
#include "game/core/data/all_data.h"
#include "game/screens/main/bottom_bars.h"
#include "game/screens/main/hinted_place_slide.h"
#include "game/screens/main/info_bar_controller.h"
#include "game/screens/main/painting.h"
#include "game/screens/main/select_form.h"
#include "game/screens/main/shop_picker.h"
#include "game/screens/main/tap_room.h"
#include "game/store/cells.h"
#include "game/store/shortcuts.h"
#include "res/models.h"
#include "tests/play/new_player.h"
#include "tests/play/window_names.h"

namespace game {
namespace {

using play::NewPlayer;

constexpr Address kRightStairs{15, OFF_GFLOOR};
constexpr int kZoomedIn = 100;
constexpr int kFarLeft = 100000;   // past the bound: the store's left end
constexpr int kSlideFrames = 45;   // the double click's time, the slide and a little more
constexpr int kWatchFrames = 300;  // ten seconds with the hint up

// Whole, between the status frame and the bars at the foot.
bool IsInView(Address cell) {
  const SelectForm& screen = *SelectForm::selectForm_;
  const BoxI box = TapRoom::OnTheView({cell}).at(0);
  const int top = Painting::StatusFrameHeight();
  const bool across = box.x >= 0 && box.x + box.width <= Painting::ViewWidth();
  const bool down = box.y >= top && box.y + box.height <= screen.bottomBars().Top();
  return across && down;
}

class HintedPlaceComesIntoViewTest : public testing::TestWithParam<play::Options> {
 protected:
  HintedPlaceComesIntoViewTest() : player_(GetParam()) {}

  // The game's own hints are all done, and stay as this test sets them.
  void SetUp() override {
    player_.StartNewGameWithTheHintsDone("Hinted");
    SelectForm::selectForm_->SetScale(kZoomedIn);
    LookFrom(kFarLeft);
  }

  void LookFrom(int cameraX) {
    Camera::GetInstance().SetCameraPosition(cameraX, Camera::getCurrentCameraPosition().y);
    player_.Run();
  }

  // The cell comes to the middle of the view.
  void LookAt(Address cell) {
    const SelectForm& screen = *SelectForm::selectForm_;
    const BoxI box = TapRoom::OnTheView({cell}).at(0);
    const int middleX = Painting::ViewWidth() / 2;
    const int middleY = (Painting::StatusFrameHeight() + screen.bottomBars().Top()) / 2;
    const Pixel camera = Camera::getCurrentCameraPosition();
    Camera::GetInstance().SetCameraPosition(
        camera.x + screen.ToDisplayUnits(middleX - box.x - box.width / 2),
        camera.y + screen.ToDisplayUnits(middleY - box.y - box.height / 2));
    player_.Run();
  }

  static void ShowTheCornerShopsHint() {
    for (TutorialData& hint : Data::tutorialData()) {
      if (hint.placedModel_ != MODEL::GENERAL_STORE) continue;
      hint.tutorialState_ = TutorialData::EXCUTING;
      InfoBarController::GetInstance().AddTutorial(hint.id_);
      return;
    }
    throw std::logic_error("no hint asks for a Corner Shop");
  }

  // The frames in which the view moved, of those played.
  int FramesMovedOver(int frames) {
    int moved = 0;
    Pixel last = Camera::getCurrentCameraPosition();
    for (int frame = 0; frame < frames; ++frame) {
      player_.Run();
      const Pixel now = Camera::getCurrentCameraPosition();
      if (now != last) ++moved;
      last = now;
    }
    return moved;
  }

  NewPlayer player_;
};

TEST_P(HintedPlaceComesIntoViewTest, APlaceOutOfViewComesIntoViewOnceAsTheHintComes) {
  constexpr int kShortSlide = 15;  // frames, half a second
  ASSERT_FALSE(IsInView(kRightStairs));
  ShowTheCornerShopsHint();
  const int slideFrames = FramesMovedOver(kSlideFrames);
  EXPECT_TRUE(IsInView(kRightStairs)) << player_.Describe();
  EXPECT_GT(slideFrames, 0);
  EXPECT_LE(slideFrames, kShortSlide);
  EXPECT_EQ(FramesMovedOver(kWatchFrames), 0) << "the view stays once the place is in view";
}

TEST_P(HintedPlaceComesIntoViewTest, APlaceInViewMovesNothing) {
  LookAt(kRightStairs);
  ASSERT_TRUE(IsInView(kRightStairs));
  ShowTheCornerShopsHint();
  EXPECT_EQ(FramesMovedOver(kWatchFrames), 0);
}

// The hint comes just after a click on the sky, which a second may follow.
TEST_P(HintedPlaceComesIntoViewTest, TheSlideWaitsOutADoubleClick) {
  constexpr int kWithinADoubleClick = 10;  // frames, a third of a second
  const NewPlayer::Point sky{player_.Size().x / 2, player_.Size().y * 0.15f};
  const Pixel before = Camera::getCurrentCameraPosition();
  player_.QuickClick(sky.x, sky.y);
  ShowTheCornerShopsHint();
  player_.Run(kWithinADoubleClick);
  EXPECT_EQ(Camera::getCurrentCameraPosition(), before);
  player_.Run(kSlideFrames);
  EXPECT_TRUE(IsInView(kRightStairs)) << player_.Describe();
}

// A hint that comes while the player drags forgoes its slide: he is looking for himself.
TEST_P(HintedPlaceComesIntoViewTest, AHintThatCameAsThePlayerDraggedHasNone) {
  constexpr float kStep = 2;  // units a frame
  constexpr int kSteps = 5;
  const NewPlayer::Point middle{player_.Size().x / 2, player_.Size().y / 2};
  player_.MouseDown(middle);
  player_.MouseMove({middle.x - kStep, middle.y});
  ShowTheCornerShopsHint();
  for (int step = 2; step <= kSteps; ++step) player_.MouseMove({middle.x - step * kStep, middle.y});
  player_.MouseUp();
  player_.Run(kSlideFrames);
  ASSERT_FALSE(IsInView(kRightStairs));
  EXPECT_EQ(FramesMovedOver(kWatchFrames), 0);
}

// Leaving placing gives the player back the view he had, and a hint that came meanwhile does not
// take it from him.
TEST_P(HintedPlaceComesIntoViewTest, AHintThatCameInPlacingHasNone) {
  const Pixel playersView = Camera::getCurrentCameraPosition();
  player_.PickFromBuildMenu(play::kFoodTab, Data::chipModelData()[MODEL::BAKERY].name_);
  ASSERT_EQ(SelectForm::GetState(), MainState::BUILD);
  ShowTheCornerShopsHint();
  player_.Run(kSlideFrames);
  player_.Escape();
  player_.ReadOnTo();
  ASSERT_EQ(SelectForm::GetState(), MainState::MAIN);
  EXPECT_EQ(Camera::getCurrentCameraPosition(), playersView);
  EXPECT_EQ(FramesMovedOver(kWatchFrames), 0);
}

// A first click on a shop selects it, and the player may read its card and the store for a long
// while before he clicks it again to open it: a hint that comes meanwhile leaves the view where
// he has it, and slides once the selection ends, by a click elsewhere or by the second click,
// once the shop's window has closed.
class SlideAfterASelectionTest : public HintedPlaceComesIntoViewTest {
 protected:
  static constexpr int kReadingFrames = 300;  // ten seconds between the clicks, as players take
  static constexpr Address kLeftmostShop{9, OFF_GFLOOR + 1};  // of the new store, a cell wide

  // The first click selects a shop in view, the hint comes, and the player reads on.
  void SelectAShopAndReadOn() {
    LookAt(kLeftmostShop);
    ASSERT_FALSE(IsInView(kRightStairs));
    ASSERT_TRUE(OriginAt(kLeftmostShop) && OriginAt(kLeftmostShop)->tenantData);
    shop_ = AsThePlayerSeesIt(kLeftmostShop);
    player_.QuickClick(shop_.x, shop_.y);
    player_.Run();
    ASSERT_TRUE(AShopIsSelected()) << "the click chose no shop\n" << player_.Describe();
    ShowTheCornerShopsHint();
    EXPECT_EQ(FramesMovedOver(kReadingFrames), 0) << "the view slid under the selected shop";
    ASSERT_TRUE(AShopIsSelected()) << "the selection ended of itself";
  }

  // The middle of the cell, in the player's units.
  NewPlayer::Point AsThePlayerSeesIt(Address cell) const {
    const float toPlayer = player_.Size().x / static_cast<float>(Painting::ViewWidth());
    const BoxI box = TapRoom::OnTheView({cell}).at(0);
    return {(box.x + box.width / 2.0f) * toPlayer, (box.y + box.height / 2.0f) * toPlayer};
  }

  static bool AShopIsSelected() { return SelectForm::selectForm_->shopPicker().HoldsASelection(); }

  NewPlayer::Point shop_{};
};

TEST_P(SlideAfterASelectionTest, AClickElsewhereEndsTheSelectionAndTheSlideComes) {
  SelectAShopAndReadOn();
  player_.QuickClick(player_.Size().x / 2, player_.Size().y * 0.15f);  // the sky
  player_.Run();
  ASSERT_FALSE(AShopIsSelected());
  player_.Run(kSlideFrames);
  EXPECT_TRUE(IsInView(kRightStairs)) << player_.Describe();
}

TEST_P(SlideAfterASelectionTest, TheSecondClickOpensTheShopAndTheSlideComesAfterItsWindow) {
  SelectAShopAndReadOn();
  player_.QuickClick(shop_.x, shop_.y);
  player_.Run(play::kPauseBeforeAClick);
  ASSERT_TRUE(player_.IsOnTop(play::windows::kShopWindow)) << player_.Describe();
  player_.Escape();
  player_.ReadOnTo();
  ASSERT_FALSE(AShopIsSelected());
  player_.Run(kSlideFrames);
  EXPECT_TRUE(IsInView(kRightStairs)) << player_.Describe();
}

// A click on the store as the slide moves the view, or a moment after, was aimed at the view the
// player last saw standing: the view goes back there, and the click picks the cell that lay under
// it. A click long after the slide picks the cell under it in the new view.
class ClickAsTheViewSlidesTest : public HintedPlaceComesIntoViewTest {
 protected:
  struct Seen {
    Address beforeTheSlide;  // what the click picks in the player's view
    Address picked;
    bool viewCameBack = false;
  };

  Address PickedByAClick() {
    constexpr Address kNowhere{-1, -1};
    Camera::GetInstance().cursor_address = kNowhere;
    player_.QuickClick(point_.x, point_.y);
    player_.Run(kSlideFrames);
    return Camera::GetInstance().cursor_address;
  }

  Seen ClickAfter(int framesIntoTheSlide) {
    const SelectForm& screen = *SelectForm::selectForm_;
    const Pixel playersView = Camera::getCurrentCameraPosition();
    Seen seen{.beforeTheSlide = PickedByAClick()};
    ShowTheCornerShopsHint();
    player_.RunUntil([&] { return screen.hintedPlaceSlide().IsSliding(); }, "the slide");
    player_.Run(framesIntoTheSlide);
    seen.picked = PickedByAClick();
    seen.viewCameBack = Camera::getCurrentCameraPosition() == playersView;
    return seen;
  }

  // On the store, left of where the hint's bar stands in a tall window and in a wide one: a click
  // on a bar that the player has seen picks nothing.
  const NewPlayer::Point point_{player_.Size().x * 0.1f, player_.Size().y * 0.45f};
};

TEST_P(ClickAsTheViewSlidesTest, AClickDuringTheSlideLandsOnTheViewThePlayerSaw) {
  constexpr int kIntoTheSlide = 2;  // frames
  const Seen seen = ClickAfter(kIntoTheSlide);
  EXPECT_EQ(seen.picked, seen.beforeTheSlide) << player_.Describe();
  EXPECT_TRUE(seen.viewCameBack);
}

TEST_P(ClickAsTheViewSlidesTest, AClickAMomentAfterTheSlideLandsOnTheViewThePlayerSaw) {
  constexpr int kJustAfterTheSlide = 14;  // frames: the slide takes ten
  const Seen seen = ClickAfter(kJustAfterTheSlide);
  EXPECT_EQ(seen.picked, seen.beforeTheSlide) << player_.Describe();
  EXPECT_TRUE(seen.viewCameBack);
}

TEST_P(ClickAsTheViewSlidesTest, AClickLongAfterTheSlideLandsOnTheNewView) {
  constexpr int kLongAfterTheSlide = 45;  // frames
  const Seen seen = ClickAfter(kLongAfterTheSlide);
  EXPECT_NE(seen.picked, seen.beforeTheSlide) << player_.Describe();
  EXPECT_FALSE(seen.viewCameBack);
}

INSTANTIATE_TEST_SUITE_P(Windows, SlideAfterASelectionTest,
                         testing::ValuesIn(play::TallAndSmallWindowsInBothLanguages()),
                         play::ByLanguageAndWindowSize());

INSTANTIATE_TEST_SUITE_P(Windows, ClickAsTheViewSlidesTest,
                         testing::ValuesIn(play::TallAndSmallWindowsInBothLanguages()),
                         play::ByLanguageAndWindowSize());

INSTANTIATE_TEST_SUITE_P(Windows, HintedPlaceComesIntoViewTest,
                         testing::ValuesIn(play::TallAndSmallWindowsInBothLanguages()),
                         play::ByLanguageAndWindowSize());

}  // namespace
}  // namespace game
