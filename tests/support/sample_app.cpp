/*
 * Runs a menu of buttons whose actions call native services, and tells the outcome through one
 * callback. Draw registers a touch component for each button, the touch hook remembers which one
 * was clicked, and the next Update runs its action. Answers arrive in three ways: the quiz returns
 * its answer directly, the name comes through a callback, and the language is polled in Update.
 * SampleApp owns the form manager and the surface, and passes the report callback on to the menu.
 */
#include "tests/support/sample_app.h"

#include "framework/app/canvas.h"
#include "framework/app/dialog.h"
#include "framework/base/config.h"
#include "framework/graphics/graphics.h"
#include "framework/native/main_panel.h"
#include "framework/native/pelmo_plugin.h"
#include "framework/native/sns_share_util.h"
#include "tests/support/shell_rig.h"

namespace test {
namespace {

using namespace fw;

constexpr int kButtonId = 1;
constexpr int kButtonWidth = 100;
constexpr int kButtonHeight = 20;
constexpr int kNameCells = 14;
constexpr int kLanguagesOnly = 2;

class DetailsForm : public FormBase {
 public:
  DetailsForm() : FormBase(1) {}

  bool Update() override {
    if (Canvas::GetInstance().CheckKeyPulse(Canvas::KEY_SELECT)) Pop();
    return true;
  }
  void Draw(Graphics& g) override {
    g.SetColor(Graphics::WHITE);
    g.DrawStringBold2("Floor <co=FF0000>28</co> is open", 10, 200, Graphics::BLACK);
  }
};

class MenuForm : public FormBase {
 public:
  MenuForm(SurfaceBase& surface, SampleReport report)
      : FormBase(0), surface_(surface), report_(std::move(report)) {}

  bool Init() override;
  bool Update() override;
  void Draw(Graphics& g) override;

 private:
  // A button's place in buttons_ is also the value of its touch component, so the order decides
  // both where it is drawn and what a click runs.
  struct MenuButton {
    String caption;
    std::function<void()> action;
  };

  // Takes the framework's String and hands the callback UTF-8.
  void Report(const String& happening) { report_(happening.Utf8()); }
  void AskQuestion();
  void AskName();
  void AskLanguage();

  SurfaceBase& surface_;
  SampleReport report_;
  String name_ = "Vendoria";
  String size_;
  bool choosingLanguage_ = false;
  std::optional<int> clicked_;
  // The lambdas that hold `this` are tied to this very form and would not follow a copy of it.
  const Array<MenuButton> buttons_ = {
      {"Quiz", [this] { AskQuestion(); }},
      {"名前", [this] { AskName(); }},
      {"Language", [this] { AskLanguage(); }},
      {"Share", [] { SNSShareUtil::ShareScreenshot("Look!", nullptr); }},
      {"Details", [this] { Push(std::make_shared<DetailsForm>()); }},
      {"Leak", [this] { name_ = "百貨店"; }},
      {"Fault", [] { Swallow("MenuForm", IOException("out of stock")); }},
  };
};

bool MenuForm::Init() {
  // The hook only notes the button's index; the action waits for Update, outside the handling of
  // the touch.
  surface_.RegistTouchEventHook(*this, [this](TouchEvent& event) {
    if (event.type == TouchEvent::TYPE_CLICK) clicked_ = event.component->value;
    return false;
  });
  return true;
}

bool MenuForm::Update() {
  const String size = String::ValueOf(surface_.GetGameWidth()) + "x" + surface_.GetGameHeight();
  // size_ starts without a size, so the first update reports one, and later updates do so only
  // after a change.
  if (std::exchange(size_, size) != size) Report("size " + size);
  if (Canvas::GetInstance().CheckKeyPulse(Canvas::KEY_SELECT)) Report("key select");
  // The click is taken out before its action runs, so one click runs one action, even if the
  // action leads to another update.
  if (const auto button = std::exchange(clicked_, {})) buttons_[*button].action();
  if (choosingLanguage_ && PelmoPlugin::IsLanguagePanelFinish()) {
    // Cleared as soon as the panel is done, so each choice is reported once.
    choosingLanguage_ = false;
    Report("language " + Deref(PelmoPlugin::GetLanguagePanelResult())[0]);
  }
  return true;
}

void MenuForm::Draw(Graphics& g) {
  g.FillRect(0, 0, surface_.GetGameWidth(), surface_.GetGameHeight(),
             Graphics::GetColorOfRGB(116, 185, 220));
  g.SetColor(Graphics::BLACK);
  for (int i = 0; i < buttons_.Length(); ++i) {
    const int y = i * kButtonHeight;
    g.FillRect(1, y + 1, kButtonWidth - 2, kButtonHeight - 2, Graphics::WHITE);
    g.DrawString(buttons_[i].caption, 6, y + 4);
    // The index goes along as the component's value. Button 4, Details, for example, lies at y = 4
    // * 20 = 80 and comes back as clicked_ = 4.
    surface_.AddTouchComponent(kButtonId, 0, y, kButtonWidth, kButtonHeight, i);
  }
  g.DrawString(name_, kButtonWidth + 20, 4);
}

void MenuForm::AskQuestion() {
  // Reported before the dialog opens, because Show gives its answer as a return value and the next
  // report has to wait for it.
  Report("asking");
  Report(String("quiz ") + Dialog::Show(Dialog::DIALOG_YESNO, "Question",
                                        "Shall we open the store on Sundays from now on?"));
}

void MenuForm::AskName() {
  const auto panel = std::make_shared<MainPanel>("名前", name_, kNameCells, TextBox::KANA, nullptr);
  panel->Show(Canvas::GetInstance(), [this](const String& name) {
    // A null name leaves the old one in place and is reported as "no name".
    if (!name.IsNull()) name_ = name;
    // Backspace characters are taken out of the report only; name_ keeps them.
    Report(name.IsNull() ? String("no name") : "name " + name.Replace("\b", ""));
  });
  Report("naming");
}

void MenuForm::AskLanguage() {
  PelmoPlugin::StartLanguagePanel({"日本語", "English"}, 1, nullptr, kLanguagesOnly);
  choosingLanguage_ = true;
}

class FittedSurfaceManager : public SingleSurfaceManager {
 public:
  using SingleSurfaceManager::SingleSurfaceManager;

  void AdjustSurfaceLayout() override {
    // The base class sets the surface's size first, and the application's scale ratio is then
    // applied to the same surface.
    SingleSurfaceManager::AdjustSurfaceLayout();
    surfaceList_[0]->SetScaleRatio(IApplication::GetCurrentApp().GetScaleRatio());
  }
};

class SampleApp : public IApplication {
 public:
  // Init runs in the constructor's body, when the members below, such as forms_ and surfaces_, are
  // already built.
  explicit SampleApp(SampleReport report) : report_(std::move(report)) { Init(*this); }

 private:
  void OnConfigure() override {
    Config::DEBUG = false;
    Config::PRINT = false;
    Config::LANGUAGE = -1;
  }
  void OnCreate() override {
    Canvas::GetInstance().SetSurfaceManager(&surfaces_);
    forms_.SetTargetFps(platform::TargetFrameRate());
    forms_.ChangeCurrentForm(std::make_shared<MenuForm>(surface_, report_));
  }
  void OnUpdate() override { forms_.Execute(); }
  void OnDraw() override { forms_.OnDraw(); }
  void OnDestroy() override { report_("destroyed"); }

  SampleReport report_;
  TempAssets assets_;  // none: the game's are scrambled with its key
  FormManagerBase forms_;
  // Declared ahead of surfaces_, which is built with a reference to it.
  ProbeSurface surface_;
  FittedSurfaceManager surfaces_{surface_};
};

}  // namespace

std::unique_ptr<fw::IApplication> MakeSampleApp(SampleReport report) {
  return std::make_unique<SampleApp>(std::move(report));
}

}  // namespace test
