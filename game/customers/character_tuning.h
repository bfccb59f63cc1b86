#pragma once

#include "game/store/define.h"

namespace game {

// How people move and choose, reached as members of `CharacterManager`. The debug menu changes
// these values while the game runs.
struct CharacterTuning {
  // Tables by `regular_info`: first-timer, regular, satisfied regular, clerk. The night begins at
  // closing time.
  using Speeds = FixedArray<float, 4>;
  using Durations = FixedArray<int, 4>;

  static inline Speeds human_vx{Define::CHARA_V_IKKEN, Define::CHARA_V_REGULAR,
                                Define::CHARA_V_SATISFY, Define::CHARA_V_CLERK};
  static inline Speeds V_TENANT_IN{
      Define::CHARA_V_TENANT_IN_IKKEN, Define::CHARA_V_TENANT_IN_REGULAR,
      Define::CHARA_V_TENANT_IN_SATISFY, Define::CHARA_V_TENANT_IN_CLERK};
  static inline Speeds V_TENANT_OUT{
      Define::CHARA_V_TENANT_OUT_IKKEN, Define::CHARA_V_TENANT_OUT_REGULAR,
      Define::CHARA_V_TENANT_OUT_SATISFY, Define::CHARA_V_TENANT_OUT_CLERK};
  static inline Speeds night_human_vx{Define::NIGHT_CHARA_V_IKKEN, Define::NIGHT_CHARA_V_REGULAR,
                                      Define::NIGHT_CHARA_V_SATISFY, Define::NIGHT_CHARA_V_CLERK};
  static inline Speeds night_V_TENANT_IN{
      Define::NIGHT_CHARA_V_TENANT_IN_IKKEN, Define::NIGHT_CHARA_V_TENANT_IN_REGULAR,
      Define::NIGHT_CHARA_V_TENANT_IN_SATISFY, Define::NIGHT_CHARA_V_TENANT_IN_CLERK};
  static inline Speeds night_V_TENANT_OUT{
      Define::NIGHT_CHARA_V_TENANT_OUT_IKKEN, Define::NIGHT_CHARA_V_TENANT_OUT_REGULAR,
      Define::NIGHT_CHARA_V_TENANT_OUT_SATISFY, Define::NIGHT_CHARA_V_TENANT_OUT_CLERK};

  static inline Durations time_stair = Define::CHARA_TIME_STAIR;
  static inline Durations time_escalator = Define::CHARA_TIME_ESCALATOR;
  static inline Durations time_elevator = Define::CHARA_TIME_ELEVATOR;
  static inline Durations night_time_stair = Define::NIGHT_CHARA_TIME_STAIR;
  static inline Durations night_time_escalator = Define::NIGHT_CHARA_TIME_ESCALATOR;
  static inline Durations night_time_elevator = Define::NIGHT_CHARA_TIME_ELEVATOR;

  // Depths in percent of the walkway, from its back: the lanes, and where one stops outside a shop.
  enum : int { LANE_SHOPPING, LANE_HOMEWARD, LANE_CLERK };
  static inline FixedArray<int, 3> eva_moveLine{60, 50, 50};
  static inline int tenantOut_stopDis = 35;
  static inline int FLG_USE_FRONTTENANT = 1;  // a customer walks straight forward out of a shop

  // A balloon's time on show, and its delay, in ticks.
  static inline int fukidashi_time_min = 30;
  static inline int fukidashi_time_max = 60;
  static inline int fukidashi_wait_min = 3;
  static inline int fukidashi_wait_max = 5;

  static inline FixedArray<int, 3> HASHIGO_RATE{75, 100, 120};  // scales the chance of a hop
  static inline int hashigo_route = 0;            // at 1 a hop also counts as the way home
  static inline int DECIDE_SALETENANT_RATE = 40;  // the chance of heading for a sale

  // The most passengers of one visit.
  static inline int MAX_FROM_TRAIN = 10;
  static inline int MAX_FROM_BUS = 5;
  static inline int MAX_FROM_HELI = 10;
  static inline int MAX_FROM_PORTAL = 10;
  static inline int MAX_FROM_CARPET = 4;
  static inline int MAX_FROM_CABLE = 5;
  static inline int MAX_FROM_UFO = 6;
  static inline int MAX_FROM_TIMEMACHINE = 10;
  static inline int MAX_FROM_CRUISE = 10;
};

}  // namespace game
