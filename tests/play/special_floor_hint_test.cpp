// The hint that follows the shop completing the first special floor waits until the floor's window,
// which the store opens of its own after flying the view there, has come and gone: a player who
// follows the hint at once would otherwise have the window come over the store or the build list.
#include <gtest/gtest.h>

#include <optional>

#include "game/core/data/all_data.h"
#include "game/screens/main/select_form.h"
#include "game/store/cells.h"
#include "game/store/shortcuts.h"
#include "res/models.h"
#include "tests/play/new_player.h"

namespace game {
namespace {

using play::NewPlayer;

constexpr const char* kSpFloorWindow = "SubFormSpFloorSub";
constexpr const char* kGoldfishHint = "Fun, Goldfish: right of Rest Area";
constexpr int kOpeningFrames = 3000;  // the Bakery's building and opening, at most

bool IsBuiltAndOpen(int model) {
  for (const Tenant& cell : Building().Cells()) {
    if (cell.tenantData && cell.chip_tenantId == model && cell.construction_cnt == 0) return true;
  }
  return false;
}

String NameOf(int model) { return Data::chipModelData()[model].name_; }

// Where the hints name: the Bakery by the left stairs, the Greengrocer left of it, beside the
// drinks machine that the store has from the start, which makes Breakfast Row.
void PlaceAtItsHintedSpot(NewPlayer& player, int model) {
  player.PickFromBuildMenu(play::kFoodTab, NameOf(model));
  const std::vector<NewPlayer::Point> ticks = player.FindPictures("tick");
  ASSERT_EQ(ticks.size(), 1u) << player.Describe();
  player.Tap(ticks.front());
}

// The frames in which each was first seen.
struct Seen {
  std::optional<int> hint;
  std::optional<int> windowOpen;
  std::optional<int> windowGone;
};

TEST(HintAfterTheSpecialFloorTest, TheNextHintComesOnceTheNewFloorsWindowHasComeAndGone) {
  NewPlayer player({.width = 1600, .height = 900});
  player.StartNewGame("Breakfast");
  PlaceAtItsHintedSpot(player, MODEL::BAKERY);
  player.LeaveMode();
  player.WatchUntil([] { return IsBuiltAndOpen(MODEL::BAKERY); }, "the Bakery", kOpeningFrames);
  player.ReadOnTo();

  PlaceAtItsHintedSpot(player, MODEL::GREENGROCER);
  Seen seen;
  player.WatchEachFrame([&] {
    const int now = player.Frame();
    if (!seen.hint && player.Shows(kGoldfishHint)) seen.hint = now;
    const bool open = player.IsOpen(kSpFloorWindow);
    if (!seen.windowOpen && open) seen.windowOpen = now;
    if (seen.windowOpen && !seen.windowGone && !open) seen.windowGone = now;
  });
  player.LeaveMode();
  player.WatchUntil([&] { return seen.hint && seen.windowGone; },
                    "the Goldfish's hint and the special floor's window", kOpeningFrames);
  player.WatchEachFrame({});

  EXPECT_GE(*seen.hint, *seen.windowGone)
      << "the hint came in frame " << *seen.hint << ", the window in frame " << *seen.windowOpen;
}

}  // namespace
}  // namespace game
