#pragma once

#include <cstdint>
#include <optional>

#include "game/screens/main/report_pages.h"

namespace game {

// The window that pages through the month's results by itself, timed to close as the month changes.
// A tap jumps to its next step. Whether it is open, and how far it has got, is saved with the
// store. It comes at the month's own time, not at the player's: a tap or a key in its first
// moments, which the player aimed at the store before it came, pages nothing, and neither does the
// second click of a double click that began then.
class MonthlyReport {
 public:
  // The store has forecast next month and tells that the report is due.
  void Regist_middleWindow();
  // The bare window that closes a sale, and adds the month's popularity.
  void Regist_saleWindow();

  // Every tick, before the calendar advances.
  // `tapped`: the store was tapped, which skips ahead as the select key does.
  void Update_middleWindow(bool tapped);
  void Draw_middleWindow(Graphics& g);
  // Shades the store behind the open window, as other windows blur it: while the window is up, a
  // tap on the store turns its page and picks no shop. The frames and buttons over it stay clear.
  void DrawShade(Graphics& g) const;

 private:
  void Close();
  // A skip asked for now comes from a player who has seen the window.
  bool TakesSkipNow(bool tapped);
  const char* DrawPage(Graphics& g, int tick);

  int max_middleWindowCnt = 0;                     // the open window's length; 0 while unknown
  std::optional<ReportPages::Standing> standing_;  // measured once for each window
  int64_t openedMillis_ = 0;                       // 0 for a window that a load brought back
  std::optional<int64_t> repeatDroppedUntil_;      // after a skip dropped in the first moments
};

}  // namespace game
