/*
 * Shows a window with the cursor help and two animated figures, centred on the logical screen.
 * Start guards the push with a static flag, Update counts frames and decides when to pop, and Draw
 * takes the figures' pose from that frame count. Draw also registers the whole screen as a touch
 * area, so it must run before a tap can be noticed.
 */
#include "framework/form/controller_form.h"

#include "framework/app/canvas.h"
#include "framework/app/zozovura.h"
#include "framework/form/form_manager_base.h"
#include "framework/graphics/draw_scopes.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/matrix.h"
#include "framework/media/seb.h"

namespace fw {
namespace {

constexpr int kDimAlpha = 128;
constexpr int kHalfWidth = 155;
constexpr int kHalfHeight = 85;
constexpr int kTextLeft = 24;
constexpr int kTextTop = 16;
constexpr int kLineHeight = 17;
constexpr int kHelpColor = 0xFF1E1E1E;
constexpr float kHalfScale = 0.5f;
constexpr int kFingerX = 100;
constexpr int kFingerY = 120;
constexpr int kMascotX = 171;
constexpr int kMascotY = 102;
constexpr int kFramesPerPose = 12;
constexpr const char* kHelpText =
    "＋ボタンを押すとカーソルモードになります。<br>左コントローラーのアナログスティックと<br>"
    "十字キーでカーソルを移動して<br>Ｙ・Ａボタンでタッチしたのと同じ動きをするよ<br>"
    "もう一度　＋ボタンを押すと元に戻ります。";

}  // namespace

void ControllerForm::Start() {
  if (disp) return;
  disp = true;
  FormManagerBase::GetInstance().Push(std::make_shared<ControllerForm>());
}

bool ControllerForm::Init() {
  LibraryFormBase::Init();
  SetSoftLabel("", "戻る");
  return true;
}

bool ControllerForm::Update() {
  LibraryFormBase::Update();
  AdvanceFrame();
  const bool done = !canvas_->IsScreenCursor() || canvas_->CheckKeyPulse(Canvas::KEY_SELECT) ||
                    IsPushSoftLabel("戻る", 0);
  if (done) Pop();
  return true;
}

void ControllerForm::Draw(Graphics& g) {
  LibraryFormBase::Draw(g);
  BeginWindowDrawing(g, kDimAlpha);
  // The window is placed by its half size: on a logical screen of 400 by 240 it starts at 200 -
  // 155 = 45 and 120 - 85 = 35.
  const int left = LogicalWidth() / 2 - kHalfWidth;
  const int top = LogicalHeight() / 2 - kHalfHeight;
  Seb& cursor = Zozovura::ScreenCursor();
  cursor.Draw(g, static_cast<float>(left), static_cast<float>(top), 0,
              Zozovura::SCREEN_CURSOR_WINDOW);
  g.SetColor(kHelpColor);
  const Array<String> lines = LT(kHelpText).Split("<br>");
  for (int line = 0; line < lines.Length(); ++line) {
    g.DrawString(lines[line], static_cast<float>(left + kTextLeft),
                 static_cast<float>(top + kTextTop + kLineHeight * line));
  }
  {
    // The scope ends with the braces, so the half scale applies to the two figures and not to what
    // is drawn later.
    const LocalMatrixScope half(g, Matrix::Scale(kHalfScale, kHalfScale));
    // Frames 0 to 11 give pose 0 and frame 12 gives pose 1. The number is not wrapped here.
    const int pose = frame_ / kFramesPerPose;
    cursor.Draw(g, static_cast<float>(left + kFingerX), static_cast<float>(top + kFingerY), pose,
                Zozovura::SCREEN_CURSOR_FINGER);
    cursor.Draw(g, static_cast<float>(left + kMascotX), static_cast<float>(top + kMascotY), pose,
                Zozovura::SCREEN_CURSOR_DAVADAZI);
  }
  AddTouchScreen(ID_DLGCMD, 0);
  // Pairs with BeginWindowDrawing, so a return between the two would leave the origin pushed.
  g.PopOrigin();
}

// The help keeps every event from the surface below.
bool ControllerForm::OnTouchEvent(TouchEvent& event) {
  LibraryFormBase::OnTouchEvent(event);
  return false;
}

}  // namespace fw
