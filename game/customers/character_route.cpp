// Turning a planned route into commands, and waiting when there is none.

#include "game/core/data/talk_data.h"
#include "game/customers/character_kit.h"
#include "game/store/store_viewer.h"

namespace game {

using namespace character_kit;

namespace {

constexpr int kTicksBetweenRetries = 100;
constexpr int kTicksUntilGivenUp = 30;

Address CellOf(const RouteStep& step) { return {step.x, step.y}; }

bool InOneShaft(const RouteStep& a, const RouteStep& b) {
  return (a.flg_connect & b.flg_connect & MovePoint::FLG_ELEVATOR) && a.x == b.x;
}

// The step after the next one.
const RouteStep& StepAfter(const Route& route) { return route[route.Size() - 2]; }

void DropNextStep(Route& route) { route.RemoveElementAt(route.Size() - 1); }

}  // namespace

bool Character::PlanRoute(int routeMode) { return People().SetMoveRoute(*this, routeMode); }

bool Character::PlanOrWait(int routeMode, Address cell) {
  if (PlanRoute(routeMode)) return true;
  GetStuck(SCR_MOVE_IMPOSSIBLE_GROUND, cell);
  return false;
}

bool Character::Replan(int routeMode, Address cell) {
  ClearScript();
  return PlanOrWait(routeMode, cell);
}

void Character::GetStuck(CommandId waitCommand, Address cell) {
  ClearScript();
  AddCommand(waitCommand, cell);
  flg_move |= FLG_MOVE_IMPOSSIBLE;
}

// Puts the commands of one leg in front of itself, and runs again when they are done.
bool Character::Move_driveRoute() {
  if (route_data.IsEmpty()) {
    QueueArrival();
    return true;
  }

  const RouteStep next = route_data.LastElement();
  InsertCommand(0, SCR_MOVE, CellOf(next));
  if (route_data.Size() >= 2 && StepAfter(route_data).y != next.y) {
    if (InOneShaft(next, StepAfter(route_data))) {
      QueueElevatorRide();
      return false;
    }
    const bool up = StepAfter(route_data).y > next.y;
    InsertCommand(1, up ? SCR_STEP_UP : SCR_STEP_DOWN, CellOf(next));
    InsertCommand(2, up ? SCR_STEP_UP_MAIN : SCR_STEP_DOWN_MAIN, CellOf(next));
  }
  DropNextStep(route_data);
  return false;
}

// Behind the walk to the door. The landing where the ride ends stays in the route.
void Character::QueueElevatorRide() {
  int index = 1;
  InsertCommand(index++, SCR_ELEVATOR_IN, CellOf(route_data.LastElement()));
  while (route_data.Size() >= 2 && InOneShaft(route_data.LastElement(), StepAfter(route_data))) {
    DropNextStep(route_data);
    InsertCommand(index++, SCR_ELEVATOR_USE, CellOf(route_data.LastElement()));
  }
  InsertCommand(index, SCR_ELEVATOR_OUT, CellOf(route_data.LastElement()));
}

// Whoever is on the way home has the exit queued already.
void Character::QueueArrival() {
  if (IsClerk()) {
    if (const Tenant* shop = OriginAt(address)) {
      AddCommand(SCR_MOVE_TENANT_CENTER, AddressOf(*shop));
    } else {
      AddCommand(SCR_SEARCH_ROUTE, address);
    }
  } else if (!(flg_move & FLG_RETURNROUTE) || (flg_move & FLG_HASHIGO)) {
    AddCommand(SCR_MOVE, goal_address);
    AddCommand(SCR_TENANT_LINE_PRI, goal_address);
  }
}

// Nothing to stand on: it disappears after a moment.
void Character::Move_imPossible() {
  if (++imPossible_cnt < kTicksUntilGivenUp) return;
  imPossible_cnt = 0;
  Vanish();
}

// Cut off, but on a floor: it tries the way home now and then.
void Character::Move_imPossibleGround(Address cell) {
  if (!Building().IsBuilt(cell.x, cell.y)) {
    GetStuck(SCR_MOVE_IMPOSSIBLE, cell);
    return;
  }
  if (frame_ % kTicksBetweenRetries != 0) return;

  if (Replan(kHome, cell)) {
    flg_move &= ~FLG_MOVE_IMPOSSIBLE;
    flg_fukidashi = 0;
  } else if (isNowOnRoad()) {
    Trace("DELETE CHARA");
    flg_exist = false;
  } else {
    SayOneOf(BalloonData::FLG_CANNOT_MOVE, AppData::Random);
    if (FirstTime(Store().flg_eventAct, PlayerData::EVENT_ACT_INIT_NONROUTE_GROUND)) {
      Tell::Talk(TalkData::TALK_MSG_ID_INIT_NONROUTE);
    }
  }
}

// A clerk without a shop to go to.
bool Character::Proc_searchRoute(Address cell) {
  const bool timeToRetry = frame_ % kTicksBetweenRetries == kTicksBetweenRetries - 1;
  if (IsClerk() && Util::Random(CLERKACT_RATE) == 0 && !timeToRetry)
    AddCommandClerkAction2(0, cell);
  return timeToRetry && PlanRoute(kNextShop);
}

}  // namespace game
