/*
 * Sets the bonus's name, limit and layout, and answers the install manager's calls for rates,
 * crediting and screens. The one instance lives in the base class's slot, which GetInstance fills
 * when it is empty.
 */
#include "game/online/my_install.h"

#include "game/online/install_form.h"

namespace game {
namespace {

constexpr int kBonusMax = 9999;

}  // namespace

MyInstall::MyInstall() {
  LAYOUT_ID = LAYOUT_6;
  BONUS_NAME = "ｸﾘｽﾀﾙ";
  BONUS_MAX = kBonusMax;
}

MyInstall& MyInstall::GetInstance() {
  if (!InstallManager::GetInstance()) InstallManager::SetInstance(std::make_unique<MyInstall>());
  // The cast is unchecked, so the slot must hold a MyInstall whoever filled it.
  return static_cast<MyInstall&>(*InstallManager::GetInstance());
}

std::optional<MyInstall::RateTable> MyInstall::GetBonusItemRateTable() const {
  // The constructor picks LAYOUT_6, so the two-row table is the answer unless LAYOUT_ID changes
  // later.
  if (LAYOUT_ID == LAYOUT_5) return RateTable{{30}};
  return RateTable{{0, 5000}, {100, 4000}};
}

// Recorded as it came: the game keeps no currency for it, so nothing is clamped or credited.
bool MyInstall::ExecuteApplyBonus(const std::shared_ptr<fw::BonusItem>& bonus) {
  // A null bonus is skipped but still reported as applied.
  if (bonus) Provisioning(bonus);
  return true;
}

FormPtr MyInstall::MakeScreen(Screen screen) {
  const int type =
      screen == Screen::BootWait ? InstallForm::TYPE_BOOT_WAIT : InstallForm::TYPE_NO_INSTALL;
  return std::make_shared<InstallForm>(type);
}

void MyInstall::CloseBootWait() { InstallForm::close_ = true; }

}  // namespace game
