// Questions about the engine underneath. Its picture services are those of
// platform/files/picture.h.
#pragma once

#include "framework/base/string.h"

namespace fw::ZarnuUtil {

// The level of the engine interface that the platform layer offers.
inline constexpr const char* kEngineVersion = "2018.1.0";

// Whether the engine is as new as `version`, in the positions that both have. Letters end a
// version.
bool CheckZarnuVersion(const String& version, const String& engineVersion = kEngineVersion);

// Saves the next painted frame, with all that is drawn over the game, as a PNG file at `path`.
// The file is written once that frame is painted, so a failure then is counted, not thrown.
void CaptureScreenshot(const String& path);

// There is no managed heap.
constexpr int64_t GetManagedHeapSize() { return 0; }
constexpr int64_t GetManagedUsedSize() { return 0; }

}  // namespace fw::ZarnuUtil
