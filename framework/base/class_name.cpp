/*
 * Demangles the runtime type name and keeps what follows its last colon: `fw::IOException` gives
 * `IOException`, and a name without a colon stays whole.
 */
#include "framework/base/class_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace fw {

String ClassName(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  const String name = demangled ? demangled.get() : type.name();
  return name.Substring(name.LastIndexOf(u':') + 1);
}

}  // namespace fw
