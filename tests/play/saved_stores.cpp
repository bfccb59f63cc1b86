/*
 * Makes a data folder with a year-old store in it, copies such folders, and clicks from the title
 * into the automatic save.
 */
#include "tests/play/saved_stores.h"

#include "tests/play/auto_player.h"
#include "tests/play/own_process.h"

namespace play {

void ContinueTheAutomaticSave(Driver& game) {
  constexpr int kOpeningFrames = 40;
  constexpr Driver::Point kAutomaticSave{120, 130};
  game.WaitForTopScreen("TitleForm");
  game.Click("スタート");
  // The next click goes to a fixed place and not to a text, so the slot screen gets its frames to
  // open first.
  game.Run(kOpeningFrames);
  game.Click(kAutomaticSave.x, kAutomaticSave.y);
}

std::filesystem::path SaveAYoungStore(const std::filesystem::path& folder) {
  const std::filesystem::path saves = folder / "young-store";
  const pid_t child = StartInOwnProcess([&] {
    StoreDriver game({.dataFolder = saves});
    AutoPlayer player(game, Strategy::Sensible);
    player.PlayYear();
    player.Save();
    return EXIT_SUCCESS;
  });
  // The store is played in the child, so its exit status is all that tells of success here.
  if (!WaitForChild(child).ExitedWith(EXIT_SUCCESS)) {
    throw Failure("the automatic player could not save a store");
  }
  return saves;
}

void CopyFolder(const std::filesystem::path& from, const std::filesystem::path& to) {
  std::filesystem::create_directories(to);
  // Files of the same name are replaced; others already in the target stay.
  std::filesystem::copy(
      from, to,
      std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
}

}  // namespace play
