#pragma once

#include <optional>

#include "framework/base/geometry.h"
#include "framework/graphics/draw_scopes.h"
#include "framework/graphics/graphics.h"
#include "framework/media/image.h"
#include "framework/media/resource_manager.h"
#include "framework/media/seb.h"
#include "game/building/cell_painting.h"
#include "game/core/res.h"
#include "game/screens/runtime/form_texts.h"

// What the drawing of the main screen's parts shares.
namespace game::Painting {

using CellPainting::kOpaque;
using CellPainting::SetLayer;

inline constexpr int kLeft = Graphics::ANCHOR_LEFT | Graphics::ANCHOR_MIDDLE;
inline constexpr int kCentre = Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE;
inline constexpr int kRight = Graphics::ANCHOR_RIGHT | Graphics::ANCHOR_MIDDLE;
inline constexpr int kBlack = Graphics::BLACK;
inline constexpr int kWhite = Graphics::WHITE;
inline constexpr int kBarBlue = Rgb(10, 114, 211);  // the text of the bottom and info bars
inline constexpr int kPlainFont = 10;

// The frames of ICON_PITOGRAPH, which are also the types of reward.
enum : int { ICON_MONEY, ICON_HEART, ICON_DPOINT };

template <typename... Arguments>
String LT(const String& text, const Arguments&... arguments) {
  return FormTexts::LT(text, arguments...);
}

// The translated name of a kind of shop.
String KindName(int kind);

// The game view, in game pixels.
int ViewWidth();
int ViewHeight();
// A window that is not a whole number of game pixels across has this part of one beyond the
// view's width.
float UnitsBeyondView();
Padding SafeArea();
int StatusFrameHeight();
// The status bar's second row, the hearts and the points, and where it ends: below it the frame
// is clear, but in a short view that room is wanted by windows.
inline constexpr int kStatusSecondRowY = 40;
int StatusRowsBottom();

// A wide view keeps a column at the right for the notices, beside the menu buttons, and centres
// the main screen's own windows in the room left of it, so that neither covers the other. A view
// too narrow for that has the phone's layout: notices at the edge, windows in the middle.
//
// The top edge of the first notice.
int NoticeSlotsTop();
// Where a notice comes in before it glides to its slot, and the lowest that notices reach.
int NoticeEntryTop();
int NoticesFoot();
// The highest that notices from this left edge may stand when they must move from their slots:
// the view's top where they stand clear of the status frame, as in a wide view, and the first
// slot otherwise.
int NoticesHighestTop(int left);
// How far right the notices may move while the menu buttons beside them are hidden, as they are
// while a mode waits for a tap.
int RoomOfTheMenuButtons();
// Where the notices end on the right, and where the widest of them begins.
int NoticeColumnRight();
int NoticeColumnLeft();
// In a wide view, the left edge of something of that width centred between the status bar and
// the menu buttons, where it covers neither; nothing where it does not fit there.
std::optional<int> RightOfStatusBar(int width);
// The same between the status bar and the view's right edge, as the menu buttons hide while a mode
// waits for a tap.
std::optional<int> RightOfStatusBarWithoutTheButtons(int width);
// The left edge of something of that width, centred in the room that the notices leave.
int StageX(int width);
// The top edge of the box, moved down below each notice on screen that it would lie under.
int ClearOfNotices(const BoxI& box);

template <typename ImageId>
int WidthOf(ImageId id) {
  return Deref(Res::GetImage(id)).GetWidth();
}

template <typename ImageId>
int HeightOf(ImageId id) {
  return Deref(Res::GetImage(id)).GetHeight();
}

template <typename SebId>
Seb& Animation(SebId id) {
  return Deref(Res::GetSeb(id));
}

// The frame of a digit set that shows a character; -1 for a blank.
int GlyphFrame(char16_t character);

// Draws at offsets from an origin, so that a window's layout reads as its own measures.
class Panel {
 public:
  explicit Panel(Graphics& g, int x = 0, int y = 0) : g_(g), x_(x), y_(y) {}

  Panel At(int dx, int dy) const { return Panel(g_, x_ + dx, y_ + dy); }

  template <typename ImageId>
  void Image(ImageId id, int x = 0, int y = 0) const {
    g_.DrawImage(Res::GetImage(id), x_ + x, y_ + y);
  }
  template <typename ImageId>
  void ImagePart(ImageId id, const BoxI& part, int x = 0, int y = 0) const {
    if (part.width <= 0 || part.height <= 0) return;
    g_.DrawImage(Res::GetImage(id), x_ + x, y_ + y, part.x, part.y, part.width, part.height);
  }
  // An image that holds the empty gauge above the full one.
  template <typename ImageId>
  void Gauge(ImageId id, int fill, int fillStart = 0) const {
    const int height = HeightOf(id) / 2;
    ImagePart(id, {0, 0, WidthOf(id), height});
    ImagePart(id, {fillStart, height, fill, height}, fillStart);
  }
  template <typename SebId>
  void Frame(SebId id, int frame, int x = 0, int y = 0, int layer = Seb::kAllLayers) const {
    Animation(id).Draw(g_, x_ + x, y_ + y, frame, layer);
  }
  // With another image of its set in place of the animation's own.
  template <typename SebId>
  void FrameFrom(SebId id, int imageId, int frame, int x = 0, int y = 0) const {
    CellPainting::DrawLayer(g_, Deref(Animation(id).GetManager()), {id, imageId}, frame,
                            Seb::kAllLayers, {x_ + x, y_ + y});
  }

  // The text shrinks to fit its box.
  void Text(const String& text, const BoxI& box, int color, int anchor, int lineSpace = 0) const;
  void Line(const String& text, int x, int y, int color,
            int anchor = Graphics::ANCHOR_DEFAULT) const;
  // For a line over the sky or the building, where a plain colour can vanish.
  void OutlinedLine(const String& text, int x, int y, int color, int outline, int anchor) const;
  // A gain or a loss in digit pictures, always with its sign.
  void SignedNumber(int value, int x, int y) const;
  void Fill(const BoxI& box, int color) const;
  void Outline(const BoxI& box, int color) const;

 private:
  Graphics& g_;
  int x_;
  int y_;
};

// Each of these holds for what is drawn during its life.

class Translucent : DrawScope {
 public:
  Translucent(Graphics& g, int alpha);
  ~Translucent() { g_.PopRenderMode(); }
};

class FontSize : DrawScope {
 public:
  FontSize(Graphics& g, int size) : DrawScope(g, true) { g.PushFont(size); }
  ~FontSize() { g_.PopFont(); }
};

class Scaled : LocalMatrixScope {
 public:
  Scaled(Graphics& g, float scale) : LocalMatrixScope(g, Matrix::Scale(scale, scale)) {}
};

class Mirrored : DrawScope {
 public:
  explicit Mirrored(Graphics& g, bool mirror = true) : DrawScope(g, mirror) {
    if (active_) g.SetFlipMode(Graphics::FLIP_HORIZONTAL);
  }
  ~Mirrored() {
    if (active_) g_.SetFlipMode(Graphics::FLIP_NONE);
  }
};

class Clipped : DrawScope {
 public:
  Clipped(Graphics& g, const BoxI& box) : DrawScope(g, true) {
    g.PushClip(box.x, box.y, box.width, box.height);
  }
  ~Clipped() { g_.PopClip(); }
};

}  // namespace game::Painting
