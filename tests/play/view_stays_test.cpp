// The view stays where the player left it, at his zoom: through placing ended by its tick or by
// Escape, the month's end with its windows and report, a fever, and the notices and hints that
// come up. The game's own flight to show a special floor goes to the floor and comes back to the
// player's view. The view is read at every frame, as a player would see it move.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/building/camera.h"
#include "game/core/app_data.h"
#include "game/core/data/all_data.h"
#include "game/core/data/popup_data.h"
#include "game/screens/main/info_bar_controller.h"
#include "game/screens/main/select_form.h"
#include "game/screens/main/tap_room.h"
#include "game/store/cells.h"
#include "game/store/elapsed_time.h"
#include "game/store/shortcuts.h"
#include "game/store/store_viewer.h"
#include "res/models.h"
#include "tests/play/new_player.h"

namespace game {
namespace {

using play::NewPlayer;

constexpr int kMostMovesTold = 5;

struct View {
  Pixel camera;
  int scale = 0;
  bool operator==(const View&) const = default;
};

View TheViewNow() {
  return {Camera::getCurrentCameraPosition(), Deref(SelectForm::selectForm_).scale_};
}

std::string Describe(const View& view) {
  return fmt::format("{},{} at zoom {}", view.camera.x, view.camera.y, view.scale);
}

// The modes that wait for a tap on a cell bring the spot that they mark into sight, and the flight
// shows its floor: the view is the game's there, and comes back to the player's as they end.
bool IsTheGamesView() {
  return TapRoom::IsWaitingForTap() || SelectForm::GetState() == MainState::FOCUS;
}

Tenant& TheBakery() {
  for (Tenant& cell : Building().Cells()) {
    if (cell.tenantData && cell.chip_tenantId == MODEL::BAKERY) return cell;
  }
  throw std::logic_error("no Bakery was built");
}

Tenant& TheFirstShop() {
  for (Tenant& cell : Building().Cells()) {
    if (cell.tenantData) return cell;
  }
  throw std::logic_error("the store has no shop");
}

class ViewStaysTest : public testing::TestWithParam<play::Options> {
 protected:
  ViewStaysTest() : player_(GetParam()) {}

  // Zoomed in a little, and panned so that the store's left end, where the first hints send him,
  // lies out of sight.
  void TakeAViewOfHisOwn() {
    constexpr int kNotches = 2;
    constexpr float kPanShare = 0.3f;  // of the view's width
    constexpr int kGlideFrames = 60;
    const NewPlayer::Point middle{player_.Size().x / 2, player_.Size().y / 2};
    player_.Wheel(middle, kNotches);
    player_.Drag(middle, {middle.x - player_.Size().x * kPanShare, middle.y});
    player_.Run(kGlideFrames);
  }

  // Plays a moment while every frame is read: each frame in which the view is not the one that the
  // moment found, outside the game's own views, is told, and so is the flight.
  std::vector<std::string> MovesWhile(const std::function<void()>& moment) {
    std::vector<std::string> moves;
    playersView_ = TheViewNow();
    flew_ = false;
    player_.WatchEachFrame([&] {
      const View now = TheViewNow();
      if (IsTheGamesView()) {
        flew_ |= SelectForm::GetState() == MainState::FOCUS && now != playersView_;
        return;
      }
      if (now == playersView_ || moves.size() >= kMostMovesTold) return;
      moves.push_back(fmt::format("frame {}: {} in place of {}", player_.Frame(), Describe(now),
                                  Describe(playersView_)));
    });
    moment();
    player_.ReadOnTo();
    player_.WatchEachFrame({});
    return moves;
  }

  NewPlayer player_;
  View playersView_;
  bool flew_ = false;
};

TEST_P(ViewStaysTest, TheViewStaysWhereThePlayerLeftIt) {
  constexpr int kRestFrames = 120;
  player_.StartNewGame("Still View");
  TakeAViewOfHisOwn();
  const fw::String bakery = Data::chipModelData()[MODEL::BAKERY].name_;
  const fw::String greengrocer = Data::chipModelData()[MODEL::GREENGROCER].name_;

  EXPECT_EQ(MovesWhile([&] {
              player_.PickFromBuildMenu(play::kFoodTab, bakery);  // at the spot that its hint names
              const std::vector<NewPlayer::Point> ticks = player_.FindPictures("tick");
              ASSERT_EQ(ticks.size(), 1u) << player_.Describe();
              player_.Tap(ticks.front());
              ASSERT_TRUE(TheBakery().tenantData);
              player_.LeaveMode();
            }),
            std::vector<std::string>())
      << "placing ended by its tick";

  EXPECT_EQ(MovesWhile([&] {
              player_.PickFromBuildMenu(play::kFoodTab, greengrocer);
              player_.Escape();
              player_.ReadOnTo();
              player_.Run(kRestFrames);
            }),
            std::vector<std::string>())
      << "placing left by Escape";

  EXPECT_EQ(MovesWhile([&] {
              StoreViewer::Current().Show({.kind = StoreNotice::Kind::SP_FLOOR_COMPLETED,
                                           .id = Data::spFloorData()[0].id_,
                                           .shop = &TheBakery()});
              player_.RunUntil([&] { return player_.IsOnTop("SubFormSpFloorSub"); },
                               "the special floor's window");
            }),
            std::vector<std::string>())
      << "a special floor made";
  EXPECT_TRUE(flew_) << "the view flew to the floor";

  EXPECT_EQ(MovesWhile([&] {
              const int month = CElapsedTime::GetInstance().GetMonth();
              const int64_t now = App().Save().GetLong(SAVEL::ELAPSED_TIME);
              const int64_t eve = (now / CElapsedTime::MONTH_FRAME + 1) * CElapsedTime::MONTH_FRAME;
              App().Save().SetLong(SAVEL::ELAPSED_TIME, eve - 1);
              player_.WatchUntil(
                  [month] { return CElapsedTime::GetInstance().GetMonth() != month; },
                  "the month's end", NewPlayer::kPatienceFrames);
              player_.Run(kRestFrames);
            }),
            std::vector<std::string>())
      << "the month's end";

  EXPECT_EQ(MovesWhile([&] {
              Store().Cal_departSalePoint(PlayerData::SALEPID_EVENT, 100);
              player_.ReadOnTo();
              player_.Run(kRestFrames);
            }),
            std::vector<std::string>())
      << "a fever";

  EXPECT_EQ(MovesWhile([&] {
              InfoBarController::GetInstance().AddInfo(PopupData::ID_NEW_QUEST, "1", -1);
              player_.Run(kRestFrames);
            }),
            std::vector<std::string>())
      << "a notice";
}

// A special floor made between the two clicks of a double click waits for the second before the
// view flies to show it, so that the second click lands where the first did; the flight goes once
// the player has rested for a moment after it.
TEST(ViewStaysForTheSecondClickTest, TheFlightToANewSpecialFloorWaitsForIt) {
  constexpr int kWithinADoubleClick = 6;  // frames, a fifth of a second
  constexpr int kRestFrames = 20;  // a little over the rest that the store's windows wait for
  NewPlayer player({.width = 1024, .height = 768});
  player.StartNewGame("Double Click");
  player.ReadOnTo();
  const View before = TheViewNow();
  const NewPlayer::Point sky{player.Size().x / 2, player.Size().y * 0.1f};

  player.QuickClick(sky.x, sky.y);
  StoreViewer::Current().Show({.kind = StoreNotice::Kind::SP_FLOOR_COMPLETED,
                               .id = Data::spFloorData()[0].id_,
                               .shop = &TheFirstShop()});
  player.Run(kWithinADoubleClick);
  EXPECT_EQ(SelectForm::GetState(), MainState::MAIN);
  EXPECT_EQ(TheViewNow(), before) << Describe(TheViewNow());
  player.QuickClick(sky.x, sky.y);
  player.Run(kWithinADoubleClick);
  EXPECT_EQ(TheViewNow(), before) << Describe(TheViewNow());

  player.Run(kRestFrames);
  EXPECT_EQ(SelectForm::GetState(), MainState::FOCUS) << "the flight goes once the clicks end";
  player.ReadOnTo("SubFormSpFloorSub");
}

INSTANTIATE_TEST_SUITE_P(Windows, ViewStaysTest,
                         testing::Values(play::Options{.width = 1024, .height = 768},
                                         play::Options{.width = 720, .height = 960}),
                         play::ByWindowSize());

}  // namespace
}  // namespace game
