/*
 * Brings a new game from the title to the store before each test by tapping through the real
 * screens, then sets a shop straight into the tenant map. The input helpers let frames pass after
 * the input, so a test can check the result at once. SetUp reads away the opening talks before it
 * builds the shop.
 */
#pragma once

#include <gtest/gtest.h>

#include "game/building/tenant_map.h"
#include "game/core/data/all_data.h"
#include "game/screens/runtime/form_manager.h"
#include "game/screens/runtime/screen_makers.h"
#include "game/screens/runtime/sub_form_ex.h"
#include "game/store/shortcuts.h"
#include "game/store/tenant_data.h"
#include "res/models.h"
#include "tests/play/game_driver.h"

namespace game {

// A new game with a finished bakery on the ground floor.
class ShopFixture : public testing::Test {
 protected:
  static constexpr int kSettle = 20;
  static constexpr const char* kTalk = "SubFormTalkSub";

  explicit ShopFixture(const play::Options& options = {}) : game_(options) {}

  void SetUp() override {
    game_.WaitForTopScreen("TitleForm");
    game_.Run(200);
    game_.Click("スタート");
    game_.Click("空きスロット");
    game_.Click("決定");
    game_.WaitForScreen("SelectForm");
    game_.Run(60);
    ReadTalks();
    bakery_ = &Build(MODEL::BAKERY, {14, OFF_GFLOOR});
  }

  // Returns a reference into the tenant map. The count of 0 ends the construction, and the data
  // must exist before its parameters are set up and the store receives it.
  static Tenant& Build(int modelId, Address at) {
    ChipModelData& model = Data::chipModelData()[modelId];
    Tenant& origin = TenantMap::GetInstance().At(at);
    origin.Build(model, at.x, at.y, model.size_yoko_, model.size_tate_, true);
    origin.construction_cnt = 0;
    origin.tenantData = std::make_shared<TenantData>(origin);
    origin.tenantData->Build_initParam();
    Store().SetTenantData(origin.tenantData);
    return origin;
  }

  static void SetHearts(int hearts) { App().Save().SetInt(SAVEI::HEART, hearts); }
  // Adds the difference: with 30 points held, asking for 10 adds -20.
  static void SetDPoints(int points) { App().AddDPoint(points - App().GetDPoint()); }
  static void SetMoney(int money) { App().Save().SetLong(SAVEL::MONEY, money); }

  TenantData& Bakery() const { return *bakery_->tenantData; }

  // True when there was anything to read.
  bool ReadTalks() {
    // These frames let a talk that is about to open come up first. The limit of 100 taps ends the
    // loop if talks keep coming.
    game_.Run(kSettle);
    int taps = 0;
    for (; taps < 100 && game_.IsOnTop(kTalk); ++taps) TapAnywhere();
    return taps > 0;
  }

  void Open(const FormPtr& screen) {
    FormManager::GetInstance().Push(screen);
    game_.Run(kSettle);
  }

  void Click(const String& text) {
    game_.Click(text);
    game_.Run(kSettle);
  }

  void ClickAt(float x, float y) {
    game_.Click(x, y);
    game_.Run(kSettle);
  }

  void TapAnywhere() { ClickAt(120, 160); }

  void Press(platform::Key key) {
    game_.Press(key);
    game_.Run(kSettle);
  }

  void Back() { Press(platform::Key::Escape); }

  // Where a window has no way back, the key does nothing, and surely does not offer to quit.
  void TryToGoBack() { Back(); }

  play::GameDriver game_;
  Tenant* bakery_ = nullptr;
};

}  // namespace game
