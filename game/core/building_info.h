#pragma once

namespace game {

// A numbered building with a level. The store has no use for it.
struct BuildingInfo {
  enum class ID { BUILDING_ID_EMPTY = -1, MAIN, ENTERTAINMAENT_OFFICE, STUDIO };

  static constexpr int FLAG_INIT_FIND = 1;
  static constexpr int FLAG_DISABLE_BUILDING = 2;

  int number = 0;
  ID id = ID::BUILDING_ID_EMPTY;
  int level = 0;
};

struct BuildingInfoStudio : BuildingInfo {
  int directorCharaId = -1;
};

}  // namespace game
