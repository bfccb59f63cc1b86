#pragma once

#include <gtest/gtest.h>

#include <deque>

#include "game/building/temp_node.h"
#include "game/building/tenant_map.h"
#include "game/core/data/chip_model_data.h"
#include "game/store/player_data.h"

namespace game {

// An empty grid of a new game's size, whose cells are filled directly: no master data, no screens.
class BareGrid : public testing::Test {
 protected:
  BareGrid() {
    PlayerData::now_FNum = Define::FIRST_FNUM;
    PlayerData::now_BFNum = Define::FIRST_BFNUM;
    PlayerData::now_HNNum = Define::FIRST_HNNUM;
    map.Reset();  // a store that an earlier test left, with its walkways and route graph
  }
  ~BareGrid() override { map.Reset(); }

  ChipModelData& NewModel(int type, int width = 1, int height = 1) {
    ChipModelData& model = models_.emplace_back();
    model.id_ = kFirstPlainModelId + static_cast<int>(models_.size());
    model.type_ = type;
    model.size_yoko_ = width;
    model.size_tate_ = height;
    return model;
  }

  void Put(ChipModelData& model, int x, int y) {
    map.At(x, y).size_yoko[Tenant::ID_TENANT] = model.size_yoko_;
    map.At(x, y).size_tate[Tenant::ID_TENANT] = model.size_tate_;
    map.SetupTenant(model, x, y);
  }

  void Walkway(int y, int first, int last) {
    ChipModelData& walkway = NewModel(Tenant::TYPE_ROUTE);
    walkway.id_ = ChipModelData::ID_BUILDING_ROUTE;
    for (int x = first; x <= last; ++x) Put(walkway, x, y);
  }

  TenantMap& map = TenantMap::GetInstance();
  TempNode& graph = TempNode::GetInstance();

 private:
  static constexpr int kFirstPlainModelId = 200;  // past every id with a rule of its own
  std::deque<ChipModelData> models_;
};

}  // namespace game
