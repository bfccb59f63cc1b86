// The build menu lists the models of a tab in one order in every language: by their Japanese
// names, where the copies left do not tell them apart. The English game's names would put the
// Goldfish before the Toy Capsule and the Chime Clock before the Restroom.
#include "game/screens/growth/build_catalogue.h"

#include "game/core/data/chip_model_data.h"
#include "res/models.h"
#include "tests/support/game/in_store_fixture.h"

namespace game {
namespace {

std::vector<int> IdsOf(const ModelList& models) {
  std::vector<int> ids;
  for (const ChipModelData* model : models) ids.push_back(model->id_);
  return ids;
}

class BuildCatalogueTest : public test::InStoreTest {};

TEST_F(BuildCatalogueTest, InEnglishTheTabsKeepTheOrderOfTheJapaneseNames) {
  EXPECT_EQ(IdsOf(ListBuildableModels(ChipModelData::CATEGORY_ENTERTAINMENT)),
            (std::vector<int>{MODEL::CAPSULE_TOYS, MODEL::GOLDFISH}));
  const ModelList facilities = ListBuildableModels(ChipModelData::CATEGORY_FACILITY);
  ASSERT_FALSE(facilities.empty());
  EXPECT_EQ(facilities.front()->id_, MODEL::RESTROOM);
}

}  // namespace
}  // namespace game
