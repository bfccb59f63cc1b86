#pragma once

// The store's clock. One step is one tick of the calendar and of everything in the store (people,
// building, vehicles, accounts), then the weeks, months and years that the tick begins, the delayed
// scripts, the events and the day's closing. It knows no screen: the current `StoreViewer` hears
// what the player must see and does its own part of the tick.

#include <cstdint>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "game/building/address.h"
#include "game/core/singleton.h"
#include "game/store/model_in_hand.h"
#include "game/store/store_viewer.h"

namespace game {

// Units of each kind of expansion (`GorraxShopData::ID_EXPAND_*`): floors above, pairs of blocks
// (one on each side) and basement floors.
using ExpansionUnits = FixedArray<int, 3>;

class Simulation : public Singleton<Simulation> {
 public:
  // An event that waits for its turn, with the cell that the camera is to show, if any.
  struct StackedEvent {
    int id = 0;
    std::optional<Address> camera;
  };

  // Main-state steps between two full scans of the events and tutorials.
  static constexpr int kStepsBetweenFullScans = 150;

  // One tick. False when an event has opened a window, which ends the tick before the day's
  // closing is checked.
  bool Step();

  // Forgets the store that it ran: its waiting events, the expansion paid for, the model in hand,
  // the save that fell due, the hints' bars taken away and the player's spending. A new or loaded
  // game starts from none of them.
  void Reset();

  // The count of steps starts again whenever the store is opened on screen.
  void RestartStepCount() { steps_ = 0; }
  int StepCount() const { return steps_; }

  // Asks for a full scan of the events and tutorials in the next step.
  void RequestEventScan() { eventScanDue_ = true; }
  // Letters have come or been met: the hints that wait for them start in the hints' pass of this
  // frame, rather than at the next full scan, so that they come with the letters' notice.
  void NoteLettersChanged() { lettersChanged_ = true; }
  bool TakeLettersChanged() { return std::exchange(lettersChanged_, false); }
  // True once after each week's start: the week is to be saved.
  bool TakeAutomaticSave();
  // True the first time in a game that the bar of this done hint is to be taken away. A save keeps
  // no such mark, so a loaded game takes away once more whatever bars of done hints it restored.
  bool FirstTakingAwayOfHint(int hintId) { return hintsTakenAway_.insert(hintId).second; }
  // A done hint that is to come up again: its bar is taken away again once it is done again.
  void ForgetTakingAwayOfHint(int hintId) { hintsTakenAway_.erase(hintId); }
  // The player pays for something with money, through a command: the month's costs and the like
  // are no spending of theirs. Keeps what the store held before the first payment since the hints
  // last looked.
  void NoteSpending(int64_t moneyBefore) {
    if (!moneyBeforeSpending_) moneyBeforeSpending_ = moneyBefore;
  }
  // What the store held before the player's spending since the last call; none if they spent none.
  std::optional<int64_t> TakeMoneyBeforeSpending() {
    return std::exchange(moneyBeforeSpending_, std::nullopt);
  }

  // The month's report on screen has reached a page at which a rule falls due: its animation keeps
  // the time, and the rules are the store's. At the totals the bonus of the month's sales is
  // announced: true when there is one. At the graph it is paid, and a best month is recorded.
  // A closing sale window counts for the store's reputation.
  static bool ReportReachedTotals();
  static void ReportReachedGraph();
  static void ReportClosed();
  // The last year's report has closed: the game ends, once. The store carries its finds over to
  // the next game and opens the fast speed for good. True when the game has just ended.
  static bool AnnualReportClosed();
  // The store view has shown the service icons over these shops for a frame. An icon counts the
  // frames that showed it and fades for good after a while; while it shows, the staff explain the
  // shops' services, once in a game.
  static void ServiceIconsShown(const std::vector<Address>& shops);

  // An event is stacked once.
  void StackEvent(int eventId, std::optional<Address> camera = {});
  const std::vector<StackedEvent>& StackedEvents() const { return stackedEvents_; }

  ModelInHand& inHand() { return inHand_; }
  // What the contractor has been paid to add to the store and has not built yet.
  ExpansionUnits& orderedExpansion() { return orderedExpansion_; }

 private:
  bool AdvanceCalendar();
  static void TickStore();
  void ProgressTime();
  static void StartWeek();
  static void StartMonth();
  static void OpenReportWhenDue();
  static void CheckAnnualReport();
  static void CheckRankingReport();
  bool RunEvents();
  static void CheckClosingTime();

  int steps_ = 0;
  bool eventScanDue_ = false;
  bool lettersChanged_ = false;  // since the hints' last pass
  bool automaticSaveDue_ = false;
  std::vector<StackedEvent> stackedEvents_;
  ModelInHand inHand_;
  ExpansionUnits orderedExpansion_;
  std::set<int> hintsTakenAway_;
  std::optional<int64_t> moneyBeforeSpending_;
};

}  // namespace game
