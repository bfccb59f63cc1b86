#pragma once

// The kinds of failure. A bad index, a missing object and a division by zero are ordinary errors
// here, which callers may catch and survive.

#include <cstdint>
#include <exception>
#include <string>

#include "framework/base/string.h"

namespace fw {

class Exception : public std::exception {
 public:
  explicit Exception(const String& message = "") : message_(message.Utf8()) {}

  const char* what() const noexcept override { return message_.c_str(); }
  String Message() const { return message_; }

 private:
  std::string message_;
};

#define FW_EXCEPTION(Name, Base) \
  class Name : public Base {     \
   public:                       \
    using Base::Base;            \
  }

FW_EXCEPTION(NullReferenceException, Exception);
FW_EXCEPTION(ArgumentException, Exception);
FW_EXCEPTION(ArgumentOutOfRangeException, ArgumentException);
FW_EXCEPTION(IndexOutOfRangeException, ArgumentOutOfRangeException);
FW_EXCEPTION(InvalidOperationException, Exception);
FW_EXCEPTION(InvalidCastException, Exception);
FW_EXCEPTION(NotSupportedException, Exception);
FW_EXCEPTION(FormatException, Exception);
FW_EXCEPTION(OverflowException, Exception);
FW_EXCEPTION(DivideByZeroException, Exception);
FW_EXCEPTION(IOException, Exception);
FW_EXCEPTION(EndOfStreamException, IOException);

// Out of line, so that a checked access costs only a comparison.
[[noreturn]] void ThrowBadIndex(int64_t index, int64_t length);
[[noreturn]] void ThrowNullReference();
[[noreturn]] void ThrowDivideByZero();

inline void CheckIndex(int index, size_t length) {
  if (static_cast<size_t>(index) >= length) [[unlikely]] {
    ThrowBadIndex(index, static_cast<int64_t>(length));
  }
}

// What a pointer or an optional holds; throws when it holds nothing.
template <typename Pointer>
auto& Deref(Pointer&& pointer) {
  if (!pointer) [[unlikely]] {
    ThrowNullReference();
  }
  return *pointer;
}

}  // namespace fw
