#pragma once

#include <functional>

#include "framework/base/string.h"
#include "platform/plugin/device_plugin.h"

namespace fw::AsyncThread {

using Start = std::function<std::shared_ptr<platform::AsyncResult>(platform::DevicePlugin&)>;

// Starts background work of the plug-in and waits for its result; null when none was started.
String CallStatic(const Start& start);

}  // namespace fw::AsyncThread
