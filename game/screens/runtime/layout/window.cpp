// The window, and its page arrows.

#include <algorithm>
#include <optional>

#include "framework/base/graph.h"
#include "framework/media/image.h"
#include "game/screens/runtime/form_manager.h"
#include "game/screens/runtime/game_view.h"
#include "game/screens/runtime/layout/layout_view.h"
#include "game/screens/runtime/my_math.h"
#include "game/screens/runtime/shape.h"
#include "game/screens/runtime/sub_form_ex.h"
#include "game/screens/runtime/translucent.h"
#include "game/screens/runtime/window_placement.h"
#include "res/com.h"
#include "res/form_editor.h"

namespace game::ui {
namespace {

// A picture that pops in with the buttons.
void DrawPopping(const Drawing& d, const ImagePtr& image, const Area& area, const Area& source) {
  const Pose pop = d.view.ButtonPose();
  const Area drawn = ScaledAboutMiddle(area, pop.scale);
  const Translucent faded(d.g, pop.alpha);
  d.g.DrawScaledImage(image, drawn.x, drawn.y, drawn.w, drawn.h, source.x, source.y, source.w,
                      source.h);
}

bool IsEmpty(const Rectangle& box) { return box.Width() <= 0 || box.Height() <= 0; }

// The smallest rectangle round both, of which either may be empty; none when both are.
std::optional<Rectangle> Enclosing(const Rectangle& one, const Rectangle& other) {
  if (IsEmpty(one)) return IsEmpty(other) ? std::nullopt : std::optional(other);
  if (IsEmpty(other)) return one;
  return Rectangle(std::min(one.left, other.left), std::min(one.top, other.top),
                   std::max(one.right, other.right), std::max(one.bottom, other.bottom));
}

// What a narrowed frame keeps clear of the view's edges, and the step in which the patterns of the
// frames' pictures repeat along them.
constexpr int kNarrowedFrameMargin = 4;
constexpr int kFramePatternStep = 8;

// A frame's picture without the middle of its width, both its ends drawn whole.
void DrawWithoutMiddle(Graphics& g, const ImagePtr& image, const Area& drawn, int shownWidth) {
  const int pictureWidth = Deref(image).GetWidth();
  const int height = image->GetHeight();
  const int leftPart = shownWidth / 2;
  const int rightPart = shownWidth - leftPart;
  const int drawnLeft = drawn.w * leftPart / shownWidth;
  g.DrawScaledImage(image, drawn.x, drawn.y, drawnLeft, drawn.h, 0, 0, leftPart, height);
  g.DrawScaledImage(image, drawn.x + drawnLeft, drawn.y, drawn.w - drawnLeft, drawn.h,
                    pictureWidth - rightPart, 0, rightPart, height);
}

// The keys that the screen gave the pad when it was last on top, which it gives again when it is
// back on top.
SoftKeysShown OwnSoftKeys(const SubFormEx& screen) {
  return {.left = !screen.GetLeftSoftLabel().IsEmpty(),
          .back = !screen.GetRightSoftLabel().IsEmpty()};
}

class WindowLook : public LookOf<WindowLook> {
 public:
  WindowLook(ImageRef frame, Text title, WindowStyle style)
      : frame_(std::move(frame)), title_(std::move(title)), style_(style) {}

  // Leaves the origin at the corner of the centred frame.
  void Draw(const Drawing& d) override {
    SubFormEx& screen = d.view.Screen();
    if (screen.loopCounterEx_ < 0) {
      d.view.SetWindowOpen(false);
      return;
    }
    const std::optional<int> closing = screen.TakeWindowCloseFrame();
    const bool isOpen = !closing && screen.loopCounterEx_ >= LayoutView::kWindowOpenAt;
    d.view.SetWindowOpen(isOpen);

    const ImagePtr image = FrameImage(d);
    const Area area = FrameArea(d, *image);
    // A frame that narrows to the view fits it already and keeps its scale.
    const int fit = FitPercent(Narrowed(area));
    ShrinkBy(d.g, fit);
    const Pos centred =
        Unshrunk(MyMath::SetOffsetPosCenter(d.g, Shrunk(area.w, fit), Shrunk(area.h, fit)), fit);
    d.g.SetOrigin(centred.x, centred.y);
    const Area onView = d.OnView(Reach(d, area));
    const Area paintedOnView = d.OnView(Reach(d, PaintedPart(*image, area)));
    const Pos placed =
        WindowPlacement::Place(onView, paintedOnView, OwnSoftKeys(screen), style_.keepsMoneyInSight,
                               style_.pricedIn, style_.footPanelWidth);
    const Pos shift = Unshrunk(placed, fit);
    d.g.SetOrigin(centred.x + shift.x, centred.y + shift.y);
    DrawFrame(d.g, image, Narrowed(area),
              closing ? Closing(*closing) : Opening(screen.loopCounterEx_));
    if (!isOpen) return RestoreScale(d.g);
    // The cancel button waits until the frame has stopped growing.
    const bool isSettled = screen.loopCounterEx_ > LayoutView::kWindowOpenAt;
    if (style_.cancelButton && isSettled) DrawCancelButton(d, area);
    DrawTitle(d);
  }

  void DrawChildren(const Drawing& d) override {
    Look::DrawChildren(d);
    d.g.SetOrigin(0, 0);
    RestoreScale(d.g);
    WindowPlacement::WindowDrawn();
  }

  bool CanPop() const override { return false; }
  bool IsWindowFrame() const override { return true; }
  String ShownText(const Drawing& d) const override { return FormTexts::LT(title_(d.row)); }
  Area PaintedArea(const Drawing& d) const override {
    const ImagePtr image = FrameImage(d);
    return PaintedPart(*image, FrameArea(d, *image));
  }

 private:
  static constexpr int kEdging = 80;
  static constexpr int kSmallest = 80;  // percent, as it starts to open and once it has closed

  // It grows into place over three frames.
  static Pose Opening(int frame) {
    constexpr int kFrames = 3;
    constexpr int kFirstAlpha = 100;
    return {.alpha = Graph::Easing(kFirstAlpha, kOpaque, kFrames, frame, kEdging),
            .scale = Graph::Easing(kSmallest, kFullScale, kFrames, frame, kEdging)};
  }

  // Whole before its frame 0, and gone from then on.
  static Pose Closing(int frame) {
    constexpr int kAtOnce = 0;
    return {.alpha = Graph::Easing(kOpaque, 0, kAtOnce, frame, kEdging),
            .scale = Graph::Easing(kFullScale, kSmallest, kAtOnce, frame, kEdging)};
  }

  ImagePtr FrameImage(const Drawing& d) const {
    ImagePtr image = d.ImageOf(frame_);
    if (!image) image = Res::GetImage(RESFORMEDITOR_IMG::WINDOW_BASE);
    return image;
  }

  // The part of the frame's box that it shows, narrower than the box where the view is.
  Area Narrowed(const Area& area) const {
    if (!style_.narrowsToView || style_.stretched) return area;
    const int shown = FrameWidthInView(area.w);
    return {area.x + (area.w - shown) / 2, area.y, shown, area.h};
  }

  Area FrameArea(const Drawing& d, const Image& image) const {
    if (style_.stretched) return d.box;
    return {d.box.x, d.box.y, image.GetWidth(), image.GetHeight()};
  }

  // The part of the frame's picture that it paints, which may leave clear rows at its foot. A
  // stretched frame paints its whole box.
  Area PaintedPart(Image& image, const Area& area) const {
    if (style_.stretched) return area;
    image.GetAlphaType();  // finds where the picture's texels lie, once
    const std::optional<Image::AlphaBounds>& bounds = image.GetAlphaBounds();
    if (!bounds) return area;
    const std::optional<Rectangle> painted = Enclosing(bounds->solid, bounds->translucent);
    if (!painted) return area;
    const int leftOut = area.w - Narrowed(area).w;
    return {area.x + painted->left + leftOut / 2, area.y + painted->top, painted->Width() - leftOut,
            painted->Height()};
  }

  // A frame wider than the view is drawn smaller, with all it holds, so that it stands whole
  // between the view's sides; the answer is how much, in percent.
  static int FitPercent(const Area& frame) {
    const int view = SubFormEx::GetGameWidth();
    if (frame.w <= view) return kFullScale;
    return view * kFullScale / frame.w;
  }

  static int Shrunk(int units, int percent) { return units * percent / kFullScale; }
  static Pos Unshrunk(const Pos& onView, int percent) {
    return {onView.x * kFullScale / percent, onView.y * kFullScale / percent};
  }

  void ShrinkBy(Graphics& g, int percent) {
    if (percent == kFullScale) return;
    unshrunkScale_ = g.GetScale();
    g.Scale(*unshrunkScale_ * percent / kFullScale);
  }

  void RestoreScale(Graphics& g) {
    if (!unshrunkScale_) return;
    g.Scale(*unshrunkScale_);
    unshrunkScale_.reset();
  }

  // The frame and what it holds: a window may be a clear frame around a larger panel.
  static Area Reach(const Drawing& d, const Area& frame) {
    Area reach = frame;
    for (Widget& child : d.node.children) {
      reach = reach.Joined(LayoutView::PlaceOf(child.Node(), d.box, d.row));
    }
    return reach;
  }

  void DrawFrame(Graphics& g, const ImagePtr& image, const Area& area, const Pose& look) const {
    const Translucent faded(g, look.alpha);
    const Area drawn = ScaledAboutMiddle(area, look.scale);
    if (style_.stretched) {
      Shape::DrawNineSlice(g, image, drawn.x, drawn.y, drawn.w, drawn.h);
    } else if (area.w < image->GetWidth()) {
      DrawWithoutMiddle(g, image, drawn, area.w);
    } else {
      g.DrawScaledImage(image, drawn.x, drawn.y, drawn.w, drawn.h, 0, 0, area.w, area.h);
    }
  }

  void DrawCancelButton(const Drawing& d, const Area& window) const {
    constexpr int kInset = 2;
    const ImagePtr image = Res::GetImage(RESFORMEDITOR_IMG::CANCEL_BUTTON);
    const Area source = {0, 0, Deref(image).GetWidth(), image->GetHeight()};
    const Area area = source.Moved(window.x + window.w - source.w - kInset, window.y + kInset);
    DrawPopping(d, image, area, source);
    d.view.AddButton(d.g, style_.cancelReach.Around(area), Key::STATE::KEYCLICK, Key::BACK,
                     TouchOption::Create(TouchOption::FLAG_MAX_PRIORITY));
    d.view.SetFlash(Key::BACK, {image, source, d.OnView(area)});
  }

  void DrawTitle(const Drawing& d) const {
    constexpr int kFont = 12;
    constexpr int kWidth = 150;
    constexpr int kMiddleY = 14;
    // Whatever is drawn by hand in the window starts with this colour.
    d.g.SetColor(kWhite);
    const String title = ShownText(d);
    if (title.IsEmpty()) return;
    d.g.PushFont(kFont);
    d.g.DrawTextBold(title, d.box.x + (d.box.w - kWidth) / 2, d.box.y + kMiddleY, kWidth, kBlack,
                     Anchor::Center);
    d.g.PopFont();
  }

  ImageRef frame_;
  Text title_;
  WindowStyle style_;
  std::optional<float> unshrunkScale_;  // while a window too wide for the view is drawn
};

class ArrowsLook : public LookOf<ArrowsLook> {
 public:
  ArrowsLook(Key::ID back, Key::ID forward, ArrowStyle style)
      : back_(back), forward_(forward), style_(std::move(style)) {}

  void Attach(LayoutView& view, const WidgetNode& /*node*/) override {
    view.Screen().keyIdPageLeft_ = back_;
    view.Screen().keyIdPageRight_ = forward_;
  }

  void Draw(const Drawing& d) override {
    constexpr int kBobFrames = 6;
    if (!style_.always && d.view.Screen().maxPage_ <= 1) return;
    ImagePtr image = d.ImageOf(style_.image);
    if (!image) image = Res::GetImage(RESCOM_IMG::ARW_BASE2);
    const Area half = {0, 0, Deref(image).GetWidth() / 2, image->GetHeight()};
    const int middleOnView = (SubFormEx::GetGameWidth() + 1) / 2 + WindowPlacement::Current().x;
    const int middle = ToInt(middleOnView / d.ShrinkOnView()) - d.g.GetOriginX();
    const int bob = FormManager::GetInstance().loopCounter_ / kBobFrames % 2;
    const int reach = d.box.x + style_.spread + bob;
    const int top = d.box.y + style_.y - half.h / 2;
    DrawArrow(d, back_, image, half.Moved(middle - reach - half.w, top), half);
    DrawArrow(d, forward_, image, half.Moved(middle + reach, top), half.Moved(half.w, 0));
  }

 private:
  void DrawArrow(const Drawing& d, Key::ID key, const ImagePtr& image, const Area& area,
                 const Area& source) const {
    constexpr int kTouchHeight = 27;
    DrawPopping(d, image, area, source);
    d.view.AddButton(d.g, style_.margin.Around({area.x, area.y, area.w, kTouchHeight}), style_.kind,
                     key);
    d.view.SetFlash(key, {image, source, d.OnView(area)});
  }

  Key::ID back_;
  Key::ID forward_;
  ArrowStyle style_;
};

}  // namespace

int FrameWidthInView(int width) {
  const int room = SubFormEx::GetGameWidth() - 2 * kNarrowedFrameMargin;
  if (width <= room) return width;
  const int steps = (width - room + kFramePatternStep - 1) / kFramePatternStep;
  return width - steps * kFramePatternStep;
}

Widget Window(ImageRef frame, Area box, Text title, WindowStyle style) {
  return WindowLook::Make(TopLeft(box.x, box.y, box.w, box.h), frame, title, style);
}

Widget PageArrows(Key::ID back, Key::ID forward, ArrowStyle style) {
  return ArrowsLook::Make(TopLeft(0, 0), back, forward, style);
}

}  // namespace game::ui
