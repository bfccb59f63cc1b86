/*
 * Takes the player from framing the store to sharing its picture and back to the main state. Enter
 * sets CAPTURE, in which a tap on the button or the back key is awaited; the tap sets CAPTURE_EXE,
 * in which Capture asks for the picture once and then watches for its end. Both ways out go
 * through FinishCapture, which restores the state and has the forms drawn again.
 */
#include "game/screens/main/screenshot_mode.h"

#include "framework/base/log.h"
#include "framework/native/sns_share_util.h"
#include "game/screens/main/painting.h"
#include "game/screens/main/shortcuts.h"
#include "game/screens/runtime/form_manager.h"
#include "game/screens/runtime/game_view.h"
#include "game/screens/runtime/share_text.h"
#include "res/com.h"

namespace game {

using namespace Painting;

void ScreenshotMode::Enter() {
  captured_ = false;
  SelectForm::state_.Set(MainState::CAPTURE);
}

void ScreenshotMode::StateCapture() {
  if (captured_) return;
  if (GameView::IsKeyPress(Key::SELECT)) {
    SelectForm::state_.Set(MainState::CAPTURE_EXE);
    screen_.SetSoftLabel(SoftLabel::NONE, SoftLabel::NONE);
  } else if (WasBackPressed()) {
    // The state is MAIN again before the menu is pushed, so closing the menu does not lead back
    // into the capture.
    FinishCapture();
    screen_.Push(Screens::SystemMenu(/*noAnim=*/true));
  }
}

// A capture that fails calls nobody back, so its end is also watched for.
void ScreenshotMode::Capture() {
  // The first call finds false and goes on to share; later calls find true and just check whether
  // the capture still runs.
  if (std::exchange(captured_, true)) {
    if (!FormManager::GetInstance().IsCapturing()) FinishCapture();
    return;
  }
  const String text = ShareText();
  Log::Info(text);
  SNSShareUtil::ShareScreenshot(text, "", [this] { FinishCapture(); });
}

void ScreenshotMode::FinishCapture() {
  // Cleared so that the next capture asks for a picture again.
  captured_ = false;
  SelectForm::state_.Set(MainState::MAIN);
  screen_.SetSoftLabel(SoftLabel::NONE, SoftLabel::NONE);
  FormManager::GetInstance().DrawAllForms();
}

void ScreenshotMode::DrawControls(Graphics& g) {
  const Panel window(g, (ViewWidth() - WidthOf(RESCOM_IMG::WINDOW_SHARE)) / 2, 5);
  window.Image(RESCOM_IMG::WINDOW_SHARE);
  window.Text(LT("自慢のデパートを撮影して<br>シェアしよう！"), {48, 25, 130, 30}, kWhite, kCentre,
              /*lineSpace=*/5);

  constexpr int kLitFrame = 1;
  const int width = WidthOf(RESCOM_IMG::BUTTON01);
  const int height = HeightOf(RESCOM_IMG::BUTTON01);
  const int top = ViewHeight() - height;
  Panel(g, MyFormBase::CenterX_(), top).Frame(RESCOM_SEB::BUTTON, kLitFrame);
  Panel(g, ViewWidth() / 2, top)
      .Line(LT("撮影"), 0, 6, Rgb(240, 240, 240), Graphics::ANCHOR_CENTER);
  // The touch area covers the button and reports Key::SELECT, the key that StateCapture waits for.
  GameView::AddTouch(g, Key::STATE::KEYCLICK, (ViewWidth() - width) / 2, top, width, height,
                     Key::Value(Key::SELECT));
}

}  // namespace game
