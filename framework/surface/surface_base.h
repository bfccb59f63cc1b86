#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "framework/base/geometry.h"
#include "framework/base/types.h"
#include "framework/surface/motion_event.h"
#include "framework/surface/pinch_tracker.h"
#include "framework/surface/touch_event.h"

namespace fw {

class FormBase;
class Graphics;
class KeyEvent;
enum class Alignment;

// A rectangle of the screen with its own scale. Forms draw on it and register touch rectangles;
// in the next frame it turns the pointer events it has received into touch events for them.
// Surface units are pixels from its top left, times 100 over its scale ratio. UI thread only.
class SurfaceBase {
 public:
  // A form's view of the events. True lets the event go on to the surface.
  using OnTouchEventDelegate = std::function<bool(TouchEvent&)>;

  // One rectangle being touched.
  struct TouchPoint {
    int64_t key = 0;
    int id = 0;
    int value = 0;
    float x = 0;  // where the touch was when the point was made
    float y = 0;
    float dragBaseX = 0;  // what a grid drag counts its steps from
    float dragBaseY = 0;
    TouchComponent* component = nullptr;
  };
  using TouchList = std::vector<TouchPoint>;
  using TouchEvents = std::vector<TouchEvent*>;

  SurfaceBase();
  SurfaceBase(const SurfaceBase&) = delete;
  SurfaceBase& operator=(const SurfaceBase&) = delete;
  virtual ~SurfaceBase();

  virtual void Draw(Graphics& g) = 0;
  virtual void OnTouchEvent(TouchEvent& event) = 0;
  // Whether the forms live on it.
  virtual bool IsGameSurface() const = 0;
  virtual void RotateClear() = 0;

  // Geometry, in screen pixels.
  int GetX() const { return x_; }
  int GetY() const { return y_; }
  int GetWidth() const { return width_; }
  int GetHeight() const { return height_; }
  void SetX(int x) { x_ = x; }
  void SetY(int y) { y_ = y; }
  void SetWidth(int width) { width_ = width; }
  void SetHeight(int height) { height_ = height; }
  void SetLocation(int x, int y);
  void SetSize(int width, int height);
  float GetScaleRatio() const { return scaleRatio_; }
  void SetScaleRatio(float ratio) { scaleRatio_ = ratio; }
  // The size in surface units; while drawing, at the drawing scale.
  virtual int GetGameWidth() const;
  virtual int GetGameHeight() const;
  int GetTouchOffset() const;
  Point ScreenTouchToLocal(int x, int y) const;
  Point LocalTouchToScreen(int x, int y) const;
  static bool CheckHitPointRect(int x, int y, int rcx, int rcy, int rcw, int rch);
  bool IsBezelless() const;
  Alignment GetSensorHousing() const;
  Padding GetBezellessSafeArea() const;

  // Drawing.
  void OnDraw(Graphics& g);
  // Scales down until the application's design viewport fits. Calls nest.
  void BeginWindow(Graphics& g);
  void EndWindow();
  bool IsWindowMode() const { return !windows_.empty(); }

  // Registration. It is also open while drawing into an offscreen target.
  bool RegistTouch() const;
  void SetRegistTouch(bool open) { registTouch_ = open; }
  virtual void BeginTouchRegist(Graphics& g);
  virtual void EndTouchRegist(Graphics& g);
  virtual void SetTouchRegistEnable(bool enable) { registTouch_ = enable; }
  // Whether a form that is not on top may register all the same; by default the current form.
  bool CanForceRegistTouch();
  virtual bool CanForceRegistTouch(FormBase& /*form*/) { return false; }
  // Both return null while registration is closed.
  TouchComponent* AddTouchComponent(int id, int x, int y, int width, int height, int value,
                                    TouchOption* option = nullptr);
  TouchComponent* AddTouchComponent(TouchComponent* component);
  void ClearTouchComponent();

  // The registered rectangles. The searches return null without a match.
  bool ExistTouchComponent(const TouchComponent& component) const;
  int GetComponentLength() const;
  TouchComponent* GetComponent(int index) const;
  TouchComponent* GetComponent(int id, int value) const;
  TouchComponent* GetComponentId(int id) const;

  // The touch: what it is on now, and what it started on. By id alone, only rectangles of the
  // current UI component count.
  bool IsTouch() const { return touch_; }
  // A press or a release has come that the next dispatch is still to deliver.
  bool IsPressWaiting() const;
  bool IsMultiTouchEnable() const { return multiTouchEnable_; }
  bool CheckTouch(int id, int value) const;
  bool CheckTouch(int id) const { return CheckTouchId(lastTouchList_, id); }
  bool CheckFirstTouch(int id, int value) const;
  bool CheckFirstTouch(int id) const { return CheckTouchId(startTouchList_, id); }
  static int SearchTouchKey(const TouchList& list, int64_t key);
  static int SearchTouchId(const TouchList& list, int id);
  static bool CheckTouchKey(const TouchList& list, int64_t key);
  static bool CheckTouchId(const TouchList& list, int id);
  static TouchPoint CreateTouchPoint(int64_t key, float x, float y, TouchComponent* component);

  // The events of the running dispatch that have not been delivered yet.
  TouchEvents GetTouchEventsId(int id, int type = TouchEvent::TYPE_ANY) const;
  TouchEvents GetTouchEventsKey(int64_t key, int type = TouchEvent::TYPE_ANY) const;
  TouchEvents GetTouchEventsFlag(int flag, int type = TouchEvent::TYPE_ANY) const;
  TouchEvent* GetTouchEventId(int id, int type = TouchEvent::TYPE_ANY) const;
  TouchEvent* GetTouchEventKey(int64_t key, int type = TouchEvent::TYPE_ANY) const;
  TouchEvent* GetTouchEventFlag(int flag, int type = TouchEvent::TYPE_ANY) const;
  // An event that lasts until the next dispatch.
  TouchEvent* CreateTouchEvent(int type, TouchComponent* component = nullptr);
  // Makes the next two dispatches discard their input.
  void ClearTouchEvent();
  // Makes the next dispatch act as if a touch went down on the first rectangle with this id.
  void TouchDown(int componentId);

  // While its form is on top, a hook sees the events before the surface does.
  void RegistTouchEventHook(FormBase& form, OnTouchEventDelegate method);
  void UnregistTouchEventHook(const FormBase& form);

  // Input from the canvas.
  virtual void OnReceiveTouchEvent(const MotionEvent& event);
  void OnReceiveTrackballEvent(const MotionEvent& /*event*/) {}
  virtual void OnKeyDown(int /*key*/) {}
  virtual void OnKeyDown(int /*keyCode*/, const KeyEvent& /*event*/) {}
  virtual void OnKeyUp(int /*keyCode*/, const KeyEvent& /*event*/) {}

  // The phases of a dispatch. DoEvent is the hit test: true when the rectangle takes the touch.
  virtual void DoBegin();
  void ProcessTouchDown();
  virtual bool DoEvent(TouchComponent& component);
  virtual void DoEnd();

  Vector<TouchComponent*> components_;  // of the last paint
  TouchList startTouchList_;
  TouchList lastTouchList_;
  TouchEvents touchEvents_;
  int touchDownComponentId_ = TouchComponent::kNoId;
  int lastTouchX = 0;  // surface units
  int lastTouchY = 0;
  int x_ = 0;
  int y_ = 0;
  int width_ = 0;
  int height_ = 0;
  float scaleRatio_ = 100;
  int touchOffset_ = -18;  // pixels at 320 dots per inch

 protected:
  Graphics* graphics_ = nullptr;  // while drawing
  MotionEventRecord start_;       // the first event since the last dispatch
  MotionEventRecord last_;        // the latest event since the last dispatch
  MotionEventRecord last2_;       // the latest event of an earlier dispatch
  bool registTouch_ = false;

 private:
  struct TouchEventHook {
    std::weak_ptr<FormBase> form;
    OnTouchEventDelegate method;
  };
  struct ScaledWindow {
    Graphics* graphics = nullptr;
    float previousScale = 0;
  };

  int ToGameUnits(int pixels) const;
  TouchComponent& TakeFreeComponent();
  Point ToLocal(float x, float y) const;
  Point ToLocal(const MotionEventRecord& record) const { return ToLocal(record.x, record.y); }
  void Store(const MotionEvent& event);

  // Hit tests.
  TouchEvent& AddEvent(int type, TouchComponent& component);
  void AddEvents(std::initializer_list<int> types, TouchComponent& component);
  void BeginTouchOn(TouchComponent& component, Point at);
  bool IsTheWheelsPinch() const;
  bool WentDownOn(const TouchComponent& component) const;
  bool IsForOtherId(const TouchComponent& component) const;
  void HitByDown(TouchComponent& component, Point at);
  void HitByUp(TouchComponent& component, Point at);
  void HitByMove(TouchComponent& component, Point at);
  void AddDrag(TouchComponent& component, TouchPoint& start, Point at);
  bool AddGridDrag(TouchComponent& component, TouchPoint& start, Point at);
  void AddPinch(TouchComponent& component, size_t firstEvent);

  // The rest of a dispatch.
  void CancelVanished(TouchList& list);
  void AddLeaveEvents();
  void UpdateTouchLists();
  void AddHeldEvents(size_t firstEvent);
  void SetEventPositions();
  OnTouchEventDelegate FindTopFormHook();
  void DeliverEvents();
  void ReleaseInput();
  void ExpireTouchDownId();

  std::deque<TouchComponent> componentBuffer_;
  size_t firstMaybeFree_ = 0;  // the components before it are all in use
  std::deque<TouchEvent> touchEventBuffer_;
  size_t touchEventBufferNum_ = 0;
  TouchEvents taskBuffer_;  // made by the hit tests
  std::vector<TouchEventHook> touchEventHooks_;
  std::vector<ScaledWindow> windows_;
  std::vector<MotionEvent> delay_;  // arrived during a dispatch
  PinchTracker pinch_;
  TouchComponent* touchDownComponent_ = nullptr;
  int invalidTouchFrames_ = 0;
  bool delayEraseTouchDownComponentId_ = false;
  bool touch_ = false;
  bool lock_ = false;  // a dispatch is running
  bool multiTouchEnable_ = false;
};

}  // namespace fw
