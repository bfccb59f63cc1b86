#pragma once

#include <typeinfo>

#include "framework/base/string.h"

namespace fw {

// As it is written in the source, without its namespace.
String ClassName(const std::type_info& type);

}  // namespace fw
