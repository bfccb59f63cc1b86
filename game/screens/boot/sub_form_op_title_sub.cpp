/*
 * Steps the title scene and answers its input: the soft keys, the start and high-score buttons,
 * and the dialog that asks whether to quit. Step first lets a key cut the intro short and collects
 * a finished dialog's answer; on a frame without a soft key it then sees to the music and runs
 * Update. OnTouch ignores keys until the timeline has reached `loop`, which is why the skip comes
 * before Update. The drawing hooks add a debug text and, for some languages, a caption to the
 * logo.
 */
#include "game/screens/boot/sub_form_op_title_sub.h"

#include "framework/app/canvas.h"
#include "framework/base/config.h"
#include "framework/graphics/graphics.h"
#include "framework/language/language.h"
#include "framework/media/font.h"
#include "framework/media/resource_manager.h"
#include "framework/media/sound_base.h"
#include "game/core/app_data.h"
#include "game/core/res.h"
#include "game/screens/boot/title_form.h"
#include "game/screens/dialogs/sub_form_message_window_sub.h"
#include "game/screens/runtime/form_manager.h"
#include "game/screens/runtime/game_pad.h"
#include "game/screens/runtime/screen_makers.h"
#include "res/title.h"

namespace game {
namespace {

constexpr int kFirstCaptionFrame = 91;
constexpr const char* kBuildTime = __TIMESTAMP__;

bool IsPlaying(int music) {
  const SoundPtr& sound = App().resSound().sound[music];
  return sound && sound->GetState() == SoundBase::PLAYING;
}

// The looping tune follows the opening one, which the boot has started.
void KeepMusicGoing() {
  if (IsPlaying(AppData::RESSOUND_BGM_TITLE_MAE) || IsPlaying(AppData::RESSOUND_BGM_TITLE_USHIRO))
    return;
  App().PlayBgm(AppData::RESSOUND_BGM_TITLE_USHIRO);
}

// The logo exists in Japanese and English. Other languages get the name written under it.
bool NeedsCaption() {
  const String code = Language::GetLanguageCode();
  // A null code, or one that starts with an asterisk, gets no caption either.
  return !FormTexts::Jp() && !FormTexts::En() && !code.IsNull() && !code.StartsWith("*");
}

}  // namespace

void SubFormOpTitleSub::Step() {
  SkipIntroOnKey();
  TakeQuitAnswer();
  if (AppData::IsPushSoftLabel(SoftLabel::SYURYOU)) {
    apdat_->PlaySe(AppData::RESSOUND_SE_BUTTON);
    dialog_ = SubFormMessageWindowSub::MakeEndDialog();
    formMan_->Push(dialog_);
  } else if (AppData::IsPushSoftLabel(SoftLabel::SITE)) {
    apdat_->PlaySe(AppData::RESSOUND_SE_BUTTON);
    // With no site address set, the key still clicks but no browser opens.
    if (!Config::URL_SITE.IsEmpty()) canvas_->OpenBrowser(Config::URL_SITE);
  } else {
    KeepMusicGoing();
    Update();
  }
}

void SubFormOpTitleSub::SkipIntroOnKey() {
  const bool pressed = canvas_->CheckKeyPulse(Canvas::KEY_SELECT) ||
                       canvas_->CheckKeyPulse(Key::CanvasKeyId(kStart)) ||
                       canvas_->CheckKeyPulse(Key::CanvasKeyId(kHighScore));
  // Past the start of `loop` a press must not jump, or each key would throw the scene back to the
  // loop's first frame.
  if (pressed && IsBeforeTimeLineFrame(loop)) GotoTimeLineFrame(loop);
}

void SubFormOpTitleSub::TakeQuitAnswer() {
  if (!dialog_ || dialog_->result_ == kNoResult) return;
  // The exchange clears dialog_ while its answer is read, so one dialog is handled once; any
  // answer but YES just drops it.
  if (std::exchange(dialog_, nullptr)->result_ != SubFormMessageWindowSub::RESULT_ID::YES) return;
  apdat_->FlagOff(AppData::FLAG_SAVE_EXIST);
  Guarded("SubFormOpTitleSub::TakeQuitAnswer", [this] { apdat_->SaveSystem(); });
}

// A press during the intro has skipped it to the loop by now, and counts as well. Every frame of
// the loop takes the keys, its first too, so that no press goes unanswered.
bool SubFormOpTitleSub::OnTouch(Key::ID key) {
  if (IsBeforeTimeLineFrame(loop)) return false;
  TitleForm& title = Deref(apdat_->frmTitle_);
  if (key == kStart) {
    // TitleForm::Draw leaves out the language button from here on, until TitleForm::Init turns it
    // back on.
    title.showLanguageButton_ = false;
    apdat_->PlaySe(AppData::RESSOUND_SE_BUTTON);
    title.Push(Screens::SaveSlots());
  } else if (key == kHighScore) {
    apdat_->PlaySe(AppData::RESSOUND_SE_BUTTON);
    title.Push(Screens::HighScore(/*showShare=*/false, /*showNewRecord=*/false));
  }
  return false;
}

void SubFormOpTitleSub::DrawAfter(Graphics& g) {
  if (!Config::DEBUG || !Config::SHOW_DEBUG || pad_->hide_) return;
  if (formMan_->IsPause() || formMan_->IsCapturing()) return;
  const String code = Language::GetLanguageCode();
  g.SetColor(Graphics::RED);
  g.DrawString("DEBUG MODE[" + (code.IsNull() ? " null " : code) + "]", 2, 2);
  g.DrawStringBold(kBuildTime, 2, 19, Graphics::WHITE);
}

void SubFormOpTitleSub::OnDrawTitleName(Graphics& g, int x, int /*y*/) {
  constexpr int kLeastWidth = 80;
  constexpr int kBandAlpha = 96;
  if (CurrentTimeLineFrame() < kFirstCaptionFrame || !NeedsCaption()) return;

  const String name = LT("ベンドリア2");
  const int top = Deref(Res::GetImage(RESTITLE_IMG::TITLE).get()).GetHeight() / 2;
  g.PushFont(9);
  // Measured after the font is pushed, since the width depends on it. A name 50 wide still gets
  // the minimum of 80: at x = 120 the band then runs from 79 to 161, one unit beyond that width on
  // both sides.
  const int width = std::max(g.StringWidth(name), kLeastWidth);
  g.FillRect(x - width / 2 - 1, top - 0.5f, width + 2, g.GetFont().GetHeight() + 1,
             Color(0, 0, 0, kBandAlpha));
  g.DrawString(name, x, top, Graphics::ANCHOR_CENTER, Graphics::WHITE);
  g.PopFont();
}

}  // namespace game
