#pragma once

#include <vector>

#include "framework/base/types.h"

namespace fw {

enum class AppEventType {
  Hidden,  // the application is paused
  Sleep,
  Browser,  // the system browser opens; the argument is the link
  Exit,
  Resume,
};

// News of the application's life cycle, offered to the forms from the top down.
struct AppEvent {
  AppEventType Type = AppEventType::Hidden;
  std::vector<String> Args{};
};

}  // namespace fw
