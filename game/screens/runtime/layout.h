#pragma once

// The vocabulary in which a screen describes its look. docs/screens.md is the guide to it.

#include <memory>
#include <vector>

#include "framework/media/media_fwd.h"
#include "game/core/res.h"
#include "game/screens/runtime/area.h"
#include "game/screens/runtime/binding.h"
#include "game/screens/runtime/custom_key_id.h"
#include "game/screens/runtime/key.h"
#include "game/screens/runtime/key_frame.h"
#include "game/screens/runtime/rect.h"
#include "game/screens/runtime/scroll_list.h"
#include "game/screens/runtime/soft_label.h"
#include "game/screens/runtime/timeline.h"
#include "game/screens/runtime/window_placement.h"

namespace game::ui {

inline constexpr int kBlack = Rgb(0, 0, 0);
inline constexpr int kWhite = Rgb(255, 255, 255);
inline constexpr int kNoColor = 0;

// --- Places ---

// The nine points of a box, as the anchor bits of Graphics.
struct Anchor {
  enum : int {
    TopLeft = 17,
    Top = 18,
    TopRight = 20,
    Left = 33,
    Center = 34,
    Right = 36,
    BottomLeft = 65,
    Bottom = 66,
    BottomRight = 68,
  };
};

// As a width or height: all of the parent, or in a source rectangle all of the image.
inline constexpr int kFull = -1;

// A box that is aligned in its parent and then moved by (dx, dy). Without a size it is a point.
struct Place {
  int align = Anchor::TopLeft;
  int dx = 0;
  int dy = 0;
  int w = 0;
  int h = 0;
};

template <int kAlign>
struct Aligned {
  constexpr Place operator()(int dx, int dy, int w = 0, int h = 0) const {
    return {kAlign, dx, dy, w, h};
  }
};

inline constexpr Aligned<Anchor::TopLeft> TopLeft;
inline constexpr Aligned<Anchor::Top> Top;
inline constexpr Aligned<Anchor::TopRight> TopRight;
inline constexpr Aligned<Anchor::Left> Left;
inline constexpr Aligned<Anchor::Center> Center;
inline constexpr Aligned<Anchor::Right> Right;
inline constexpr Aligned<Anchor::BottomLeft> BottomLeft;
inline constexpr Aligned<Anchor::Bottom> Bottom;
inline constexpr Aligned<Anchor::BottomRight> BottomRight;
inline constexpr Place kWhole = TopLeft(0, 0, kFull, kFull);

// --- Resources ---

// RESCOM_IMG::BADGE, or {RSRES::CHARA, &imageId_} when the id varies. A negative id shows nothing.
struct ImageRef {
  template <typename Id>
  requires requires(Id id) { ImageSetOf(id); }
  ImageRef(Id image) : ImageRef(Res::SetNamed(ImageSetOf(image)), static_cast<int>(image)) {}
  ImageRef(int set, Binding<int> id);

  int set = 0;
  Binding<int> id;
};

// The same for an animation.
struct SebRef {
  template <typename Id>
  requires requires(Id id) { SebSetOf(id); }
  SebRef(Id seb) : SebRef(Res::SetNamed(SebSetOf(seb)), static_cast<int>(seb)) {}
  SebRef(int set, Binding<int> id);

  int set = 0;
  Binding<int> id;
};

inline constexpr Area kWholeImage = {0, 0, kFull, kFull};

// --- What every widget can do ---

// What a widget's alpha means.
struct Paint {
  enum : int {
    Replace,  // below 255 it darkens toward black
    Blend,    // opacity; the default
    Add,
    Subtract,
  };
};

struct ButtonStyle {
  Key::STATE kind = Key::STATE::KEYCLICK;
  Margin margin;
  Binding<bool> enabled = true;
  bool flash = true;  // a picture or animation flashes when pressed, which delays the key a little
  bool pops = true;   // it pops in when the screen opens
  bool focusable = true;
  // A button only during the key frames that make it one. Otherwise the key frames have no say.
  bool followsKeyFrames = false;
};

class Look;
struct WidgetNode;

// One element of a layout with its children. The functions below make one; its modifiers chain.
class Widget {
 public:
  Widget(Place place, std::unique_ptr<Look> look);
  Widget(const Widget& other);
  Widget& operator=(const Widget& other);
  ~Widget();

  // Children are placed in this widget's box and drawn after it, when it is drawn.
  Widget& With(std::initializer_list<Widget> children);
  Widget& Add(const Widget& child);

  Widget& If(Condition shown);
  Widget& Hidden();  // except under a visible key frame
  Widget& Keys(std::initializer_list<KeyFrame> keys);

  Widget& Dx(Binding<int> dx);
  Widget& Dy(Binding<int> dy);
  Widget& Size(Binding<int> w, Binding<int> h);
  Widget& Landscape(int dx, int dy);  // its offset in a wide view
  Widget& Landscape(Binding<int> dx, int dy);
  Widget& Scale(Binding<int> percent);
  Widget& Rotate(Binding<int> degrees, int pivotX = 0, int pivotY = 0);
  Widget& Flip(Binding<int> mode = 1);  // 1 mirrors left and right, 2 top and bottom

  Widget& Alpha(Binding<int> alpha);
  Widget& Mode(Binding<int> paint);
  Widget& Shadow();
  Widget& Clip(bool clip = true);  // cuts itself and its children to its box
  Widget& Queue(int renderQueue);

  // Bindings from here down read this row, as they would in a list.
  Widget& Row(int row);

  Widget& Button(Key::ID key, ButtonStyle style = {});
  Widget& Button(CUSTOM_KEY_ID base, ButtonStyle style = {});  // sends the base plus its row

  WidgetNode& Node() { return *node_; }

 private:
  std::unique_ptr<WidgetNode> node_;
};

// --- Containers ---

struct WindowStyle {
  bool cancelButton = false;  // in its corner; sends the back key
  // How far round its picture a press still counts for the cancel button. A window whose own
  // buttons come close under it draws it in less, so that a press on them is theirs.
  Margin cancelReach = {.left = 5, .right = 15, .top = 15, .bottom = 15};
  bool stretched = false;  // a nine-slice frame of the box's size
  // It shows prices, so the money stays in sight beside it in a landscape view.
  bool keepsMoneyInSight = false;
  ui::Purse pricedIn = ui::Purse::Money;  // what stays in sight
  // The width of a panel of the screen in the view's bottom left corner, which the window stands
  // clear of in a landscape view that has room for both.
  int footPanelWidth = 0;
  // A frame wider than the view, as a stage in an upright one, is drawn narrower so that both its
  // ends stand in the view: its picture's middle is left out in whole steps of its pattern.
  bool narrowsToView = false;
};

// The width at which a window that narrows to the view shows a frame of this width.
int FrameWidthInView(int width);

// The frame, at the image's own size in the middle of the view, moved by (x, y); w and h are the
// box in which its children are placed. It and all that follows it wait until it has opened.
Widget Window(ImageRef frame, Area box, Text title = "", WindowStyle style = {});

// Draws nothing. Its alpha fades all that it holds.
Widget Group(Place place);

// Holds pixel art at one pixel to the unit. What it holds is composed at that scale into a target
// of its box's size, before the screen draws, and the target is stretched once over the box with
// point filtering: each layer then fills the box's units, not the window's pixels. Texts, buttons
// and frames, which are drawn at the window's own pixels, do not belong in it.
Widget PixelScene(Place place);

struct ScrollBarStyle {
  bool shown = true;  // when there are more lines than fit; without it the list does not scroll
  int gap = 4;
  int color = Rgb(234, 122, 0);
  int border = Rgb(226, 226, 226);
  int background = Rgb(201, 181, 145);
};

struct ListStyle {
  Binding<int> count;
  int cellW = 0;
  int cellH = 0;
  int columns = 1;  // the cells that show at a time
  int rows = 1;
  bool horizontal = false;
  bool oneTouch = false;    // one tap chooses; otherwise the first selects and the second chooses
  bool selectFrame = true;  // without it no cell can be chosen or take the key focus
  bool autoSelect = false;  // moving the key focus selects
  bool autoChoose = false;  // ... and reports the selection as a choice
  ScrollList::LoopKindByButtonId loop = ScrollList::SCROLL_DISP_NUM;
  bool slideIn = false;  // the first rows slide in when the screen opens
  int firstId = 0;       // added to the row that a choice reports
  bool focusable = true;
  Binding<bool> enabled = true;  // takes touches
  ScrollBarStyle bar;
};

// Its children are the template of a cell: placed in the cell, with bindings that read its row.
Widget List(Place place, ListStyle style);

struct ArrowStyle {
  ImageRef image = {RSRES::COM, -1};  // left and right halves; by default the large pair
  int spread = 88;                    // from the middle of the view to each arrow
  int y = 106;                        // of their middle
  Key::STATE kind = Key::STATE::KEYCLICK;
  Margin margin;
  bool always = false;  // even with one page
};

// A child of the window. Its keys turn `pageNum_` round `maxPage_` and call UpdatePage.
Widget PageArrows(Key::ID back, Key::ID forward, ArrowStyle style = {});

// --- Pictures and shapes ---

Widget Picture(Place place, ImageRef image, Area source = kWholeImage);  // stretched to the box
Widget Unscaled(Place place, ImageRef image, Area source = kWholeImage);
Widget NineSlice(Place place, ImageRef image, Area source = kWholeImage);
// The whole image in the box, its frame's sides `edge` units deep at their own size.
Widget Framed(Place place, ImageRef image, int edge);
Widget Tiles(Place place, ImageRef image, Area source = kWholeImage, int shiftY = 0);

struct AnimationStyle {
  Binding<int> frame;       // the frame shown, or the first when it runs
  int step = 0;             // runs, one frame every `step` updates
  int loops = 0;            // stops after so many rounds; 0 never does
  Binding<int> image = -1;  // an image of the same set, in place of every layer's own
};

Widget Animation(Place place, SebRef seb, AnimationStyle style = {});

// One-unit outlines from the outside in; the last colour fills.
Widget Box(Place place, std::initializer_list<Binding<int>> colors);
Widget Gradient(Place place, Binding<int> top, Binding<int> bottom);
Widget GradientAcross(Place place, Binding<int> left, Binding<int> right);

// A gauge, filled from 0 to 1. Its image holds the empty and the full look.
Widget Meter(Place place, ImageRef image, Binding<float> value);
Widget UprightMeter(Place place, ImageRef image, Binding<float> value);

// --- Texts ---

struct TextStyle {
  int font = 12;
  Binding<int> color = kBlack;
  int anchor = Anchor::Center;
  int lineSpace = 0;  // a text box with 0 keeps to one line
  Binding<int> border = kNoColor;
  int shadow = kNoColor;
  int typing = 0;  // a text box types its text out at this speed
};

Widget TextBox(Place place, Text text, TextStyle style = {});

// These three stand at a point, by their anchor.
Widget Label(Place place, Text text, TextStyle style = {});
Widget Number(Place place, SebRef digits, Binding<int> value, int anchor = Anchor::Right);
Widget Speech(Place place, Text text, int anchor = Anchor::Bottom);

// One of the texts, picked now.
String OneOf(std::initializer_list<const char*> texts);

// --- Drawing by hand ---

using DrawHook = std::function<void(Graphics& g, const Area& box, int row)>;

// A hook with a size is clipped to it, unless Clip(false) says otherwise.
Widget Hook(Place place, DrawHook draw);

// Calls a member that takes (g, x, y) or (g, x, y, row).
template <typename Screen, typename Method>
Widget Hook(Place place, Screen* screen, Method method) {
  return Hook(place, [screen, method](Graphics& g, const Area& box, [[maybe_unused]] int row) {
    if constexpr (std::is_invocable_v<Method, Screen*, Graphics&, int, int>) {
      (screen->*method)(g, box.x, box.y);
    } else {
      (screen->*method)(g, box.x, box.y, row);
    }
  });
}

// --- Particles ---

struct EmitterStyle {
  int every = 5;  // updates between two particles
  int life = 170;
  int most = 51;
  int endAlpha = 255;
  bool spread = true;  // each starts somewhere along the top edge, not at its left end
  int jitterY = 0;     // and up to this much lower
  std::function<Pos(int age, const Area& box)> path;  // from its start
};

// Each particle is drawn as one of the children, picked at random and placed from the particle's
// position. Their row is the particle's age, so `.frame = kAge` animates them.
Widget Particles(Place place, EmitterStyle style);
inline constexpr auto kAge = [](int age) { return age; };

struct ConfettiStyle {
  int every = 5;
  int life = 170;
  int most = 51;
  int sway = 15;   // units to each side
  int swings = 7;  // in a life
  Pos piece = {-6, -5};
};

// Paper that falls through the box.
Widget Confetti(Place place = kWhole, ConfettiStyle style = {});

// --- The screen ---

struct Layout {
  static constexpr int kNoSound = -2;

  // What the soft keys show until SetSoftLabel says otherwise. MODORU goes back.
  SoftLabel::SOFT leftKey = SoftLabel::NONE;
  SoftLabel::SOFT rightKey = SoftLabel::MODORU;
  bool tapAnywhere = false;      // sends key _0, unless a text is still being typed
  bool hideWhenCovered = false;  // by another screen that has finished opening
  bool pagesByFocus = false;     // the key focus turns the page when it wraps sideways
  Key::ID firstFocus = Key::MAX;
  int music = kNoSound;   // starts as the screen opens
  int jingle = kNoSound;  // plays as the screen opens; the music is silent until it closes
  Timeline::Script timeline;
  std::vector<Widget> widgets;  // placed in the whole view, back to front
};

}  // namespace game::ui
