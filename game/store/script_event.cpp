#include "game/store/script_event.h"

#include <algorithm>

#include "framework/base/log.h"
#include "game/core/data/all_data.h"
#include "game/store/delay_event.h"
#include "game/store/script_line.h"
#include "game/store/shortcuts.h"
#include "game/store/simulation.h"
#include "game/store/store_viewer.h"

namespace game::ScriptEvent {
namespace {

bool Scan(int requiredFlags) {
  for (const EventData& event : Data::eventData()) {
    if ((event.flag_ & requiredFlags) != requiredFlags || !CheckTerm(event.id_)) continue;
    if (ExecEvent(event.id_)) return true;
  }
  return false;
}

// The bar of a done hint goes once. Told again at a later scan, the screen would start the fading
// bar's fade over.
void TakeAwayTheBarOnce(const TutorialData& hint) {
  if (Simulation::GetInstance().FirstTakingAwayOfHint(hint.id_)) Tell::TutorialDone(hint.id_);
}

// A hint on the bar is done as soon as what it asks holds, and its bar goes at once.
void EndIfDone(TutorialData& hint) {
  if (!CheckTerm(hint.endScript_)) return;
  hint.tutorialState_ = TutorialData::COMPLETE;
  TakeAwayTheBarOnce(hint);
}

// Which hints a pass may start. A full scan starts any, and asks for another scan so that those
// that wait for them follow; the pass of every frame starts only those that spend money, which wait
// for the money to reach their sum, and leaves the others to the scans' pace.
enum class Chaining { NEXT_SCAN, NEXT_FRAME };

bool MayStart(const TutorialData& hint, Chaining chaining) {
  return chaining == Chaining::NEXT_SCAN || MoneyToHave(hint.startScript_).has_value();
}

// A hint whose end already holds when its start comes asks for what is done: it is complete
// without ever coming up, as the player may well do what it asks before its time (claim a letter
// as the letters arrive, or build a shop that a hint would name once money allows).
void AdvanceTutorial(TutorialData& hint, Chaining chaining) {
  if (hint.tutorialState_ == TutorialData::EXCUTING) {
    EndIfDone(hint);
  } else if (MayStart(hint, chaining) && CheckTerm(hint.startScript_)) {
    if (CheckTerm(hint.endScript_)) {
      hint.tutorialState_ = TutorialData::COMPLETE;
      return;
    }
    if (chaining == Chaining::NEXT_SCAN) Simulation::GetInstance().RequestEventScan();
    hint.tutorialState_ = TutorialData::EXCUTING;
    Tell::TutorialBar(hint.id_);
  }
}

// A saving hint stands until the hint that places its shop comes up: its start names that hint with
// "before".
bool WaitsToBeFollowedBy(const TutorialData& hint, const TutorialData& placing) {
  const auto isBeforePlacing = [&placing](const Script::Line& term) {
    constexpr int kHintOrderTermLength = 4;
    if (term.Length() != kHintOrderTermLength) return false;
    const bool namesPlacing =
        term[0] == static_cast<int>(Script::Type::HintStarted) && term[1] == placing.id_;
    return namesPlacing && term[3] == Script::COMPARA_LESS;
  };
  return std::ranges::any_of(hint.startScript_, isBeforePlacing);
}

// The hint that places a shop goes back to waiting for its sum, and the saving hints that stood
// until it came up may come again, to say how much is left to save.
void GiveWayToTheSaving(TutorialData& placing) {
  Simulation& simulation = Simulation::GetInstance();
  placing.tutorialState_ = TutorialData::NOT_EXECUTE;
  Tell::TutorialDone(placing.id_);
  for (TutorialData& hint : Data::tutorialData()) {
    if (hint.tutorialState_ != TutorialData::COMPLETE || !WaitsToBeFollowedBy(hint, placing)) {
      continue;
    }
    hint.tutorialState_ = TutorialData::NOT_EXECUTE;
    simulation.ForgetTakingAwayOfHint(hint.id_);
  }
  simulation.RequestEventScan();  // the saving hints start at the scans' pace
}

// A hint that waits for a sum stands once it has started, though the money falls under the sum:
// the sum keeps back a month's costs, so the costs that took it there leave the shop paid, and
// nothing that the player may have read moves, nor goes to come back. Where the player's own
// spending took the money under the sum (a shop that no hint asked for, a move), it spent what the
// month's costs need, and where nothing pays the shop any more, the hint cannot be followed as it
// stands: it gives way to its saving hint until the money is back.
void GiveWayWhereTheMoneyFellShort() {
  const std::optional<int64_t> before = Simulation::GetInstance().TakeMoneyBeforeSpending();
  const int64_t money = App().GetMoney();
  for (TutorialData& hint : Data::tutorialData()) {
    if (hint.tutorialState_ != TutorialData::EXCUTING) continue;
    const std::optional<int64_t> sum = MoneyToHave(hint.startScript_);
    if (!sum || money >= *sum || CheckTerm(hint.endScript_)) continue;
    const bool spentUnderTheSum = before && *before >= *sum;
    const bool paysNothing = money < MoneyToFollow(hint).value_or(*sum);
    if (spentUnderTheSum || paysNothing) GiveWayToTheSaving(hint);
  }
}

bool AreAllHintsDone() { return (Store().flg_game & PlayerData::GAME_COMPLETE_ALL_TUTORIAL) != 0; }

void AdvanceTutorials(Chaining chaining) {
  if (AreAllHintsDone()) return;
  GiveWayWhereTheMoneyFellShort();
  int completed = 0;
  for (TutorialData& hint : Data::tutorialData()) {
    if (hint.tutorialState_ == TutorialData::COMPLETE) {
      TakeAwayTheBarOnce(hint);
      ++completed;
    } else {
      AdvanceTutorial(hint, chaining);
    }
  }
  if (completed == Data::tutorialData().Length())
    Store().flg_game |= PlayerData::GAME_COMPLETE_ALL_TUTORIAL;
}

// Puts the lines after a `Delay` line aside; false when that line is malformed.
bool Suspend(const Script::Lines& script, int delayLine, const String& args,
             const Array<int>& argi) {
  return Script::SkippingMalformedLine([&] {
    AppData& app = App();
    const int wait = Script::LineReader(script[delayLine])[1];
    app.delayEvents_.Add({.delayId_ = app.GetDelayId(script),
                          .line_ = delayLine + 1,
                          .wait_ = wait,
                          .talkChara_ = App().Save().GetInt(SAVEI::TALK_CHARA),
                          .args_ = args,
                          .argi_ = argi});
    return true;
  });
}

void Resume(const DelayEvent& due) {
  App().Save().SetInt(SAVEI::TALK_CHARA, due.talkChara_);
  if (const Script::Lines* script = App().GetDelayScript(due.delayId_)) {
    ExecuteScript(*script, due.args_, due.argi_, due.line_);
  }
}

}  // namespace

bool ExecEvent() {
  const bool opened = Scan(EventData::FLAG_ENABLE);
  if (!opened) AdvanceTutorials(Chaining::NEXT_SCAN);
  return opened;
}

// Letters that came or were met start the hints that wait for them, as the hint to keep hearts
// does, as a full scan would: with the letters' notice.
void AdvanceTheHints() {
  const bool lettersChanged = Simulation::GetInstance().TakeLettersChanged();
  AdvanceTutorials(lettersChanged ? Chaining::NEXT_SCAN : Chaining::NEXT_FRAME);
}

void EndTheHintsDone() {
  if (AreAllHintsDone()) return;
  for (TutorialData& hint : Data::tutorialData()) {
    if (hint.tutorialState_ == TutorialData::EXCUTING) EndIfDone(hint);
  }
}

bool ExecEvent(bool allCheck) {
  return allCheck && Scan(EventData::FLAG_ENABLE | EventData::FLAG_EVERY_CHECK);
}

bool ExecEvent(int id, const String& args, const Array<int>& argi) {
  EventData* event = Data::eventData().Find(id);
  if (!event || (event->onceLimit_ && event->isExecuted())) return false;
  event->AddExeCount();
  if (event->execsScript_.IsEmpty()) {
    Log::Info(String("Event without actions: ") + id);
    return false;
  }
  return ExecuteScript(event->execsScript_, args.IsNull() ? StoreName() : args, argi);
}

bool CheckAlreadyEvent(int id) {
  const EventData* event = Data::eventData().Find(id);
  return event && event->isExecuted();
}

bool IsFirstExecEvent(int id) {
  const EventData* event = Data::eventData().Find(id);
  return event && !event->isExecuted();
}

void FirstExecuteEvent(int id, bool delay, int cameraX, int cameraY) {
  if (!IsFirstExecEvent(id)) return;
  if (!delay) {
    ExecEvent(id);
  } else if (cameraX == -1 && cameraY == -1) {
    Simulation::GetInstance().StackEvent(id);
  } else {
    Simulation::GetInstance().StackEvent(id, Address{cameraX, cameraY});
  }
}

bool ExecuteScript(const Script::Lines& script, const String& args, const Array<int>& argi,
                   int firstLine) {
  bool lastOpened = false;
  for (int index = firstLine; index < script.Length(); ++index) {
    const Script::Line& line = script[index];
    if (line.IsEmpty() || GetScriptType(line) != Script::Type::Delay) {
      lastOpened = ExecuteScript(line, args, argi);
    } else if (Suspend(script, index, args, argi)) {
      break;
    }
  }
  return lastOpened;
}

// Scripts that are suspended during the pass wait for the next one.
void UpdateDelayEvents() {
  Vector<DelayEvent>& pending = App().delayEvents_;
  int index = 0;
  for (int left = pending.Size(); left > 0; --left) {
    if (--pending[index].wait_ > 0) {
      ++index;
      continue;
    }
    const DelayEvent due = std::move(pending[index]);
    pending.RemoveElementAt(index);
    Resume(due);
  }
}

Script::Type GetScriptType(const Script::Line& line) { return static_cast<Script::Type>(line[0]); }

}  // namespace game::ScriptEvent
