#pragma once

#include "game/core/data/base_data.h"

namespace game {

class Tenant;

// A special floor: three models that earn a bonus when they stand side by side. The class also
// holds the rules that look for such rows and that spread the facilities' bonuses over a floor.
class SpFloorData : public BaseData {
 public:
  static constexpr int FLAG_INIT = 1;

  // The neighbouring shop to the left (direct -1) or right (direct 1), or null.
  static Tenant* ChPutTenant(const Tenant& base_t, int direct);
  // The first combination that the three shops form in any order, or -1.
  static int Ch_spFloor(const Tenant& t1, const Tenant& t2, const Tenant& t3);
  // Joins a new shop to every combination that it completes. True when it joined any.
  static bool Ch_spFloorMain(Tenant& build_tenant);
  // A shop that is still being built or opening, and will complete a combination never completed
  // before as it opens beside the shops that stand there now, built or not: the store will show
  // the new floor and its window then.
  static bool IsAFirstCompletionOnItsWay();
  // Recomputes a floor's combinations from scratch, without announcing any.
  static void SetSpFloorData(int floor, bool flg_effect);
  static void SetFacilityBonus(int floor, bool flg_ef);
  // These refresh the store's lists of standing, buildable and counted combinations.
  static void SetDepartSpFloorInfo();
  static void SetDepartSpFloorBuild();
  static void SetActivateSpFloorData();

  String name_;
  Array<int> spFloorId_;  // the three model ids; a first id of -1 never forms
  int quality_ = 0;
  int topic_ = 0;
  int income_ = 0;
  int buy_price_ = 0;
  int store_lv_ = 0;

 private:
  void ReadColumns(StringArrayStream& line) override;
};

}  // namespace game
