#pragma once

#include <any>
#include <initializer_list>
#include <typeinfo>
#include <utility>
#include <vector>

#include "framework/app/id.h"

namespace fw {

// Application-wide hooks that a game may replace: its own events, and the numbers under which
// streams refer to its objects.
class CommonControl {
 public:
  using Argument = std::pair<String, std::any>;
  using Arguments = std::vector<Argument>;

  static Id EVT_HIDDEN();
  static Id EVT_SLEEP();
  static Id EVT_BROWSER();
  static Id EVT_EXIT();
  static Id EVT_RESUME();
  // A new event id.
  static Id RegistId();

  // Raises the event on the application's control. Arguments with a null key are left out; a key
  // given twice is an error.
  static void DoEvent(const Id& event, const std::any& value, const Arguments& arguments = {});

  virtual ~CommonControl() = default;
  virtual void OnEvent(const Id& /*event*/, const std::any& /*value*/,
                       const Arguments& /*arguments*/) {}
  virtual int ToId(const std::any& /*object*/) { return Id::kNone; }
  virtual std::any FromId(int /*id*/, const std::type_info& /*type*/) { return {}; }
};

}  // namespace fw
