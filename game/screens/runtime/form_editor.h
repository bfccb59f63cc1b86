#pragma once

// The catalogue of all screens' layouts, for the debug menu's preview and for tests.

#include <memory>
#include <vector>

#include "game/core/prelude.h"

namespace game {

class SubFormEx;

enum class FORM_EDITOR : int {
  ActEmotion,
  ActGet,
  ActWelcome,
  AdInfo,
  AdList,
  AnnualReport,
  BeforeNews,
  BuildWindow,
  ClerkChange1,
  ClerkChange2,
  CompatFacilityList,
  Config,
  CustomerCard,
  CustomerList,
  DepartName,
  Event2,
  EventMessege,
  Event,
  FacilityList,
  GetReward,
  HiScore,
  Information1,
  Information2,
  Information4,
  Information5,
  Gorrax,
  LastHiScore,
  LevelUpBonus,
  LevelUp,
  Manual,
  MenuAction,
  MenuInfo,
  MenuSelectSwitch,
  MenuSelect,
  MessageWindow_EndMessage,
  MessageWindow,
  MessageWindow_Pattern0,
  News,
  NextRanking,
  OpLoad,
  OpTitle,
  MerchantShop,
  MerchantSPFloor,
  Questionnaire,
  QuestMoreInfo,
  RankingReward,
  Rankup2,
  Rankup,
  RegularUp,
  Review,
  RivalEscape,
  RivalInfo,
  SaleBattleResult,
  SaleRanking2,
  SaleRanking,
  Save,
  ServiceChallenge,
  SpFloor,
  SubMenu,
  Talk,
  TenantBonusInfo,
  TenantBuy,
  TenantInfo,
  TenantServiceConfirm,
  TestEffect,
  VehicleArea,
  VehicleSetting,
  VipChallenge,
  VipFailure,
  VipHospitality,
  VipSuccess,
};
inline constexpr int kFormEditorCount = static_cast<int>(FORM_EDITOR::VipSuccess) + 1;

String FormEditorName(FORM_EDITOR id);

// Selects the constructor that leaves a screen's fields as they start and touches no game state.
struct LayoutOnly {};

struct LayoutEntry {
  FORM_EDITOR id;
  std::shared_ptr<SubFormEx> (*make)();
};
using LayoutEntries = std::vector<LayoutEntry>;

template <typename Screen>
LayoutEntry EntryFor(FORM_EDITOR id) {
  return {id,
          []() -> std::shared_ptr<SubFormEx> { return std::make_shared<Screen>(LayoutOnly{}); }};
}

// Each game/screens/<family>/layouts.cpp defines `LayoutEntries layouts::<family>()`, and the
// build gathers them. In the order of the ids.
LayoutEntries AllLayouts();

}  // namespace game
