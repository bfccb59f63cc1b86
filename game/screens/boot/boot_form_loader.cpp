// The boot's worker. It reads and decodes; whatever the UI thread can see, it changes on that
// thread.

#include "framework/app/application.h"
#include "framework/base/config.h"
#include "framework/base/log.h"
#include "framework/online/server_settings.h"
#include "game/core/app_data.h"
#include "game/core/data/data.h"
#include "game/core/write_failure.h"
#include "game/screens/boot/boot_form.h"
#include "game/screens/boot/boot_resources.h"
#include "game/screens/boot/sp_form.h"

namespace game {
namespace {

// The error codes that a player may quote.
enum Checkpoint : int {
  // Written to errLine_ ahead of the step it names, so that after a failure errLine_ tells which
  // step was under way. kStateChosen and kFinished are the exceptions: they mark what has just
  // been done.
  kVersionCheck = 5,
  kRegistrationCountdown = 6,
  kBootCount = 7,
  kStateChosen = 9,
  kRegistration = 14,
  kLoading = 20,
  kPausing = 22,
  kFinished = 30,
};

// Fifteen sleeps of 50 ms make a pause of about 750 ms when nothing cuts it short.
constexpr int kPauseSteps = 15;
constexpr int kPauseStepMillis = 50;

}  // namespace

// The stages run in order, and a failed one ends the run at once, so the ERROR that RunStage has
// set is not overwritten by FINISH. Registration runs only if CheckSystemSave has chosen it.
void BootForm::Run() {
  if (!RunStage(&BootForm::CheckSystemSave)) return;
  if (state_ == STATE::REGIST && !RunStage(&BootForm::Register)) return;
  if (!RunStage(&BootForm::LoadStage)) return;
  Pause();
  state_ = STATE::FINISH;
  errLine_ = kFinished;
}

bool BootForm::RunStage(void (BootForm::*stage)()) {
  try {
    (this->*stage)();
    return true;
  } catch (const WriteFailedException& error) {
    Swallow("BootForm::Run", error);
    // A failed write has its message in failedWrite_ instead of error_, and it asks for no new
    // download of the resources.
    failedWrite_ = WriteFailureMessage(error);
    errorDetails_ = ExceptionText(error);
    state_ = STATE::ERROR;
    return false;
  } catch (const std::exception& error) {
    Swallow("BootForm::Run", error);
    // state_ still names the stage that failed here, and it picks both the message and the
    // re-download below. It must therefore be read before ERROR replaces it.
    error_ =
        state_ == STATE::REGIST ? apdat_->GetHttpErrorText() : String("読み込みに失敗しました。");
    errorDetails_ = ExceptionText(error);
    supportText_ = SpForm::ErrorText(error);
    if (state_ == STATE::LOAD) apdat_->ResourceReDownload();
    state_ = STATE::ERROR;
    return false;
  }
}

void BootForm::CheckSystemSave() {
  app_->RunOnUiThread([this, &app = *apdat_] {
    errLine_ = kVersionCheck;
    if (app.GetSysInt(SYSSAVEI::VER) < AppData::APPLI_VERSION) {
      app.SetSysInt(SYSSAVEI::VER, AppData::APPLI_VERSION);
      app.SaveSystem();
    }

    errLine_ = kRegistrationCountdown;
    // Counts down once a boot: a stored 1 becomes 0 and registration is due. If it then fails, the
    // next boot goes to -1, which is due as well.
    const int bootsToWait = app.GetSysInt(SYSSAVEI::REGIST_WAIT) - 1;
    app.SetSysInt(SYSSAVEI::REGIST_WAIT, bootsToWait);
    app.SaveSystem();

    errLine_ = kBootCount;
    if (app.FlagCheck(AppData::FLAG_FIRST_BOOT)) {
      const int64_t boots = app.GetSysLong(SYSSAVEL_BOOT_COUNT) + 1;
      // The first pass only raises the flag; later ones count. The modulo starts the count again
      // at 0 when it would reach 2147483647.
      app.SetSysLong(SYSSAVEL_BOOT_COUNT, boots % std::numeric_limits<int>::max());
    }
    app.FlagOn(AppData::FLAG_FIRST_BOOT);

    state_ = Config::REGIST_ENABLE && bootsToWait <= 0 ? STATE::REGIST : STATE::LOAD;
    errLine_ = kStateChosen;
  });
}

// The registration comes round again after REGIST_WAIT boots. Where the settings name the user-id
// service or the boot counter, the installation's sign-up and its boot counts follow it.
void BootForm::Register() {
  errLine_ = kRegistration;
  regist_ = apdat_->CgiRegist("-1", "0");
  // The countdown is renewed only after CgiRegist has returned. If that throws, the saved count
  // stays at or below zero and the next boot registers again.
  app_->RunOnUiThread([&app = *apdat_] {
    app.SetSysInt(SYSSAVEI::REGIST_WAIT, AppData::REGIST_WAIT);
    app.SaveSystem();
  });
  ++loadCnt_;
  state_ = STATE::LOAD;
  const bool signsUp =
      !ServerSettings::UserIdService().IsEmpty() || !ServerSettings::BootCounter().IsEmpty();
  // StateRegist logs its exceptions instead of passing them on, so a failed sign-up does not stop
  // the boot.
  if (signsUp) StateRegist();
}

void BootForm::LoadStage() {
  errLine_ = kLoading;
  const int bootsToWait =
      app_->RunOnUiThread([this] { return apdat_->GetSysInt(SYSSAVEI::REGIST_WAIT); });
  // The next boot takes one off before it compares with zero, so a count of 1 now already means a
  // registration then.
  const bool registersNextBoot = Config::REGIST_ENABLE && bootsToWait < 2;
  Load(registersNextBoot ? 1 : 0);
  ++loadCnt_;
}

void BootForm::Load(int loadMaxPlus) {
  constexpr int kSoundSteps = 1;
  loadCnt_ = 0;
  loadMax_ = loadMaxPlus + BootResources::kGroups.size() + kSoundSteps + Data::num;

  for (const int group : BootResources::kGroups) {
    BootResources::ReplaceGroup(group);
    ++loadCnt_;
  }
  app_->RunOnUiThread(BootResources::SetUpSounds, /*wait=*/false);
  loadCnt_ += kSoundSteps;
  loadCnt_ += BootResources::LoadTables();
  Log::Info(String("読み込み=") + loadCnt_.load() + "/" + loadMax_.load());

  // Waited for, unlike the sounds. The UI thread takes its tasks in order, so the sets and sounds
  // queued earlier are in place before this runs.
  app_->RunOnUiThread(BootResources::FinishLoading);
  loadCnt_ = loadMax_.load();
}

// Lets the loading screen be seen at its end. The select key, or that screen, cuts it short.
void BootForm::Pause() {
  errLine_ = kPausing;
  bowWait_ = kPauseSteps;
  loaded_ = true;
  // Sleeps at least once, even if state_ is FINISH already.
  do {
    JThread::Sleep(kPauseStepMillis);
  } while (--bowWait_ > 0 && state_ != STATE::FINISH);
}

}  // namespace game
