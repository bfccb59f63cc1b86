// A sub-screen's window, and the way it opens and closes.

#include "framework/base/graph.h"
#include "framework/graphics/graphics.h"
#include "framework/media/resource_manager.h"
#include "game/core/app_data.h"
#include "game/screens/runtime/game_view.h"
#include "game/screens/runtime/sub_form.h"
#include "res/com.h"

namespace game {
namespace {

using WINDOW = SubForm::WINDOW;

constexpr int kEaseOut = 80;

struct WindowSize {
  int width = 0;
  int height = 0;
};

// The width also places the title and the cancel button, and both sizes give the centre of the
// zoom, so a change here moves all of these.
WindowSize SizeOf(WINDOW type) {
  switch (type) {
    case WINDOW::BASE:
      return {236, 240};
    case WINDOW::DIALOG:
      return {236, 146};
    case WINDOW::TALK:
      return {240, 160};
    case WINDOW::FULL:
      return {240, 540};
    default:
      return {240, 240};
  }
}

// The others slide, or do not show.
bool OpensByZooming(WINDOW type) {
  return type == WINDOW::BASE || type == WINDOW::DIALOG || type == WINDOW::TALK;
}

// Gives the corner that DrawWindowBody pushes as its origin. For a full window it also sets the
// origin of `g` itself; the slide of the others goes into the centring.
Pos PlaceWindow(Graphics& g, WINDOW type, int slide) {
  constexpr int kTopInPortrait = 30;
  constexpr int kTopInLandscape = 5;
  if (type == WINDOW::FULL) {
    g.SetOrigin(0, slide);
    return {0, slide};
  }
  const WindowSize size = SizeOf(type);
  Pos corner = SubForm::SetOffsetPosCenter(g, size.width, size.height, slide);
  if (corner.y < kTopInPortrait)
    corner.y = SubForm::IsLandspace_() ? kTopInLandscape : kTopInPortrait;
  return corner;
}

void DrawTitle(Graphics& g, WINDOW type, const String& title) {
  constexpr int kBrown = Rgb(81, 45, 27);
  constexpr int kCharcoal = Rgb(24, 24, 24);
  const bool full = type == WINDOW::FULL;
  g.SetColor(Graphics::WHITE);
  g.DrawStringBold(title, SizeOf(type).width / 2, full ? 57 : 8, full ? kCharcoal : kBrown,
                   Graphics::ANCHOR_CENTER);
}

void DrawCancelButton(Graphics& g, int windowWidth, const ImagePtr& image) {
  constexpr int kTop = 4;
  constexpr int kDefaultWidth = 18;
  constexpr int kTouchSize = 22;
  // Keeps 2 units free at the right edge: in a window 236 wide, the default button starts at 216.
  const int x = windowWidth - (image ? image->GetWidth() : kDefaultWidth) - 2;
  if (image) {
    g.DrawImage(image, x, kTop);
  } else {
    App().resCom().DrawSeb(g, x, kTop, RESCOM_SEB::CANCEL_BUTTON, 0);
  }
  // The touch area is added while drawing and has one size whatever the image. While the window
  // zooms the button is not drawn, and so cannot be pressed.
  GameView::AddTouch(g, Key::STATE::KEYCLICK, x, kTop, kTouchSize, kTouchSize, Key::Value(Key::MAX),
                     TouchOption::Create()->Margin(5, 15, 15, 15));
}

// The given centre stays where it is, and 100 percent changes nothing.
Matrix Zoom(int percent, int centreX, int centreY) {
  return Matrix::Scale(percent / 100.0f, percent / 100.0f, centreX, centreY);
}

}  // namespace

// The defaults are a window at rest: not shifted, opaque and at full size. Looks built with only
// some of the fields rely on that for the others.
struct SubForm::WindowLook {
  int slide = 0;
  int alpha = 255;
  int scale = 100;
};

// Frames since the window began to open, or to close.
int SubForm::WindowFrame() const {
  // A negative `finishFrame_` means that the window is not closing. Otherwise it is the number of
  // frames left, turned round here: with a time of 10 and 7 left, the frame is 3.
  return finishFrame_ < 0 ? loopCounter_ : FINISH_PRODCTION_TIME - finishFrame_;
}

// A full window slides by 15 units and stays partly visible to the end of its closing, while the
// zooming types fade out completely. Other types get the look at rest.
SubForm::WindowLook SubForm::CurrentWindowLook() const {
  const auto ease = [this](int from, int to) {
    return Graph::Easing(from, to, FINISH_PRODCTION_TIME, WindowFrame(), kEaseOut);
  };
  const bool opening = finishFrame_ < 0;
  if (winType_ == WINDOW::FULL) {
    if (opening) return {.slide = ease(15, 0), .alpha = ease(100, 255)};
    return {.slide = ease(0, 15), .alpha = ease(255, 100)};
  }
  if (!OpensByZooming(winType_)) return {};
  if (opening) return {.alpha = ease(100, 255), .scale = ease(50, 100)};
  return {.alpha = ease(255, 0), .scale = ease(100, 30)};
}

bool SubForm::DrawWindow(Graphics& g, const String& title, int flag, const ImagePtr& imageWindow,
                         const ImagePtr& imageCancel) {
  // The pattern comes first so that it lies under the window.
  if (winType_ == WINDOW::FULL) DrawWindowBackground(g);
  DrawWindowBody(g, title, flag, CurrentWindowLook(), imageWindow, imageCancel);
  // True once the effect has run its whole time, counted anew for closing. Types that do not zoom
  // answer true at once, a full window even while it slides.
  return !OpensByZooming(winType_) || WindowFrame() > FINISH_PRODCTION_TIME;
}

bool SubForm::IsDrawWindowEnd() const {
  constexpr int kNearlyDone = 5;
  // An earlier answer than that of DrawWindow: a zooming window counts as drawn from frame 6 on.
  return !OpensByZooming(winType_) || WindowFrame() > kNearlyDone;
}

// A pattern that drifts diagonally.
void SubForm::DrawWindowBackground(Graphics& g) const {
  constexpr int kTileWidth = 40;
  constexpr int kTileHeight = 240;
  const int width = view_->GetGameWidth();
  const int height = view_->GetGameHeight();
  // One unit for every two frames.
  const int drift = loopCounter_ / 2;

  g.PushOrigin(0, 0);
  for (int column = -1; column <= width / kTileWidth + 1; ++column) {
    for (int row = -1; row <= height / kTileHeight + 1; ++row) {
      // The remainder brings a tile that leaves on the right back in on the left, and subtracting
      // a tile's width hides the jump beyond the edge. With a width of 240, column 0 stands at 210
      // for a drift of 250 and at -40 for 280.
      const int x = (drift + kTileWidth * column) % (width + kTileWidth) - kTileWidth;
      const int y = (drift + kTileHeight * row) % (height + kTileHeight) - kTileHeight;
      apdat_->resCom().DrawSeb(g, x, y, RESCOM_SEB::WND_BACK);
    }
  }
  g.PopOrigin();
}

void SubForm::DrawWindowBody(Graphics& g, const String& title, int flag, WindowLook look,
                             const ImagePtr& imageWindow, const ImagePtr& imageCancel) const {
  // The flag switches off the slide and the transparency; the zoom depends on `look.scale` alone.
  const bool withEffect = !Check(flag, WINDOW_FLAG_NO_EFFECT);
  const bool zoomed = look.scale != 100;
  const WindowSize size = SizeOf(winType_);
  const Pos corner = PlaceWindow(g, winType_, withEffect ? look.slide : 0);
  // This function does not pop the origin, so what is drawn after it still counts from the
  // window's corner.
  g.PushOrigin(corner.x, corner.y);
  if (withEffect && look.alpha < 255)
    g.SetRenderMode(Graphics::OP_ADD, look.alpha, 255 - look.alpha);
  // The centre is given in the window's own coordinates, so the origin must be pushed before.
  if (zoomed) g.PushMatrix(Zoom(look.scale, size.width / 2, size.height / 2));

  if (winType_ != WINDOW::NONE) {
    if (imageWindow) {
      g.DrawImage(imageWindow, 0, 0);
    } else {
      // The number of the window type picks the frame of the picture, so the order of WINDOW must
      // match the frames.
      apdat_->resCom().DrawSeb(g, 0, 0, RESCOM_SEB::WINDOW, static_cast<int>(winType_));
    }
    // Title and button wait until the scale is exactly 100. A talk window has neither.
    if (winType_ != WINDOW::TALK && !zoomed) {
      DrawTitle(g, winType_, title);
      if (Check(flag, WINDOW_FLAG_CANCEL_BUTTON)) DrawCancelButton(g, size.width, imageCancel);
    }
  }

  if (withEffect) g.SetRenderMode();
  if (zoomed) g.PopMatrix();
}

void SubForm::DrawWindowProduction(Graphics& g, int x, int y, int resId, int sebId,
                                   int sebFrame) const {
  constexpr int kSmallest = 25;
  const auto ease = [this](int from, int to, int edging) {
    return Graph::Easing(from, to, kProductionFrames, prodctionFrame_, edging);
  };
  WindowLook look;
  // Runs on `prodctionStep_` and `prodctionFrame_`, apart from the clock of WindowFrame. In any
  // other step the picture is drawn opaque and at full size.
  if (prodctionStep_ == PRODUCTION_OPENING) {
    look = {.alpha = ease(0, 255, 0), .scale = ease(kSmallest, 100, 0)};
  } else if (prodctionStep_ == PRODUCTION_CLOSING) {
    look = {.alpha = ease(255, 0, kEaseOut), .scale = ease(100, kSmallest, kEaseOut)};
  }

  ResourceManager& res = Deref(apdat_->GetResourceManager(resId));
  const fw::Rect bounds = Deref(res.seb[sebId]).GetBoundingRect(sebFrame);
  // A picture laid out around its own origin zooms about that point, another about half its size.
  // The division drops the fraction, so a width of 25 counts as centred when it starts at -12.
  const bool centred = bounds.X == -bounds.Width / 2 && bounds.Y == -bounds.Height / 2;
  const Pos pivot = centred ? Pos{} : Pos{bounds.Width / 2, bounds.Height / 2};

  // The state encloses the render mode and the matrix, which is why neither is popped singly.
  g.BeginState();
  if (look.alpha < 255) g.PushRenderMode(Graphics::OP_ADD, look.alpha, 255 - look.alpha);
  g.PushMatrix(Zoom(look.scale, pivot.x, pivot.y));
  res.DrawSeb(g, x, y, sebId, sebFrame);
  g.EndState();
}

}  // namespace game
