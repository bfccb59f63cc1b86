// A small application on the real shell, for tests of what lies above the frame loop.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/app/application.h"
#include "framework/form/form_manager_base.h"
#include "framework/surface/surface_base.h"
#include "framework/surface/surface_manager_base.h"
#include "platform/clock/clock.h"
#include "platform/plugin/desktop_plugin.h"
#include "platform/window/window.h"
#include "tests/support/temp_folder.h"

namespace test {

// Words in the order in which things happened.
class Trace {
 public:
  void Add(const std::string& word) { text_ += (text_.empty() ? "" : " ") + word; }
  std::string Take() { return std::exchange(text_, {}); }

 private:
  std::string text_;
};

// Notes its life-cycle calls as "name.Init", and runs what a test has put in for them.
class ProbeForm : public fw::FormBase {
 public:
  ProbeForm(std::string name, Trace& trace) : FormBase(0), name_(std::move(name)), trace_(trace) {}

  bool Init() override { return Call("Init", onInit); }
  bool Update() override { return Call("Update", onUpdate); }
  bool Finish() override { return Call("Finish", onFinish); }
  bool Resume() override { return Call("Resume", nullptr); }
  void Suspend() override { Call("Suspend", nullptr); }
  void Draw(fw::Graphics& g) override;
  bool ProcessEvent(const fw::AppEvent& event) override;
  bool CheckMainWindow() override { return isMainWindow; }

  std::function<bool()> onInit;
  std::function<bool()> onUpdate;
  std::function<bool()> onFinish;
  std::function<void(fw::Graphics&)> onDraw;
  bool isMainWindow = true;

 private:
  bool Call(const char* step, const std::function<bool()>& action);

  std::string name_;
  Trace& trace_;
};

// Shows the forms, and notes its events as "DRAG:id(dx,dy)", and those of the wheel as
// "PINCH:id(change)/wheel".
class ProbeSurface : public fw::SurfaceBase {
 public:
  void Draw(fw::Graphics& g) override;
  void OnTouchEvent(fw::TouchEvent& event) override;
  bool IsGameSurface() const override { return true; }
  void RotateClear() override {}

  Trace events;
};

// Has one surface fill the window.
class SingleSurfaceManager : public fw::SurfaceManagerBase {
 public:
  explicit SingleSurfaceManager(fw::SurfaceBase& surface) { surfaceList_.AddElement(&surface); }

  void AdjustSurfaceLayout() override;
  void DrawComponents(fw::Graphics& /*g*/) override {}
};

class ScriptedPlugin : public platform::DesktopPlugin {
 public:
  ScriptedPlugin() : DesktopPlugin(platform::Window::Current()) {}

  int showDialog(int type, const std::string& title, const std::string& message,
                 const std::optional<std::string>& buttons) override;
  std::string imeOnBlock(const std::string& text, int, int) override { return text; }
  void showToast(const std::string& text, int) override { toasts.push_back(text); }

  std::deque<int> answers;  // OK once they run out
  std::vector<std::string> messages;
  std::vector<std::string> toasts;
};

// Starts with one form, "base", that has settled on screen.
class ShellRig : public fw::IApplication {
 public:
  enum class Clock { Stepped, Real };

  explicit ShellRig(Clock clock = Clock::Stepped);
  ~ShellRig() override;

  std::shared_ptr<ProbeForm> MakeForm(const std::string& name);
  void Step(int frames = 1);
  // False when the condition does not come true within ten seconds' worth of frames.
  bool StepUntil(const std::function<bool()>& condition);
  void Post(platform::Event::Type type, float x = 0, float y = 0, int64_t finger = 0);
  void SetKey(platform::Key key, bool down);
  void TapKey(platform::Key key);

 private:
  std::optional<platform::SteppedClock> clock_;
  TempUserData userData_;
  TempAssets assets_;  // none: the game's are scrambled with its key

 public:
  Trace trace;
  platform::HeadlessWindow window;
  ScriptedPlugin plugin;
  platform::FrameLoop loop{window, *this};
  fw::FormManagerBase forms;
  ProbeSurface surface;
  SingleSurfaceManager surfaces{surface};
  std::shared_ptr<ProbeForm> base = MakeForm("base");

 private:
  void OnConfigure() override;
  void OnCreate() override;
  void OnUpdate() override { forms.Execute(); }
  void OnDraw() override { forms.OnDraw(); }
  void OnDestroy() override { trace.Add("destroyed"); }
};

}  // namespace test
