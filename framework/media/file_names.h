#pragma once

#include "framework/base/types.h"

namespace fw {

// The name up to its last ".", or all of it.
inline String WithoutExtension(const String& file) {
  const int dot = file.LastIndexOf(u'.');
  return dot < 0 ? file : file.Substring(0, dot);
}

}  // namespace fw
