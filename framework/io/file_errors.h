#pragma once

#include <filesystem>

#include "framework/base/errors.h"
#include "platform/files/files.h"

namespace fw {

// Runs an operation on the platform's files and reports its failure in the framework's terms.
template <typename Operation>
auto WithFileErrors(Operation&& operation) {
  try {
    return operation();
  } catch (const platform::FileError& error) {
    if (!error.AccessDenied()) throw IOException(error.what());
    throw NotPermitException(NotPermitException::PermissionType::Storage, error.what(),
                             std::current_exception());
  }
}

// A file that could not be written, and why, in the terms that the player is told.
class WriteFailedException : public IOException {
 public:
  enum class Reason { kNoRoom, kReadOnly, kOther };

  explicit WriteFailedException(const platform::FileError& error)
      : IOException(error.what()),
        folder_(std::filesystem::path(error.Path()).parent_path().string()),
        reason_(ReasonOf(error)) {}

  // Where the file was to be written.
  const String& Folder() const { return folder_; }
  Reason GetReason() const { return reason_; }

 private:
  static Reason ReasonOf(const platform::FileError& error) {
    if (error.NoRoom()) return Reason::kNoRoom;
    return error.ReadOnly() ? Reason::kReadOnly : Reason::kOther;
  }

  String folder_;
  Reason reason_ = Reason::kOther;
};

// As WithFileErrors, for an operation that writes.
template <typename Operation>
auto WithWriteErrors(Operation&& operation) {
  try {
    return operation();
  } catch (const platform::FileError& error) {
    throw WriteFailedException(error);
  }
}

}  // namespace fw
