#pragma once

#include <functional>
#include <vector>

namespace game {

// What happens when a screen's timeline reaches a frame: sound, report, stop, end, jump, in this
// order. Event ids are a plain enumeration of the screen.
struct MyFrameEvent {
  static constexpr int kNone = -1;

  int frame = 0;
  int id = kNone;    // reported to the screen
  int goTo = kNone;  // the event to jump to
  bool stop = false;
  bool end = false;  // closes the screen
  int sound = kNone;
};

// The frame counter to which a screen's key frames and frame events are tied. Where events share a
// frame or an id, the first in the list holds.
class Timeline {
 public:
  struct Script {
    int length = 0;  // frames; without any, the timeline does not play
    std::vector<MyFrameEvent> events;
  };
  struct Listener {
    std::function<void(int sound)> playSound;
    std::function<void(int id)> report;
    std::function<void()> end;
  };

  Timeline() = default;
  Timeline(Script script, Listener listener);

  int Frame() const { return frame_; }  // -1 before the first step
  bool IsPlaying() const { return playing_; }
  void SetPlaying(bool playing) { playing_ = playing; }

  // One update: while playing, steps on (round to 0) and fires the new frame's event.
  void Advance();
  void FireCurrentEvent();
  void GoTo(int eventId);
  // Also reports the frame's event once more after firing it, an unnamed one as NoneId().
  void SetFrame(int frame, bool play);

  // Both give -1 when there is no such event.
  int FrameOf(int eventId) const;
  int CurrentEventId() const;
  // The id that stands for no event in a report.
  int NoneId() const;

 private:
  const MyFrameEvent* EventAt(int frame) const;
  const MyFrameEvent* EventWithId(int id) const;
  void Fire(const MyFrameEvent& event);

  Script script_;
  Listener listener_;
  int frame_ = -1;
  bool playing_ = false;
};

}  // namespace game
