/*
 * Shows an animated "connecting" panel, either as a pushed form or inside another screen's drawing
 * through DrawConnect. Init resets the shared state, each Update advances the frame that Draw
 * turns into dots, and close_ makes the next Update pop the form.
 */
#include "game/online/connect_form.h"

#include "framework/base/jthread.h"
#include "framework/graphics/graphics.h"
#include "framework/io/storage.h"
#include "framework/media/resource_manager.h"
#include "framework/media/seb.h"
#include "framework/media/text_format.h"
#include "game/core/app_data.h"
#include "game/screens/runtime/game_view.h"
#include "game/screens/runtime/sub_form.h"
#include "res/com.h"

namespace game {
namespace {

constexpr int kPanelSide = 240;
constexpr int kPanelDrop = 13;
constexpr int kPauseMillis = 50;
constexpr int kFramesPerDot = 4;
constexpr int kMostDots = 4;
constexpr int kTitleY = 8;
constexpr int kBoxType = 8;
constexpr int kTextShift = 19;
constexpr int kTextY = 65;
constexpr int kTitleOutline = Graphics::GetColorOfRGB(81, 45, 27);
constexpr int kTextColor = Graphics::GetColorOfRGB(30, 30, 30);

}  // namespace

void ConnectForm::LoadResources() {
  if (resConnect_) return;
  auto set = std::make_shared<ResourceManager>();
  set->SetRecordNameBits(0);
  const std::optional<Bytes> data = Storage::Read(Storage::MEDIA_RESOURCE, false, "connect.dat");
  if (!data) throw IOException("connect.dat is missing");
  set->Load(*data);
  // Stored only after the load has succeeded, so that after an error the next Init tries again.
  resConnect_ = std::move(set);
}

bool ConnectForm::Init() {
  MyFormBase::Init();
  LoadResources();
  frame_ = 0;
  // Shared by all the forms: a true left by the last task would pop this form at its first update.
  close_ = false;
  SetSoftLabel("", "");
  return true;
}

bool ConnectForm::Update() {
  MyFormBase::Update();
  frame_ = NextFrame(frame_);
  if (close_) {
    Pop();
    return true;
  }
  // Each update pauses for about 50 ms, which also holds up a screen that draws the panel through
  // DrawConnect.
  try {
    JThread::Yield();
    JThread::Sleep(kPauseMillis);
  } catch (const ThreadInterruptedException&) {
    // Only the pause is cut short.
  }
  return true;
}

void ConnectForm::Draw(Graphics& g) {
  MyFormBase::Draw(g);
  const GameView& view = GameView::GetInstance();
  g.SetOrigin((view.GetGameWidth() - kPanelSide) / 2,
              (view.GetGameHeight() - kPanelSide) / 2 + kPanelDrop);
  // Puts the origin back even when the drawing throws.
  const ScopeExit back([&g] { g.SetOrigin(0, 0); });
  DrawPanel(g);
}

void ConnectForm::DrawPanel(Graphics& g) const {
  AppData::GetInstance().resCom().DrawSeb(g, 0, 0, RESCOM_SEB::WINDOW, 1);
  g.SetColor(Graphics::WHITE);
  g.DrawStringBold(LT("メッセージ"), CenterX_(), kTitleY, kTitleOutline, Graphics::ANCHOR_CENTER);
  SubForm::DrawWndBox(g, kBoxType);
  g.SetColor(kTextColor);
  // Each count of dots lasts four frames: frame 13 shows 13 / 4 = 3 dots, and frame 16 starts
  // again with none.
  const String dots(u'.', frame_ / kFramesPerDot % kMostDots);
  g.DrawString(LF(",-20"), LT("通信中") + dots, CenterX_() - kTextShift, kTextY,
               Graphics::ANCHOR_LEFT);
}

void ConnectForm::DrawConnect(Graphics& g) {
  try {
    if (!form_) {
      form_ = std::make_shared<ConnectForm>();
      form_->Init();
    }
    form_->Draw(g);
    form_->Update();
  } catch (const std::exception& error) {
    Swallow("ConnectForm::DrawConnect", error);
  }
}

}  // namespace game
