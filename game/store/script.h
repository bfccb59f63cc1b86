#pragma once

#include "game/core/prelude.h"

// The vocabulary of event scripts. A line is its kind followed by its arguments; the same kind can
// be a term of a condition and a command of an action.
namespace game::Script {

using Line = Array<int>;
using Lines = Array<Line>;

enum class Type : int {
  PlayTime,
  Money,
  EventExeced,
  Level,
  Talk,
  Wait,
  Joy,
  Joy_get,
  Sad,
  Delay,
  Event,
  EventMsg,
  FlagOn,
  FlagOff,
  News,
  GameYear,
  GameMonth,
  GameWeek,
  Heart,
  Facility,
  TenantLv,
  DepartRank,
  MonthlySale,
  TotalInDepart,
  CharaComeNum,
  SoldOutNum,
  NoRoadNum,
  Fever,
  SpFloor,
  SpFloorNum,
  Economy,
  Weather,
  Menu,
  Vehicle,
  Floor,
  BFloor,
  AllFloor,
  TotalCustomer,
  TotalRegular,
  TotalSatisfy,
  TotalRegORSat,
  DPoint,
  rivalWin,
  clerk,
  eventBox,
  BuildRight,   // the copies of a model that the store may build, bought or given
  HintStarted,  // 1 once a hint has come up, whether or not it is done yet
  Shops,        // the shops and facilities that stand, as the rank counts them
  Requests,     // the letters answered
  Or,  // in a condition, ends one set of terms and starts another: the condition holds when any
       // set holds whole
  BestMonth,   // the best month's takings so far, as the ranks' sales goals measure them
  ModelLevel,  // the highest level among the shops of a model, from 1
  // 1 while the points pay the next level of one of a model's shops that can still rise, else 0
  ModelLevelPaid,
  HeartsAsked,      // the hearts that the open letters ask to be handed, together
  HeartsIfGranted,  // the hearts that the store would keep, were it to hand those over
  RequestsMet,      // the letters answered, and those met and waiting to be claimed
  ModelOpen,        // the shops of a model whose building is done
};

// How a measured value is compared with the written one.
enum : int {
  COMPARA_OVER_UP,  // >
  COMPARA_OVER,     // >=
  COMPARA_UNDER,    // <=
  COMPARA_LESS,     // <
  COMPARA_EQUAL,
  COMPARA_NOT_EQUAL
};

}  // namespace game::Script
