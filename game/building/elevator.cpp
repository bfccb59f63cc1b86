/*
 * Runs the door on one floor of a shaft through closed, opening, open and closing, one tick per
 * `Update`. `ChOpen` starts the cycle when riders have arrived or somebody queues. `wait_cnt`
 * serves two phases: the pause before a closed door may open again, and the time riders get to
 * step out, which is set when opening starts and runs down once the door is open.
 */
#include "game/building/elevator.h"

#include <algorithm>

#include "game/building/tenant.h"
#include "game/core/util.h"
#include "game/customers/character_manager.h"
#include "game/store/elapsed_time.h"
#include "game/store/save_fields.h"

namespace game {
namespace {

constexpr int kNobody = -1;
constexpr int kLongestGapBetweenRiders = 10;

}  // namespace

void Elevator::Update() {
  if (CElapsedTime::GetInstance().isUpdateMonth()) {  // yesterday's customers are gone
    *this = Elevator(*tenant);
    // The queue belongs to the cell, so the fresh elevator does not clear it, and leftovers would
    // open the door.
    tenant->procession.Fill(kNobody);
  }
  frame = (frame + 1) % FRAME_WRAP;
  switch (mode) {
    case MODE_CLOSE:
      if (ChOpen()) Enter(MODE_CLOSE_O);
      break;
    case MODE_CLOSE_O:
      if (++door_cnt != MAX_ANIMECNT) break;
      Enter(MODE_OPEN);
      // Waits for the fully open door, so that riders who arrived during the opening get a delay
      // too.
      StaggerRiders();
      break;
    case MODE_OPEN:
      // The stay is counted after the riders' time: 35 ticks of waiting and 44 of staying make 79.
      if (wait_cnt > 0) {
        --wait_cnt;
      } else if (++door_cnt >= MAX_TO_CLOSE) {
        Enter(MODE_OPEN_C);
        num_inElevator = MAX_NUM;
      }
      break;
    case MODE_OPEN_C:
      if (++door_cnt != MAX_ANIMECNT) break;
      Enter(MODE_CLOSE);
      wait_cnt = MAX_WAIT_TO_OPEN;
      break;
  }
  SetAnime();
}

bool Elevator::ChOpen() {
  if (wait_cnt > 0) {
    --wait_cnt;
    return false;
  }
  // The first place stands for the whole list, which must therefore be filled from the front
  // without gaps.
  const bool hasRiders = pro_inElevator[0] != kNobody;
  if (!hasRiders && tenant->procession[0] == kNobody) return false;
  if (hasRiders) wait_cnt = MAX_WAIT_OUTCUSTOMER;  // they get out before anyone boards
  num_inElevator = MAX_NUM;
  return true;
}

// Gives the riders their delays, so that they step out one after another.
void Elevator::StaggerRiders() {
  const int riders =
      static_cast<int>(std::ranges::find(pro_inElevator, kNobody) - pro_inElevator.begin());
  int delay = 0;
  for (int i = 0; i < riders; ++i) {
    // Three riders would be spread over 1, 18 and 35, but the gap limit makes it 1, 11 and 21.
    const int evenlySpread = Util::RateConvert(i, 0, riders - 1, 1, MAX_WAIT_OUTCUSTOMER, true);
    delay = std::min(evenlySpread, delay + kLongestGapBetweenRiders);
    CharacterManager::GetInstance().chara_[pro_inElevator[i]].wait_elevatorOut = delay;
  }
}

void Elevator::SetAnime() { ShowFrame(FRAME_CLOSED, FRAME_OPEN); }

int Elevator::GetNumInElevator() const {
  return MAX_NUM - static_cast<int>(std::ranges::count(pro_inElevator, kNobody));
}

void Elevator::Serialize(OutputStream& out) const {
  FieldWriter(out).Shorts(mode, door_cnt, wait_cnt, pro_inElevator);
}

// Each rider is a character of the pool, which the riders' steps out pick.
void Elevator::Deserialize(InputStream& in) {
  FieldReader(in).Shorts(mode, door_cnt, wait_cnt, pro_inElevator);
  RequireALoadedDoorThatFits();
  for (const int rider : pro_inElevator) {
    RequireSavedRange(rider, kNobody, Define::MAX_CHARACTER - 1, "elevator's rider");
  }
}

}  // namespace game
