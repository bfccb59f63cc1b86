// Groups, lists, and boxes that a screen draws by hand.

#include "game/screens/runtime/layout/layout_view.h"
#include "game/screens/runtime/sub_form_ex.h"

namespace game::ui {
namespace {

class GroupLook : public LookOf<GroupLook> {
 public:
  void DrawChildren(const Drawing& d) override {
    // d.alpha already has the parent's fade multiplied in by Arrange, so it replaces the alpha
    // here; multiplying again would fade the children twice.
    Parent faded = d.AsParent();
    faded.alpha = d.alpha;
    d.view.DrawAll(d.g, d.node.children, faded);
  }

  // Arrange then leaves the group's box and alpha alone while buttons pop in, even when the group
  // is a button itself.
  bool CanPop() const override { return false; }
};

class HookLook : public LookOf<HookLook> {
 public:
  explicit HookLook(DrawHook draw) : draw_(std::move(draw)) {}

  void Draw(const Drawing& d) override {
    if (d.view.drawsHooks) draw_(d.g, d.box, d.row);
  }

  bool IsClipped(const Drawing& d) const override {
    // A hook at a point has an empty box, and clipping to that would leave nothing to see, so by
    // default both sides must be above 0.
    return d.node.clip.value_or(d.box.w > 0 && d.box.h > 0);
  }
  bool CanPop() const override { return false; }

 private:
  DrawHook draw_;
};

class ListLook final : public LookOf<ListLook>, public ListHolder {
 public:
  explicit ListLook(ListStyle style) : style_(std::move(style)) {}

  // The list is built here and not in the constructor because it needs the widget's uid, its place
  // and the screen's key focus. The view sets the uid just before this call.
  void Attach(LayoutView& view, const WidgetNode& node) override {
    const ScrollList::Settings settings = {
        .dispXNum = style_.columns,
        .dispYNum = style_.rows,
        .elementWidth = style_.cellW,
        .elementHeight = style_.cellH,
        .areaLength = AreaLength(node.place),
        .horizontal = style_.horizontal,
        .uid = node.uid,
        .startTouchId = style_.firstId,
        .isAutoSelectKeyFocus = style_.autoSelect,
        .isAutoSelected = style_.autoChoose,
        .loopKind = style_.loop,
    };
    list_.emplace(settings, &view.Screen().keyFocus_);
    list_->isShowSelectEffect = style_.selectFrame;
    list_->isOneTouchSelect = style_.oneTouch;
    view.Register(*this);
  }

  // The count is bound, so it is read again at each access and the list follows data that grows or
  // shrinks. SetNum comes before LinesFit, which decides about the scroll bar from the new count.
  ScrollList& Current() override {
    list_->SetNum(style_.count(kNoRow));
    list_->SetDrawsScrollBar(style_.bar.shown && !list_->LinesFit());
    return *list_;
  }

  void Update(LayoutView& view) override {
    SubFormEx& screen = view.Screen();
    // One list whose update returns false clears the flag for the whole screen; nothing here sets
    // it again.
    if (!Current().Update(style_.enabled(kNoRow), screen.Active())) screen.bScrollListStay_ = false;
  }

  void Draw(const Drawing& d) override {
    ScrollList& list = Current();
    list.SetTouchRect(d.OnView(d.box));
    const ScrollBarStyle& bar = style_.bar;
    const Pos corner = style_.horizontal ? Pos{d.box.x, d.box.y + d.box.h + bar.gap}
                                         : Pos{d.box.x + d.box.w + bar.gap, d.box.y};
    list.DrawScrollBar(d.g, corner.x, corner.y, bar.color, bar.border, bar.background);
    if (d.view.Screen().Active()) list.AddTouch(d.g);
  }

  // Uses list_ directly, since Draw has run for this widget just before and brought the count up
  // to date through Current.
  void DrawChildren(const Drawing& d) override {
    DrawCells(d);
    SubFormEx& screen = d.view.Screen();
    if (screen.waitSelectCounter_ == 0) list_->Draw(d.g);
    // An empty list has no cell for the key focus to stand on, so it is not offered.
    if (!style_.focusable || list_->GetNum() == 0) return;
    const Area firstCell = {d.box.x, d.box.y, style_.cellW, style_.cellH};
    screen.keyFocus_.Offer({.area = d.OnView(firstCell), .uId = d.node.uid, .scrollList = &*list_});
  }

  // Only the cells are, and not the scroll bar.
  bool IsClipped(const Drawing& /*d*/) const override { return false; }

 private:
  int AreaLength(const Place& place) const {
    const int length = style_.horizontal ? place.w : place.h;
    if (length != kFull) return length;
    // The parent's box is not known yet when the list is attached, so a full length is taken from
    // the cells that show: 3 rows of 40 units give 120.
    return style_.horizontal ? style_.columns * style_.cellW : style_.rows * style_.cellH;
  }

  void DrawCells(const Drawing& d) {
    const BoxClip clip(d.g, d.box, d.node.clip.value_or(true));
    for (int row = 0; row < list_->GetNum(); ++row) {
      const int slide = style_.slideIn ? list_->SlideOffset(row) : 0;
      const Area cell = list_->Cell(row).Moved(d.box.x + slide, d.box.y);
      // Cells outside the box are skipped whole, so the buttons in them register no touch. The row
      // and the list go down with the cell: bindings read the row, and a button offers both to the
      // key focus.
      if (cell.Overlaps(d.box)) d.view.DrawAll(d.g, d.node.children, {cell, row, d.alpha, &*list_});
    }
  }

  ListStyle style_;
  std::optional<ScrollList> list_;  // from Attach on
};

}  // namespace

Widget Group(Place place) { return GroupLook::Make(place); }

Widget Hook(Place place, DrawHook draw) { return HookLook::Make(place, std::move(draw)); }

Widget List(Place place, ListStyle style) { return ListLook::Make(place, std::move(style)); }

}  // namespace game::ui
