#pragma once

#include "game/building/address.h"
#include "game/core/prelude.h"

namespace fw {
class InputStream;
class OutputStream;
}  // namespace fw

namespace game {

// What a character can be told to do. Saves hold these numbers.
struct CommandIds {
  enum CommandId : int {
    SCR_MOVE,
    SCR_WAIT,
    SCR_MOVE_ROUTE,  // ends at once
    SCR_STEP_UP,
    SCR_STEP_UP_MAIN,
    SCR_STEP_DOWN,
    SCR_STEP_DOWN_MAIN,
    SCR_ELEVATOR_IN,
    SCR_ELEVATOR_OUT,
    SCR_ELEVATOR_USE,
    SCR_TENANT_LINE_PRI,
    SCR_TENANT_LINE,
    SCR_TENANT_USE_TERMINAL,
    SCR_TENANT_USE_BUYITEM,
    SCR_TENANT_USE_DINNER,
    SCR_TENANT_USE_TOILET,
    SCR_TENANT_USE_REST,
    SCR_TENANT_USE_PLAY,
    SCR_TENANT_USE_REFRESH,
    SCR_TENANT_USE_ADMIRE,
    SCR_TENANT_USE_PAYFIRST,
    SCR_TENANT_USE_REGI,
    SCR_TENANT_USE_POOL,
    SCR_TENANT_USE_SKI,
    SCR_TENANT_USE_GOKART,
    SCR_TENANT_USE_OLD,  // has no handler
    SCR_TENANT_OUT,
    SCR_DRIVE_ROUTE,
    SCR_MOVE_IMPOSSIBLE,
    SCR_MOVE_IMPOSSIBLE_GROUND,
    SCR_GET_HAPPY,  // this and the next three have no handler
    SCR_GET_HEART,
    SCR_FUKIDASHI2,
    SCR_USEREGI,
    SCR_JUMP,
    SCR_SEARCH_ROUTE,
    SCR_CLERK_ACTION,
    SCR_MOVE_TENANT_CENTER,
    SCR_ENTRANCE_IN_DEPART,
    SCR_ENTRANCE_OUT_DEPART,
    SCR_TENANT_USE_DIRECT,
    SCR_PORTAL_OUT,
    SCR_RIDE_CARPET,
    SCR_DESCEND_FROM_UFO,
    SCR_SHIP_OUT
  };
};

// One order. Its two arguments are a cell, except for a wait and a carpet ride.
struct Command : CommandIds {
  Command(CommandId id, Address cell) : id(id), first(cell.x), second(cell.y) {}
  static Command Wait(int ticks, bool visible) { return {SCR_WAIT, {ticks, visible ? 0 : 1}}; }
  static Command RideCarpet(int carpet, int seat) { return {SCR_RIDE_CARPET, {carpet, seat}}; }

  Address Cell() const { return {first, second}; }
  int& TicksLeft() { return first; }
  bool Hides() const { return second == 1; }
  int Seat() const { return second; }

  CommandId id = SCR_MOVE;
  int first = 0;
  int second = 0;
};

// A character's orders, head first. The handler of the head may empty the queue or put commands in
// front of its own, so the queue follows the running command wherever it goes.
class CommandQueue {
 public:
  bool IsEmpty() const { return commands_.IsEmpty(); }
  int Size() const { return commands_.Size(); }
  Command& operator[](int index) { return commands_[index]; }
  const Command& operator[](int index) const { return commands_[index]; }
  bool StartsWith(Command::CommandId id) const { return !IsEmpty() && commands_[0].id == id; }

  // At the tail; from a handler, behind its own command and those that it has added before.
  void Add(const Command& command);
  void Insert(int index, const Command& command);
  void Clear();

  // Hands the head to `handler` until one is not finished, which it tells by returning false.
  template <typename Handler>
  void Run(const Handler& handler) {
    const ScopeExit idle([this] { insertScriptIndex_ = running_ = kNone; });
    while (!IsEmpty()) {
      running_ = 0;
      insertScriptIndex_ = 1;
      if (!handler(Command(commands_[0]))) return;
      if (running_ != kNone) commands_.RemoveElementAt(running_);
    }
  }

  void Serialize(OutputStream& out) const;
  void Deserialize(InputStream& in);

 private:
  static constexpr int kNone = -1;

  Vector<Command> commands_;
  int running_ = kNone;            // where the running command now stands
  int insertScriptIndex_ = kNone;  // where its handler's next command goes
};

}  // namespace game
