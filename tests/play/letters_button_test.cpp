// The letters button clicked as the first letters arrive, one of them met at once, while their
// notices and the hint that follows come in over the store: the click opens the letters.
#include <gtest/gtest.h>

#include "game/core/data/menu_data.h"
#include "game/screens/main/main_menu_bar.h"
#include "game/screens/main/shortcuts.h"
#include "game/store/shortcuts.h"
#include "res/models.h"
#include "tests/play/new_player.h"

namespace game {
namespace {

using play::NewPlayer;

constexpr const char* kLetters = "SubFormQuestionnaireSub";
constexpr const char* kOneLetterMet = "おたより1件達成！うけとろう";
// The first letters ask, among others, for a greengrocer: one that stands meets that letter as it
// arrives.
constexpr Address kGreengrocerSpot{8, OFF_GFLOOR};
constexpr int kFramesOfAWeek = 30 * 600;  // more than the letters take to arrive
// A person moves the pointer onto the button a moment before pressing, and holds the press a
// tenth of a second or so.
constexpr int kPointerRestFrames = 9;
constexpr int kHeldFrames = 1;  // with the frames that the press itself runs

struct Moment {
  int width;
  int height;
  int framesAfterTheNotice;
};

class LettersButtonTest : public testing::TestWithParam<Moment> {};

TEST_P(LettersButtonTest, AClickAsTheFirstLetterIsMetOpensTheLetters) {
  const Moment& moment = GetParam();
  NewPlayer player(
      {.language = play::Language::Japanese, .width = moment.width, .height = moment.height});
  player.StartNewGame("Letters");
  player.BuildAndSeeItOpen(play::kFoodTab, MODEL::GREENGROCER, kGreengrocerSpot);
  player.ReadOnTo();
  Store().menu_find[MenuData::ID_QUESTIONAIRE] = true;  // as the second month's event has it
  player.Run();
  const std::vector<NewPlayer::Point> found =
      player.FindPictures(MainMenuBar::PictureName(MainMenuBar::REQUESTS));
  ASSERT_FALSE(found.empty()) << player.Describe();
  const NewPlayer::Point letters = found.front();
  player.WatchUntil([&] { return player.Shows(kOneLetterMet); }, "the letter met", kFramesOfAWeek);

  player.Run(moment.framesAfterTheNotice);
  player.MouseMove(letters);
  player.Run(kPointerRestFrames);
  player.MouseDown(letters);
  player.Run(kHeldFrames);
  player.MouseUp();
  player.Run(play::kPauseBeforeAClick);
  EXPECT_TRUE(player.IsOpen(kLetters)) << player.Describe();
}

// From the notice's coming to three seconds after it, as its bars and the hint slide in.
INSTANTIATE_TEST_SUITE_P(Moments, LettersButtonTest,
                         testing::Values(Moment{720, 960, 0}, Moment{720, 960, 15},
                                         Moment{720, 960, 45}, Moment{720, 960, 90},
                                         Moment{1280, 720, 0}, Moment{1280, 720, 15},
                                         Moment{1280, 720, 45}, Moment{1280, 720, 90}),
                         [](const testing::TestParamInfo<Moment>& info) {
                           const Moment& moment = info.param;
                           return std::to_string(moment.width) + "x" +
                                  std::to_string(moment.height) + "After" +
                                  std::to_string(moment.framesAfterTheNotice);
                         });

}  // namespace
}  // namespace game
