#include "framework/media/balloon.h"

#include <algorithm>

#include "framework/base/hooks.h"
#include "framework/base/pelmo_math.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/offscreen.h"
#include "framework/media/draw_scopes.h"
#include "framework/media/media_hooks.h"
#include "framework/media/resource_manager.h"
#include "framework/media/text_layout.h"

namespace fw {
namespace {

constexpr int kFrameworkBalloonSeb = 3;
using namespace balloon_piece;

constexpr int kStandardFontSize = 9;  // what the frame is drawn for
constexpr int kSmallestFontSize = 5;
constexpr int kTextOverlap = 3;  // how far the text reaches into the corners, both together
constexpr int kTextInset = 4;    // below the top of the frame
constexpr int kTailHeight = 2;   // below the frame
constexpr Vec2i kTailTip = {5, 6};
constexpr float kUnclippedMargin = 200;

String Translated(const String& text) { return Hooks::Get().LT(text, nullptr); }

Balloon::BalloonRender2 IgnoringFrame(const Balloon::BalloonRender& render) {
  if (!render) return {};
  return [render](Graphics& g, float y, const RectangleF& left, const RectangleF& right, int) {
    render(g, y, left, right);
  };
}

// A balloon's box, and the limits that it is cut to.
struct Visibility {
  void ApplyClip(const RectangleF& clip) {
    limits.bottom = std::min(limits.bottom, clip.bottom);
    limits.right = std::min(limits.right, clip.right);
    limits.top = std::min(std::max(limits.top, clip.top), limits.bottom);
    limits.left = std::min(std::max(limits.left, clip.left), limits.right);
    box = {std::max(box.left, limits.left), std::max(box.top, limits.top),
           std::min(box.right, limits.right), std::min(box.bottom, limits.bottom)};
  }

  // False when the mask hides the balloon.
  bool ApplyMask(const RectangleF& mask) {
    if (PelmoMath::CheckHitRect(mask.left, mask.top, mask.Width(), mask.Height(), box.left, box.top,
                                box.Width(), box.Height())) {
      return CutOffSide(mask);
    }
    KeepClearOf(mask);
    return true;
  }

  bool CutOffSide(const RectangleF& mask) {
    const bool left = mask.left <= box.left && box.left <= mask.right;
    const bool right = mask.left <= box.right && box.right <= mask.right;
    const bool top = mask.top <= box.top && box.top <= mask.bottom;
    const bool bottom = mask.top <= box.bottom && box.bottom <= mask.bottom;
    if (left + right + top + bottom != 3) return false;
    if (!bottom) box.top = limits.top = mask.bottom;
    if (!left) box.right = limits.right = mask.left;
    if (!top) box.bottom = limits.bottom = mask.top;
    if (!right) box.left = limits.left = mask.right;
    return true;
  }

  // What the callbacks draw beyond the box must not reach a mask that lies straight beside it.
  void KeepClearOf(const RectangleF& mask) {
    const bool above = mask.bottom < box.top;
    const bool below = mask.top > box.bottom;
    const bool left = mask.right < box.left;
    const bool right = mask.left > box.right;
    if (above + below + left + right != 1) return;
    if (above) limits.top = std::max(limits.top, mask.bottom);
    if (below) limits.bottom = std::min(limits.bottom, mask.top);
    if (left) limits.left = std::max(limits.left, mask.right);
    if (right) limits.right = std::min(limits.right, mask.left);
  }

  RectangleF box;
  RectangleF limits;
};

}  // namespace

Balloon::Balloon(const String& text, int color)
    : TextColor(color),
      Seb(Deref(MediaHooks::GetInstance().frameworkResource()).seb[kFrameworkBalloonSeb]),
      text_(Translated(text)) {}

void Balloon::Init(const String& text, int color) {
  const int widthMax = WidthMax;
  *this = Balloon(text, color);
  WidthMax = widthMax;
}

void Balloon::SetText(const String& text) { text_ = Translated(text); }

void Balloon::SetShadow(bool show, int color) {
  isShadow_ = show;
  shadowColor_ = color;
}

void Balloon::SetClip(float x, float y, float width, float height) {
  clip_ = RectangleF::FromSize(x, y, width, height);
}

void Balloon::AddMask(int x, int y, int width, int height) {
  maskList_.push_back(RectangleF::FromSize(x, y, width, height));
}

void Balloon::SetSpace(int left, int right, int top, int bottom, BalloonRender2 render) {
  left_ = {.space = left};
  right_ = {.space = right};
  topSpace_ = top;
  bottomSpace_ = bottom;
  render_ = std::move(render);
}

void Balloon::SetSpace(int left, int right, int top, int bottom, const BalloonRender& render) {
  SetSpace(left, right, top, bottom, IgnoringFrame(render));
}

void Balloon::SetSpace(SebPtr leftSeb, int leftFrame, SebPtr rightSeb, int rightFrame, int top,
                       int bottom, BalloonRender2 render) {
  const auto sideShowing = [](const SebPtr& seb, int frame) {
    return Side{seb ? seb->GetBoundingRect(frame).Width + 1 : 0, seb, frame};
  };
  SetSpace(0, 0, top, bottom, std::move(render));
  left_ = sideShowing(leftSeb, leftFrame);
  right_ = sideShowing(rightSeb, rightFrame);
}

void Balloon::SetSpace(SebPtr leftSeb, int leftFrame, SebPtr rightSeb, int rightFrame, int top,
                       int bottom, const BalloonRender& render) {
  SetSpace(std::move(leftSeb), leftFrame, std::move(rightSeb), rightFrame, top, bottom,
           IgnoringFrame(render));
}

void Balloon::Draw(Graphics& g, float x, float y) { Draw(g, x, y, Matrix4()); }

void Balloon::Draw(Graphics& g, float x, float y, const Matrix4& m) {
  if (g.IsGUI()) {
    DrawOnScreen(g, x, y, m);
  } else if (g.GetRenderImage()) {
    Record(g, x, y);
  } else {
    return;
  }
  ++Frame;
}

void Balloon::Record(Graphics& g, float x, float y) const {
  constexpr Vec2 kProbe = {60, 20};
  auto copy = std::make_shared<Balloon>(*this);
  const RectangleF probe = g.GetTransRectGUI(0, 0, kProbe.x, kProbe.y);
  copy->Scale *= std::min(probe.Width() / kProbe.x, probe.Height() / kProbe.y);
  if (g.IsClipEnable()) {
    const BoxI clip = g.GetClip();
    copy->SetClip(clip.x, clip.y, clip.width, clip.height);
  } else if (const std::optional<BoxF> clip = g.GetImageClip()) {
    copy->SetClip(ToInt(clip->x), ToInt(clip->y), ToInt(clip->width), ToInt(clip->height));
  }
  const float density = g.GetOffscreen() ? g.GetOffscreen()->GetUseDensity() : 1;
  g.GetRenderImage()->AddBalloonRenderTask(
      {std::move(copy), density * x, density * y, g.GetOffscreen()});
}

void Balloon::DrawOnScreen(Graphics& g, float x, float y, const Matrix4& m) const {
  const String text = Translated(text_);
  const int fontSize = FittingFontSize(g, text);
  g.PushMatrix(Matrix::Scale(Scale * scale2_, Scale * scale2_));
  g.PushFont(fontSize);
  const ScopeExit restore([&] {
    g.PopFont();
    g.PopMatrix();
  });
  Vec2 tip = {x, y};
  const LocalCoordinateScope local(g, tip.x, tip.y);

  const Box box = Measure(tip.x, tip.y, g.GetFont().StringWidth(text), g.GetFont().GetHeight());
  const std::optional<RectangleF> visible = VisibleArea(box, x, y, m);
  if (!visible) return;
  g.ClipRect(visible->left * Scale, visible->top * Scale, visible->Width() * Scale,
             visible->Height() * Scale, /*push=*/true);
  const ScopeExit popClip([&] { g.PopClip(); });
  if (Seb) DrawFrame(g, box);
  DrawText(g, box, ShownPart(text), fontSize);
  DrawSides(g, box, g.GetFont().GetHeight());
}

int Balloon::FittingFontSize(Graphics& g, const String& text) const {
  Font font = g.GetFont();
  font.SetSize(FontSize);
  while (WidthMax > 0 && font.GetSize() > kSmallestFontSize &&
         font.StringWidth(text) > WidthMax * (Scale * scale2_)) {
    font.SetSize(font.GetSize() - 1);
  }
  return font.GetSize();
}

Balloon::Box Balloon::Measure(float tipX, float tipY, int textWidth, int /*fontHeight*/) const {
  const auto piece = [this](int frame) { return Seb ? Seb->GetBoundingRect(frame) : Rect(); };
  const int leftWidth = piece(kTopLeft).Width;
  const int rightWidth = piece(kTopRight).Width;
  const int topHeight = piece(kTopLeft).Height;
  const int bottomHeight = piece(kBottomLeft).Height;
  // Even, so that the tail stays in the middle.
  const int textRoom = std::max((textWidth - kTextOverlap) / 2 * 2, 0);
  const int width = leftWidth + left_.space + textRoom + right_.space + rightWidth;
  const int height = topHeight + topSpace_ + bottomSpace_ + bottomHeight;

  const RectangleF outer =
      RectangleF::FromSize(tipX - width / 2 - 1, tipY - height - kTailHeight, width, height);
  return {.tip = {tipX, tipY},
          .outer = outer,
          .inner = {outer.left + leftWidth, outer.top + topHeight, outer.right - rightWidth,
                    outer.bottom - bottomHeight},
          .overlap = (textWidth - textRoom) / 2.0f,
          .lineTop = outer.top + kTextInset + topSpace_};
}

// Worked out, and answered, in units divided by `Scale`.
std::optional<RectangleF> Balloon::VisibleArea(const Box& box, float x, float y,
                                               const Matrix4& m) const {
  const auto toLocal = [&](const RectangleF& area) {
    const auto convert = [this](float mapped, float tip) {
      return mapped / Scale / Scale - tip / Scale / Scale / scale2_;
    };
    const Vec3 first = m.MultiplyPoint({area.left, area.top, 0});
    const Vec3 last = m.MultiplyPoint({area.right, area.bottom, 0});
    return RectangleF(convert(first.x, x), convert(first.y, y), convert(last.x, x),
                      convert(last.y, y));
  };
  const float bottom = box.outer.bottom + (isTail_ ? kTailHeight : 0);
  const RectangleF own(box.outer.left / Scale, box.outer.top / Scale, box.outer.right / Scale,
                       bottom / Scale);
  Visibility visibility{own,
                        {own.left - kUnclippedMargin, own.top - kUnclippedMargin,
                         own.right + kUnclippedMargin, own.bottom + kUnclippedMargin}};
  if (clip_) visibility.ApplyClip(toLocal(*clip_));
  for (const RectangleF& mask : maskList_) {
    if (!visibility.ApplyMask(toLocal(mask))) return std::nullopt;
  }
  return visibility.limits;
}

void Balloon::DrawFrame(Graphics& g, const Box& box) const {
  constexpr int kOwn = Seb::kOwnSize;
  const RectangleF& outer = box.outer;
  const RectangleF& inner = box.inner;
  const int width = RoundHalfEven(inner.Width());
  const int height = RoundHalfEven(inner.Height());
  const auto whole = [&](int piece, float x, float y) {
    Seb->DrawFrame(g, x, y, Seb->img(), piece);
  };

  whole(kTopLeft, outer.left, outer.top);
  DrawRepeat(g, inner.left, outer.top, width, kOwn, *Seb, kTop);
  whole(kTopRight, inner.right, outer.top);
  DrawRepeat(g, outer.left, inner.top, kOwn, height, *Seb, kLeft);
  DrawRepeat(g, inner.left, inner.top, width, height, *Seb, kCentre);
  DrawRepeat(g, inner.right, inner.top, kOwn, height, *Seb, kRight);
  whole(kBottomLeft, outer.left, inner.bottom);
  DrawRepeat(g, inner.left, inner.bottom, width, kOwn, *Seb, kBottom);
  whole(kBottomRight, inner.right, inner.bottom);
  if (isTail_) whole(kTail, box.tip.x - kTailTip.x, box.tip.y - kTailTip.y);
}

void Balloon::DrawText(Graphics& g, const Box& box, const String& text, int fontSize) const {
  const float x = box.ContentLeft() + left_.space;
  const float y = box.lineTop + (kStandardFontSize - fontSize) / 2.0f;
  const auto draw = [&](const String& shown, float drop) {
    if (text.Contains(u'<')) {
      g.DrawString2(shown, x, y + drop);
    } else {
      g.DrawString(shown, x, y + drop);
    }
  };
  if (isShadow_) {
    const bool pictographsVisible = TextLayout::IsPictographVisible();
    TextLayout::SetPictographVisible(false);
    const ScopeExit restore([&] { TextLayout::SetPictographVisible(pictographsVisible); });
    const String uncoloured = TextLayout::RemoveColorTag(text);
    g.SetColor(shadowColor_);
    draw(uncoloured, 0.5f);
    if (!MediaHooks::GetInstance().isWeakDrawDevice()) draw(uncoloured, 0.25f);
  }
  g.SetColor(TextColor);
  draw(text, 0);
}

void Balloon::DrawSides(Graphics& g, const Box& box, int fontHeight) const {
  const auto drawPicture = [&](const Side& side, float x) {
    if (!side.seb) return;
    const Rect bounds = side.seb->GetBoundingRect(side.frame);
    side.seb->DrawFrame(g, x - bounds.X, box.lineTop - bounds.Y + (fontHeight - bounds.Height) / 2,
                        side.seb->img(), side.frame);
  };
  const float leftX = box.ContentLeft();
  const float rightX = box.ContentRight() - right_.space;
  drawPicture(left_, leftX);
  drawPicture(right_, rightX + 1);
  if (!render_) return;

  constexpr int kReachAbove = 4;
  constexpr int kReachBelow = 5;
  const float top = box.inner.top - kReachAbove;
  const float bottom = box.inner.bottom + kReachBelow;
  render_(g, box.lineTop, {leftX, top, leftX + left_.space, bottom},
          {rightX, top, rightX + right_.space, bottom}, Frame);
}

void Balloon::DrawRepeat(Graphics& g, float x, float y, int width, int height, const fw::Seb& seb,
                         int frame) {
  const Sprite sprite = seb.GetSprite(frame, 0);
  if (!sprite.IsImage() || sprite.W() < 1 || sprite.H() < 1) return;
  if (width == Seb::kOwnSize) width = sprite.W();
  if (height == Seb::kOwnSize) height = sprite.H();
  const ImagePtr image = seb.GetImage(sprite.TexId());
  for (int row = 0; row < height; row += sprite.H()) {
    for (int column = 0; column < width; column += sprite.W()) {
      g.DrawImage(image, x + column, y + row, sprite.U(), sprite.V(),
                  std::min(sprite.W(), width - column), std::min(sprite.H(), height - row));
    }
  }
}

}  // namespace fw
