/*
 * Runs a screen's tree of widgets. Construction numbers the widgets depth first, parents before
 * children, and attaches their looks; Update then goes through those looks in the same order. Each
 * Draw walks the tree anew: a widget finds its key frame, gets its box and alpha from its
 * parent's, draws its look, registers its button and then hands over to its children. A look can
 * halt the walk while a window is not open, which holds back all that would follow. Button flashes
 * and touch regions come out of that walk, so a widget that is not drawn has neither.
 */
#include "game/screens/runtime/layout/layout_view.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/screens/runtime/game_view.h"
#include "game/screens/runtime/my_math.h"
#include "game/screens/runtime/sub_form_ex.h"
#include "game/screens/runtime/translucent.h"
#include "game/screens/runtime/window_placement.h"

namespace game::ui {
namespace {

Pose OwnPose(const WidgetNode& node, const Area& parent, int row) {
  // A binding, where there is one, wins over the fixed value.
  const auto bound = [row](const std::optional<Binding<int>>& binding, int fixed) {
    return binding ? (*binding)(row) : fixed;
  };
  const Place& place = node.place;
  const bool wide = node.landscape && !SubFormEx::IsScreenTate();
  const Pos offset = wide ? Pos{bound(node.landscapeDx, node.landscape->x), node.landscape->y}
                          : Pos{bound(node.dx, place.dx), bound(node.dy, place.dy)};
  // A full width or height becomes the parent's here, so key frames and scaling work on real sizes
  // and not on the marker -1.
  return {
      .x = offset.x,
      .y = offset.y,
      .w = bound(node.w, place.w == kFull ? parent.w : place.w),
      .h = bound(node.h, place.h == kFull ? parent.h : place.h),
      .alpha = node.alpha(row),
      .scale = node.scale(row),
      .rotation = node.rotation(row),
  };
}

// Room is negative when the child is larger than its parent: -20 centred gives -10, so it hangs
// over on both sides.
int Share(int room, bool centred, bool atEnd) {
  if (centred) return room / 2;
  return atEnd ? room : 0;
}

// The size is scaled before aligning, so a scaled widget keeps to its anchor: 100 wide at 50
// percent, right in a parent of 240, starts at 240 - 50 = 190. The offset is added afterwards and
// is not scaled.
Area AlignIn(const Area& parent, int align, const Pose& pose) {
  const int w = pose.w * pose.scale / kFullScale;
  const int h = pose.h * pose.scale / kFullScale;
  const int x =
      Share(parent.w - w, align & Graphics::ANCHOR_CENTER, align & Graphics::ANCHOR_RIGHT);
  const int y =
      Share(parent.h - h, align & Graphics::ANCHOR_MIDDLE, align & Graphics::ANCHOR_BOTTOM);
  return {parent.x + x + pose.x, parent.y + y + pose.y, w, h};
}

// A button that follows its key frames can be touched only during one that says so.
bool IsTouchedByKeyFrame(const Drawing& d) {
  if (!d.node.button->style.followsKeyFrames) return true;
  return d.key && d.key->touch;
}

// The part of the area that a clip around it lets through.
Area Visible(const Area& area, const std::optional<Area>& clip) {
  if (!clip) return area;
  const int left = std::max(area.x, clip->x);
  const int top = std::max(area.y, clip->y);
  const int right = std::min(area.x + area.w, clip->x + clip->w);
  const int bottom = std::min(area.y + area.h, clip->y + clip->h);
  // Areas that do not meet would give a negative size, so it is held at 0.
  return {left, top, std::max(right - left, 0), std::max(bottom - top, 0)};
}

void DrawShadow(const Drawing& d) {
  constexpr int kAlpha = 64;
  constexpr int kOffset = 2;
  const Translucent faded(d.g, kAlpha);
  d.g.FillRect(d.box.x + kOffset, d.box.y + kOffset, d.box.w, d.box.h, kBlack);
}

}  // namespace

LayoutView::LayoutView(SubFormEx& screen, Layout layout)
    : screen_(screen), layout_(std::move(layout)) {
  Attach(layout_.widgets);
}

void LayoutView::Attach(std::vector<Widget>& widgets) {
  for (Widget& widget : widgets) {
    WidgetNode& node = widget.Node();
    // The uid is the look's index in looks_, so it is taken before the push. It must also be set
    // before Attach, as a list passes it on to its ScrollList.
    node.uid = static_cast<int>(looks_.size());
    looks_.push_back(node.look.get());
    node.look->Attach(*this, node);
    // Custom buttons carry Key::MAX as their key, so without the first test they would match a
    // layout that names no first focus. If several buttons share the key, the last one attached
    // wins.
    if (node.button && layout_.firstFocus != Key::MAX && node.button->key == layout_.firstFocus) {
      screen_.keyFocus_.FirstFocusUid = node.uid;
    }
    Attach(node.children);
  }
}

void LayoutView::Update() {
  for (Look* look : looks_) look->Update(*this);
}

ScrollList& LayoutView::GetList(int index) {
  CheckIndex(index, lists_.size());
  return lists_[index]->Current();
}

// Until a draw has gone through without a halt, a text box that types counts as typing even if its
// own typewriter has not begun. Without such text boxes the answer is false.
bool LayoutView::IsTyping() const {
  return std::ranges::any_of(typewriters_, [this](const Typewriter* typewriter) {
    return !hasShownContents_ || typewriter->IsTyping(*this);
  });
}

void LayoutView::FinishTyping() {
  for (Typewriter* typewriter : typewriters_) typewriter->Flush();
}

// The pointer holds until the next Draw, which clears the flashes.
const PressEffect* LayoutView::FlashOf(Key::ID key) const {
  const auto found = flashes_.find(key);
  return found == flashes_.end() ? nullptr : &found->second;
}

int LayoutView::TimelineFrame() const { return screen_.timeline_.Frame(); }

// Closed, it halts the walk: DrawPlaced returns before the window's button and children, and
// DrawAll passes over the widgets after it.
void LayoutView::SetWindowOpen(bool open) {
  screen_.isNotEffectStartOrEnd_ = open;
  isHalted_ = !open;
}

// Only alpha and scale matter to the caller. The sine swings past full size and back: frame 0
// gives 90 percent, then 96, 107, 109 and 100. Once the buttons are open the default pose, opaque
// and at full size, changes nothing.
Pose LayoutView::ButtonPose() const {
  using std::numbers::pi;
  constexpr int kFrames = kButtonsOpenAt - kWindowOpenAt - 1;
  constexpr int kBounce = 10;
  if (screen_.loopCounterEx_ >= kButtonsOpenAt) return {};
  // Held at 0 before the window opens, so the pop waits at its first frame.
  const int frame = std::max(screen_.loopCounterEx_ - kWindowOpenAt - 1, 0);
  return {
      .alpha = MyMath::GetPosByCos(kFrames, frame, 0, kOpaque),
      .scale = ToInt(std::sin(frame * 3 * pi / 8 - pi / 2) * kBounce + kFullScale),
  };
}

void LayoutView::Draw(Graphics& g) {
  // IsTyping goes by the outcome of the draw before, since hasShownContents_ is set only at the
  // end of this one.
  if (layout_.tapAnywhere && !IsTyping()) AddTapAnywhere(g);
  CountFrame(drawCount_);
  flashes_.clear();
  isHalted_ = false;
  const Area view = {screen_.leftX_, screen_.topY_, SubFormEx::GetGameWidth(),
                     SubFormEx::GetGameHeight()};
  DrawAll(g, layout_.widgets, {view});
  hasShownContents_ = !isHalted_;
}

void LayoutView::AddTapAnywhere(Graphics& g) {
  AddButton(g, {0, 0, SubFormEx::GetGameWidth(), SubFormEx::GetGameHeight()}, Key::STATE::KEYCLICK,
            Key::_0);
}

void LayoutView::AddButton(Graphics& g, const Area& area, Key::STATE kind, Key::ID key,
                           TouchOption* option) {
  GameView::AddTouch(g, kind, area.x, area.y, area.w, area.h, Key::Value(key), option);
}

void LayoutView::DrawAll(Graphics& g, std::vector<Widget>& widgets, const Parent& parent) {
  for (Widget& widget : widgets) {
    // Tested for each widget, because the one just drawn may have halted the walk.
    if (!isHalted_) DrawWidget(g, widget.Node(), parent);
  }
}

void LayoutView::DrawAhead(Graphics& g, std::vector<Widget>& widgets, const Parent& parent) {
  // The count is stepped as Draw would step it and put back afterwards, so a pass ahead does not
  // make animations run faster. The halt is put back too: one from outside does not stop this
  // pass, and one inside it does not leak out.
  const int drawn = drawCount_;
  CountFrame(drawCount_);
  const bool wasHalted = std::exchange(isHalted_, false);
  const bool wasAhead = std::exchange(isDrawingAhead_, true);
  DrawAll(g, widgets, parent);
  isDrawingAhead_ = wasAhead;
  isHalted_ = wasHalted;
  drawCount_ = drawn;
}

void LayoutView::DrawWidget(Graphics& g, WidgetNode& node, const Parent& parent) {
  const KeptDepthScope keptDepth(g, node.mostDepthTaken, isDrawingAhead_);
  DrawPlaced(g, node, parent);
}

void LayoutView::DrawPlaced(Graphics& g, WidgetNode& node, const Parent& parent) {
  Drawing d{g,
            *this,
            node,
            parent,
            node.row.value_or(parent.row),
            FindKeyFrame(node.keys, TimelineFrame())};
  // A key frame overrules Hidden in both directions, but the widget's own condition must hold in
  // either case.
  const bool visible = d.key ? d.key->visible : !node.hidden;
  if (!visible || !node.shown(d.row)) return;
  Arrange(d);

  if (node.shadow) DrawShadow(d);
  const bool clipped = node.look->IsClipped(d);
  const BoxClip clip(g, d.box, clipped);
  // The clip handed to the children is the overlap of this box with the clips around it, in the
  // view's coordinates; BoxClip does the cutting while drawing.
  d.clip = clipped ? Visible(d.OnView(d.box), parent.clip) : parent.clip;
  const int regionsBefore = GameView::GetInstance().GetComponentLength();
  DrawLook(d);
  // The look may have halted the walk just now, and then neither its button nor its children may
  // appear.
  if (isHalted_) return;
  const Area painted = d.OnView(node.look->PaintedArea(d));
  const Area shown = Visible(painted, parent.clip);
  // A window places itself; what it holds, and what stands beside it, may still reach further.
  constexpr int kOnTheViewOrInAWindow = 1;
  if (parent.depth <= kOnTheViewOrInAWindow && d.alpha > 0) WindowPlacement::Drawn(shown);
  if (screen_.onWidgetDrawn_)
    screen_.onWidgetDrawn_({shown, node.look->ShownText(d), d.alpha, regionsBefore,
                            node.look->IsWindowFrame(), painted});
  if (node.button) RegisterButton(d);
  node.look->DrawChildren(d);
}

// A bound offset may follow where the window stands, so it has no say in where that is.
Area LayoutView::PlaceOf(const WidgetNode& node, const Area& parent, int row) {
  // Key frames are left out as well, while bound sizes and the scale still count.
  Pose pose = OwnPose(node, parent, row);
  const bool wide = node.landscape && !SubFormEx::IsScreenTate();
  const Pos fixed = wide ? *node.landscape : Pos{node.place.dx, node.place.dy};
  pose.x = fixed.x;
  pose.y = fixed.y;
  return AlignIn(parent, node.place.align, pose);
}

void LayoutView::Arrange(Drawing& d) const {
  const WidgetNode& node = d.node;
  const Pose pose = PoseAt(node.keys, TimelineFrame(), OwnPose(node, d.parent.box, d.row));
  d.box = AlignIn(d.parent.box, node.place.align, pose);
  // Alpha multiplies down the tree: 128 under a parent of 128 gives 128 * 128 / 255 = 64.
  d.alpha = pose.alpha * d.parent.alpha / kOpaque;
  d.scale = pose.scale;
  d.rotation = pose.rotation;
  d.flip = d.key && d.key->flip ? *d.key->flip : node.flip(d.row);
  if (!node.button || !node.button->style.pops || !node.look->CanPop()) return;

  // The pop comes on top of the key frame's pose and scales about the middle, so the button grows
  // in place whatever its anchor.
  const Pose pop = ButtonPose();
  d.box = ScaledAboutMiddle(d.box, pop.scale);
  d.alpha = d.alpha * pop.alpha / kOpaque;
  d.scale = d.scale * pop.scale / kFullScale;
}

void LayoutView::DrawLook(const Drawing& d) const {
  const RenderQueueScope queue(d.g, d.node.queue);
  // Declared outside the condition so that the rotation lasts until the look has drawn. It ends
  // with this method, so children are not turned by it.
  std::optional<LocalMatrixScope> turned;
  if (d.rotation != 0)
    turned.emplace(d.g, Matrix::Rotate(d.rotation, d.node.pivot.x, d.node.pivot.y));
  d.node.look->Draw(d);
}

void LayoutView::RegisterButton(const Drawing& d) {
  const auto& [key, customBase, style] = *d.node.button;
  if (!style.enabled(d.row) || !IsTouchedByKeyFrame(d)) return;
  const Area area = d.node.look->TouchArea(d);
  // The margin widens only what a press reaches; the key focus gets the area without it.
  const Area region = style.margin.Around(area);
  const bool isCustom = key == Key::MAX;
  // In a list, row 3 sends the base plus 3. A row below 0, which stands for no row, sends the base
  // itself.
  const CUSTOM_KEY_ID customKey = isCustom ? customBase + std::max(d.row, 0) : CUSTOM_KEY_ID::MAX;

  const int value =
      isCustom ? Key::VALUE_KEY_CUSTOM | static_cast<int>(customKey) : Key::Value(key);
  GameView::AddTouch(d.g, style.kind, region.x, region.y, region.w, region.h, value);
  // Flashes are stored by key, and custom buttons all share Key::MAX, so they could not be told
  // apart there.
  if (style.flash && !isCustom) {
    if (const std::optional<PressEffect> flash = d.node.look->Flash(d)) SetFlash(key, *flash);
  }
  if (!style.focusable) return;
  screen_.keyFocus_.Offer({
      .area = d.OnView(area),
      .uId = d.node.uid,
      .scrollList = d.parent.list,
      .keyId = key,
      .customKeyId = customKey,
      .scrollListElementId = d.parent.list ? d.row : KeyFocusRect::kNone,
  });
}

}  // namespace game::ui
