#pragma once

#include <gtest/gtest.h>

#include "framework/form/form_manager_base.h"
#include "game/core/app_data.h"
#include "game/core/data/all_data.h"
#include "game/store/player_data.h"
#include "tests/support/rules/fixture_tables.h"
#include "tests/support/rules/stand_in_screens.h"
#include "tests/support/temp_folder.h"

namespace game {
class Tenant;
}

namespace test {

// A new game on the fixture tables, with saves in a temporary folder, seeded chance, and stand-ins
// for the screens. A test fails when it leaves an error swallowed.
class RulesTest : public testing::Test {
 protected:
  RulesTest();
  ~RulesTest() override;

  // Puts up a finished shop, as the build mode does.
  static game::Tenant& BuildShop(int modelId, int x, int y);
  static game::PlayerData& Store() { return game::PlayerData::GetInstance(); }

  TempUserData userData_;
  fw::FormManagerBase forms_;
  StandInViewer screen_;
  game::ViewerRegistration viewing_{screen_};
};

}  // namespace test
