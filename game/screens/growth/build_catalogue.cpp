/*
 * Lists the models of one build category as pointers into the model table, filtered and ordered
 * for display. The order is built in layers of stable sorts and partitions, each keeping what the
 * one before it left, so the least important key has to be applied first. The vehicle route
 * category takes its own path, which joins three separately ordered groups.
 */
#include "game/screens/growth/build_catalogue.h"

#include <algorithm>

#include "game/core/data/chip_model_data.h"
#include "game/core/data/data.h"
#include "game/store/shortcuts.h"

namespace game {
namespace {

using Model = ChipModelData;

template <typename Predicate>
ModelList FoundModels(Predicate isWanted) {
  ModelList models;
  // The row is taken by reference because the list keeps its address; the address of a copy would
  // be dead after each turn.
  for (const Model& model : Data::chipModelData()) {
    if (Store().chipModel_find[model.id_] && isWanted(model)) models.push_back(&model);
  }
  return models;
}

// By the Japanese name, so that the order is the same in every language.
void SortByName(ModelList& models) { std::ranges::stable_sort(models, {}, &Model::nameOrder_); }

// An unlimited model counts as -1, and so comes last.
void SortByCopiesLeft(ModelList& models) {
  SortByName(models);
  // Counts of 2, -1 and 5 come out as 5, 2, -1, and models with equal counts stay in name order.
  std::ranges::stable_sort(models, std::greater(), [](const Model* model) {
    return AppData::GetTotalBuildable(model->id_);
  });
}

void PutUnbuiltFirst(ModelList& models) {
  std::ranges::stable_partition(
      models, [](const Model* model) { return !Store().ChTenantExistDepart(model->id_); });
}

ModelList RoutesAndVehicles() {
  const auto isRoute = [](const Model& model) {
    return model.category_ == Model::CATEGORY_VEHICLE_ROUTE && model.type_ != Model::TYPE_VEHICLE;
  };
  const auto isBasic = [](const Model& model) { return model.id_ <= Model::ID_BUILDING_ENTRANCE; };

  // The basic routes keep the order of the table: they are neither sorted nor split by what is
  // built.
  ModelList models = FoundModels([&](const Model& m) { return isRoute(m) && isBasic(m); });
  ModelList others = FoundModels([&](const Model& m) { return isRoute(m) && !isBasic(m); });
  SortByName(others);
  PutUnbuiltFirst(others);
  ModelList stops = FoundModels([](const Model& m) { return m.type_ == Model::TYPE_VEHICLE; });
  SortByCopiesLeft(stops);

  models.insert(models.end(), others.begin(), others.end());
  models.insert(models.end(), stops.begin(), stops.end());
  return models;
}

}  // namespace

ModelList ListBuildableModels(int category) {
  if (category == Model::CATEGORY_VEHICLE_ROUTE) return RoutesAndVehicles();
  ModelList models = FoundModels([=](const Model& model) { return model.category_ == category; });
  SortByCopiesLeft(models);
  // This comes last so that it outranks the number of copies left, which still orders each half.
  PutUnbuiltFirst(models);
  return models;
}

}  // namespace game
