#include "framework/media/recent_pictures.h"

#include <algorithm>

namespace fw {
namespace {

int64_t SizeOf(const platform::Picture& picture) {
  return static_cast<int64_t>(picture.rgba.size());
}

}  // namespace

std::optional<RecentPictures::Kept> RecentPictures::Find(const Origin& origin) {
  const std::scoped_lock lock(mutex_);
  const auto found = std::ranges::find(entries_, origin, &Entry::origin);
  if (found == entries_.end()) return std::nullopt;
  entries_.splice(entries_.begin(), entries_, found);
  return found->kept;
}

void RecentPictures::Keep(const Origin& origin, Kept kept) {
  if (!kept.picture || SizeOf(*kept.picture) > budgetBytes_) return;
  const std::scoped_lock lock(mutex_);
  const auto known = std::ranges::find(entries_, origin, &Entry::origin);
  if (known != entries_.end()) {
    bytes_ -= SizeOf(*known->kept.picture);
    entries_.erase(known);
  }
  bytes_ += SizeOf(*kept.picture);
  entries_.push_front({origin, std::move(kept)});
  ForgetOldestOverBudget();
}

void RecentPictures::Clear() {
  const std::scoped_lock lock(mutex_);
  entries_.clear();
  bytes_ = 0;
}

int64_t RecentPictures::Bytes() const {
  const std::scoped_lock lock(mutex_);
  return bytes_;
}

void RecentPictures::ForgetOldestOverBudget() {
  while (bytes_ > budgetBytes_) {
    bytes_ -= SizeOf(*entries_.back().kept.picture);
    entries_.pop_back();
  }
}

}  // namespace fw
