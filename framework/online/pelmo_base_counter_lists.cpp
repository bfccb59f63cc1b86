// The two lists of access counters, shared by the UI thread that counts and the worker that
// sends them.

#include "framework/online/pelmo_base.h"

namespace fw {
namespace {

PelmoBase::AccessCount* Find(PelmoBase::AccessCounts& counters, const String& name) {
  for (PelmoBase::AccessCount& counter : counters) {
    if (counter.name_ == name) return &counter;
  }
  return nullptr;
}

}  // namespace

PelmoBase::AccessCounts PelmoBase::GetAccessCounters(int type) const {
  const std::lock_guard lock(fieldsLock_);
  return type == ACCESSCOUNT_COMMON ? accessCounter_ : userCounter_;
}

PelmoBase::AccessCounts PelmoBase::TakeAccessCounters(int type) {
  const std::lock_guard lock(fieldsLock_);
  return std::exchange(type == ACCESSCOUNT_COMMON ? accessCounter_ : userCounter_, {});
}

// The old list keeps its order; counts made meanwhile are added to it, new names at its end.
void PelmoBase::RestoreAccessCounters(int type, AccessCounts old) {
  const std::lock_guard lock(fieldsLock_);
  AccessCounts& list = type == ACCESSCOUNT_COMMON ? accessCounter_ : userCounter_;
  for (const AccessCount& meanwhile : list) {
    if (AccessCount* kept = Find(old, meanwhile.name_)) {
      kept->value_ += meanwhile.value_;
    } else {
      old.push_back(meanwhile);
    }
  }
  list = std::move(old);
}

}  // namespace fw
