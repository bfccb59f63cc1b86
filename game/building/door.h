#pragma once

namespace game {

// What the self-opening doors of elevators and entrances share.
struct Door {
  enum : int {
    MODE_OPEN,
    MODE_CLOSE,
    MODE_OPEN_C,  // closing
    MODE_CLOSE_O  // opening
  };
  static constexpr int MAX_ANIMECNT = 12;  // ticks to open or to close
  static constexpr int MAX_TO_CLOSE = 44;  // ticks it stays open
  static constexpr int FRAME_CLOSED = 1;
  static constexpr int FRAME_OPEN = 4;
  static constexpr int FRAME_WRAP = 1000;

  int mode = MODE_CLOSE;
  int door_cnt = 0;
  int frame = 0;
  int animeF = FRAME_CLOSED;

  // A loaded door is in one of its modes and no further into it than a door goes; throws for a
  // damaged save.
  void RequireALoadedDoorThatFits() const;

 protected:
  void Enter(int newMode) {
    mode = newMode;
    door_cnt = 0;
  }

  // Sets `animeF`. While the door opens, a rising `door_cnt` runs through the frames given.
  void ShowFrame(int openingFirst, int openingLast);
};

}  // namespace game
