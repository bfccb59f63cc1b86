#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "framework/base/string.h"
#include "framework/media/recent_within_budget.h"
#include "platform/files/picture.h"

namespace fw {

// The pictures decoded last, kept within a budget of bytes. An image whose texture expired after a
// few undrawn frames comes back from here without reading and decoding its file again.
class RecentPictures {
 public:
  // Where a picture was read from: the archive's record (-1 for a packaged file), the file, the
  // palette laid over it, and the language folders in which the file was looked up. A picture
  // given as bytes has no file, and is told apart by the number of those bytes instead.
  struct Origin {
    int rsId = -1;
    int rcId = -1;
    String file;
    String paletteFile;
    String languages;
    uint64_t bytesNumber = 0;

    bool operator==(const Origin&) const = default;
  };
  using PicturePtr = std::shared_ptr<const platform::Picture>;
  // A picture with what its file's header told of its alpha.
  struct Kept {
    PicturePtr picture;
    int alphaType = 0;
  };

  explicit RecentPictures(int64_t budgetBytes) : kept_(budgetBytes, &SizeOf) {}

  // Nothing when it is not kept. A picture found becomes the newest.
  std::optional<Kept> Find(const Origin& origin);
  // Forgets the oldest until the budget holds. A picture larger than the budget is not kept.
  void Keep(const Origin& origin, Kept kept);
  void Clear();
  int64_t Bytes() const;

 private:
  static int64_t SizeOf(const Kept& kept);

  RecentWithinBudget<Origin, Kept> kept_;
};

}  // namespace fw
