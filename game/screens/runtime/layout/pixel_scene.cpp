// A scene of pixel art, composed at its own scale and stretched once over its box.

#include <algorithm>
#include <functional>

#include "framework/graphics/offscreen.h"
#include "game/screens/runtime/layout/layout_view.h"

namespace game::ui {
namespace {

constexpr int kNotDrawn = -1;  // no draw of the screen waits to be composed

// The target holds what its children drew the last time it was composed. It is composed ahead of
// the screen's draw, from where the scene stood at the screen's last draw, and only while the
// screen goes on drawing it; its children count as drawn in the screen's draw that follows.
class PixelSceneLook : public LookOf<PixelSceneLook> {
 public:
  PixelSceneLook() = default;
  // A copy composes into a target of its own, made when it is attached.
  PixelSceneLook(const PixelSceneLook& /*other*/) : LookOf<PixelSceneLook>() {}
  PixelSceneLook& operator=(const PixelSceneLook&) = delete;
  ~PixelSceneLook() override {
    if (target_) target_->Dispose();
  }

  void Attach(LayoutView& view, const WidgetNode& /*node*/) override {
    view_ = &view;
    target_ = Offscreen::CreateOffscreen(std::bind_front(&PixelSceneLook::Compose, this), nullptr,
                                         [this] { return TargetLayout(); });
  }

  void Draw(const Drawing& d) override {
    const Area shown = {0, 0, d.box.w, d.box.h};
    const bool fresh = std::exchange(composed_, false) && composedArea_ == shown;
    node_ = &d.node;
    drawnAt_ = d.view.DrawCount();
    placed_ = {.box = shown, .row = d.row, .alpha = d.alpha, .depth = d.parent.depth + 1};
    if (fresh) {
      DrawTarget(d);
    } else {
      // Until the target has caught up with the box, the scene is drawn as it always was.
      Parent onScreen = d.AsParent();
      onScreen.alpha = d.alpha;
      d.view.DrawAll(d.g, d.node.children, onScreen);
    }
  }

  void DrawChildren(const Drawing& /*d*/) override {}
  bool CanPop() const override { return false; }

 private:
  Offscreen::Layout TargetLayout() const {
    const int width = std::max(placed_.box.w, 1);
    const int height = std::max(placed_.box.h, 1);
    return {width, height, Image::Format::ARGB32, Image::Filter::Point};
  }

  // Black stands where no child draws, as on the cleared screen, so the stretched picture is
  // opaque and hides whatever lies behind it.
  bool Compose(Graphics& g, Offscreen& target) {
    // A picture that no draw took is stale by the next one.
    composed_ = false;
    if (!node_ || view_->DrawCount() != drawnAt_) return false;
    // Each draw lets the scene be composed once: a screen that has closed, or stopped drawing
    // it, leaves no scene that goes on being drawn ahead of the screens above.
    drawnAt_ = kNotDrawn;
    target.ShowOnly(placed_.box.w, placed_.box.h);
    target.Clear(0, 0, 0, kOpaque);
    view_->DrawAhead(g, node_->children, placed_);
    composedArea_ = placed_.box;
    composed_ = true;
    return true;
  }

  void DrawTarget(const Drawing& d) const {
    const ImagePtr& picture = target_->GetImage();
    if (!picture) return;
    picture->SetAlphaType(d.alpha == kOpaque ? Image::ALPHATYPE_OPAQUE : Image::ALPHATYPE_OPATRANS);
    const PaintScope paint(d);
    d.g.DrawScaledImage(picture, d.box.x, d.box.y, d.box.w, d.box.h, 0, 0, d.box.w, d.box.h);
  }

  LayoutView* view_ = nullptr;
  WidgetNode* node_ = nullptr;  // as of the last draw
  std::shared_ptr<Offscreen> target_;
  Parent placed_;  // the children's parent in the target, as of the last draw
  Area composedArea_;
  bool composed_ = false;
  int drawnAt_ = kNotDrawn;
};

}  // namespace

Widget PixelScene(Place place) { return PixelSceneLook::Make(place); }

}  // namespace game::ui
