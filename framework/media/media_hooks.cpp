/*
 * Holds the one set of hooks, created with its defaults on first use and shared by reference.
 */
#include "framework/media/media_hooks.h"

namespace fw {

MediaHooks& MediaHooks::GetInstance() {
  static MediaHooks hooks;
  return hooks;
}

}  // namespace fw
