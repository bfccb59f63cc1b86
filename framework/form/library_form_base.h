// The base of the framework's own small forms (a message box, a language chooser, the screen
// cursor's help and a restart notice). Each dims the screen and draws a framed window at its
// centre, in logical units, with nothing of the game's art but the framework's window. Their touch
// regions carry a value that packs a type into its upper 16 bits and a value into its lower ones.
#pragma once

#include "framework/form/form_base.h"

namespace fw {

class Canvas;
class IApplication;
class SurfaceBase;
class TouchComponent;
struct TouchEvent;

class LibraryFormBase : public FormBase {
 public:
  static constexpr int ID_DLGCMD = 2;  // the id of every touch region of these forms
  static constexpr int VALUE_SCROLL = 0x10000;
  static constexpr int VALUE_SELECT = 0x20000;
  static constexpr int FRAME_MAX = 24;

  explicit LibraryFormBase(int id) : FormBase(id) {}

  bool Init() override;
  bool Update() override;
  void Draw(Graphics& g) override;
  bool Resume() override { return true; }
  bool Finish() override;

  int GetTouchValue(int type, int index) override;
  void SetTouchValue(int type, int value) override;

  // Packed touch values.
  static int Tv(int type, int value) { return type | (value & kLowHalf); }
  static int Join(int type, int value);
  static int TypeOf(int packed) { return packed & ~kLowHalf; }
  static int ValueOf(int packed) { return static_cast<int16_t>(packed & kLowHalf); }

  int Selected() const { return select_; }

 protected:
  // The key, or the soft key whose label is `text`, was newly pressed.
  bool IsPushSoftLabel(const String& text, int key) const;

  static String LT(const String& text);
  static String LT(const String& text, const String& arg);
  static String LT(const String& text, int64_t arg);

  // The top form, whose touch values a region reads and writes.
  static TouchValueAccessor* GetTouchValueAccessor();
  static int Get(int type);
  static void Set(int packed, const TouchComponent& region);
  static void Set(int type, int value, const TouchComponent& region);
  static int GetKey(const TouchComponent& region, int defaultKey);

  // Registered only while this form is the one on top.
  void AddTouch(int id, int x, int y, int width, int height, int value);
  void AddTouchScreen(int id, int value);

  // False keeps the event from the surface's own handler.
  virtual bool OnTouchEvent(TouchEvent& event);
  virtual void OnTouchDlgCmd(int type, int value, TouchEvent& event);

  // Logical units: the application's size divided by its scale ratio.
  static int LogicalWidth();
  static int LogicalHeight();
  static void Dim(Graphics& g, int alpha);
  // Draws from the screen's corner, over the screen dimmed with black of this alpha; the caller's
  // origin comes back with g.PopOrigin().
  static void BeginWindowDrawing(Graphics& g, int dimAlpha);
  // The animation frame, 0 to FRAME_MAX - 1, one step on.
  void AdvanceFrame() { frame_ = (frame_ + 1) % FRAME_MAX; }
  // The framework's window: a frame 8 units outside the content, and a title bar on its top.
  static void DrawWindow(Graphics& g, int left, int top, int width, int height);
  static void DrawTitle(Graphics& g, const String& title, int left, int top, int width);
  // A framed bar: frame 1, 2 or 3 of the window's bar.
  static void DrawBar(Graphics& g, int x, int y, int width, int frame);
  // Centred in the box, line spacing 6.
  static void DrawTextBox(Graphics& g, const String& text, int x, int y, int width, int height,
                          int color);

  static constexpr int kTextColor = 0xFF2C150A;      // dark brown
  static constexpr int kSelectedColor = 0xFF30B5EC;  // sky blue
  static constexpr int kTitleColor = 0xFFFAFAE1;     // cream

  IApplication* app_ = nullptr;
  Canvas* canvas_ = nullptr;
  SurfaceBase* view_ = nullptr;  // the game's touch surface, when there is one
  int update_ = 0;
  int draw_ = 0;
  int select_ = 0;
  int frame_ = 0;

 private:
  static constexpr int kLowHalf = 0xFFFF;
};

}  // namespace fw
