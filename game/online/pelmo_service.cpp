#include "game/online/pelmo_service.h"

#include "framework/codec/stream_util.h"
#include "framework/online/server_settings.h"
#include "game/core/app_data.h"

namespace game {
namespace {

PelmoService* instance = nullptr;

}  // namespace

PelmoService& PelmoService::GetInstance() {
  if (!instance) {
    auto made = std::make_unique<PelmoService>();
    instance = made.get();
    PelmoBase::Register(std::move(made));
  }
  return *instance;
}

void PelmoService::InitFromSystemSave(const Bytes& block) {
  Init(APPLI_VERSION, ServerSettings::GameServer(/*develop=*/true),
       ServerSettings::GameServer(/*develop=*/false), block, NETLEVEL_LOW, /*rootBan=*/false);
}

void PelmoService::OnInit() {
  // TODO(online): LineupManager::Init, and the install bonus's and the migration's Init.
}

void PelmoService::OnStart() {
  // TODO(online): the version check, the friends' registration and the lineup screen.
}

void PelmoService::OnLoad(InputStream& stream) {
  StreamUtil::ReadBlock(stream);
  // TODO(online): FriendData::Load and LineupManager::Load of the blocks kept here.
  friendBlock_ = StreamUtil::ReadBlock(stream);
  lineupBlock_ = StreamUtil::ReadBlock(stream);
  installBlock_.reset();
  if (Check(FLAG_INSTALL_BONUS_SYSTEM_SAVE_DATA)) installBlock_ = StreamUtil::ReadBlock(stream);
}

void PelmoService::OnWrite(OutputStream& stream) {
  StreamUtil::WriteBlock(stream, Bytes());
  StreamUtil::WriteBlock(stream, friendBlock_);
  StreamUtil::WriteBlock(stream, lineupBlock_);
  // TODO(online): InstallManager::Write, which sets FLAG_INSTALL_BONUS_SYSTEM_SAVE_DATA.
  if (installBlock_) StreamUtil::WriteBlock(stream, installBlock_);
}

void PelmoService::OnNewGame(bool /*take*/) {
  // TODO(online): FriendData::NewGame.
}

void PelmoService::OnLoadGame(InputStream& stream) {
  StreamUtil::ReadBlock(stream);
  StreamUtil::ReadBlock(stream);
  // TODO(online): FriendData::LoadGame, and InstallManager::LoadGame of the block read here.
  if (Check(FLAG_INSTALL_BONUS_GAME_SAVE_DATA)) StreamUtil::ReadBlock(stream);
}

void PelmoService::OnWriteGame(OutputStream& stream) {
  StreamUtil::WriteBlock(stream, Bytes());
  StreamUtil::WriteBlock(stream, Bytes());
  // TODO(online): InstallManager::WriteGame, which sets FLAG_INSTALL_BONUS_GAME_SAVE_DATA.
}

void PelmoService::Save() { App().SaveSystem(); }

void PelmoService::SaveAll() {
  AppData& app = App();
  if (app.IsGameLoaded()) app.SaveGame(/*automatic=*/false, /*immediate=*/true);
  app.SaveSystem();
}

}  // namespace game
