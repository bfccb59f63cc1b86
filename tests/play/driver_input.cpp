// The player's hands.
#include <cmath>

#include "framework/form/form_manager_base.h"
#include "tests/play/driver_rig.h"

namespace play {
namespace {

using EventType = platform::Event::Type;

// Input takes a frame to be polled, one to be dispatched, and one to be acted on.
constexpr int kReactionFrames = 3;
constexpr int kRestFrames = 3;
constexpr int kPinchEndFrames = 18;

bool IsInputHeldBack() {
  const fw::FormManagerBase* forms = fw::FormManagerBase::Find();
  return forms && (forms->IsWait() || forms->IsFormChanging());
}

}  // namespace

// Events carry pixels while mouse_ stays in the game's units. In a 720x960 window a unit is 3
// pixels, so (100, 50) is posted as (300, 150). Focus events go through here too and carry the
// last position.
void Driver::Post(EventType type) {
  StartOnce();
  const float scale = PixelsPerUnit();
  rig_->window.Post({.type = type, .x = mouse_.x * scale, .y = mouse_.y * scale});
}

void Driver::MouseMove(Point to) {
  mouse_ = to;
  Post(EventType::MouseMove);
  Run();
}

void Driver::MouseDown(Point at) {
  mouse_ = at;
  Post(EventType::MouseDown);
  Run(2);
}

// Releases wherever mouse_ was left by the last press or move.
void Driver::MouseUp() {
  Post(EventType::MouseUp);
  Run(kReactionFrames);
}

void Driver::Click(float x, float y) {
  MouseDown({x, y});
  MouseUp();
}

void Driver::QuickClick(float x, float y) {
  mouse_ = {x, y};
  Post(EventType::MouseMove);
  Post(EventType::MouseDown);
  Post(EventType::MouseUp);
  Run(kReactionFrames);
}

void Driver::QuickDoubleClick(Point at) {
  QuickClick(at.x, at.y);
  Run(kDoubleTapGap);
  QuickClick(at.x, at.y);
  Run(kPauseBeforeAClick);
}

void Driver::DoubleClickInOneFrame(Point at) {
  mouse_ = at;
  Post(EventType::MouseMove);
  for (int click = 0; click < 2; ++click) {
    Post(EventType::MouseDown);
    Post(EventType::MouseUp);
  }
  Run(kPauseBeforeAClick);
}

void Driver::QuickDrag(Point from, Point to) {
  constexpr int kSteps = 4;
  mouse_ = from;
  Post(EventType::MouseMove);
  Post(EventType::MouseDown);
  // Starts at 1, as the press has already put the pointer on `from`. A drag from x 0 to 100 moves
  // to 25, 50, 75 and 100, and the release follows at the last of them.
  for (int step = 1; step <= kSteps; ++step) {
    const float share = static_cast<float>(step) / kSteps;
    mouse_ = {std::lerp(from.x, to.x, share), std::lerp(from.y, to.y, share)};
    Post(EventType::MouseMove);
  }
  Post(EventType::MouseUp);
  Run(kReactionFrames);
}

// A window that is still sliding in would not have the text under the mouse at the release.
void Driver::Click(const fw::String& text) {
  std::optional<Point> place;
  int framesAtRest = 0;
  // RunUntil calls this once before each frame, so it counts frames. The distance is taken from
  // `place`, which moves only when the text has strayed, so slow sliding is noticed as well: at 1
  // unit a frame the text is 3 units off after three frames and the count starts afresh.
  const auto isAtRest = [&] {
    constexpr float kBobbingUnits = 2.5f;
    const std::optional<Point> now = FindText(text);
    const bool stayed =
        now && place && std::hypot(now->x - place->x, now->y - place->y) < kBobbingUnits;
    // Input held back restarts the count but keeps the place, so a click comes only after three
    // checks in a row with the text still and the forms ready.
    framesAtRest = stayed && !IsInputHeldBack() ? framesAtRest + 1 : 0;
    if (!stayed) place = now;
    return framesAtRest >= kRestFrames;
  };
  RunUntil(isAtRest, "the text \"" + text.Utf8() + "\" to click");
  Click(place->x, place->y);
}

// Ends exactly on `to`, and with no frames sends no move at all.
void Driver::MoveAcross(Point from, Point to, int frames) {
  for (int step = 1; step <= frames; ++step) {
    const float share = static_cast<float>(step) / frames;
    MouseMove({std::lerp(from.x, to.x, share), std::lerp(from.y, to.y, share)});
  }
}

void Driver::Drag(Point from, Point to, int frames) {
  MouseDown(from);
  MoveAcross(from, to, frames);
  MouseUp();
}

void Driver::SweepThePointer(Sweep sweep, Point from, Point to) {
  constexpr int kSweepFrames = 10;
  // Hides the constant of the same name above for this method, so the pointer rests for 10 frames
  // and not 3.
  constexpr int kRestFrames = 10;
  switch (sweep) {
    case Sweep::InOneFrame:
      QuickDrag(from, to);
      return;
    case Sweep::InOneJump:
      MouseDown(from);
      MouseMove(to);
      MouseUp();
      return;
    case Sweep::ReleasedOnTheMove:
      Drag(from, to, kSweepFrames);
      return;
    case Sweep::RestingBeforeTheRelease:
      MouseDown(from);
      MoveAcross(from, to, kSweepFrames);
      Run(kRestFrames);
      MouseUp();
      return;
  }
}

void Driver::Wheel(Point at, int notches, bool untilTheZoomEnds) {
  // The wheel events are posted without a position, so the pointer goes there first. Each notch
  // then gets its own event and frame: -3 turns into three events of -1.
  MouseMove(at);
  for (int turned = 0; turned < std::abs(notches); ++turned) {
    rig_->window.Post({.type = EventType::Wheel, .notches = notches > 0 ? 1.0f : -1.0f});
    Run();
  }
  if (untilTheZoomEnds) Run(kPinchEndFrames);
}

void Driver::Press(platform::Key key, int heldFrames) {
  rig_->window.Post({.type = EventType::KeyDown, .key = key});
  Run(heldFrames);
  rig_->window.Post({.type = EventType::KeyUp, .key = key});
  // The key may have closed the application, and Run throws when called after that.
  if (IsRunning()) Run(kReactionFrames);
}

void Driver::PressBehind(platform::Key modifier, platform::Key key) {
  for (const EventType type : {EventType::KeyDown, EventType::KeyUp}) {
    rig_->window.Post({.type = type, .key = modifier});
    rig_->window.Post({.type = type, .key = key});
  }
  Run(kReactionFrames);
}

void Driver::Resize(int width, int height) {
  rig_->window.SetSize(width, height);
  Run(kReactionFrames);
}

void Driver::LeaveWindow() {
  Post(EventType::FocusLost);
  Run();
}

void Driver::ReturnToWindow() {
  Post(EventType::FocusGained);
  Run();
}

void Driver::HaveNoBrowser() {
  StartOnce();
  rig_->window.SetBrowserAvailable(false);
}

void Driver::HaveNoFullScreen() {
  StartOnce();
  rig_->window.SetFullscreenAvailable(false);
}

void Driver::Type(const fw::String& text) {
  RunUntil([&] { return rig_->plugin.IsTextPanelOpen(); }, "the text panel");
  // Has to come before the frame that shows the text, or an English run could note typed kana as
  // untranslated.
  AllowJapanese(text);
  rig_->window.Post({.type = EventType::Text, .text = text.Utf8()});
  Run();
}

void Driver::EnterText(const fw::String& text) {
  Type(text);
  Press(platform::Key::Return);
}

}  // namespace play
