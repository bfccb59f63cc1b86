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
  // The last chance with a VIP whose wish was not met: the liking, in percent, is the chance that
  // the draw wins him over. Once its window has closed, a win unlocks him and a loss sends him
  // away until his delay has passed.
  static bool DrawsAWin(int liking);
  void EndHospitality(VipData& vip, bool won);
  // After a load: marks the customers of the VIPs already won as ordinary again.
  void ch_VIPUnlock();

  int GetChallengeSuccessRate() const;  // in percent
  int GetProfitFromTenantId(int modelId) const;
  int GetHeartFromTenantId(int modelId) const;
  int GetUnlockVipNum() const;
};

}  // namespace game
