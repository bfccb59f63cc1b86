/*
 * Maps a screen name to a form and pushes it through AppData. For the two MatchForm names, the
 * pixels on screen are first shrunk, encoded as PNG and handed to MatchForm through a static call,
 * so the upload is set before the form is constructed. The other names skip that step.
 */
#include "tests/play/online_words.h"

#include <algorithm>
#include <memory>

#include "game/core/app_data.h"
#include "game/online/friend/match_form.h"
#include "game/online/migration/migration_form.h"
#include "game/online/news_board.h"
#include "platform/files/picture.h"
#include "platform/gpu/screen_copy.h"

namespace play {
namespace {

constexpr int kThumbnailWidth = 64;
constexpr int kBytesPerPixel = 4;
constexpr uint8_t kCream[kBytesPerPixel] = {0xF4, 0xE9, 0xC8, 0xFF};

// The latest frame, shrunk by point sampling; a plain cream square when nothing was drawn.
platform::Picture Thumbnail() {
  const platform::ScopedTarget onScreen(nullptr);
  const platform::Picture screen = platform::ReadScreen();
  platform::Picture small;
  small.width = kThumbnailWidth;
  const bool drawn = screen.width > 0 && screen.height > 0;
  // Keeps the screen's proportions: 1280x720 gives 720 * 64 / 1280 = 36 rows. The floor of 1
  // matters when the screen is over 64 times wider than high, where the division gives 0.
  small.height =
      drawn ? std::max(1, screen.height * kThumbnailWidth / screen.width) : kThumbnailWidth;
  small.rgba.resize(static_cast<size_t>(small.width * small.height * kBytesPerPixel));
  for (int y = 0; y < small.height; ++y) {
    for (int x = 0; x < small.width; ++x) {
      uint8_t* to = &small.rgba[static_cast<size_t>((y * small.width + x) * kBytesPerPixel)];
      if (!drawn) {
        std::copy(std::begin(kCream), std::end(kCream), to);
        continue;
      }
      // Multiplying before dividing keeps the integer scaling accurate and the source inside the
      // screen: at 1280x720, the last pixel (63, 35) reads column 1260, row 700.
      const int from =
          (y * screen.height / small.height * screen.width + x * screen.width / small.width) *
          kBytesPerPixel;
      std::copy_n(&screen.rgba[static_cast<size_t>(from)], kBytesPerPixel, to);
    }
  }
  return small;
}

void UploadTheStore() {
  // With no game loaded the upload is left as it was, and the caller still pushes its form.
  if (!game::App().IsGameLoaded()) return;
  const std::vector<uint8_t> png = platform::EncodePng(Thumbnail());
  game::MatchForm::SetUpload(fw::Bytes(png.begin(), png.end()));
}

}  // namespace

bool ShowOnlineForm(const std::string& name) {
  if (name == "migration") {
    game::AppData::Push(game::MigrationForm::CreateMigration());
  } else if (name == "news") {
    game::AppData::Push(std::make_shared<game::NewsBoard>());
  } else if (name == "rivals" || name == "ranking") {
    UploadTheStore();
    const int type =
        name == "rivals" ? game::MatchForm::TYPE_MATCHING : game::MatchForm::TYPE_RANKING;
    game::AppData::Push(std::make_shared<game::MatchForm>(type));
  } else {
    return false;
  }
  return true;
}

}  // namespace play
