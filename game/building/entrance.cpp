#include "game/building/entrance.h"

#include "game/store/save_fields.h"

namespace game {

// Opening counts `door_cnt` down and closing counts it up, so a closing door can turn round.
void Entrance::Update() {
  frame = (frame + 1) % FRAME_WRAP;
  switch (mode) {
    case MODE_CLOSE_O:
      if (--door_cnt <= 0) Enter(MODE_OPEN);
      break;
    case MODE_OPEN:
      if (++door_cnt >= MAX_TO_CLOSE) Enter(MODE_OPEN_C);
      break;
    case MODE_OPEN_C:
      if (++door_cnt == MAX_ANIMECNT) Enter(MODE_CLOSE);
      break;
  }
  SetAnime();
}

void Entrance::SetAnime() { ShowFrame(FRAME_OPEN, FRAME_CLOSED); }

void Entrance::OpenCommand() {
  if (mode == MODE_OPEN) {
    door_cnt = 0;
    return;
  }
  if (mode == MODE_CLOSE) door_cnt = MAX_ANIMECNT;
  mode = MODE_CLOSE_O;
}

void Entrance::Serialize(OutputStream& out) const { FieldWriter{out}(mode, door_cnt); }

void Entrance::Deserialize(InputStream& in) {
  FieldReader{in}(mode, door_cnt);
  RequireALoadedDoorThatFits();
}

}  // namespace game
