/*
 * Passes calls on to a locked RecentWithinBudget, adding a null check and the measure of a
 * picture's size.
 */
#include "framework/media/recent_pictures.h"

namespace fw {

std::optional<RecentPictures::Kept> RecentPictures::Find(const Origin& origin) {
  return kept_.Find(origin);
}

void RecentPictures::Keep(const Origin& origin, Kept kept) {
  // SizeOf dereferences the picture, so a null one must stop here.
  if (kept.picture) kept_.Keep(origin, std::move(kept));
}

void RecentPictures::Clear() { kept_.Clear(); }

int64_t RecentPictures::Bytes() const { return kept_.Bytes(); }

int64_t RecentPictures::SizeOf(const Kept& kept) {
  return static_cast<int64_t>(kept.picture->rgba.size());
}

}  // namespace fw
