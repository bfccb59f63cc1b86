#pragma once

#include <optional>
#include <vector>

#include "framework/graphics/rectangle.h"
#include "game/building/address.h"
#include "game/screens/main/fever_effects.h"
#include "game/screens/runtime/area.h"

namespace game {

// The strip at the top left: rank, date, currencies, weather, the rival and VIP icons, and the
// fever gauge. It makes way for the windows over it in a landscape view.
class StatusBarTop {
 public:
  StatusBarTop() = default;
  StatusBarTop(const StatusBarTop&) = delete;
  StatusBarTop& operator=(const StatusBarTop&) = delete;
  ~StatusBarTop();

  // Once a frame, after the store's steps.
  void Update() { effects_.Update(); }
  // Once a frame, before the store's steps: the last frame showed the points that the store added
  // once more. A pop-up that has run its course ends here, so that points of the next steps begin
  // a new one.
  void CountShownPoints();
  // `storeOnTop`: no window covers the store. The points that a fever gained rise over the gauge
  // only then, as they count their frames only then, so that none stays up under a window.
  void Draw(Graphics& g, bool storeOnTop);
  Pixel GetFeverDispPos() const { return feverPos_; }
  const FeverEffects& feverEffects() const { return effects_; }
  // Where the last draw showed the date and the money, on the view: none while the frame stood
  // aside, and only the money while it left the money tag.
  static std::vector<Area> DateAndMoney();
  // Where the gauge of a running fever's time stands at the top right, while the store shows it.
  static std::optional<BoxI> FeverDurationBox();

 private:
  void DrawPointGauge(Graphics& g, int left);
  void DrawAddedPoints(Graphics& g) const;
  void DrawDurationGauge(Graphics& g);

  FeverEffects effects_;
  Pixel feverPos_;       // of the fever gauge that was drawn last
  int addPoint_cnt = 0;  // frames that have shown the added points
};

}  // namespace game
