// The game's install bonus: a bonus of crystals, recorded when it arrives and credited to
// nothing. Its flow opens the game's own install-bonus screens.
#pragma once

#include "framework/online/install_manager.h"
#include "game/core/prelude.h"

namespace game {

class MyInstall final : public fw::InstallManager {
 public:
  MyInstall();

  // Makes the manager on the first call.
  static MyInstall& GetInstance();

  std::optional<RateTable> GetBonusItemRateTable() const override;
  bool ExecuteApplyBonus(const std::shared_ptr<fw::BonusItem>& bonus) override;

 protected:
  FormPtr MakeScreen(Screen screen) override;
  void CloseBootWait() override;
};

}  // namespace game
