// Presses on the store while the wipe that opens it after Continue is still uncovering it, and as
// it ends.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "game/screens/runtime/form_manager.h"
#include "game/screens/runtime/transition_system.h"
#include "game/store/shortcuts.h"
#include "tests/play/new_player.h"
#include "tests/play/window_names.h"
#include "tests/support/temp_folder.h"

namespace game {
namespace {

using play::NewPlayer;
using play::windows::kBuildMenu;

constexpr const char* kStoreName = "Hurry";
constexpr int kSettle = 30;
constexpr int kFramesOfAWeek = 600;

const TransitionSystem::TransitionForm* Wipe() {
  return dynamic_cast<const TransitionSystem::TransitionForm*>(
      FormManager::GetInstance().GetTopForm().get());
}

bool IsUncovering() { return Wipe() && Wipe()->IsUncovering(); }

// When the click comes: a quick hand's press is seen in one frame and its release in the next.
struct Moment {
  std::string name;
  // Of the wipe's updates, counting the one that ends it; 0 once it has ended.
  int updatesLeft;
};

void PrintTo(const Moment& moment, std::ostream* out) { *out << moment.name; }

bool HasReached(const Moment& moment) {
  if (!Wipe()) return true;
  return IsUncovering() && Wipe()->UpdatesLeft() <= moment.updatesLeft;
}

// A new store that has been saved at the start of its second week.
void SaveAStore(const play::Options& options) {
  NewPlayer player(options);
  player.StartNewGame(kStoreName);
  player.WatchUntil([] { return Calendar().GetWeek() == 1; }, "the week's save", kFramesOfAWeek);
  player.Run(kSettle);
}

class WipePressTest : public testing::TestWithParam<Moment> {};

// The buttons show through the second half of the wipe: a player takes them for ready, up to its
// last frame and right after it, when the wipe's end must not forget a press that the store has
// already taken, or is about to.
TEST_P(WipePressTest, TheHammerTakesAPressAsTheWipeUncoversTheStore) {
  const Moment& moment = GetParam();
  const test::TempFolder saves;
  const play::Options options{.width = 1600, .height = 900, .dataFolder = saves.Path()};
  SaveAStore(options);
  NewPlayer player(options);
  player.OpenSaveSlots();
  player.Click(kStoreName);
  player.RunUntil(IsUncovering, "the wipe to uncover the store");
  player.RunUntil([&] { return HasReached(moment); }, "the moment of the click");

  player.QuickClick(player.Size().x - 20, player.Size().y - 20);
  player.RunUntil([&] { return player.IsOpen(kBuildMenu); }, "the build menu", kSettle);
  player.ReadOnTo(kBuildMenu);
  EXPECT_TRUE(player.IsOnTop(kBuildMenu)) << player.Describe();
}

constexpr int kAsItBegins = 1000;  // more updates than the wipe has

INSTANTIATE_TEST_SUITE_P(
    Moments, WipePressTest,
    testing::Values(Moment{"AsItBeginsToUncover", kAsItBegins}, Moment{"TwoUpdatesBeforeItEnds", 2},
                    Moment{"InItsLastUpdate", 1}, Moment{"JustAfterItEnds", 0}),
    [](const testing::TestParamInfo<Moment>& info) { return info.param.name; });

}  // namespace
}  // namespace game
