#pragma once

#include <string_view>

#include "framework/media/media_fwd.h"
#include "game/core/app_constants.h"
#include "game/core/prelude.h"

// Images and animations by typed id. The ids of a set are in "res/<set>.h". A lookup gives null
// while the id's set is not loaded.
namespace game::Res {

ImagePtr FindImage(int set, int id);
SebPtr FindSeb(int set, int id);

// The RSRES number of a set's name, or -1.
constexpr int SetNamed(std::string_view name) {
  for (int set = 0; set < RSRES::MAX; ++set) {
    if (name == AppConstants::RESOURCE_FILE_NAMES[set]) return set;
  }
  return -1;
}

template <typename ImageId>
ImagePtr GetImage(ImageId id) {
  constexpr int set = SetNamed(ImageSetOf(ImageId{}));
  return FindImage(set, id);
}

template <typename SebId>
SebPtr GetSeb(SebId id) {
  constexpr int set = SetNamed(SebSetOf(SebId{}));
  return FindSeb(set, id);
}

}  // namespace game::Res
