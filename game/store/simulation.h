#pragma once

// The store's clock. One step is one tick of the calendar and of everything in the store (people,
// building, vehicles, accounts), then the weeks, months and years that the tick begins, the delayed
// scripts, the events and the day's closing. It knows no screen: whoever shows the store passes a
// `Viewer`, which hears what the player must see and does its own part of the tick.

#include "game/core/singleton.h"
#include "game/store/store_notice.h"

namespace game {

class Simulation : public Singleton<Simulation> {
 public:
  // The screen that shows the store. Its scenery draws on the same chance as the store, so its
  // part of a tick keeps its place between the steps.
  class Viewer {
   public:
    virtual ~Viewer() = default;
    virtual void AfterCalendarTick(bool monthBegan) = 0;
    virtual void AfterStoreTick() = 0;
    // The month's report window registers itself when its time has come.
    virtual void OfferReportWindow() = 0;
    virtual void Show(const StoreNotice& notice) = 0;
  };

  // Main-state steps between two full scans of the events and tutorials.
  static constexpr int kStepsBetweenFullScans = 150;

  // One tick. False when an event has opened a window, which ends the tick before the day's
  // closing is checked.
  bool Step(Viewer& viewer);

  // The count of steps starts again whenever the store is opened on screen.
  void RestartStepCount() { steps_ = 0; }
  int StepCount() const { return steps_; }

  // Asks for a full scan of the events and tutorials in the next step.
  void RequestEventScan() { eventScanDue_ = true; }
  // True once after each week's start: the week is to be saved.
  bool TakeAutomaticSave();

 private:
  bool AdvanceCalendar();
  static void TickStore();
  void ProgressTime(Viewer& viewer);
  void StartWeek(Viewer& viewer);
  static void StartMonth(Viewer& viewer);
  static void CheckAnnualReport(Viewer& viewer);
  static void CheckRankingReport(Viewer& viewer);
  bool RunEvents();
  static void CheckClosingTime();

  int steps_ = 0;
  bool eventScanDue_ = false;
  bool automaticSaveDue_ = false;
};

}  // namespace game
