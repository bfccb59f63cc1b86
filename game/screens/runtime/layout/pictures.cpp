// Images, animations, boxes and gauges.

#include "framework/media/image.h"
#include "framework/media/seb.h"
#include "game/screens/runtime/gauge.h"
#include "game/screens/runtime/layout/layout_view.h"
#include "game/screens/runtime/seb_image.h"
#include "game/screens/runtime/shape.h"
#include "game/screens/runtime/sub_form_ex.h"

namespace game::ui {
namespace {

// Draw and Flash both go through SourceIn and Target, so a press lights up the same part of the
// image, at the same place, as was drawn. Change the geometry there and not in one of the two.
class PictureLook : public LookOf<PictureLook> {
 public:
  enum class Fit { Stretched, Unscaled, NineSlice, Framed, Tiled };

  // `shiftY` moves tiles up, and `edge` is the depth of a frame's sides.
  PictureLook(Fit fit, ImageRef image, Area source, int shiftY = 0, int edge = 0)
      : fit_(fit), image_(std::move(image)), source_(source), shiftY_(shiftY), edge_(edge) {}

  void Draw(const Drawing& d) override {
    const ImagePtr image = d.ImageOf(image_);
    if (!image) return;
    const Area source = SourceIn(*image);
    const Area box = Target(d, source);
    const PaintScope paint(d);
    if (fit_ == Fit::Tiled) {
      DrawTiles(d, image, source);
    } else if (fit_ == Fit::NineSlice) {
      Shape::DrawNineSlice(d.g, image, box.x, box.y, box.w, box.h, source.x, source.y, source.w,
                           source.h);
    } else if (fit_ == Fit::Framed) {
      Shape::DrawFramed(d.g, image, box.x, box.y, box.w, box.h, edge_);
    } else {
      d.g.DrawScaledImage(image, box.x, box.y, box.w, box.h, source.x, source.y, source.w,
                          source.h);
    }
  }

  std::optional<PressEffect> Flash(const Drawing& d) const override {
    const ImagePtr image = d.ImageOf(image_);
    if (!image) return {};
    const Area source = SourceIn(*image);
    return PressEffect{image, source, d.OnView(Target(d, source)), fit_ == Fit::NineSlice};
  }

 private:
  // Width and height are checked one by one, so a source may name its own width and still take the
  // image's full height.
  Area SourceIn(const Image& image) const {
    return {source_.x, source_.y, source_.w == kFull ? image.GetWidth() : source_.w,
            source_.h == kFull ? image.GetHeight() : source_.h};
  }

  // An unscaled picture takes only its position from the box; its size is that of the source.
  Area Target(const Drawing& d, const Area& source) const {
    return fit_ == Fit::Unscaled ? Area{d.box.x, d.box.y, source.w, source.h} : d.box;
  }

  void DrawTiles(const Drawing& d, const ImagePtr& image, const Area& tile) const {
    // An empty tile would make the remainder below divide by zero and keep the loops from
    // advancing.
    if (tile.w < 1 || tile.h < 1) return;
    // The first row may start above the box, and the last row and column may run past it; the clip
    // cuts them off.
    const BoxClip clip(d.g, d.box);
    // The result lies above -tile.h and at most at 0, whatever the sign of the shift, so the rows
    // cover the box from its top edge. With tiles 16 high, a shift of -5 starts at -5, a shift of
    // 5 at -11, and a shift of 16 at 0.
    const int top = (shiftY_ % tile.h - tile.h) % tile.h;
    for (int y = top; y < d.box.h; y += tile.h) {
      for (int x = 0; x < d.box.w; x += tile.w) {
        d.g.DrawImage(image, d.box.x + x, d.box.y + y, tile.x, tile.y, tile.w, tile.h);
      }
    }
  }

  Fit fit_;
  ImageRef image_;
  Area source_;
  int shiftY_;
  int edge_;
};

// Plays in one of two ways: with a positive step it counts its own frames in Update, otherwise it
// shows whatever frame the style's binding gives at each draw. A frame set by the current key
// frame goes before both.
class AnimationLook : public LookOf<AnimationLook> {
 public:
  AnimationLook(SebRef seb, AnimationStyle style)
      : seb_(std::move(seb)), style_(std::move(style)) {}

  void Attach(LayoutView& /*view*/, const WidgetNode& /*node*/) override {
    // The binding is read just this once for a running animation, as its first frame and without a
    // row.
    if (Runs()) counter_ = style_.frame(kNoRow);
  }

  void Update(LayoutView& view) override {
    // With a step of 3, the counter moves on at every third update of the screen.
    if (Runs() && view.Screen().loopCounterEx_ % style_.step == 0) CountFrame(counter_);
  }

  void Draw(const Drawing& d) override {
    // This comes before FrameOf reads the counter, so that the key frame's first draw already
    // shows the restarted animation. It also comes before the check for a missing animation, so
    // the timeline is followed even then.
    RestartWithKeyFrame(d);
    const SebPtr seb = SebOf(d);
    if (!seb) return;
    const PaintScope paint(d);
    SebImage::Draw(Deref(seb->GetManager()), d.g, d.box.x, d.box.y, d.IdOf(seb_.id),
                   FrameOf(d, *seb), style_.image(d.row), Seb::kAllLayers, d.scale, Anchor::TopLeft,
                   d.flip);
  }

  // Uses the first sprite of frame 0, not of the current frame, so the touch area stays still
  // while the animation plays. Only the offset is taken from the sprite; the size remains that of
  // the box.
  Area TouchArea(const Drawing& d) const override {
    const SebPtr seb = SebOf(d);
    const Sprite first = seb ? seb->GetSprite(0, 0) : Sprite();
    return d.box.Moved(first.TransX(), first.TransY());
  }

  std::optional<PressEffect> Flash(const Drawing& d) const override {
    const SebPtr seb = SebOf(d);
    const Sprite sprite = seb ? seb->GetSprite(FrameOf(d, *seb), 0) : Sprite();
    if (!sprite.IsImage()) return {};
    const int replacement = style_.image(d.row);
    // Whole-number percent: a length of 25 at scale 150 gives 37.
    const auto scaled = [&](int length) { return length * d.scale / kFullScale; };
    const Area area = {d.box.x + scaled(sprite.TransX()), d.box.y + scaled(sprite.TransY()),
                       scaled(sprite.W()), scaled(sprite.H())};
    // A negative replacement stands for none, and the sprite's own texture is used.
    return PressEffect{seb->GetImage(replacement < 0 ? sprite.TexId() : replacement),
                       {sprite.U(), sprite.V(), sprite.W(), sprite.H()},
                       d.OnView(area)};
  }

 private:
  bool Runs() const { return style_.step > 0; }

  SebPtr SebOf(const Drawing& d) const {
    const int id = d.IdOf(seb_.id);
    return id < 0 ? nullptr : Res::FindSeb(seb_.set, id);
  }

  // Starts the counter over when a draw falls exactly on the key frame's start. The last timeline
  // frame is remembered so that further draws at the same timeline frame do not set the counter
  // back again.
  void RestartWithKeyFrame(const Drawing& d) {
    const int now = d.view.TimelineFrame();
    if (d.key && d.key->start == now && lastTimelineFrame_ != now) counter_ = 0;
    lastTimelineFrame_ = now;
  }

  int FrameOf(const Drawing& d, const Seb& seb) const {
    // At least 1, since it is the divisor in each remainder below.
    const int length = std::max(seb.GetMaxFrame(), 1);
    if (d.key && d.key->frame) return *d.key->frame % length;
    if (!Runs()) return std::max(style_.frame(d.row), 0) % length;
    // With 8 frames and 2 loops, counter 15 shows frame 7, and from 16 on the animation rests on
    // frame 0. With loops at 0 it goes round without end.
    const bool hasStopped = style_.loops > 0 && counter_ >= style_.loops * length;
    return hasStopped ? 0 : counter_ % length;
  }

  SebRef seb_;
  AnimationStyle style_;
  int counter_ = 0;  // frames run, over all rounds
  int lastTimelineFrame_ = -1;
};

class BoxLook : public LookOf<BoxLook> {
 public:
  explicit BoxLook(std::vector<Binding<int>> colors) : colors_(std::move(colors)) {}

  void Draw(const Drawing& d) override {
    // The colors are bindings, so they are worked out for the row at each draw and may differ
    // between rows of a list.
    Array<int> colors(static_cast<int>(colors_.size()));
    std::ranges::transform(colors_, colors.begin(),
                           [&](const auto& color) { return color(d.row); });
    const PaintScope paint(d);
    Shape::DrawBox(d.g, d.box.x, d.box.y, d.box.w, d.box.h, colors);
  }

 private:
  std::vector<Binding<int>> colors_;
};

// One look serves both directions: the fill function handed in decides whether the colors run down
// or across. Both functions must share the signature that Fill takes from the vertical one.
class GradientLook : public LookOf<GradientLook> {
 public:
  using Fill = decltype(&Shape::FillGradationRectV);

  GradientLook(Fill fill, Binding<int> from, Binding<int> to)
      : fill_(fill), from_(std::move(from)), to_(std::move(to)) {}

  void Draw(const Drawing& d) override {
    constexpr int kBand = 2;
    const PaintScope paint(d);
    fill_(d.g, d.box.x, d.box.y, d.box.w, d.box.h, from_(d.row), to_(d.row), kBand);
  }

 private:
  Fill fill_;
  Binding<int> from_;
  Binding<int> to_;
};

class MeterLook : public LookOf<MeterLook> {
 public:
  MeterLook(bool upright, ImageRef image, Binding<float> value)
      : upright_(upright), image_(std::move(image)), value_(std::move(value)) {}

  void Draw(const Drawing& d) override {
    // The gauge is built afresh at each draw and keeps nothing between frames, so the meter
    // follows its value at once.
    Gauge gauge(upright_);
    gauge.SetImage(d.ImageOf(image_));
    gauge.SetPos({d.box.x, d.box.y});
    gauge.SetWidth(d.box.w);
    gauge.SetHeight(d.box.h);
    gauge.SetAlpha(d.alpha);
    // A value out of range shows as an empty or full meter: 1.2 is drawn as 1.
    gauge.SetValue(std::clamp(value_(d.row), 0.0f, 1.0f));
    const PaintScope paint(d);
    gauge.Draw(d.g);
  }

 private:
  bool upright_;
  ImageRef image_;
  Binding<float> value_;
};

}  // namespace

Widget Picture(Place place, ImageRef image, Area source) {
  return PictureLook::Make(place, PictureLook::Fit::Stretched, image, source);
}

Widget Unscaled(Place place, ImageRef image, Area source) {
  return PictureLook::Make(place, PictureLook::Fit::Unscaled, image, source);
}

Widget NineSlice(Place place, ImageRef image, Area source) {
  return PictureLook::Make(place, PictureLook::Fit::NineSlice, image, source);
}

Widget Framed(Place place, ImageRef image, int edge) {
  // The 0 fills the place of the tile shift, so that the edge lands in its own parameter.
  return PictureLook::Make(place, PictureLook::Fit::Framed, image, kWholeImage, 0, edge);
}

Widget Tiles(Place place, ImageRef image, Area source, int shiftY) {
  return PictureLook::Make(place, PictureLook::Fit::Tiled, image, source, shiftY);
}

Widget Animation(Place place, SebRef seb, AnimationStyle style) {
  return AnimationLook::Make(place, seb, style);
}

Widget Box(Place place, std::initializer_list<Binding<int>> colors) {
  // The list's elements last only as long as the call, so the look copies them into a vector of
  // its own.
  return BoxLook::Make(place, colors);
}

Widget Gradient(Place place, Binding<int> top, Binding<int> bottom) {
  return GradientLook::Make(place, &Shape::FillGradationRectV, top, bottom);
}

Widget GradientAcross(Place place, Binding<int> left, Binding<int> right) {
  return GradientLook::Make(place, &Shape::FillGradationRectH, left, right);
}

Widget Meter(Place place, ImageRef image, Binding<float> value) {
  return MeterLook::Make(place, /*upright=*/false, image, value);
}

Widget UprightMeter(Place place, ImageRef image, Binding<float> value) {
  return MeterLook::Make(place, /*upright=*/true, image, value);
}

}  // namespace game::ui
