#pragma once

#include "game/core/singleton.h"

namespace game {

class VipData;

// Announces one VIP at a time and judges at closing time whether the store has won them over. The
// progress lives in the VIP records and in `PlayerData`.
class VipManager : public Singleton<VipManager> {
 public:
  void CheckNewVip();
  void Update_month();
  void CheckCompleteVip();
  void UnlockVIP(VipData& vip);
  // After a load: marks the customers of the VIPs already won as ordinary again.
  void ch_VIPUnlock();

  int GetChallengeSuccessRate() const;  // in percent
  int GetProfitFromTenantId(int modelId) const;
  int GetHeartFromTenantId(int modelId) const;
  int GetUnlockVipNum() const;
};

}  // namespace game
