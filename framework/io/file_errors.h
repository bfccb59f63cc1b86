#pragma once

#include "framework/base/errors.h"
#include "platform/engine/files.h"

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

}  // namespace fw
