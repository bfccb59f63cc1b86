// The hints on the bar lead a new player through the first year, one after another. A hint may
// never come where what it asks was done before its time.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/core/data/data.h"
#include "game/core/data/tutorial_data.h"
#include "game/screens/main/hinted_place.h"
#include "game/screens/main/info_bar_controller.h"
#include "game/screens/main/select_form.h"
#include "game/store/script_event.h"
#include "tests/play/auto_player.h"

namespace game {
namespace {

// The automatic player often does what a hint asks before the hint is up, and such a hint is done
// without coming up. Only a few hints stand at once and the others wait their turn, so one may be
// done while it waits, and one may come and be done wholly under windows as the player levels shops
// up; but a hint that waits for ten seconds with the store in view and room on the bars for it must
// have been on the screen.
constexpr int kLongEnoughToRead = 10 * 30;  // frames

struct HintSeen {
  std::optional<int> current;  // the first frame in which it was the hint to follow
  std::optional<int> met;
  int framesWithRoom = 0;  // unseen, the store on top, fewer hints on the screen than may stand
  bool shown = false;
};

// A hint whose place now lies past shops built beside the one it names shows other words.
bool ShowsHint(const play::StoreDriver& game, const TutorialData& hint) {
  const std::optional<String> words = HintedPlace::Words(hint);
  return game.Shows(hint.text_) || (words && game.Shows(*words));
}

class TutorialTest : public testing::TestWithParam<play::Language> {};

TEST_P(TutorialTest, EveryHintComesUpAndIsMetInTheFirstYear) {
  play::StoreDriver game({.language = GetParam()});
  std::vector<HintSeen> seen(Data::tutorialData().Length());
  game.WatchEachFrame([&] {
    std::vector<bool> onScreen(seen.size());
    for (int row = 0; row < std::ssize(seen); ++row) {
      onScreen[row] = ShowsHint(game, Data::tutorialData()[row]);
    }
    const SelectForm* store = SelectForm::selectForm_;
    const bool storeInSight =
        store && store->IsTopForm() && SelectForm::GetState() == MainState::MAIN;
    const bool barsHaveRoom =
        storeInSight && std::ranges::count(onScreen, true) < InfoBarController::MAX_HINTS;
    for (int row = 0; row < std::ssize(seen); ++row) {
      const TutorialData& hint = Data::tutorialData()[row];
      HintSeen& hintSeen = seen[row];
      const bool isCurrent = hint.tutorialState_ == TutorialData::EXCUTING;
      if (isCurrent && !hintSeen.current) hintSeen.current = game.Frame();
      if (hint.tutorialState_ == TutorialData::COMPLETE && !hintSeen.met) {
        hintSeen.met = game.Frame();
      }
      if (isCurrent && !onScreen[row] && barsHaveRoom) ++hintSeen.framesWithRoom;
      hintSeen.shown = hintSeen.shown || onScreen[row];
    }
  });
  play::AutoPlayer(game, play::Strategy::Sensible).PlayYear();

  for (int row = 0; row < std::ssize(seen); ++row) {
    const HintSeen& hintSeen = seen[row];
    const TutorialData& hint = Data::tutorialData()[row];
    SCOPED_TRACE(hint.text_.Utf8());
    // One that says what to save for is not needed where the money was there before it came.
    if (!hintSeen.current) {
      const bool done = hint.tutorialState_ == TutorialData::COMPLETE;
      EXPECT_TRUE(done || ScriptEvent::CheckTerm(hint.endScript_)) << "never came, and not done";
      continue;
    }
    ASSERT_TRUE(hintSeen.met);
    EXPECT_TRUE(hintSeen.shown || hintSeen.framesWithRoom < kLongEnoughToRead)
        << "unseen for " << hintSeen.framesWithRoom << " frames with room on the bars";
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, TutorialTest,
                         testing::Values(play::Language::English, play::Language::Japanese),
                         [](const testing::TestParamInfo<play::Language>& info) {
                           return play::LanguageName(info.param);
                         });

}  // namespace
}  // namespace game
