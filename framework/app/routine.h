// A procedure that the application advances one step a frame, on the UI thread, between the
// queued tasks and the game's update.
#pragma once

namespace fw {

class Routine {
 public:
  virtual ~Routine() = default;

  // Runs one step; false once the routine has ended, after which it is not stepped again.
  virtual bool Step() = 0;

  bool IsFinished() const { return finished_; }
  // Steps a routine that another one waits for; true while it runs.
  bool Advance() {
    if (!finished_ && !Step()) finished_ = true;
    return !finished_;
  }

 private:
  bool finished_ = false;
};

}  // namespace fw
