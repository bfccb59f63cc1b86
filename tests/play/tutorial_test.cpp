// The hints on the bar lead a new player through the first year, one after another. A hint may
// never come where what it asks was done before its time.
#include <gtest/gtest.h>

#include "game/core/data/data.h"
#include "game/core/data/tutorial_data.h"
#include "game/screens/main/hinted_place.h"
#include "game/store/script_event.h"
#include "tests/play/auto_player.h"

namespace game {
namespace {

// The automatic player often does what a hint asks before the hint is up, and such a hint is done
// without coming up. A hint that stays for ten seconds of the store in view must have been on the
// screen; one may also come and be done wholly under windows, as the player levels shops up.
constexpr int kLongEnoughToRead = 10 * 30;  // frames

struct HintSeen {
  std::optional<int> current;  // the first frame in which it was the hint to follow
  std::optional<int> met;
  int framesInView = 0;  // while it was the hint to follow, with the store on top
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
    for (int row = 0; row < std::ssize(seen); ++row) {
      const TutorialData& hint = Data::tutorialData()[row];
      HintSeen& hintSeen = seen[row];
      if (hint.tutorialState_ == TutorialData::EXCUTING) {
        if (!hintSeen.current) hintSeen.current = game.Frame();
        if (game.IsOnTop("SelectForm")) ++hintSeen.framesInView;
      }
      if (hint.tutorialState_ == TutorialData::COMPLETE && !hintSeen.met) {
        hintSeen.met = game.Frame();
      }
      hintSeen.shown = hintSeen.shown || ShowsHint(game, hint);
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
    if (hintSeen.framesInView >= kLongEnoughToRead) {
      EXPECT_TRUE(hintSeen.shown);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, TutorialTest,
                         testing::Values(play::Language::English, play::Language::Japanese),
                         [](const testing::TestParamInfo<play::Language>& info) {
                           return info.param == play::Language::English ? "English" : "Japanese";
                         });

}  // namespace
}  // namespace game
