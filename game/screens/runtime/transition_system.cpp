/*
 * Covers the screen in one colour, runs a callback while it is hidden, then clears the colour to
 * show what the callback left. MakeTransition pushes a TransitionForm, whose Update advances a
 * frame counter and at the midpoint runs the callback and switches from covering to uncovering.
 * Draw hands that counter to a short-lived Wipe, which keeps no state of its own: each picture
 * follows from the frame number, the half length and the view's size.
 */
#include "game/screens/runtime/transition_system.h"

#include "framework/base/graph.h"
#include "framework/graphics/graphics.h"
#include "game/core/app_constants.h"
#include "game/screens/runtime/form_manager.h"
#include "game/screens/runtime/game_view.h"

namespace game {
namespace {

using Style = TransitionSystem::Style;
using enum TransitionSystem::Style;

// Half of each length must be a multiple of this, since Update compares for equality: 60 gives a
// half of 30, reached on the 15th update. A half of 35 would be stepped over, and the callback
// would never run.
constexpr int kFramesPerUpdate = 2;

int LengthOf(Style style) {
  switch (style) {
    case TRANSITION_CURTAIN:
      return 60;
    case TRANSITION_FALL:
      return 80;
    case TRANSITION_DIAGONAL:
    case TRANSITION_CIRCLE:
    case TRANSITION_DIAGONAL_R:
      return 120;
  }
  throw ArgumentException("unknown transition");
}

// One frame of a wipe, in the context's colour. The screen is covered at frame `half`.
struct Wipe {
  static constexpr int kStripSpeed = 10;  // units a frame
  static constexpr int kStripLead = 90;
  static constexpr int kWideStrip = 10;
  static constexpr int kNarrowStrip = 5;
  static constexpr int kLargeCell = 30;
  static constexpr int kMediumCell = 20;
  static constexpr int kSmallCell = 5;

  enum Side { kFromStart, kFromEnd };  // the left or top, and the right or bottom

  Graphics& g;
  int width;
  int height;
  int frame;
  int half;

  void Cover(Style style) const {
    switch (style) {
      case TRANSITION_CURTAIN:
        return CloseCurtain();
      case TRANSITION_FALL:
        return Fall();
      case TRANSITION_DIAGONAL:
        return Diagonal(kLargeCell, kFromStart, kFromEnd, true);
      case TRANSITION_CIRCLE:
        return CloseIn();
      case TRANSITION_DIAGONAL_R:
        return Diagonal(kMediumCell, kFromEnd, kFromEnd, true);
    }
  }

  // The second half need not mirror the first: a fall opens as a curtain of narrow strips, and a
  // circle ends in a plain fade.
  void Uncover(Style style) const {
    switch (style) {
      case TRANSITION_CURTAIN:
        return OpenCurtain(kWideStrip);
      case TRANSITION_FALL:
        return OpenCurtain(kNarrowStrip);
      case TRANSITION_DIAGONAL:
        return Diagonal(kLargeCell, kFromEnd, kFromStart, false);
      case TRANSITION_CIRCLE:
        return FadeOut();
      case TRANSITION_DIAGONAL_R:
        return Diagonal(kMediumCell, kFromStart, kFromStart, false);
    }
  }

  void Fill(const BoxI& box, int alpha) const {
    if (alpha <= 0) return;
    if (alpha < 255) g.SetRenderMode(Graphics::OP_ADD, alpha, 255 - alpha);
    g.FillRect(box.x, box.y, box.width, box.height);
    // Puts the default mode back, because an opaque box sets none and would otherwise be blended
    // with the alpha of the box before it.
    g.SetRenderMode();
  }

  // `progress` runs from 0, clear, to `half`, opaque.
  void FillStrip(const BoxI& box, int progress) const {
    Fill(box, Graph::Easing(0, 255, half, progress, 0));
  }

  void FillCurtainStrip(int x, int stripWidth) const {
    // Strips far from the centre are ahead, so the curtain closes from the edges inwards. The
    // distance from `half` is absolute, so afterwards the centre clears first. With half 30 at
    // frame 20, a strip 100 from the centre has progress 90, the centre one -10.
    const int fromCentre = std::abs((width + 1) / 2 - x);
    FillStrip({x, 0, stripWidth, height},
              fromCentre - kStripSpeed * std::abs(frame - half) + kStripLead);
  }

  // A cell grows from its top-left corner, and is opaque at its full size.
  void FillCell(int x, int y, int side, int fullSide) const {
    side = std::clamp(side, 0, fullSide);
    const int percent = side * 100 / fullSide;
    Fill({x, y, side, side}, percent * 255 / 100);
  }

  void CloseCurtain() const {
    for (int x = 0; x < width; x += kWideStrip) FillCurtainStrip(x, kWideStrip);
  }

  void OpenCurtain(int stripWidth) const {
    // Runs past zero so that a width that is no multiple of the strip leaves no gap at the left:
    // 243 with strips of 10 ends at 3 and then -7.
    for (int x = width; x > -stripWidth; x -= stripWidth) FillCurtainStrip(x, stripWidth);
  }

  void Fall() const {
    constexpr int kLead = 30;
    for (int y = 0; y < height; y += kNarrowStrip) {
      FillStrip({0, y, width, kNarrowStrip}, height - y + kStripSpeed * (frame - half) + kLead);
    }
  }

  void Diagonal(int cell, Side columnsFrom, Side rowsFrom, bool filling) const {
    constexpr int kGrowth = 3;  // units a frame
    constexpr int kDelay = 2;
    const int elapsed = filling ? frame : frame - half;
    // One cell more than fits, because counting from the end puts cell 0 at x = width, outside the
    // view. With width 240 and cells of 30, column 8 is the one at x = 0.
    for (int column = 0; column * cell < width + cell; ++column) {
      for (int row = 0; row * cell < height + cell; ++row) {
        const int x = columnsFrom == kFromStart ? column * cell : width - column * cell;
        const int y = rowsFrom == kFromStart ? row * cell : height - row * cell;
        // Negative until the diagonal reaches the cell; FillCell clamps it. When filling, column
        // 3, row 4 starts after frame 9 and is full, at 30, on frame 19.
        const int change = kGrowth * (elapsed - kDelay - column - row);
        FillCell(x, y, filling ? change : cell - change, cell);
      }
    }
  }

  // The frames since the wipe, coming from both ends of an axis, reached a cell numbered from 1.
  int SinceReached(int number, int length) const {
    const int cells = length / kSmallCell + 1;
    // Numbers count inwards from the nearer end: a length of 240 gives 49 cells, so 1 and 48 are
    // both reached at frame 1.
    return frame - (number <= cells / 2 ? number : cells - number);
  }

  void CloseIn() const {
    for (int x = 0; x < width; x += kSmallCell) {
      const int byColumn = SinceReached(x / kSmallCell + 1, width);
      for (int y = 0; y < height; y += kSmallCell) {
        const int byRow = SinceReached(y / kSmallCell + 1, height);
        FillCell(x, y, byRow > 0 ? byRow : byColumn, kSmallCell);
      }
    }
  }

  void FadeOut() const {
    constexpr int kSlowStart = -100;
    Fill({0, 0, width + 1, height + 1}, Graph::Easing(255, 0, half, frame - half, kSlowStart));
  }
};

}  // namespace

void TransitionSystem::MakeTransition(Style type, DelegateFunction func, bool changeScene,
                                      int baseColor) {
  FormManager& forms = FormManager::GetInstance();
  const auto form = std::make_shared<TransitionForm>(type, std::move(func), changeScene, baseColor);
  forms.Push(forms.GetCurrentForm().get(), form);
}

FormPtr TransitionSystem::PressedForm() {
  const FormManager& forms = FormManager::GetInstance();
  const FormPtr top = forms.GetTopForm();
  const auto* wipe = dynamic_cast<const TransitionForm*>(top.get());
  // The index of the form directly under the top one: with three forms it is 1. It is negative
  // when the wipe stands alone, and the wipe itself is then returned.
  const int below = forms.GetFormsNum() - 2;
  const bool uncovers = wipe && wipe->IsUncovering() && below >= 0;
  return uncovers ? forms.GetForm(below) : top;
}

TransitionSystem::TransitionForm::TransitionForm(Style type, DelegateFunction func,
                                                 bool changeScene, int baseColor)
    : MyFormBase(AppConstants::FORMID_TRANS),
      type_(type),
      func_(std::move(func)),
      changeScene_(changeScene),
      baseColor_(baseColor),
      maxFrame_(LengthOf(type)) {}

bool TransitionSystem::TransitionForm::Update() {
  SetSoftLabel(SoftLabel::NONE, SoftLabel::NONE);
  frame_ += kFramesPerUpdate;
  if (frame_ > maxFrame_) {
    Pop(1);
  } else if (frame_ == maxFrame_ / 2) {
    // Runs before the flag is set, so during the callback PressedForm does not yet look beneath
    // the wipe.
    ExeFunction();
    uncovering_ = true;
  }
  return true;
}

int TransitionSystem::TransitionForm::UpdatesLeft() const {
  // At frame 0 of 60 this is 31: thirty updates reach frame 60, and one more passes it and pops
  // the form.
  return (maxFrame_ - frame_) / kFramesPerUpdate + 1;
}

// A callback that failed to change the screen has left the wipe on the stack, where it ends.
void TransitionSystem::TransitionForm::ExeFunction() {
  if (func_) func_();
  // shared_from_this needs a shared owner, which MakeTransition provides by creating the form with
  // make_shared.
  if (changeScene_ && !CheckUsable()) formMan_->PushTmpTransStack(shared_from_this());
}

void TransitionSystem::TransitionForm::Draw(Graphics& g) {
  const Wipe wipe = {g, view_->GetGameWidth(), view_->GetGameHeight(), frame_, maxFrame_ / 2};
  g.PushOrigin(0, 0);
  g.SetColor(baseColor_);
  if (uncovering_) {
    wipe.Uncover(type_);
  } else {
    wipe.Cover(type_);
  }
  g.PopOrigin();
}

}  // namespace game
