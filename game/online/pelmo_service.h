// The game's online client: it saves through the game's save owner and carries the blocks of the
// game's online services in the client's own block.
//
// Its part of the system block: four blocks, each a 4-byte length (-1 for none) and its bytes:
//   1 written empty, skipped whatever it holds   2 the friends   3 the lineup
//   4 the install bonus, present only while FLAG_INSTALL_BONUS_SYSTEM_SAVE_DATA is set
// Its part of the game block: three such blocks: 1 empty, 2 the friends' (empty), 3 the install
// bonus's, present only while FLAG_INSTALL_BONUS_GAME_SAVE_DATA is set.
#pragma once

#include <optional>

#include "framework/online/pelmo_base.h"
#include "game/core/prelude.h"

namespace game {

class PelmoService final : public PelmoBase {
 public:
  static constexpr int FLAG_INSTALL_BONUS_SYSTEM_SAVE_DATA = 0x1;
  static constexpr int FLAG_MIGRATION_SYSTEM_SAVE_DATA = 0x2;
  static constexpr int FLAG_INSTALL_BONUS_GAME_SAVE_DATA = 0x200000;
  static constexpr int APPLI_VERSION = 115;

  // Makes the friend state and the migration state.
  PelmoService();

  // Made and registered as the client of the game on the first call.
  static PelmoService& GetInstance();

  // The boot's set-up, from the stored block, at the lowest network level.
  void InitFromSystemSave(const Bytes& block);

  void OnInit() override;
  void OnStart() override;
  void OnLoad(InputStream& stream) override;
  void OnWrite(OutputStream& stream) override;
  void OnNewGame(bool take) override;
  void OnLoadGame(InputStream& stream) override;
  void OnWriteGame(OutputStream& stream) override;
  void Save() override;
  void SaveAll() override;

 private:
  bool SendsToTheUpdate();
  void MeetTheFriends();
  void ShowTheLineup();
};

}  // namespace game
