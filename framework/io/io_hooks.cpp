/*
 * Everyone shares one set of hooks, built on first use.
 */
#include "framework/io/io_hooks.h"

namespace fw {

IoHooks& IoHooks::Get() {
  static IoHooks hooks;
  return hooks;
}

}  // namespace fw
