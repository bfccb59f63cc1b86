#include "tests/support/rules/rules_fixture.h"

#include "framework/base/config.h"
#include "framework/io/record_store.h"
#include "game/building/tenant_map.h"
#include "game/core/lib.h"
#include "game/core/my_config.h"
#include "game/core/storage_setup.h"
#include "game/store/model_in_hand.h"
#include "game/store/tenant_data.h"

namespace test {

using namespace game;

RulesTest::RulesTest() {
  Config::Create(MyConfig::Apply);
  Util::Randomize(1);
  Lib::Randomize(2);
  AppData::Randomize(3);
  ResetStandInScreens();
  InstallStandInHost();
  InHand() = {};
  SetUpStorage();
  LoadFixtureTables();
  Store().SetTenantKindRate();

  AppData& app = AppData::CreateBare();
  app.InitSystemSaveData();
  app.SetSysInt(SYSSAVEI::SE_LEVEL, 0);  // no sound set is loaded
  const RecordStore saves = RecordStore::OpenRecordStore(AppData::RS_SYSTEM);
  for (int record = RSSYS::SYSSAVE; record <= RSSYS::AUTO2; ++record) saves.AddRecord(0);
  app.NewGame(0, "Testoria");
}

RulesTest::~RulesTest() {
  AppData::DestroyInstance();
  EXPECT_EQ(TakeSwallowedErrors(), std::vector<std::string>());
}

Tenant& RulesTest::BuildShop(int modelId, int x, int y) {
  ChipModelData& model = Data::chipModelData()[modelId];
  Tenant& cell = TenantMap::GetInstance().At(x, y);
  cell.Build(model, x, y, model.size_yoko_, model.size_tate_, true);
  cell.construction_cnt = 0;
  // The shop's data is attached to the cell before Build_initParam runs on it, and the same shared
  // object then goes to the store.
  cell.tenantData = std::make_shared<TenantData>(cell);
  cell.tenantData->Build_initParam();
  Store().SetTenantData(cell.tenantData);
  TenantMap::GetInstance().ChMoveGround();
  return cell;
}

}  // namespace test
