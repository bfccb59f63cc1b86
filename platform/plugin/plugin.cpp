/*
 * Keeps a pointer to the installed plug-in. Without one, device services come from a built-in
 * desktop instance, while the full set throws.
 */
#include "platform/plugin/plugin.h"

#include <stdexcept>

namespace platform {
namespace {

Plugin* installed = nullptr;

}  // namespace

void InstallPlugin(Plugin* plugin) { installed = plugin; }

Plugin& GetPlugin() {
  if (installed == nullptr) throw std::logic_error("No native plug-in is installed.");
  return *installed;
}

DevicePlugin& GetDevicePlugin() {
  static DevicePlugin desktop;
  return installed != nullptr ? *installed : desktop;
}

}  // namespace platform
