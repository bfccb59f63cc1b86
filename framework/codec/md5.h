#pragma once

#include "framework/base/types.h"

namespace fw::MD5 {

// The digest of RFC 1321 as 32 lower-case hexadecimal digits.
String GetValue(const Bytes& buf);

}  // namespace fw::MD5
