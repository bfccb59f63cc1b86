#include "game/screens/boot/boot_form.h"

#include "framework/app/application.h"
#include "framework/app/canvas.h"
#include "framework/app/dialog.h"
#include "framework/base/config.h"
#include "framework/base/jlocale.h"
#include "framework/base/log.h"
#include "framework/graphics/graphics.h"
#include "framework/io/record_store.h"
#include "framework/media/resource_manager.h"
#include "framework/native/pelmo_plugin.h"
#include "framework/online/http.h"
#include "game/core/app_data.h"
#include "game/core/graphics_extension.h"
#include "game/online/pelmo_service.h"
#include "game/screens/boot/boot_resources.h"
#include "game/screens/boot/sp_form.h"
#include "game/screens/boot/sub_form_op_load_sub.h"
#include "game/screens/boot/title_form.h"
#include "game/screens/runtime/form_manager.h"
#include "game/screens/runtime/game_view.h"
#include "game/screens/runtime/screen_settings.h"

namespace game {
namespace {

constexpr int kBootFps = 120;
constexpr int64_t kStepNanos = 1'000'000'000 / 30;
constexpr int kLoadingScreenStep = 15;  // a quicker boot shows none
constexpr int kInitialLoadMax = 6;
constexpr int kKeyRepeatFrames = 10;
constexpr int kDoublePressFrames = 4;

// Old phones.
constexpr int kLastSdkWithSlowGpu = 17;
constexpr int kLastSdkWithoutRotationLock = 19;

enum : int { RESLOAD_SEB_COPY, RESLOAD_SEB_GAUGE, RESLOAD_SEB_GAUGE_BACK };

void ApplyOrientation() {
  constexpr int kAutomatic = -1;
  if (PelmoPlugin::GetSDK() <= kLastSdkWithoutRotationLock) {
    App().SetSysInt(SYSSAVEI::SCREEN_ORIENTATION, kAutomatic);
  }
  IApplication::GetCurrentApp().SetOrientation(App().GetSysInt(SYSSAVEI::SCREEN_ORIENTATION));
}

}  // namespace

BootForm::BootForm() : MyFormBase(AppData::FORMID_BOOT), realtime_(platform::MonotonicNanos()) {}

bool BootForm::Init() {
  MyFormBase::Init();
  th_.Join();  // an earlier boot's loader may still be in its pause
  Config::ADMOB_ENABLE = false;
  canvas_->UpdateAdMobView();
  if (!apdat_->LoadSystem()) InitApp();
  PelmoService::GetInstance().InitFromSystemSave(apdat_->GetSysBin(SYSSAVEB::PELMO_SERVICE));

  InitInputAndDisplay();
  resLoad_ = BootResources::LoadSet(RSRES::LOAD);
  SetSoftLabel(SoftLabel::NONE, SoftLabel::NONE);
  apdat_->FlagOn(AppData::FLAG_SHOW_SOFTKEY);
  ScreenSettings::ApplySoundLevels();
  Deref(apdat_->frmTitle_).LoadingInit();
  ApplyOrientation();
  StartLoader();
  return true;
}

// Also completes a first run that was cut short.
void BootForm::InitApp() {
  constexpr int kSystemSaveSize = 4096;
  constexpr int kGameSaves = 4;
  constexpr int kKilobyte = 1024;
  RecordStore::CreateRecordStore();
  const RecordStore store = RecordStore::OpenRecordStore(AppData::RS_SYSTEM);
  const int space = RecordStore::GetSizeAvailable() - RecordStore::GetRecordInfoSize();
  Log::Info(String("セーブデータ領域:") + space + "byte (" + space / kKilobyte + "." +
            space % kKilobyte * 100 / kKilobyte + "kb)");
  for (int record = store.GetNumRecords(); record <= RSSYS::AUTO2; ++record) {
    store.AddRecord(record == RSSYS::SYSSAVE ? kSystemSaveSize : space / kGameSaves);
  }

  App().InitSystemSaveData();
  App().SaveSystem();
}

void BootForm::InitInputAndDisplay() {
  canvas_->DecideKeyState();
  canvas_->SetKeyRepeatInterval(kKeyRepeatFrames);
  canvas_->SetKeyDoubleInterval(kDoublePressFrames);
  canvas_->SetLinearFilterEnable(false);
  Graphics::SetOutlineWidth(0.5f);
  Graphics::SetAutoTextLayout(true);
  if (PelmoPlugin::GetSDK() <= kLastSdkWithSlowGpu) app_->SetResolutionScaleRatio(75);
}

void BootForm::StartLoader() {
  subFormOpLoad_ = nullptr;
  loop_ = 0;
  state_ = STATE::BOOT;
  loadMax_ = kInitialLoadMax;
  loadCnt_ = 0;
  loaded_ = false;
  bowWait_ = 0;
  error_ = nullptr;
  th_ = JThread(*this);
  th_.Start();
}

bool BootForm::Update() {
  MyFormBase::Update();
  if (canvas_->CheckKeyPulse(Canvas::KEY_1)) Config::SHOW_DEBUG = !Config::SHOW_DEBUG;
  if (loaded_ && canvas_->CheckKeyPulse(Canvas::KEY_SELECT)) bowWait_ = 0;
  UpdateLoadingScreen();
  formMan_->SetTargetFps(kBootFps);

  const STATE state = state_;
  if (state == STATE::ERROR) {
    ReportError();
  } else if (state == STATE::FINISH) {
    apdat_->FlagOn(AppData::FLAG_SHOW_SOFTKEY);
    formMan_->ChangeCurrentForm(apdat_->frmTitle_);
  } else {
    StepInRealTime();
  }
  return true;
}

// Its count may run out early, so it ends the boot only once everything is loaded.
void BootForm::UpdateLoadingScreen() {
  if (subFormOpLoad_ && subFormOpLoad_->Update(loadCnt_) && loaded_) state_ = STATE::FINISH;
}

void BootForm::StepInRealTime() {
  const int64_t now = platform::MonotonicNanos();
  if (now - realtime_ < kStepNanos) return;
  realtime_ = now;
  CountFrame(loop_);
  if (loop_ != kLoadingScreenStep) return;
  subFormOpLoad_ = std::make_shared<SubFormOpLoadSub>(loadMax_.load());
  subFormOpLoad_->Init();
}

// The support tool is offered when it has something to send and somewhere to keep it: not for a
// request that says there is nothing to report, nor for a disk that refused a write, which would
// refuse the error log too.
void BootForm::ReportError() {
  constexpr int kErrorAlone = -1;
  const bool writeFailed = !failedWrite_.IsEmpty();
  const bool withSystemSave = apdat_->sysSave_ != nullptr;
  const bool reportable = !writeFailed && Http::GetErrorCode() != kErrorAlone;
  const bool firstBoot = withSystemSave && apdat_->FlagCheck(AppData::FLAG_FIRST_BOOT);
  const String code = reportable ? "<br>" + LT("ｴﾗｰｺｰﾄﾞ(<0>)", errLine_.load()) : String("");
  const String message =
      writeFailed ? failedWrite_ + "<br>" + LT("ゲームを終了します") : LT(error_) + code;
  if (reportable && firstBoot) return OfferSupportTool(message);

  const bool wantsTheSupportTool = canvas_->CheckKeyState(Canvas::KEY_POUND);
  Dialog::Show(Dialog::DIALOG_INFO, "ｴﾗｰ", message);
  if (!writeFailed && withSystemSave) LogError(/*withDetails=*/firstBoot);
  if (reportable && wantsTheSupportTool) {
    SpForm::Show(supportText_, true);
    return;
  }
  formMan_->RemoveAllForms();
}

void BootForm::OfferSupportTool(const String& message) {
  const String question = message + "<br>" +
                          LT("問題解決の為にエラー情報を送信して頂けませんか？") + "<br>" +
                          LT("（※個人情報は送信されません）");
  const int answer = Dialog::Show(Dialog::DIALOG_YESNO, "ｴﾗｰ", question);
  LogError(/*withDetails=*/true);
  if (answer == Dialog::BUTTON_YES) {
    SpForm::Show(supportText_, true);
  } else {
    formMan_->RemoveAllForms();
  }
}

void BootForm::LogError(bool withDetails) const {
  apdat_->AddErrorLog(String("ｴﾗｰｺｰﾄﾞ:") + errLine_.load() + "\n");
  if (withDetails) {
    Guarded("BootForm::LogError", [this] {
      apdat_->AddErrorLog("国ｺｰﾄﾞ:" + JLocale::GetDefault().GetCountry() + "\n");
      apdat_->AddErrorLog("pkg   :" + app_->GetPackageName() + "\n");
    });
  }
  apdat_->AddErrorLog("e:" + errorDetails_ + "\n");
  if (withDetails) {
    apdat_->AddErrorLog("http_utl:" + Http::GetErrorUrl() + "\n");
    apdat_->AddErrorLog("http_err:" + Http::GetErrorText() + "\n");
  }
}

void BootForm::Draw(Graphics& g) {
  if (subFormOpLoad_) subFormOpLoad_->Draw(g);
  g.SetOrigin(0, 0);
}

void BootForm::LoadBox(Graphics& g, const String& caption) {
  constexpr int kOutline = Rgb(32, 32, 32);
  ResourceManager& res = Deref(resLoad_);
  const int centre = CenterX_();
  const int height = view_->GetGameHeight();
  CountFrame(loop_);

  if (formMan_->GetFormsNum() == 1) {
    const int thousandths = std::clamp(Div(loadCnt_ * 1000, loadMax_.load()), 0, 1000);
    const int gaugeY = height / 2 + 60;
    const int textY = height / 2 + 90;
    res.DrawSeb(g, centre, gaugeY, RESLOAD_SEB_GAUGE_BACK);
    AppData::DrawSeb(&g, centre, gaugeY, Deref(res.seb[RESLOAD_SEB_GAUGE]), res.img, 0, thousandths,
                     1000);
    g.SetColor(Graphics::WHITE);
    GraphicsExtension::DrawStringBoldLite(g, caption, centre - 55, textY, kOutline,
                                          Graphics::ANCHOR_LEFT);
    GraphicsExtension::DrawStringBoldLite(g, String::ValueOf(thousandths / 10) + "% ", centre + 35,
                                          textY, kOutline, Graphics::ANCHOR_LEFT);
  }
  const int bottomMargin = IsLandspace_() ? 15 : 40;
  res.DrawSeb(g, centre, height - bottomMargin - g.GetOriginY(), RESLOAD_SEB_COPY);
}

bool BootForm::Finish() {
  MyFormBase::Finish();
  subFormOpLoad_ = nullptr;
  BootResources::Release(resLoad_);
  return true;
}

String BootForm::ToString() const {
  constexpr std::array kStateNames = {"BOOT", "REGIST", "LOAD", "ERROR", "FINISH"};
  return String("BootForm:") + kStateNames[static_cast<int>(GetState())];
}

}  // namespace game
