#pragma once

#include "game/core/data/base_data.h"

namespace game {

// A line for a speech balloon. Its flag bits name the situations that it suits.
class BalloonData : public BaseData {
 public:
  static constexpr int FLG_RED = 1;
  static constexpr int FLG_CLERK_SKILL_ACTIVATE = 2;
  static constexpr int FLG_CLERK_SERVICE_UNLOCK = 4;
  static constexpr int FLG_CUSTOMER_OVER_NUMBER = 8;
  static constexpr int FLG_GIVEUP_LINE = 16;
  static constexpr int FLG_CANNOT_MOVE = 32;
  static constexpr int FLG_RETURN = 64;
  static constexpr int FLG_DEPART_CLOSING = 128;
  static constexpr int FLG_GET_HEART = 256;
  static constexpr int FLG_GET_DPOINT = 512;
  static constexpr int FLG_LIKE_TENANT = 1024;
  static constexpr int FLG_OVER_TOPIC = 2048;
  static constexpr int FLG_NOT_ENOUGH_QUALITY = 4096;

  String text_;

 private:
  void ReadColumns(StringArrayStream& line) override;
};

}  // namespace game
