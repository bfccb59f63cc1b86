#include "framework/app/common_control.h"

#include <algorithm>
#include <atomic>

#include "framework/app/application.h"

namespace fw {
namespace {

constexpr const char* kTypeName = "pelmo.zarnu.ui.CommonControl";  // stored in the keys

enum : int { kHidden = 1, kSleep, kBrowser, kExit, kResume };

std::atomic<int> lastId = kResume;

}  // namespace

Id CommonControl::EVT_HIDDEN() { return Id(kHidden, kTypeName, "EVT_HIDDEN"); }

Id CommonControl::EVT_SLEEP() { return Id(kSleep, kTypeName, "EVT_SLEEP"); }

Id CommonControl::EVT_BROWSER() { return Id(kBrowser, kTypeName, "EVT_BROWSER"); }

Id CommonControl::EVT_EXIT() { return Id(kExit, kTypeName, "EVT_EXIT"); }

Id CommonControl::EVT_RESUME() { return Id(kResume, kTypeName, "EVT_RESUME"); }

Id CommonControl::RegistId() { return Id(++lastId, kTypeName); }

void CommonControl::DoEvent(const Id& event, const std::any& value, const Arguments& arguments) {
  Arguments named;
  for (const Argument& argument : arguments) {
    if (argument.first.IsNull()) continue;
    if (std::ranges::count(named, argument.first, &Argument::first) > 0) {
      throw ArgumentException("The key " + argument.first + " is given twice.");
    }
    named.push_back(argument);
  }
  IApplication::GetCurrentApp().GetCommonControl().OnEvent(event, value, named);
}

}  // namespace fw
