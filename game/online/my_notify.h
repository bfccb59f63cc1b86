// The game's notification manager: it schedules nothing and reads nothing of what arrives, so only
// the cancelling on play and resume and the keeping of received data run.
#pragma once

#include "framework/online/notify_manager.h"

namespace game {

class MyNotify final : public fw::NotifyManager {
 public:
  // Makes the manager on the first call.
  static MyNotify& GetInstance();
};

}  // namespace game
