// The bridge to the game's own plug-in.
#pragma once

namespace fw::AppPlugin {

// TODO(native): hand these two on to the plug-in.
inline void Init(int /*language*/, bool /*log*/) {}
inline void Finish() {}

}  // namespace fw::AppPlugin
