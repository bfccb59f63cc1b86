/*
 * Describes a floor clerk as a table row that BaseData::Load fills through ReadColumns. It
 * overrides no save method, so a clerk's saved progress is just what the base writes.
 */
#pragma once

#include "game/core/data/base_data.h"

namespace game {

// A floor clerk whom the player can hire.
class ClerkData : public BaseData {
 public:
  static constexpr int CLERK_ID_GUIDE = 0;
  static constexpr int OFFSET_CLERK = 1;
  static constexpr int MAX_HIREABLE_CLERK = 26;
  static constexpr int MAX_SKILL_SLOT = 3;
  static constexpr int FLAG_INIT = 1;

  static constexpr int ACT_BOW = 0;
  static constexpr int ACT_CLEAN = 1;
  static constexpr int ACT_CHECK = 2;

  // The columns between id_ and flag_, declared in the order in which they are read.
  String name_;
  String res_;
  int img_ = 0;
  int job_ = 0;
  int tender_ = 0;  // kindness
  int sharp_ = 0;
  int contract_ = 0;  // hiring fee
  int salary_ = 0;
  int bonus_tenantKind_ = 0;
  int bonus_param_ = 0;
  String explain_;
  Array<int> skill_;
  int appear_lv_ = 0;

 private:
  void ReadColumns(StringArrayStream& line) override;
};

}  // namespace game
