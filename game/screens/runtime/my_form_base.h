#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "framework/form/form_base.h"
#include "framework/graphics/rectangle.h"
#include "framework/media/media_fwd.h"
#include "game/core/app_constants.h"
#include "game/screens/runtime/form_texts.h"
#include "game/screens/runtime/frame_counter.h"
#include "game/screens/runtime/key.h"
#include "game/screens/runtime/soft_label.h"

namespace fw {
class Canvas;
class IApplication;
class TouchOption;
struct TouchEvent;
}  // namespace fw

namespace game {

class AppData;
class FormManager;
class GamePad;
class GameView;
class SubForm;
using SubFormPtr = std::shared_ptr<SubForm>;

// How MyFormBase::DrawWindow fills a window.
struct WindowOptions {
  int sideSpace = 0;  // between the window and its inner box
  int topSpace = 0;
  int bottomSpace = 0;
  int barArwSpace = -1;  // from the centre to each page arrow; -1 puts them in the corners
  int flag = 0;
  int page = 0;
  int pageMax = -1;  // from 1 on, the title shows the page
};

// Where MyFormBase::DrawWindow put a window's body and its inner box. The edges are inclusive.
struct WindowMetrics {
  Rectangle window;
  Rectangle box;

  int Width() const { return window.Width() + 1; }
  int Height() const { return window.Height() + 1; }
  int BoxWidth() const { return box.Width() + 1; }
  int BoxHeight() const { return box.Height() + 1; }
};

// The base of every form of the game: the services it needs, its result for the form that opened
// it, the settings behind touch values, and some drawing that all share.
class MyFormBase : public FormBase, public FormTexts {
 public:
  static constexpr int TITLE_HEIGHT = 16;
  static constexpr int WNDFLAG_LEFT_ARW = 1;
  static constexpr int WNDFLAG_RIGHT_ARW = 2;
  static constexpr int WNDFLAG_BOX = 4;
  static constexpr int WNDFLAG_NONE_ARW = 8;
  static constexpr int WNDFLAG_NONE_RING = 16;
  static constexpr int kNoResult = -1;
  static constexpr int kFrameWrap = 2'147'483'647;

  explicit MyFormBase(int id) : FormBase(id) {}

  bool Init() override;
  bool Update() override;
  void Draw(Graphics& g) override;
  bool Finish() override;

  // --- Opening and closing ---

  using FormBase::Pop;
  using FormBase::Push;
  bool Pop(int result);
  // Asks a yes/no question, and keeps it in dialog_: its result is 0 for yes and 1 for no.
  bool Push(const String& text);
  // Whether this is the top form.
  bool Active() const;
  static constexpr bool Check(int flag, int bit) { return (flag & bit) != 0; }
  // The next count of a screen's frames, which starts again at 0 before it would overflow.
  static constexpr int NextFrame(int frame) { return (frame + 1) % kFrameWrap; }

  // --- Keys and touch ---

  using FormBase::SetSoftLabel;
  virtual void SetSoftLabel(SoftLabel::SOFT left, SoftLabel::SOFT right,
                            SoftLabel::SOFT soft3 = SoftLabel::MAX,
                            SoftLabel::SOFT soft4 = SoftLabel::MAX);
  // The top form sees each event first, possibly before its Init. False keeps it from the view.
  virtual bool OnTouchEvent(TouchEvent& /*e*/) { return true; }
  // Asked of the top form as a press comes down: whether what the press comes down on changed so
  // short a while ago that the player cannot have seen it, or is a show of the game's own that
  // has taken the form's buttons away, so that the press was meant for what lay there before. The
  // form then puts that back, and the press waits for it to be drawn.
  virtual bool GivesPressBack() { return false; }
  static constexpr int Tv(int type, int value) { return type | (value & Key::kItemMask); }
  int GetTouchValue(int type, int index) override;
  void SetTouchValue(int type, int value) override;

  // Regions that are collected while drawing off screen, and registered later. An option must
  // last until then.
  void ResetTouchList() { touchList_.clear(); }
  void AddTouchListEx(int id, int x, int y, int w, int h, int val, TouchOption* opt);
  void AddTouchListExScale(int id, int x, int y, int w, int h, int val, TouchOption* opt,
                           int scale);
  void AttachTouchList(Graphics& g) const;

  // --- Drawing ---

  static void DrawStringShadow(Graphics& g, const String& str, int x, int y,
                               int anchor = kAnchorTopLeft);
  static int Color(int r, int g, int b, int a = 255);
  // A titled window, centred in the 240 x 240 box.
  WindowMetrics DrawWindow(Graphics& g, int width, int height, const String& title,
                           const WindowOptions& options = {});
  static constexpr int GetBoxHeaderY(int boxTop) { return boxTop - 16; }
  static constexpr int GetBoxFooterY(int boxBottom) { return boxBottom + 4; }
  static TextFormat LF(const String& format);
  // The format in which the text fits the width; none when the current font is to be used.
  static std::optional<TextFormat> LF(const String& format, Graphics& g, const String& text,
                                      int width);
  // Each gives the command's touch box.
  BoxI DrawCommand(Graphics& g, const String& str, int x, int y, bool active, bool cursor);
  BoxI DrawCommand(Graphics& g, const String& str, int x, int y, int anchor, bool active,
                   bool cursor);
  BoxI DrawCommand(Graphics& g, const String& str, int x, int y, int anchor, bool active,
                   int margin, bool cursor);
  BoxI DrawCommand(Graphics& g, const String& str, int x, int y, int w, int anchor, bool active,
                   bool cursor);

  // --- Geometry ---

  // The view's centre, from the current drawing origin.
  static int CenterX_();
  static int CenterY_();
  static bool IsLandspace_();
  static bool IsProtrait_();
  // Lifts a position clear of the soft keys, where they lie across the view.
  static int GetSoftKeyCalcPos(int posY);
  // Halves round away from zero.
  static int RoundFloat(float value);
  static int RotaryMotion(float angle, float scale);

  // Valid from Init on, and in a sub-screen from its construction.
  IApplication* app_ = nullptr;
  AppData* apdat_ = nullptr;
  Canvas* canvas_ = nullptr;
  FormManager* formMan_ = nullptr;
  GamePad* pad_ = nullptr;
  static inline GameView* view_ = nullptr;

  int update_ = 0;
  int draw_ = 0;
  SubFormPtr dialog_;  // the child whose result this form waits for
  int result_ = kNoResult;
  int loopCounter_ = 0;            // for a subclass to advance
  bool shouldDrawInBack_ = false;  // the store view keeps moving while it is covered

 protected:
  void CacheServices();

 private:
  static constexpr int kAnchorTopLeft = 17;

  struct TouchPoint {
    int id = 0;
    BoxI box;
    int val = 0;
    TouchOption* opt = nullptr;
  };

  void AddPageArrows(Graphics& g, int width, int y, int barArwSpace, int flag);

  int arwFrame_ = 0;
  std::vector<TouchPoint> touchList_;
};

}  // namespace game
