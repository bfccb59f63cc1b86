#pragma once

// The drawing layer's failure. It carries a kind of status, but reports none: GetStatus answers -1
// whatever it was made with, and callers that catch one read that.

#include "framework/base/errors.h"

namespace fw {

class UIException : public Exception {
 public:
  enum : int { UNDEFINED, ILLEGAL_STATE, NO_RESOURCES, BUSY_RESOURCE, UNSUPPORTED_FORMAT };
  static constexpr int kNoStatus = -1;

  UIException() = default;

  int GetStatus() const { return kNoStatus; }
};

}  // namespace fw
