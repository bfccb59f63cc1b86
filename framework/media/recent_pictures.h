#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <mutex>
#include <optional>

#include "framework/base/string.h"
#include "platform/engine/picture.h"

namespace fw {

// The pictures decoded last, kept within a budget of bytes. An image whose texture expired after a
// few undrawn frames comes back from here without reading and decoding its file again.
class RecentPictures {
 public:
  // Where a picture was read from: the archive's record (-1 for a packaged file), the file, the
  // palette laid over it, and the language folders in which the file was looked up.
  struct Origin {
    int rsId = -1;
    int rcId = -1;
    String file;
    String paletteFile;
    String languages;

    bool operator==(const Origin&) const = default;
  };
  using PicturePtr = std::shared_ptr<const platform::Picture>;
  // A picture with what its file's header told of its alpha.
  struct Kept {
    PicturePtr picture;
    int alphaType = 0;
  };

  explicit RecentPictures(int64_t budgetBytes) : budgetBytes_(budgetBytes) {}

  // Nothing when it is not kept. A picture found becomes the newest.
  std::optional<Kept> Find(const Origin& origin);
  // Forgets the oldest until the budget holds. A picture larger than the budget is not kept.
  void Keep(const Origin& origin, Kept kept);
  void Clear();
  int64_t Bytes() const;

 private:
  struct Entry {
    Origin origin;
    Kept kept;
  };

  void ForgetOldestOverBudget();

  int64_t budgetBytes_ = 0;
  int64_t bytes_ = 0;
  std::list<Entry> entries_;  // the newest first
  mutable std::mutex mutex_;
};

}  // namespace fw
