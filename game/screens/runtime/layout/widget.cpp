/*
 * Builds a tree of widgets through chained calls. A widget keeps its state in a node held by
 * node_, and the setters write into that node and return the same widget, so calls can follow one
 * another in one expression. Copying a widget clones its look into a new node, so a change to the
 * copy leaves the source as it was. The setters that take one value replace what was there, while
 * those that take lists add to it.
 */
#include "game/screens/runtime/layout/look.h"

namespace game::ui {

ImageRef::ImageRef(int set, Binding<int> id) : set(set), id(std::move(id)) {}

SebRef::SebRef(int set, Binding<int> id) : set(set), id(std::move(id)) {}

Widget::Widget(Place place, std::unique_ptr<Look> look)
    : node_(std::make_unique<WidgetNode>(WidgetTraits{.place = place}, std::move(look))) {}

// Slices the other node down to its WidgetTraits part and clones the look apart from it, as the
// look is owned by a single node.
Widget::Widget(const Widget& other)
    : node_(std::make_unique<WidgetNode>(WidgetTraits(*other.node_), other.node_->look->Clone())) {}

Widget& Widget::operator=(const Widget& other) {
  // The member of a temporary is an rvalue, so the finished copy's node is moved in. The old node
  // goes only after the copy is complete, which keeps self-assignment working, and assignment from
  // one of the widget's own children.
  node_ = Widget(other).node_;
  return *this;
}

Widget::~Widget() = default;

Widget& Widget::With(std::initializer_list<Widget> children) {
  // Appends, so a second call adds to the first. The elements of an initializer_list are const, so
  // each child is copied in, look included.
  node_->children.insert(node_->children.end(), children);
  return *this;
}

Widget& Widget::Add(const Widget& child) {
  node_->children.push_back(child);
  return *this;
}

Widget& Widget::If(Condition shown) {
  node_->shown = std::move(shown);
  return *this;
}

Widget& Widget::Hidden() {
  node_->hidden = true;
  return *this;
}

Widget& Widget::Keys(std::initializer_list<KeyFrame> keys) {
  node_->keys.insert(node_->keys.end(), keys);
  return *this;
}

Widget& Widget::Dx(Binding<int> dx) {
  node_->dx = std::move(dx);
  return *this;
}

Widget& Widget::Dy(Binding<int> dy) {
  node_->dy = std::move(dy);
  return *this;
}

Widget& Widget::Size(Binding<int> w, Binding<int> h) {
  node_->w = std::move(w);
  node_->h = std::move(h);
  return *this;
}

Widget& Widget::Landscape(int dx, int dy) {
  node_->landscape = Pos{dx, dy};
  return *this;
}

Widget& Widget::Landscape(Binding<int> dx, int dy) {
  // The fixed sideways part is 0 because the binding supplies the shift.
  node_->landscape = Pos{0, dy};
  node_->landscapeDx = std::move(dx);
  return *this;
}

Widget& Widget::Scale(Binding<int> percent) {
  node_->scale = std::move(percent);
  return *this;
}

Widget& Widget::Rotate(Binding<int> degrees, int pivotX, int pivotY) {
  node_->rotation = std::move(degrees);
  node_->pivot = {pivotX, pivotY};
  return *this;
}

Widget& Widget::Flip(Binding<int> mode) {
  node_->flip = std::move(mode);
  return *this;
}

Widget& Widget::Alpha(Binding<int> alpha) {
  node_->alpha = std::move(alpha);
  return *this;
}

Widget& Widget::Mode(Binding<int> paint) {
  node_->paint = std::move(paint);
  return *this;
}

Widget& Widget::Shadow() {
  node_->shadow = true;
  return *this;
}

Widget& Widget::Clip(bool clip) {
  node_->clip = clip;
  return *this;
}

Widget& Widget::Queue(int renderQueue) {
  node_->queue = renderQueue;
  return *this;
}

Widget& Widget::Row(int row) {
  node_->row = row;
  return *this;
}

Widget& Widget::Button(Key::ID key, ButtonStyle style) {
  // Assigns a whole new ButtonSpec, so a later call of either overload drops the earlier key and
  // style together.
  node_->button = ButtonSpec{.key = key, .style = std::move(style)};
  return *this;
}

Widget& Widget::Button(CUSTOM_KEY_ID base, ButtonStyle style) {
  node_->button = ButtonSpec{.customKey = base, .style = std::move(style)};
  return *this;
}

}  // namespace game::ui
