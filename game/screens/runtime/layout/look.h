#pragma once

// The inside of a widget: what all kinds have, and the part that differs from kind to kind.

#include <optional>

#include "framework/graphics/draw_scopes.h"
#include "game/screens/runtime/button_effect_manager.h"
#include "game/screens/runtime/layout.h"

namespace game::ui {

class LayoutView;

inline constexpr int kOpaque = 255;
inline constexpr int kFullScale = 100;

constexpr Area ScaledAboutMiddle(const Area& area, int percent) {
  const int w = area.w * percent / kFullScale;
  const int h = area.h * percent / kFullScale;
  return {area.x - (w - area.w) / 2, area.y - (h - area.h) / 2, w, h};
}

struct ButtonSpec {
  Key::ID key = Key::MAX;  // or else the custom key
  CUSTOM_KEY_ID customKey = CUSTOM_KEY_ID::MAX;
  ButtonStyle style;
};

// What the modifiers of a Widget have set.
struct WidgetTraits {
  Place place;
  std::vector<Widget> children;
  Binding<bool> shown = true;
  bool hidden = false;
  std::vector<KeyFrame> keys;
  std::optional<Binding<int>> dx;
  std::optional<Binding<int>> dy;
  std::optional<Binding<int>> w;
  std::optional<Binding<int>> h;
  std::optional<Pos> landscape;
  std::optional<Binding<int>> landscapeDx;  // in place of landscape's x
  Binding<int> scale = kFullScale;
  Binding<int> rotation;
  Pos pivot;
  Binding<int> flip;
  Binding<int> alpha = kOpaque;
  Binding<int> paint = Paint::Blend;
  bool shadow = false;
  std::optional<bool> clip;
  int queue = 0;
  std::optional<int> row;
  std::optional<ButtonSpec> button;
  int uid = 0;  // its number in the layout
};

struct WidgetNode : WidgetTraits {
  std::unique_ptr<Look> look;
  // Drawn ahead into a target: the most depth that it and its children have taken in one draw.
  float mostDepthTaken = 0;
};

// What a widget hands down to its children.
struct Parent {
  Area box;
  int row = kNoRow;
  int alpha = kOpaque;
  ScrollList* list = nullptr;
  int depth = 0;             // 0 for the view
  std::optional<Area> clip;  // on the view, where a widget around it clips
};

// One widget at one draw, with its bindings and key frames worked out.
struct Drawing {
  Graphics& g;
  LayoutView& view;
  WidgetNode& node;
  const Parent& parent;
  int row = kNoRow;
  const KeyFrame* key = nullptr;
  Area box;
  int alpha = kOpaque;
  int scale = kFullScale;
  int rotation = 0;
  int flip = 0;
  std::optional<Area> clip;  // what it hands down

  Parent AsParent() const { return {box, row, parent.alpha, parent.list, parent.depth + 1, clip}; }
  // Where an area of the drawing stands on the view, in the view's units: a window too wide for
  // the view is drawn smaller than they are.
  Area OnView(const Area& area) const;
  // The size of the drawing's units in the view's, 1 but inside a window drawn smaller.
  float ShrinkOnView() const;
  // Those of the key frame, or else the widget's own.
  int IdOf(const Binding<int>& own) const { return key && key->id ? *key->id : own(row); }
  ImagePtr ImageOf(const ImageRef& image) const;
};

// One kind of widget, with whatever state it keeps between frames.
class Look {
 public:
  virtual ~Look() = default;
  virtual std::unique_ptr<Look> Clone() const = 0;

  // Once, when the layout is taken over by its screen.
  virtual void Attach(LayoutView& /*view*/, const WidgetNode& /*node*/) {}
  virtual void Update(LayoutView& /*view*/) {}
  virtual void Draw(const Drawing& /*d*/) {}
  virtual void DrawChildren(const Drawing& d);
  virtual bool IsClipped(const Drawing& d) const { return d.node.clip.value_or(false); }
  virtual String ShownText(const Drawing& /*d*/) const { return {}; }
  // The part of its box that it paints, which a picture with clear edges leaves smaller.
  virtual Area PaintedArea(const Drawing& d) const { return d.box; }
  virtual bool IsWindowFrame() const { return false; }

  // As a button: whether it may pop in, where it can be touched, and what flashes when it is.
  virtual bool CanPop() const { return true; }
  virtual Area TouchArea(const Drawing& d) const { return d.box; }
  virtual std::optional<PressEffect> Flash(const Drawing& /*d*/) const { return {}; }
};

template <typename Kind>
class LookOf : public Look {
 public:
  template <typename... Arguments>
  static Widget Make(Place place, Arguments&&... arguments) {
    return Widget(place, std::make_unique<Kind>(std::forward<Arguments>(arguments)...));
  }

  std::unique_ptr<Look> Clone() const final {
    return std::make_unique<Kind>(static_cast<const Kind&>(*this));
  }
};

// Applies a widget's alpha, paint and flip for a scope.
class PaintScope : DrawScope {
 public:
  explicit PaintScope(const Drawing& d);
  ~PaintScope();
};

// Narrows the clip for a scope.
class BoxClip : DrawScope {
 public:
  BoxClip(Graphics& g, const Area& box, bool active = true);
  ~BoxClip();
};

}  // namespace game::ui
