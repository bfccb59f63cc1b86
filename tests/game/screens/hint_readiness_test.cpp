// The hints that can be followed at once stand first, and those that only say what to save up for
// last, as the terms that bring each hint up show it.
#include <gtest/gtest.h>

#include "game/core/data/tutorial_data.h"
#include "game/screens/main/hint_readiness.h"
#include "game/store/script.h"
#include "res/models.h"

namespace game {
namespace {

using HintReadiness::Readiness;
using Script::Type;

Script::Line Term(Type kind, int value, int comparer) {
  return {static_cast<int>(kind), value, comparer};
}

const Script::Line kOr{static_cast<int>(Type::Or)};

// While a letter asks for hearts, with the term on the hearts that the hint adds to it.
Script::Lines WhileALetterAsksHearts(Script::Line heartsTerm) {
  return {Term(Type::HeartsAsked, 1, Script::COMPARA_OVER), heartsTerm};
}

struct ReadinessCase {
  const char* name;
  int placedModel;
  Script::Lines start;
  Readiness expected;
};

const ReadinessCase kCases[] = {
    {"a shop to place, though it comes while money is short",
     MODEL::BAKERY,
     {Term(Type::Money, 500, Script::COMPARA_LESS)},
     Readiness::PLACE},
    {"a shop to place once the points pay a level",
     MODEL::CAFE,
     {Term(Type::DPoint, 100, Script::COMPARA_OVER)},
     Readiness::PLACE},
    {"the money for it at hand",
     -1,
     {Term(Type::Money, 750, Script::COMPARA_OVER)},
     Readiness::NOW},
    {"the points for a level at hand while money is short",
     -1,
     {Term(Type::Money, 1050, Script::COMPARA_LESS), Term(Type::DPoint, 100, Script::COMPARA_OVER)},
     Readiness::NOW},
    {"the points for a level of the shop it names, while money is short",
     -1,
     {Term(Type::Money, 1050, Script::COMPARA_LESS),
      {static_cast<int>(Type::ModelLevelPaid), MODEL::BAKERY, 1, Script::COMPARA_OVER}},
     Readiness::NOW},
    {"hearts to save up", -1, {Term(Type::Heart, 60, Script::COMPARA_LESS)}, Readiness::WAITING},
    {"money to save up in either of two sets of terms",
     -1,
     {Term(Type::Money, 500, Script::COMPARA_LESS), kOr,
      Term(Type::Money, 700, Script::COMPARA_UNDER)},
     Readiness::WAITING},
    {"hearts to keep while letters ask for them", -1,
     WhileALetterAsksHearts(Term(Type::HeartsIfGranted, 60, Script::COMPARA_LESS)),
     Readiness::KEEP},
    {"hearts to keep, in either of two sets of terms",
     -1,
     {Term(Type::RequestsMet, 2, Script::COMPARA_OVER), kOr,
      Term(Type::HeartsAsked, 1, Script::COMPARA_OVER)},
     Readiness::KEEP},
    {"hearts at hand that pay what the letters ask", -1,
     WhileALetterAsksHearts(Term(Type::HeartsIfGranted, 0, Script::COMPARA_OVER)), Readiness::NOW},
    {"hearts to save once no letter asks for them",
     -1,
     {Term(Type::HeartsAsked, 1, Script::COMPARA_LESS),
      Term(Type::Heart, 60, Script::COMPARA_LESS)},
     Readiness::WAITING},
    {"points to save while they do not pay the level of the shop it names",
     -1,
     {{static_cast<int>(Type::ModelLevelPaid), MODEL::BAKERY, 1, Script::COMPARA_LESS}},
     Readiness::WAITING},
    {"a goal that no sum brings",
     -1,
     {Term(Type::MonthlySale, 200, Script::COMPARA_LESS)},
     Readiness::IN_TIME},
    {"no terms", -1, {}, Readiness::IN_TIME},
};

TEST(HintReadinessTest, TheTermsThatBringAHintUpSayHowSoonItCanBeFollowed) {
  for (const ReadinessCase& hintCase : kCases) {
    TutorialData hint;
    hint.placedModel_ = hintCase.placedModel;
    hint.startScript_ = hintCase.start;
    EXPECT_EQ(HintReadiness::Of(hint), hintCase.expected) << hintCase.name;
  }
}

// What can be done now stands before a goal worked towards and before advice, which are as ready
// as each other and take turns; of what can be done now, a shop to place stands before a level.
TEST(HintReadinessTest, WhatCanBeDoneNowStandsFirst) {
  TutorialData placing;
  placing.placedModel_ = MODEL::BAKERY;
  TutorialData level;
  level.startScript_ = {Term(Type::DPoint, 100, Script::COMPARA_OVER)};
  TutorialData workedTowards;
  TutorialData advice;
  advice.startScript_ = {Term(Type::Money, 750, Script::COMPARA_LESS)};
  for (const TutorialData* now : {&placing, &level}) {
    EXPECT_TRUE(HintReadiness::IsReadier(*now, workedTowards));
    EXPECT_TRUE(HintReadiness::IsReadier(*now, advice));
  }
  EXPECT_TRUE(HintReadiness::IsReadier(placing, level));
  EXPECT_FALSE(HintReadiness::IsReadier(level, placing));
  // Hearts to keep from the letters stand behind what can be done now, and before the rest.
  TutorialData hearts;
  hearts.startScript_ = {Term(Type::HeartsAsked, 1, Script::COMPARA_OVER)};
  EXPECT_TRUE(HintReadiness::IsReadier(level, hearts));
  EXPECT_TRUE(HintReadiness::IsReadier(hearts, workedTowards));
  EXPECT_TRUE(HintReadiness::IsReadier(hearts, advice));
  EXPECT_FALSE(HintReadiness::IsReadier(workedTowards, advice));
  EXPECT_FALSE(HintReadiness::IsReadier(advice, workedTowards));
}

}  // namespace
}  // namespace game
