/*
 * Builds and throws the errors of failed checks, such as "index 5 is outside a length of 3".
 */
#include "framework/base/errors.h"

namespace fw {

void ThrowBadIndex(int64_t index, int64_t length) {
  throw IndexOutOfRangeException(String("index ") + index + " is outside a length of " + length);
}

void ThrowNullReference() { throw NullReferenceException("an object that is needed is missing"); }

void ThrowDivideByZero() { throw DivideByZeroException("division by zero"); }

}  // namespace fw
