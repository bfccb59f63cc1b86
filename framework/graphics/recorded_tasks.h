#pragma once

#include "framework/graphics/rectangle.h"
#include "framework/media/media_fwd.h"

namespace fw {

// Replays the touch areas, texts and balloons that were recorded on an image, over a draw that has
// put its `source` pixels at `destination`.
// Whether replaying an image's recorded tasks draws anything.
bool DrawsRecordedTasks(const Image& image);

void ReplayRecordedTasks(Graphics& g, const Image& image, const BoxF& destination,
                         const BoxF& source);

}  // namespace fw
