#pragma once

#include <optional>

#include "framework/graphics/rectangle.h"
#include "framework/media/media_fwd.h"
#include "game/building/address.h"
#include "game/core/prelude.h"

namespace game {

class SelectForm;
class Tenant;

// What the build modes show at the cursor: a blinking ghost of the model or the route, its price,
// and the icon that confirms it.
class CursorPreview {
 public:
  explicit CursorPreview(SelectForm& screen) : screen_(screen) {}

  void Draw(Graphics& g);
  // Outside the main mode, notes where inside the store the preview stands, which is where a
  // move is confirmed when the finger comes down on the model's frame.
  void FollowCursor() const;
  // Notes where the next frame shows the icon that confirms the place, for the touches that
  // follow it, or that it shows none.
  void PlaceCheckCursor() const;
  void RestartBlink() { blinkFrame_ = 0; }
  // Where the latest pass drew the ghost of the model in hand, in display units; none when that
  // pass drew none, as in the hidden half of its blink.
  const std::optional<BoxI>& ShownGhost() const { return shownGhost_; }
  void RestartSaleBlink() { frame_presale = 0; }

 private:
  bool IsRouteEndMarked() const;
  bool ShowsCheckCursor() const;
  void DrawInsideStore(Graphics& g, const Tenant& cell);
  void DrawOutsideStore(Graphics& g, const Tenant& cell);
  void DrawPlacing(Graphics& g, const Tenant& cell);
  void DrawMoving(Graphics& g, const Tenant& cell);
  void DrawRouting(Graphics& g, const Tenant& cell);
  void DrawGhost(Graphics& g, const Tenant& cell);
  void DrawRouteGhost(Graphics& g, const Tenant& cell) const;
  void DrawSaleBox(Graphics& g);

  SelectForm& screen_;
  int blinkFrame_ = 0;
  int ringFrame_ = 0;
  int frame_presale = 0;
  std::optional<BoxI> shownGhost_;
};

}  // namespace game
