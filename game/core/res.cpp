/*
 * Turns a set number into its resource manager and picks the image or animation from it by id.
 */
#include "game/core/res.h"

#include "framework/media/resource_manager.h"
#include "game/core/app_data.h"

namespace game::Res {
namespace {

const ResourceManager* LoadedSet(int set) {
  const AppData& app = App();
  // These two sets are held in members of their own; other numbers go through GetResourceManager.
  if (set == RSRES::TITLE) return app.resTitle_.get();
  if (set == RSRES::LOAD) return app.resLoad_.get();
  return app.GetResourceManager(set);
}

}  // namespace

ImagePtr FindImage(int set, int id) {
  const ResourceManager* resources = LoadedSet(set);
  return resources ? resources->img[id] : nullptr;
}

SebPtr FindSeb(int set, int id) {
  const ResourceManager* resources = LoadedSet(set);
  return resources ? resources->seb[id] : nullptr;
}

}  // namespace game::Res
