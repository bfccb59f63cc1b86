#pragma once

#include <memory>
#include <vector>

#include "framework/base/geometry.h"
#include "framework/base/types.h"
#include "framework/surface/motion_event.h"

namespace fw {

class Graphics;
class KeyEvent;
class PaintTool;
class SurfaceBase;
class TouchComponent;

// Draws the touch surfaces and dispatches touches across them. The game derives from it, adds its
// surfaces and lays them out.
class SurfaceManagerBase {
 public:
  SurfaceManagerBase();
  SurfaceManagerBase(const SurfaceManagerBase&) = delete;
  SurfaceManagerBase& operator=(const SurfaceManagerBase&) = delete;
  virtual ~SurfaceManagerBase();

  // The surface being drawn; null outside drawing.
  static SurfaceBase* CurrentSurface();
  // Whether each surface, and each form, is drawn inside a GL render block.
  static void SetAutoGLRender(bool use, bool clipEnable);
  static bool IsAutoGLRender();

  // In drawing order. The surfaces are not owned.
  Vector<SurfaceBase*>& GetSurfaceList() { return surfaceList_; }
  Rect GetBoundingRect() const;

  virtual void AdjustSurfaceLayout() = 0;
  virtual void Draw(Graphics& g);
  // A debugging overlay of every registered touch rectangle.
  virtual void DrawComponents(Graphics& g);

  void ClearTouchComponent();
  void BeginTouchRegist(Graphics& g);
  void EndTouchRegist(Graphics& g);
  // Turns the input since the last call into touch events, and delivers them.
  void DoEvents();
  // A raw event for every surface, unless a press is held back.
  void ReceiveTouchEvent(const MotionEvent& event);
  bool HoldsTouchesBack() const { return !heldTouches_.empty(); }

  void OnKeyDown(int key);
  void OnKeyDown(int keyCode, const KeyEvent& event);
  void OnKeyUp(int /*key*/) {}  // surfaces take no interest
  void OnKeyUp(int keyCode, const KeyEvent& event);

  // Turning the screen is the platform's business.
  void CheckScreenRotation(bool /*skip*/ = false) {}
  void DisposeRotatingBuffer() {}
  bool CheckRotatingBuffer() const { return false; }
  bool IsRotating() const { return false; }
  bool CheckNativeRotation() const { return true; }

 protected:
  // Asked at each press: whether what it comes down on was not there for the player to see, so that
  // the press was meant for what the next paint shows in its place. Such a press and the events
  // after it wait until the surfaces have been painted again, and then go on one a dispatch, as
  // they came, for a press and its release in one dispatch would press nothing.
  virtual bool HoldsBackPress() { return false; }

  Vector<SurfaceBase*> surfaceList_;

 private:
  void HitTest();
  void PassOnHeldTouch();
  void ForgetPassedOnTouch();
  static void DrawWebBoxPlaceholders(Graphics& g);
  static void DrawWebBoxLoading(Graphics& g, const Rect& area);
  static void DrawWebBoxFailure(Graphics& g, const Rect& area);

  std::vector<TouchComponent*> components_;  // of all surfaces, during a dispatch
  std::unique_ptr<PaintTool> paintTool_;
  std::vector<MotionEvent> heldTouches_;  // oldest first
  bool paintedSinceHeld_ = false;
  bool heldTouchPassedOn_ = false;  // the oldest is being dispatched
};

}  // namespace fw
