// Money, hearts, D-points and stamina.

#include "framework/base/log.h"
#include "game/core/app_data.h"

namespace game {
namespace {

// Reads and changes the player's balances. Money, hearts and D-points live in the current game's
// save, while stamina and its timer live in the system values outside it. Points gained stop at
// kMostPoints and points spent stop at 0; money gets neither limit here.
constexpr int kMostPoints = 9999;

void Earn(MySecureProperty& save, int slot, int value) {
  save.SetInt(slot, std::min(save.GetInt(slot) + value, kMostPoints));
}

void Spend(MySecureProperty& save, int slot, int value) {
  // A cost above the balance is not refused: 5 less 8 leaves 0. Whether the player can pay has to
  // be settled before the call.
  save.SetInt(slot, std::max(save.GetInt(slot) - value, 0));
}

}  // namespace

int64_t AppData::GetMoney() const { return Save().GetLong(SAVEL::MONEY); }

int64_t AppData::AddMoney(int add) {
  Save().AddLong(SAVEL::MONEY, add);
  return GetMoney();
}

int64_t AppData::SubMoney(int sub) {
  // Widened before the sign changes, because the lowest int has no positive counterpart in 32
  // bits.
  Save().AddLong(SAVEL::MONEY, -int64_t{sub});
  return GetMoney();
}

int AppData::GetHeart() const { return Save().GetInt(SAVEI::HEART); }

void AppData::AddHeart(int value) { Earn(Save(), SAVEI::HEART, value); }

void AppData::SubHeart(int value) { Spend(Save(), SAVEI::HEART, value); }

int AppData::GetDPoint() const { return Save().GetInt(SAVEI::DPOINT); }

void AppData::AddDPoint(int value) {
  Earn(Save(), SAVEI::DPOINT, value);
  Log::Info(String("D point ") + value + " Added ");
}

void AppData::SubDPoint(int value) { Spend(Save(), SAVEI::DPOINT, value); }

int AppData::GetStamina() const { return static_cast<int>(GetSysLong(SYSSAVEL_STAMINA_NOW)); }

int AppData::GetStaminaTime() const { return static_cast<int>(GetSysLong(SYSSAVEL_STAMINA_TIME)); }

int AppData::AddStamina() {
  SetSysLong(SYSSAVEL_STAMINA_NOW, GetStaminaMax());
  return GetStamina();
}

void AppData::UseStamina(int value) {
  // Has to come before the subtraction, after which the stamina may no longer be at its maximum.
  if (IsStaminaMax()) SetSysLong(SYSSAVEL_TIME_LAST, GetServerTime());
  SetSysLong(SYSSAVEL_STAMINA_NOW, Clamp(GetStamina() - value, 0, GetStaminaMax()));
  // A timer that is already running keeps its remaining time, so spending twice in a row does not
  // start the wait again. Spending 0 starts none.
  const bool recoveryBegins = value > 0 && GetStaminaTime() <= 0;
  const int timer = recoveryBegins ? GetStaminaRecoveryTime() : GetStaminaTime();
  SetSysLong(SYSSAVEL_STAMINA_TIME, Clamp(timer, 0, GetStaminaRecoveryTime()));
}

}  // namespace game
