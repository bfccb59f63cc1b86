// A question that spends hearts, asked by a customer's letter, under a player who means to refuse:
// clicks on its words and then the back key, as a player does who takes the words for a way out.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/core/app_data.h"
#include "game/core/data/data.h"
#include "game/core/data/menu_data.h"
#include "game/core/data/questionnaire_data.h"
#include "game/core/screen_bridge.h"
#include "game/screens/runtime/screen_makers.h"
#include "game/store/questionnaire_manager.h"
#include "game/store/shortcuts.h"
#include "tests/play/new_player.h"

namespace game {
namespace {

using play::NewPlayer;
using Request = QuestionnaireData;

constexpr const char* kList = "SubFormQuestionnaireSub";
constexpr const char* kQuestion = "SubFormMessageWindowSub";
constexpr const char* kQuestionWords = "Hand them over?";
constexpr int kHearts = 34;
constexpr int kPrice = 30;

// Where on the question's words the click goes, from the left end of the line to its right end.
struct WordsClick {
  const char* where;
  float acrossTheLine;
  int framesBeforeEscape;  // 30 to a second
};

class SpendingQuestionTest : public testing::Test {
 protected:
  void SetUp() override {
    player_.StartNewGame("Hearts");
    OpenTheLetterThatAsksForHearts();
  }

  // A click beside the words may have answered no, and the back key then closed the list.
  void AskAgainIfAnswered() {
    if (!player_.IsOpen(kList)) OpenTheLetterThatAsksForHearts();
    if (!player_.IsOnTop(kQuestion)) Ask();
  }

  // The letters list with one letter, which asks for hearts that the store has.
  void OpenTheLetterThatAsksForHearts() {
    for (Request& request : Data::questionnaireData()) request.ChangeState(Request::STATE_UNFOUND);
    const Table<Request> all = Data::questionnaireData();
    Request& wish = *std::ranges::find(all, Request::COMPLETE_TYPE_HEART, &Request::complete_type_);
    wish.complete_value_ = kPrice;
    wish.ChangeState(Request::STATE_FOUND);
    Store().menu_find[MenuData::ID_QUESTIONAIRE] = false;  // no others arrive
    QuestionnaireManager::GetInstance().CreateUnFinishQuestionnaireList();
    App().AddHeart(kHearts - App().GetHeart());
    MainScreen::Push(Screens::Requests());
    player_.WaitForTopScreen(kList);
    player_.Run(play::kPauseBeforeAClick);
  }

  void Ask() {
    player_.Click("Give");
    player_.WaitForText(kQuestionWords);
    player_.Run(play::kPauseBeforeAClick);
  }

  // A place on the line of the question's words, in units.
  NewPlayer::Point OnTheWords(float acrossTheLine) const {
    const std::vector<play::ScreenText> texts = player_.Texts();
    const auto line = std::ranges::find(texts, fw::String(kQuestionWords), &play::ScreenText::text);
    if (line == texts.end()) throw play::Failure("no question\n" + player_.Describe());
    const float pixelsPerUnit = static_cast<float>(kWidth) / player_.Size().x;
    const float x = line->area.x + line->area.width * acrossTheLine;
    const float y = line->area.y + line->area.height / 2.0f;
    return {x / pixelsPerUnit, y / pixelsPerUnit};
  }

  static constexpr int kWidth = 1280;
  NewPlayer player_{{.width = kWidth, .height = 720}};
};

TEST_F(SpendingQuestionTest, NeitherAClickOnItsWordsNorTheBackKeyHandsTheHeartsOver) {
  constexpr WordsClick kClicks[] = {
      {"at the start of the words", 0.05f, 15},
      {"a third along them", 0.33f, 30},
      {"in their middle", 0.5f, 20},
      {"at their end", 0.95f, 15},
  };
  for (const WordsClick& click : kClicks) {
    SCOPED_TRACE(click.where);
    AskAgainIfAnswered();
    const NewPlayer::Point spot = OnTheWords(click.acrossTheLine);
    player_.QuickClick(spot.x, spot.y);
    player_.Run(click.framesBeforeEscape);
    ASSERT_EQ(App().GetHeart(), kHearts) << "after the click\n" << player_.Describe();
    player_.Press(platform::Key::Escape);
    player_.Run(play::kPauseBeforeAClick);
    ASSERT_EQ(App().GetHeart(), kHearts) << "after the back key\n" << player_.Describe();
  }

  AskAgainIfAnswered();
  player_.Click("Yes");
  player_.RunUntil([&] { return App().GetHeart() == kHearts - kPrice; }, "the hearts handed over");
}

}  // namespace
}  // namespace game
