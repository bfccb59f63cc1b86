// The game's offer wall, with its one placement.
#pragma once

#include "framework/promotion/tapjoy.h"
#include "game/core/prelude.h"

namespace game {

class MyTapjoy final : public fw::Tapjoy {
 public:
  static constexpr const char* SDK_KEY = "";
  static constexpr const char* OFFEREALL_NAME = "GetFreeTicket";

  MyTapjoy() : Tapjoy(SDK_KEY, OFFEREALL_NAME, /*log=*/true) {}

  // Made on the first call.
  static MyTapjoy& GetInstance();
};

}  // namespace game
