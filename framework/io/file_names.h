#pragma once

#include "framework/base/string.h"

namespace fw {

// The name less everything from its last "." on.
inline String WithoutExtension(const String& name) {
  const int dot = name.LastIndexOf(u'.');
  return dot < 0 ? name : name.Substring(0, dot);
}

inline String WithTrailingSlash(const String& folder) {
  return folder.EndsWith("/") ? folder : folder + "/";
}

}  // namespace fw
