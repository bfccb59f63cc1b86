/*
 * Runs a small application on the framework's real loop, so that tests can step frames, post input
 * and read what happened as text. The constructor starts the loop and steps past the settling
 * frames, and the destructor quits it. In between, the probe forms write their calls to a shared
 * trace, the probe surface notes touch events as words, and the scripted plugin answers dialogs
 * from a queue.
 */
#include "tests/support/shell_rig.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "framework/app/canvas.h"
#include "framework/app/dialog.h"
#include "framework/base/config.h"
#include "framework/graphics/graphics.h"
#include "framework/language/language.h"

namespace test {
namespace {

constexpr int kFps = 30;
constexpr int kSettleFrames = 12;  // fingers are ignored until then

}  // namespace

bool ProbeForm::Call(const char* step, const std::function<bool()>& action) {
  trace_.Add(name_ + "." + step);
  // A step without an action counts as true.
  return !action || action();
}

void ProbeForm::Draw(fw::Graphics& g) {
  trace_.Add(name_ + ".Draw");
  if (onDraw) onDraw(g);
}

bool ProbeForm::ProcessEvent(const fw::AppEvent& event) {
  // Only the exit event is traced, and no event is claimed as handled.
  if (event.Type == fw::AppEventType::Exit) trace_.Add(name_ + ".Exit");
  return false;
}

void ProbeSurface::Draw(fw::Graphics& g) {
  g.Scale(GetScaleRatio());
  fw::FormManagerBase::GetInstance().Draw(g);
}

void ProbeSurface::OnTouchEvent(fw::TouchEvent& event) {
  // The names stand in the order of the event type's numbers; a type past the end makes at()
  // throw. A drag by (3, 0) on component 1, for example, reads "DRAG:1(3,0)".
  static constexpr std::array kNames = {"DOWN",   "UP",          "ENTER", "LEAVE", "MOVE",
                                        "CLICK",  "LOST",        "DRAG",  "GRID",  "CELL",
                                        "CANCEL", "PINCH_START", "PINCH", "ON"};
  std::string word = fmt::format("{}:{}", kNames.at(event.type), event.component->id);
  if (event.dx != 0 || event.dy != 0) word += fmt::format("({},{})", event.dx, event.dy);
  if (event.pinch != 0) word += fmt::format("({})", event.pinch);
  if (event.byWheel) word += "/wheel";
  events.Add(word);
}

void SingleSurfaceManager::AdjustSurfaceLayout() {
  const fw::Canvas& canvas = fw::Canvas::GetInstance();
  surfaceList_[0]->SetSize(canvas.GetWidth(), canvas.GetHeight());
}

int ScriptedPlugin::showDialog(int /*type*/, const std::string& /*title*/,
                               const std::string& message,
                               const std::optional<std::string>& /*buttons*/) {
  messages.push_back(message);
  // Answers are used up from the front, and once they run out each dialog is answered with OK. The
  // message is recorded either way.
  if (answers.empty()) return fw::Dialog::BUTTON_OK;
  const int answer = answers.front();
  answers.pop_front();
  return answer;
}

ShellRig::ShellRig(Clock clock) {
  if (clock == Clock::Stepped) clock_.emplace();
  // Throws away what earlier code left behind, so that the check in the destructor counts only
  // this rig's errors.
  fw::TakeSwallowedErrors();
  // The language that an earlier application settled on would outlive it: this one chooses anew.
  fw::Language::InitStaticFields();
  Init(*this);
  loop.Start();
  Step(kSettleFrames);
  // Drops the trace of the settling frames, so a test starts with an empty one.
  trace.Take();
}

ShellRig::~ShellRig() {
  // Quits before the check, so errors swallowed while the application shuts down count too.
  loop.Quit();
  EXPECT_EQ(fw::TakeSwallowedErrors(), std::vector<std::string>{});
}

void ShellRig::OnConfigure() {
  fw::Config::DEBUG = false;
  fw::Config::PRINT = false;
  fw::Config::LANGUAGE = 0;
}

void ShellRig::OnCreate() {
  fw::Canvas::GetInstance().SetSurfaceManager(&surfaces);
  forms.SetTargetFps(kFps);
  forms.ChangeCurrentForm(base);
}

std::shared_ptr<ProbeForm> ShellRig::MakeForm(const std::string& name) {
  return std::make_shared<ProbeForm>(name, trace);
}

void ShellRig::Step(int frames) {
  for (int i = 0; i < frames; ++i) loop.Step();
}

bool ShellRig::StepUntil(const std::function<bool()>& condition) {
  // Gives up after 10 * 30 = 300 frames. A condition that already holds costs no frame, but it is
  // asked again for the result, so it should have no side effects.
  for (int i = 0; i < 10 * kFps && !condition(); ++i) loop.Step();
  return condition();
}

void ShellRig::Post(platform::Event::Type type, float x, float y, int64_t finger) {
  window.Post({.type = type, .x = x, .y = y, .finger = finger});
}

void ShellRig::SetKey(platform::Key key, bool down) {
  using Type = platform::Event::Type;
  window.Post({.type = down ? Type::KeyDown : Type::KeyUp, .key = key});
}

void ShellRig::TapKey(platform::Key key) {
  // Press and release are posted with no frame stepped between them.
  SetKey(key, true);
  SetKey(key, false);
}

}  // namespace test
