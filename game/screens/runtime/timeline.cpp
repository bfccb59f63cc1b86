/*
 * Steps a frame counter through a script and turns the events tied to its frames into calls on the
 * listener. Advance, GoTo and SetFrame set the frame before they fire, so a callback already sees
 * the new one. Fire may jump by calling GoTo, which fires again, so a chain of jumps has to reach
 * an event without a target.
 */
#include "game/screens/runtime/timeline.h"

#include <algorithm>

namespace game {

constexpr int kNone = MyFrameEvent::kNone;

Timeline::Timeline(Script script, Listener listener)
    : script_(std::move(script)), listener_(std::move(listener)), playing_(script_.length > 0) {}

void Timeline::Advance() {
  if (!playing_) return;
  frame_ = frame_ + 1 < script_.length ? frame_ + 1 : 0;
  FireCurrentEvent();
}

void Timeline::FireCurrentEvent() {
  if (const MyFrameEvent* event = EventAt(frame_)) Fire(*event);
}

void Timeline::GoTo(int eventId) {
  const MyFrameEvent* event = EventWithId(eventId);
  if (!event) return;
  frame_ = event->frame;
  Fire(*event);
}

void Timeline::SetFrame(int frame, bool play) {
  if (frame == kNone) return;
  frame_ = frame;
  if (const MyFrameEvent* event = EventAt(frame)) {
    Fire(*event);
    // Reports the event of the requested frame, even when firing it has jumped elsewhere.
    listener_.report(event->id == kNone ? NoneId() : event->id);
  }
  if (play) playing_ = true;
}

int Timeline::FrameOf(int eventId) const {
  const MyFrameEvent* event = EventWithId(eventId);
  return event ? event->frame : kNone;
}

// A screen numbers its events from 0, so the one after its last stands for none.
int Timeline::NoneId() const {
  int last = kNone;
  for (const MyFrameEvent& event : script_.events) last = std::max(last, event.id);
  // Ids 0 to 4 give 5, and a script without events gives 0.
  return last + 1;
}

int Timeline::CurrentEventId() const {
  const MyFrameEvent* event = EventAt(frame_);
  return event ? event->id : kNone;
}

const MyFrameEvent* Timeline::EventAt(int frame) const {
  const auto found = std::ranges::find(script_.events, frame, &MyFrameEvent::frame);
  return found == script_.events.end() ? nullptr : &*found;
}

const MyFrameEvent* Timeline::EventWithId(int id) const {
  const auto found = std::ranges::find(script_.events, id, &MyFrameEvent::id);
  // Unnamed events carry kNone as their id. Without this test, an event with no jump target would
  // lead to the first of them.
  return id == kNone || found == script_.events.end() ? nullptr : &*found;
}

void Timeline::Fire(const MyFrameEvent& event) {
  if (event.sound != kNone) listener_.playSound(event.sound);
  if (event.id != kNone) listener_.report(event.id);
  if (event.stop) playing_ = false;
  if (event.end) {
    listener_.end();
  } else {
    GoTo(event.goTo);
  }
}

}  // namespace game
