#include "game/online/pelmo_service.h"

#include "framework/app/application.h"
#include "framework/app/canvas.h"
#include "framework/base/hooks.h"
#include "framework/base/jthread.h"
#include "framework/codec/stream_util.h"
#include "framework/form/form_manager_base.h"
#include "framework/language/pelmo_text.h"
#include "framework/native/pelmo_plugin.h"
#include "framework/online/server_settings.h"
#include "game/core/app_data.h"
#include "game/online/migration/migration.h"
#include "game/online/my_notify.h"
#include "game/screens/dialogs/sub_form_message_window_sub.h"

namespace game {
namespace {

PelmoService* instance = nullptr;

}  // namespace

PelmoService& PelmoService::GetInstance() {
  if (!instance) {
    auto made = std::make_unique<PelmoService>();
    instance = made.get();
    PelmoBase::Register(std::move(made));
    MyNotify::GetInstance();
  }
  return *instance;
}

void PelmoService::InitFromSystemSave(const Bytes& block) {
  Init(APPLI_VERSION, ServerSettings::GameServer(/*develop=*/true),
       ServerSettings::GameServer(/*develop=*/false), block, NETLEVEL_LOW, /*rootBan=*/false);
}

// The migration state starts afresh with every launch: the client's block carries none of it.
PelmoService::PelmoService() { MyMigration::GetInstance(); }

void PelmoService::OnInit() {
  // TODO(online): LineupManager::Init, and the install bonus's Init.
  MyMigration::GetInstance().Init();
}

void PelmoService::OnStart() {
  if (SendsToTheUpdate()) return;
  // TODO(online): the friends' registration, a random friend, the lineup and its screen.
}

// A newer version on the server sends the player to the store and ends the game, whatever the
// answer to the question.
bool PelmoService::SendsToTheUpdate() {
  constexpr int kPollMillis = 10;
  ConnectVersion();
  if (GetAppliVersion() >= GetLatestVersion()) return false;
  const auto dialog =
      SubFormMessageWindowSub::MakeConfirmDialog(PelmoText::LT("ｱﾌﾟﾘのﾊﾞｰｼﾞｮﾝｱｯﾌﾟを行います"));
  CallOnUiThread([&dialog] { AppData::Push(dialog); });
  while (CallOnUiThread([&dialog] { return dialog->CheckUsable(); })) JThread::Sleep(kPollMillis);
  const String package = PelmoPlugin::GetPackageName();
  CallOnUiThread([&package] {
    Canvas::GetInstance().OpenBrowser(
        "market://details?id=" + package +
        "&referrer=utm_source%3Dappli%26utm_medium%3Dhouse_ad%26utm_content%3D" + package +
        "_lite%26utm_campaign%3Dbanner");
    IApplication::GetCurrentApp().GetFormManager()->RemoveAllForms();
  });
  return true;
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
