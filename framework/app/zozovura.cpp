/*
 * Draws the shared waiting animations and the notice buttons, taking pictures from one resource
 * manager that SetResource installs and that has to be there before anything is drawn. Drawing is
 * immediate: a call paints for the current frame, moves its animation on and, for a button,
 * registers the touch area again. The connecting spinner follows the clock, while the autosave
 * spinner advances one step per call.
 */
#include "framework/app/zozovura.h"

#include "framework/app/application.h"
#include "framework/app/canvas.h"
#include "framework/base/config.h"
#include "framework/base/settings.h"
#include "framework/graphics/graphics.h"
#include "framework/language/language.h"
#include "framework/media/resource_manager.h"
#include "framework/surface/surface_base.h"
#include "framework/surface/surface_manager_base.h"
#include "platform/clock/clock.h"

namespace fw::Zozovura {
namespace {

constexpr int kSpinnerSteps = 12;
constexpr int kDegreesPerStep = 360 / kSpinnerSteps;
constexpr int kSpinnerRestartMillis = 10'000;
constexpr int kPrivacyTouchValue = 310;
constexpr int kCurrencyTouchValue = 561;
constexpr int kNoticeTouchMargin = 10;

std::shared_ptr<ResourceManager> resource;
int64_t lastConnectingTime = 0;
int64_t connectingFrame = 0;
int autosaveFrame = 0;
Vec2i autosavePosition;

SurfaceBase& Surface() { return Deref(SurfaceManagerBase::CurrentSurface()); }

// Counts whole steps and carries the remainder over by moving lastConnectingTime only as far as
// the steps reach. If a step took 100 ms, 250 ms would give 2 steps and leave 50 ms for the next
// call. Several spinners drawn in one frame therefore do not turn faster. After a gap of more than
// 10 seconds the count starts again at 0.
void AdvanceConnectingFrame() {
  const int64_t now = platform::NowMillis();
  const int64_t elapsed = now - lastConnectingTime;
  if (elapsed > kSpinnerRestartMillis) {
    lastConnectingTime = now;
    connectingFrame = 0;
    return;
  }
  const int64_t steps = elapsed / kSpinnerStepMillis;
  connectingFrame += steps;
  lastConnectingTime += steps * kSpinnerStepMillis;
}

void OpenNoticePage(const String& path) {
  const String host = Settings::Get("host.web");
  // Without a configured host the touch does nothing. A host that names no scheme gets https.
  if (host.IsNull()) return;
  Canvas::GetInstance().OpenBrowser((host.Contains("://") ? host : "https://" + host) + "/" + path);
}

// Callers fill this by position, so the order of the fields matters.
struct NoticeButton {
  Seb& picture;
  int frame = 0;  // the next one shows it pressed
  int touchId = 0;
  int touchValue = 0;
  String page;
};

// Returns where the button was drawn.
Rect DrawNoticeButton(Graphics& g, const NoticeButton& button, int x, int y, int anchor) {
  // Measured on the unpressed picture, so the touch area keeps its size while the button is held.
  const Rect bounds = button.picture.GetBRect(button.frame);
  const Vec2i at = Graphics::GetAnchorPosition(x, y, bounds.Width, bounds.Height, anchor);
  const bool pressed = Surface().CheckTouch(button.touchId, button.touchValue);
  button.picture.Draw(g, at.x, at.y, button.frame + (pressed ? 1 : 0));

  TouchOption* option = TouchOption::Create(TouchOption::FLAG_SAME_ID);
  // The page is captured by value because the handler may run after the button description, a
  // local of the caller, is gone.
  option->OnTouchEvent([page = button.page](TouchEvent& event) {
    if (event.type == TouchEvent::TYPE_UP) OpenNoticePage(page);
  });
  // Drawing is relative to the graphics' origin and the touch area is not, so the origin is added.
  // The margin widens each side: an 80 by 20 button answers over 100 by 40.
  Surface().AddTouchComponent(button.touchId, at.x + g.GetOriginX() - kNoticeTouchMargin,
                              at.y + g.GetOriginY() - kNoticeTouchMargin,
                              bounds.Width + 2 * kNoticeTouchMargin,
                              bounds.Height + 2 * kNoticeTouchMargin, button.touchValue, option);
  return {at.x, at.y, bounds.Width, bounds.Height};
}

// The text announces a notice under Japan's Payment Services Act. The narrow form breaks it into
// two lines, 3 above and 5 below the button's middle. The font is restored afterwards, but the
// colour stays black.
void DrawCurrencyCaption(Graphics& g, const Rect& button, bool onOneLine) {
  constexpr int kOneLineFontSize = 8;
  constexpr int kTwoLineFontSize = 5;
  const int middle = button.Y + button.Height / 2;
  g.SetColor(Graphics::BLACK);
  g.PushFont(onOneLine ? kOneLineFontSize : kTwoLineFontSize);
  if (onOneLine) {
    g.DrawString("資金決済法に基づく表示", button.X + button.Width / 2, middle + 1,
                 Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE);
  } else {
    g.DrawString("資金決済法に", button.X + 4, middle - 3, Graphics::ANCHOR_MIDDLE);
    g.DrawString("基づく表示", button.X + 4, middle + 5, Graphics::ANCHOR_MIDDLE);
  }
  g.PopFont();
}

}  // namespace

ResourceManager& Resource() { return Deref(resource); }

ResourceManager* FindResource() { return resource.get(); }

void SetResource(std::shared_ptr<ResourceManager> loaded) { resource = std::move(loaded); }

Seb& Animation(int id) { return Deref(Resource().seb[id]); }

void DrawSpinner(Graphics& g, float x, float y, int64_t steps) {
  const Seb& spinner = ConnectingAnim();
  // The remainder comes first, so a count of any size gives an angle from 0 to 330: step 14
  // becomes 2 and turns the picture by 60 degrees.
  g.PushMatrix(Matrix::Rotate(steps % kSpinnerSteps * kDegreesPerStep));
  spinner.Draw(g, x, y, 0);
  g.PopMatrix();
}

void DrawConnectingAnim(Graphics& g, bool background) {
  DrawConnectingAnim(g, Surface().GetGameWidth() / 2, Surface().GetGameHeight() / 2, background);
}

void DrawConnectingAnim(Graphics& g, int x, int y, bool background) {
  AdvanceConnectingFrame();
  if (background) ConnectingBg().Draw(g, x, y);
  DrawSpinner(g, x, y, connectingFrame);
}

void DrawPrivacyPolicy(Graphics& g, int x, int y, int anchor) {
  DrawPrivacyPolicy(g, x, y, kNoticeTouchId, anchor);
}

void DrawPrivacyPolicy(Graphics& g, int x, int y, int touchId, int anchor) {
  const String page = String("priv.html?pid=") + Config::PID;
  DrawNoticeButton(g, {PrivacyPolicy(), 0, touchId, kPrivacyTouchValue, page}, x, y, anchor);
}

void DrawCurrencyPolicy(Graphics& g, int x, int y, int style, int anchor) {
  DrawCurrencyPolicy(g, x, y, style, kNoticeTouchId, anchor);
}

void DrawCurrencyPolicy(Graphics& g, int x, int y, int style, int touchId, int anchor) {
  // A debug build shows the button on every platform and in every language.
  const bool isRequired = Config::APPLI_TYPE == Config::APPLITYPE_IPHONE && Language::Japanese();
  if (!isRequired && !Config::DEBUG) return;
  const String page = String("iphone/settlement/app_gm") + Config::PID + "_settlement.html";
  // Each style has two pictures, plain and pressed: style 0 uses frames 0 and 1, style 1 uses 2
  // and 3.
  const NoticeButton button{CurrencyPolicy(), style * 2, touchId, kCurrencyTouchValue, page};
  // The button is drawn while the arguments are evaluated, so the caption lands on top of it.
  DrawCurrencyCaption(g, DrawNoticeButton(g, button, x, y, anchor), style == 0);
}

// The point is the middle of the plate's top edge and holds for later draws until it is set again.
void SetAutoSavePosition(int x, int y) { autosavePosition = {x, y}; }

void DrawAutoSaveAnim(Graphics& g, bool background, bool scaling) {
  constexpr int kPlateSide = 61;
  constexpr int kPlateColor = Graphics::GetColorOfRGB(0, 0, 0, 128);
  constexpr int kSpinnerDrop = 37;
  constexpr float kSpinnerScale = 0.5f;

  // The application's ratio is a percentage, so 150 becomes 1.5.
  const float scale = scaling ? IApplication::GetCurrentApp().GetScaleRatio() / 100 : 1;
  const auto [x, y] = autosavePosition;
  autosaveFrame = (autosaveFrame + 1) % kSpinnerSteps;

  g.PushMatrix(Matrix::Scale(scale, scale));
  if (background) {
    // The integer half of 61 is 30, so the plate begins 30 units left of the point.
    g.FillRect(scale * (x - kPlateSide / 2), scale * y, kPlateSide, kPlateSide, kPlateColor);
  }
  // Halves the spinner only; it is popped before the autosave picture is drawn at the outer scale.
  g.PushMatrix(Matrix::Scale(kSpinnerScale, kSpinnerScale));
  DrawSpinner(g, scale * x, scale * (y + kSpinnerDrop), autosaveFrame);
  g.PopMatrix();
  AutoSave().Draw(g, scale * x, scale * y, 0);
  g.PopMatrix();
}

}  // namespace fw::Zozovura
