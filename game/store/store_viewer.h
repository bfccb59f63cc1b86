#pragma once

// Whoever shows the store. The simulation tells it what the player must see, as notices, and asks
// it the few facts of the screen that its rules depend on. The main screen registers itself for as
// long as it exists; with nobody registered, a quiet viewer answers as an empty screen would and
// keeps the notices, for a test to read.

#include <vector>

#include "game/core/draw_layers.h"
#include "game/core/main_state.h"
#include "game/store/store_notice.h"

namespace game {

class QuietViewer;

class StoreViewer {
 public:
  virtual ~StoreViewer() = default;

  // The registered viewer, or else the quiet one.
  static StoreViewer& Current();
  static QuietViewer& Quiet();

  // Tell. A notice is delivered at once, so that windows open in the order of their notices.
  virtual void Show(const StoreNotice& notice) = 0;

  // The viewer's own part of a tick. Its scenery draws on the same chance as the store, so these
  // keep their place between the steps.
  virtual void AfterCalendarTick(bool /*monthBegan*/) {}
  virtual void AfterStoreTick() {}

  // Ask: the screen's state.
  virtual MainState State() const = 0;
  virtual bool ShowsAllIcons() const = 0;  // nothing is being built, picked or framed
  virtual bool IsOnTop() const = 0;        // no window covers the store
  virtual bool DrawsMiddleWindow() const = 0;

  // Ask: the view. Its size is in game pixels; the visible part of the store and the positions
  // checked against it are in display units (game pixels x 100 / zoom).
  virtual int ViewWidth() const = 0;
  virtual int ViewHeight() const = 0;
  virtual int VisibleWidth() const = 0;
  virtual int VisibleHeight() const = 0;
  virtual bool CheckViewArea(int x, int y, int marginX, int marginY) const = 0;
  virtual bool CheckViewAreaX(int x, int marginX) const = 0;
  virtual int SkyAlpha() const = 0;  // the evening's darkness, 255 by day

  // What is drawn over the building this frame, sorted by depth.
  virtual void InsertGameObject(const GameObject& object) = 0;
};

// Makes a viewer the current one for as long as it lives. The latest registration that still
// lives names the current viewer.
class ViewerRegistration {
 public:
  explicit ViewerRegistration(StoreViewer& viewer);
  ~ViewerRegistration();
  ViewerRegistration(const ViewerRegistration&) = delete;
  ViewerRegistration& operator=(const ViewerRegistration&) = delete;

 private:
  StoreViewer* viewer_ = nullptr;
};

// Short ways for the store's rules to tell the current viewer.
namespace Tell {

void Talk(int talkId, const String& args = String());
void Window(StoreNotice::Kind kind, int id = -1);  // a window that needs at most an id
// A window above whichever screen is running.
void WindowOnTop(StoreNotice notice);
void TalkOnTop(int talkId, const String& args = String());
void InfoBar(int popupId, const String& text = "", int amount = StoreNotice::kNoAmount);
void TutorialBar(int tutorialId);
void TutorialDone(int tutorialId);
void BuildingChanged();

// While one lives, the windows told of come unasked, though a screen over the store tells of
// them: not in answer to a press, as at the end of an effect that the screen plays by itself.
class Unasked {
 public:
  Unasked();
  ~Unasked();
  Unasked(const Unasked&) = delete;
  Unasked& operator=(const Unasked&) = delete;
};
bool IsUnasked();

}  // namespace Tell

// A store with no screen: in the main state, covered by nothing, seen whole at the default zoom.
class QuietViewer final : public StoreViewer {
 public:
  static constexpr int kViewWidth = 240;
  static constexpr int kViewHeight = 320;
  static constexpr int kScale = 50;  // percent
  static constexpr int kDaylight = 255;

  void Show(const StoreNotice& notice) override { notices.push_back(notice); }

  MainState State() const override { return MainState::MAIN; }
  bool ShowsAllIcons() const override { return true; }
  bool IsOnTop() const override { return true; }
  bool DrawsMiddleWindow() const override { return false; }

  int ViewWidth() const override { return kViewWidth; }
  int ViewHeight() const override { return kViewHeight; }
  int VisibleWidth() const override;
  int VisibleHeight() const override;
  bool CheckViewArea(int, int, int, int) const override { return true; }
  bool CheckViewAreaX(int, int) const override { return true; }
  int SkyAlpha() const override { return kDaylight; }

  void InsertGameObject(const GameObject&) override {}

  // Every notice given while no screen was registered, oldest first.
  std::vector<StoreNotice> notices;
};

}  // namespace game
