// Gradients, whole-screen filters and the temporary pass.

#include "framework/app/canvas.h"
#include "framework/base/graph.h"
#include "framework/graphics/graphics.h"
#include "framework/media/image.h"
#include "game/core/app_drawing.h"
#include "game/core/screen_bridge.h"
#include "game/core/util.h"

namespace game {
namespace {

// Paints gradients one row at a time, lays filters over the whole view, and can send drawing
// through an off-screen image that is squeezed into a narrow view. The gradients with packed
// colours share one routine and differ only in the curve they hand it. BeginTempRender and
// EndTempRender share a single pass, which is open while its replaced pointer is set, so they must
// be called in pairs and not nested.
template <typename RowColor>
void FillRows(Graphics& g, int x, int y, int w, int h, RowColor colorOfRow) {
  for (int row = 0; row < h; ++row) {
    g.SetColor(colorOfRow(row));
    g.FillRect(x, y + row, w, 1);
  }
}

using Curve = float (*)(float from, float to, float length, float frame, float edging);

void FillAlongCurve(Graphics& g, const BoxI& box, int color1, int color2, int easing, Curve curve) {
  const ColorF from = Graphics::ArgbToColor(color1);
  const ColorF to = Graphics::ArgbToColor(color2);
  FillRows(g, box.x, box.y, box.width, box.height, [&](int row) {
    ColorF color;
    // Alpha is eased like the colours, so a gradient can also fade out.
    for (const auto channel : {&ColorF::r, &ColorF::g, &ColorF::b, &ColorF::a}) {
      // Rows run from 0 to height - 1 against a length of height, so the last row lies one step
      // before the end of the curve.
      color.*channel = curve(from.*channel, to.*channel, box.height, row, easing);
    }
    return Graphics::ColorToArgb(color);
  });
}

// Calls fill(width, height) for the whole view, whatever the origin.
template <typename Fill>
void CoverView(Graphics& g, int alpha, Fill fill) {
  constexpr int kOpaque = 255;
  g.PushOrigin(0, 0);
  // The two factors add up to 255, for instance 64 and 191. At 255 the caller's render mode stays
  // in force; otherwise the argumentless call below resets it, and does not bring back an earlier
  // mode.
  if (alpha != kOpaque) g.SetRenderMode(Graphics::OP_ADD, alpha, kOpaque - alpha);
  fill(MainScreen::GameViewWidth() + 1, MainScreen::GameViewHeight() + 1);
  if (alpha != kOpaque) g.SetRenderMode();
  g.PopOrigin();
}

// The image is kept between passes and only ever grows. The context belongs to the image, so the
// two are replaced together.
struct TemporaryPass {
  ImagePtr image;
  std::shared_ptr<Graphics> context;
  Graphics* replaced = nullptr;  // null while no pass is open

  void GrowTo(int width, int height) {
    if (image && image->GetWidth() >= width && image->GetHeight() >= height) return;
    if (image) {
      // Neither side shrinks: with 500 by 300 held and 400 by 350 asked for, the new image is 500
      // by 350, and serves both sizes from then on.
      width = std::max(width, image->GetWidth());
      height = std::max(height, image->GetHeight());
    }
    image = Image::CreateImage(width, height, Image::Format::ARGB32);
    context = image->GetGraphics();
  }
};

// Never destroyed at exit, when the GPU has already gone.
TemporaryPass& Pass() {
  static TemporaryPass& pass = *new TemporaryPass();
  return pass;
}

}  // namespace

void AppDrawing::FillGradientRect(Graphics& g, int x, int y, int w, int h, int color1, int color2,
                                  int easing) {
  FillAlongCurve(g, {x, y, w, h}, color1, color2, easing, Graph::Easing);
}

void AppDrawing::FillGradientRect(Graphics& g, int x, int y, int w, int h, int red1, int green1,
                                  int blue1, int red2, int green2, int blue2, int easing) {
  FillRows(g, x, y, w, h, [&](int row) {
    const auto mix = [&](int from, int to) { return Graph::Easing(from, to, h, row, easing); };
    return Graphics::GetColorOfRGB(mix(red1, red2), mix(green1, green2), mix(blue1, blue2));
  });
}

void AppDrawing::FillGradientRect2(Graphics& g, int x, int y, int w, int h, int color1, int color2,
                                   int easing) {
  FillAlongCurve(g, {x, y, w, h}, color1, color2, easing, Util::Easing2);
}

void AppDrawing::DrawScreenFilter(Graphics& g, int color, int alpha) {
  CoverView(g, alpha, [&](int width, int height) {
    g.SetColor(color);
    g.FillRect(0, 0, width, height);
  });
}

void AppDrawing::DrawPlaidScreenFilter(Graphics& g, int color1, int color2, int alpha,
                                       int fineness) {
  CoverView(g, alpha, [&](int width, int height) {
    // At least 1, or the loops below would never end. A width of 481 in 5 gives squares of 96, and
    // a sixth column covers the one unit left over.
    const int side = std::max(Div(width, fineness), 1);
    for (int row = 0; row * side < height; ++row) {
      for (int column = 0; column * side < width; ++column) {
        g.SetColor((row + column) % 2 == 0 ? color1 : color2);
        g.FillRect(column * side, row * side, side, side);
      }
    }
  });
}

bool AppDrawing::CheckMainBlurDraw() {
  constexpr int kLastBlurredFrame = 2;
  const int frame = ScreenRuntime::BlurFrame();
  return frame >= 0 && frame <= kLastBlurredFrame;
}

Graphics& AppDrawing::BeginTempRender(Graphics& g) {
  const int neededWidth = VIEW_W + 2 * ScreenRuntime::SideSoftKeyWidth();
  // Leaves replaced null, which tells EndTempRender that there is nothing to copy.
  if (MainScreen::GameViewWidth() >= neededWidth) return g;

  TemporaryPass& pass = Pass();
  // Only the address is kept, so g has to live until EndTempRender.
  pass.replaced = &g;
  // May replace the context, so it has to come before the context is used.
  pass.GrowTo(neededWidth, MainScreen::GameViewHeight());
  Canvas::GetInstance().BeginPaint(pass.context.get(), Canvas::kAllMeshes);
  pass.context->SetColor(g.GetColor());
  // With the same origin, the caller's coordinates mean the same place in the image as on the
  // screen.
  pass.context->SetOrigin(g.GetOriginFX(), g.GetOriginFY());
  return *pass.context;
}

Graphics& AppDrawing::EndTempRender(Graphics& g, int height) {
  TemporaryPass& pass = Pass();
  if (!pass.replaced) return g;
  // Closes the pass, so a second EndTempRender just returns its argument.
  Graphics& screen = *std::exchange(pass.replaced, nullptr);

  const int side = ScreenRuntime::SideSoftKeyWidth();
  // Takes the origin off, since drawing adds it again: with a side of 60 and an origin of 20, left
  // is 40 and lands at 60.
  const int left = side - screen.GetOriginX();
  const int top = MainScreen::GameViewHeight() - height;
  const Vec2i source{g.GetOriginX() + left, g.GetOriginY() + top};
  Canvas::GetInstance().EndPaint(pass.context.get(), Canvas::kAllMeshes);
  // If VIEW_W were 480, a view of 540 with sides of 60 would squeeze those 480 columns into 420.
  screen.DrawScaledImage(pass.image, left, top, MainScreen::GameViewWidth() - 2 * side, height,
                         source.x, source.y, VIEW_W, height);
  return screen;
}

BoxI AppDrawing::CompositeRect(const BoxI& rc1, const BoxI& rc2) {
  const int left = std::min(rc1.x, rc2.x);
  const int top = std::min(rc1.y, rc2.y);
  // Compares right edges, not widths: a box at 0 of width 10 and one at 20 of width 5 give 25.
  const int right = std::max(rc1.x + rc1.width, rc2.x + rc2.width);
  const int bottom = std::max(rc1.y + rc1.height, rc2.y + rc2.height);
  return {left, top, right - left, bottom - top};
}

std::optional<BoxI> AppDrawing::CompositeRect(const std::optional<BoxI>& rc1,
                                              const std::optional<BoxI>& rc2) {
  // A missing box leaves the other unchanged, and two missing ones give none.
  if (!rc1 || !rc2) return rc1 ? rc1 : rc2;
  return CompositeRect(*rc1, *rc2);
}

}  // namespace game
