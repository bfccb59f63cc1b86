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
FW_EXCEPTION(ArgumentNullException, ArgumentException);
FW_EXCEPTION(ArgumentOutOfRangeException, ArgumentException);
FW_EXCEPTION(IndexOutOfRangeException, ArgumentOutOfRangeException);
FW_EXCEPTION(InvalidOperationException, Exception);
FW_EXCEPTION(InvalidCastException, Exception);
FW_EXCEPTION(NotSupportedException, Exception);
FW_EXCEPTION(FormatException, Exception);
FW_EXCEPTION(ArithmeticException, Exception);
FW_EXCEPTION(OverflowException, ArithmeticException);
FW_EXCEPTION(DivideByZeroException, ArithmeticException);
FW_EXCEPTION(IOException, Exception);
FW_EXCEPTION(EndOfStreamException, IOException);

// A failure that carries, beside its technical message, a text meant for the player.
class PelmoException : public Exception {
 public:
  explicit PelmoException(const String& displayMessage) : displayMessage_(displayMessage) {}
  PelmoException(const String& message, const String& displayMessage,
                 std::exception_ptr inner = nullptr)
      : Exception(message), displayMessage_(displayMessage), inner_(std::move(inner)) {}

  const String& DisplayMessage() const { return displayMessage_; }
  const std::exception_ptr& InnerException() const { return inner_; }

 private:
  String displayMessage_;
  std::exception_ptr inner_;
};

// The system refused an operation for lack of a permission.
class NotPermitException : public PelmoException {
 public:
  enum class PermissionType { Storage };

  NotPermitException(PermissionType type, const String& message, const String& displayMessage,
                     std::exception_ptr inner)
      : PelmoException(message, displayMessage, std::move(inner)), type_(type) {}
  // The text for the player is advice on granting the permission, followed by `message`.
  NotPermitException(PermissionType type, const String& message,
                     std::exception_ptr inner = nullptr);

  PermissionType Type() const { return type_; }

 private:
  PermissionType type_;
};

// The class's name without its namespace: "IOException".
String ExceptionTypeName(const std::exception& error);

// The full text of an error, for logs: "IOException: message".
String ExceptionText(const std::exception& error);

// What the player reads of an error: the text for him that it carries, or else that something went
// wrong. Never the error's name, nor its technical message. Untranslated.
String PlayerText(const std::exception& error);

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
