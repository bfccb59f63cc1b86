/*
 * Copies the source rectangle out of one frame's layer, so that callers need not handle the
 * Sprite.
 */
#include "game/screens/runtime/my_seb.h"

#include "framework/media/resource_manager.h"

namespace game {

MySebData MySeb::GetSebData(const ResourceManager& res, int sebId, int frame, int layer) {
  const Sprite sprite = Deref(res.seb[sebId]).GetSprite(frame, layer);
  return {sprite.U(), sprite.V(), sprite.W(), sprite.H()};
}

}  // namespace game
