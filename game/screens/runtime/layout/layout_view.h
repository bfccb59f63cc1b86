#pragma once

#include <map>

#include "game/screens/runtime/layout/look.h"

namespace fw {
class TouchOption;
}  // namespace fw

namespace game {
class SubFormEx;
}  // namespace game

namespace game::ui {

// A text that is typed out letter by letter.
class Typewriter {
 public:
  virtual bool IsTyping(const LayoutView& view) const = 0;
  virtual void Flush() = 0;

 protected:
  ~Typewriter() = default;
};

// A list widget's behaviour.
class ListHolder {
 public:
  // Resized to its bound count.
  virtual ScrollList& Current() = 0;

 protected:
  ~ListHolder() = default;
};

// The interpreter of a layout: places, animates and draws its widgets for one screen, and registers
// their touch regions and focus rectangles.
class LayoutView {
 public:
  // The screen's update counts at which its window shows its contents, and its buttons are still.
  static constexpr int kWindowOpenAt = 4;
  static constexpr int kButtonsOpenAt = 9;

  LayoutView(SubFormEx& screen, Layout layout);
  LayoutView(const LayoutView&) = delete;
  LayoutView& operator=(const LayoutView&) = delete;

  // --- For the screen ---

  const Layout& GetLayout() const { return layout_; }
  void Update();
  void Draw(Graphics& g);

  int ListCount() const { return static_cast<int>(lists_.size()); }
  ScrollList& GetList(int index);
  bool IsTyping() const;
  void FinishTyping();
  // Whether the latest draw showed what the window holds, and registered its touch regions: a
  // window still opening shows only its frame.
  bool HasShownContents() const { return hasShownContents_; }
  // Of the latest draw; null for a key that does not flash.
  const PressEffect* FlashOf(Key::ID key) const;

  bool drawsHooks = true;

  // --- For the widgets ---

  SubFormEx& Screen() const { return screen_; }
  void Register(ListHolder& list) { lists_.push_back(&list); }
  void Register(Typewriter& typewriter) { typewriters_.push_back(&typewriter); }
  int TimelineFrame() const;
  // Goes up by one with each draw, so that a widget can tell whether it was part of the latest.
  int DrawCount() const { return drawCount_; }

  void DrawAll(Graphics& g, std::vector<Widget>& widgets, const Parent& parent);
  // Draws widgets into another target before the screen's next draw, as part of that draw.
  void DrawAhead(Graphics& g, std::vector<Widget>& widgets, const Parent& parent);
  bool IsDrawingAhead() const { return isDrawingAhead_; }
  // Where a widget stands in its parent by its own fixed place, before key frames or bound
  // offsets move it.
  static Area PlaceOf(const WidgetNode& node, const Area& parent, int row);
  // Drawn ahead, a widget takes the most depth that it has ever taken, so that a part of it that
  // comes and goes, as a particle does, moves nothing drawn after it.
  void DrawWidget(Graphics& g, WidgetNode& node, const Parent& parent);
  // While a window is not open, nothing after it is drawn.
  void SetWindowOpen(bool open);
  // The alpha and scale of the buttons as they pop in.
  Pose ButtonPose() const;
  void AddButton(Graphics& g, const Area& area, Key::STATE kind, Key::ID key,
                 TouchOption* option = nullptr);
  void SetFlash(Key::ID key, const PressEffect& flash) { flashes_[key] = flash; }

 private:
  void Attach(std::vector<Widget>& widgets);
  void AddTapAnywhere(Graphics& g);
  void DrawPlaced(Graphics& g, WidgetNode& node, const Parent& parent);
  void Arrange(Drawing& d) const;
  void DrawLook(const Drawing& d) const;
  void RegisterButton(const Drawing& d);

  SubFormEx& screen_;
  Layout layout_;
  std::vector<Look*> looks_;
  std::vector<ListHolder*> lists_;
  std::vector<Typewriter*> typewriters_;
  std::map<Key::ID, PressEffect> flashes_;
  int drawCount_ = 0;
  bool isHalted_ = false;  // in this draw
  bool isDrawingAhead_ = false;
  bool hasShownContents_ = false;
};

}  // namespace game::ui
