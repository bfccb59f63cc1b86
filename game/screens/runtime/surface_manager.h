#pragma once

#include <memory>

#include "framework/surface/surface_manager_base.h"
#include "game/core/prelude.h"

namespace game {

// Places the game view and the pad in the window, and draws them with their flashes.
class SurfaceManager : public SurfaceManagerBase {
 public:
  // Does nothing the second time.
  static void Setup();
  // Throws before Setup.
  static SurfaceManager& GetInstance() { return Deref(instance_); }

  void AdjustSurfaceLayout() override;
  void Draw(Graphics& g) override;
  void DrawComponents(Graphics& g) override;

  // In layout mode a tall window shows no more than the logical screen's height.
  void SetLayoutMode(bool enable) { layoutMode_ = enable; }
  bool IsLayoutMode() const { return layoutMode_; }
  // Whether the screen's long side lies across its orientation, as the screen was at start-up.
  bool IsWide() const { return wide_; }

 protected:
  bool HoldsBackPress() override;

 private:
  void PlaceView(int screenWidth, int screenHeight) const;
  void PlaceBanner(int screenWidth, int screenHeight) const;

  static bool IsScreenWide();

  static inline std::unique_ptr<SurfaceManager> instance_;
  bool wide_ = false;
  bool layoutMode_ = false;
};

}  // namespace game
