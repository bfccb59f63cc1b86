/*
 * Gives the generators' shared texture table its one definition, left empty.
 */
#include "framework/entities/util/map.h"

namespace ecs::map {

const std::vector<std::vector<std::vector<int>>> BaseMapGenerator::TEXTURES;

}  // namespace ecs::map
