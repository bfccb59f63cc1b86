/*
 * Loads the packaged tables over the present ones, then gives the AppData instance four picture
 * sets, each in a ResourceManager of its own.
 */
#include "tests/support/rules/shipped_content.h"

#include "framework/codec/jar_inflater.h"
#include "framework/io/record_store.h"
#include "framework/media/resource_manager.h"
#include "game/core/app_data.h"
#include "game/core/data/all_data.h"
#include "game/store/player_data.h"

namespace test {

using namespace game;

namespace {

std::shared_ptr<ResourceManager> LoadSet(int record) {
  auto set = std::make_shared<ResourceManager>();
  set->Load(AppData::RS_RESOURCE, record);
  return set;
}

}  // namespace

void LoadShippedContent() {
  JarInflater tables(RecordStore::ReadRecord(AppData::RS_RESOURCE, RSRES::XLS));
  int progress = 0;
  Data::Load(tables, progress);
  // The fixture set this rate right after loading its own tables, so it is set again now that they
  // are replaced.
  PlayerData::GetInstance().SetTenantKindRate();
  AppData& app = AppData::GetInstance();
  app.resEffect_ = LoadSet(RSRES::EFFECT);
  app.resChara_ = LoadSet(RSRES::CHARA);
  app.resCom_ = LoadSet(RSRES::COM);
  app.resClerk_ = LoadSet(RSRES::CLERK);
}

}  // namespace test
