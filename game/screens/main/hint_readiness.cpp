#include "game/screens/main/hint_readiness.h"

#include "game/store/script.h"

namespace game::HintReadiness {
namespace {

// A term of a sum stands as its kind, the sum and how the store's is compared with it.
constexpr int kSumTermLength = 3;
constexpr int kComparerAt = 2;

bool IsSum(Script::Type kind) {
  using enum Script::Type;
  return kind == Money || kind == Heart || kind == DPoint || kind == HeartsIfGranted;
}

bool IsSumTerm(const Script::Line& term) {
  return term.Length() == kSumTermLength && IsSum(static_cast<Script::Type>(term[0]));
}

bool AsksForAtLeast(const Script::Line& term) {
  const int comparer = term[kComparerAt];
  return comparer == Script::COMPARA_OVER || comparer == Script::COMPARA_OVER_UP;
}

bool AsksForLessThan(const Script::Line& term) {
  const int comparer = term[kComparerAt];
  return comparer == Script::COMPARA_LESS || comparer == Script::COMPARA_UNDER;
}

// A term [ModelLevelPaid, model, 1, at least]: the points pay a level of that model's shop now.
constexpr int kRecordTermLength = 4;
constexpr int kRecordComparerAt = 3;

bool IsPaidLevelTerm(const Script::Line& term) {
  if (term.Length() != kRecordTermLength) return false;
  return static_cast<Script::Type>(term[0]) == Script::Type::ModelLevelPaid;
}

bool AsksForAPaidLevel(const Script::Line& term) {
  if (!IsPaidLevelTerm(term)) return false;
  const int comparer = term[kRecordComparerAt];
  return comparer == Script::COMPARA_OVER || comparer == Script::COMPARA_OVER_UP;
}

// [ModelLevelPaid, model, 1, less than]: the points are short of that model's next level.
bool AsksForAnUnpaidLevel(const Script::Line& term) {
  if (!IsPaidLevelTerm(term)) return false;
  const int comparer = term[kRecordComparerAt];
  return comparer == Script::COMPARA_LESS || comparer == Script::COMPARA_UNDER;
}

// A term that waits for open letters to ask for hearts. One that waits for none to ask, as a
// save for the hearts given does, says nothing of the letters.
bool WaitsForLettersForHearts(const Script::Line& term) {
  if (term.Length() != kSumTermLength) return false;
  const bool ofTheHeartsAsked = static_cast<Script::Type>(term[0]) == Script::Type::HeartsAsked;
  return ofTheHeartsAsked && AsksForAtLeast(term);
}

}  // namespace

Readiness Of(const TutorialData& hint) {
  if (hint.placedModel_ >= 0) return Readiness::PLACE;
  bool comesWithASum = false;
  bool comesWhileShort = false;
  bool comesWithLettersForHearts = false;
  for (const Script::Line& term : hint.startScript_) {
    comesWithLettersForHearts = comesWithLettersForHearts || WaitsForLettersForHearts(term);
    comesWithASum = comesWithASum || AsksForAPaidLevel(term);
    comesWhileShort = comesWhileShort || AsksForAnUnpaidLevel(term);
    if (!IsSumTerm(term)) continue;
    comesWithASum = comesWithASum || AsksForAtLeast(term);
    comesWhileShort = comesWhileShort || AsksForLessThan(term);
  }
  if (comesWithASum) return Readiness::NOW;
  if (comesWithLettersForHearts) return Readiness::KEEP;
  if (comesWhileShort) return Readiness::WAITING;
  return Readiness::IN_TIME;
}

bool CanBeDoneNow(const TutorialData& hint) {
  const Readiness readiness = Of(hint);
  return readiness == Readiness::PLACE || readiness == Readiness::NOW;
}

// A sum to save for stands as ready as a goal worked towards.
bool IsReadier(const TutorialData& first, const TutorialData& second) {
  const auto order = [](const TutorialData& hint) {
    const Readiness readiness = Of(hint);
    return readiness == Readiness::WAITING ? Readiness::IN_TIME : readiness;
  };
  return order(first) < order(second);
}

}  // namespace game::HintReadiness
