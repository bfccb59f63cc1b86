#include "game/online/pelmo_service.h"

#include "framework/app/application.h"
#include "framework/app/canvas.h"
#include "framework/base/config.h"
#include "framework/base/hooks.h"
#include "framework/base/jthread.h"
#include "framework/base/log.h"
#include "framework/codec/stream_util.h"
#include "framework/form/form_manager_base.h"
#include "framework/language/pelmo_text.h"
#include "framework/native/pelmo_plugin.h"
#include "framework/online/server_settings.h"
#include "game/core/app_data.h"
#include "game/online/friend/my_friend.h"
#include "game/online/lineup_form.h"
#include "game/online/migration/migration.h"
#include "game/online/my_install.h"
#include "game/online/my_lineup.h"
#include "game/online/my_notify.h"
#include "game/screens/dialogs/sub_form_message_window_sub.h"

namespace game {
namespace {

PelmoService* instance = nullptr;

}  // namespace

// The migration state starts afresh with every launch: the client's block carries none of it.
PelmoService::PelmoService() {
  MyFriend::GetInstance();
  MyMigration::GetInstance();
}

// The table of clients owns the service. A client registered in its place, or a fresh start of the
// table, has destroyed the one made before, and a new one is made.
PelmoService& PelmoService::GetInstance() {
  if (!instance || PelmoBase::FindRegistered() != instance) {
    auto made = std::make_unique<PelmoService>();
    instance = made.get();
    PelmoBase::Register(std::move(made));
    MyLineup::GetInstance();
    MyInstall::GetInstance();
    MyNotify::GetInstance();
  }
  return *instance;
}

void PelmoService::InitFromSystemSave(const Bytes& block) {
  Init(APPLI_VERSION, ServerSettings::GameServer(/*develop=*/true),
       ServerSettings::GameServer(/*develop=*/false), block, NETLEVEL_LOW, /*rootBan=*/false);
}

void PelmoService::OnInit() {
  MyLineup::GetInstance().Init();
  MyInstall::GetInstance().Init();
  MyMigration::GetInstance().Init();
}

void PelmoService::OnStart() {
  if (SendsToTheUpdate()) return;
  MeetTheFriends();
  ShowTheLineup();
}

// From the second start on, one of the maker's other apps, whose screen the step waits out.
void PelmoService::ShowTheLineup() {
  constexpr int kPollMillis = 10;
  constexpr int kPauseMillis = 500;
  MyLineup& lineup = MyLineup::GetInstance();
  if (GetStartCount() > 1) lineup.Start();
  if (!lineup.CheckShowableLineup()) return;
  const auto screen = std::make_shared<LineupForm>(LineupForm::TYPE_MAIN);
  CallOnUiThread([&screen] { AppData::Push(screen); });
  while (CallOnUiThread([&screen] { return FormManagerBase::CheckUsable(*screen); })) {
    JThread::Sleep(kPollMillis);
  }
  JThread::Sleep(kPauseMillis);
}

// A registered player reports his name and minutes and counts his friends' play; with room for
// more friends, a player is proposed. A failure here only goes to the log.
void PelmoService::MeetTheFriends() {
  FriendData& friends = MyFriend::GetInstance();
  if (!friends.CheckRegistFriend()) return;
  const auto logged = [](const char* where, auto&& request) {
    try {
      request();
    } catch (const std::exception& error) {
      if (Config::PRINT) Log::Info(where, error);
    }
  };
  logged("PelmoService friend name", [&friends] {
    friends.CgiRegistFriend(friends.GetFriendName(),
                            friends.GetSaveInt(FriendData::FRISAVEI_MINUTE_MY));
  });
  logged("PelmoService friend list", [&friends] { friends.RefreshFriendList(); });
  if (friends.FriendList().Size() < friends.FRIEND_MAX) friends.UpdateRandomFriend();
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

// A system save written before the friends had a block holds an empty one, which leaves the
// friend state at its defaults.
void PelmoService::OnLoad(InputStream& stream) {
  StreamUtil::ReadBlock(stream);
  const std::optional<Bytes> friendBlock = StreamUtil::ReadBlock(stream);
  if (friendBlock && !friendBlock->IsEmpty()) MyFriend::GetInstance().Load(*friendBlock);
  const std::optional<Bytes> lineupBlock = StreamUtil::ReadBlock(stream);
  if (lineupBlock) MyLineup::GetInstance().Load(*lineupBlock);
  if (!Check(FLAG_INSTALL_BONUS_SYSTEM_SAVE_DATA)) return;
  const std::optional<Bytes> installBlock = StreamUtil::ReadBlock(stream);
  if (installBlock) MyInstall::GetInstance().Load(*installBlock);
}

void PelmoService::OnWrite(OutputStream& stream) {
  StreamUtil::WriteBlock(stream, Bytes());
  StreamUtil::WriteBlock(stream, MyFriend::GetInstance().Write());
  StreamUtil::WriteBlock(stream, MyLineup::GetInstance().Write());
  StreamUtil::WriteBlock(stream, MyInstall::GetInstance().Write());
}

void PelmoService::OnNewGame(bool take) { MyFriend::GetInstance().NewGame(take); }

void PelmoService::OnLoadGame(InputStream& stream) {
  StreamUtil::ReadBlock(stream);
  MyFriend::GetInstance().LoadGame(StreamUtil::ReadBlock(stream).value_or(Bytes()));
  if (!Check(FLAG_INSTALL_BONUS_GAME_SAVE_DATA)) return;
  StreamUtil::ReadBlock(stream);
  MyInstall::GetInstance().LoadGame();
}

void PelmoService::OnWriteGame(OutputStream& stream) {
  StreamUtil::WriteBlock(stream, Bytes());
  StreamUtil::WriteBlock(stream, MyFriend::GetInstance().WriteGame());
  StreamUtil::WriteBlock(stream, MyInstall::GetInstance().WriteGame());
}

void PelmoService::Save() { App().SaveSystem(); }

void PelmoService::SaveAll() {
  AppData& app = App();
  if (app.IsGameLoaded()) app.SaveGame(/*automatic=*/false, /*immediate=*/true);
  app.SaveSystem();
}

}  // namespace game
