// The canvas's life, paint passes, soft labels and screen.
#include "framework/app/canvas.h"

#include <algorithm>

#include "framework/app/application.h"
#include "framework/app/depth_probe.h"
#include "framework/app/mouse_input.h"
#include "framework/app/touch_input.h"
#include "framework/base/config.h"
#include "framework/form/form_manager_base.h"
#include "framework/graphics/graphics.h"
#include "framework/media/font.h"
#include "framework/native/pelmo_plugin.h"
#include "platform/window/window.h"

namespace fw {
namespace {

// Never destroyed at exit, when the GPU behind its context may be gone already.
std::unique_ptr<Canvas>& Instance() {
  static auto& instance = *new std::unique_ptr<Canvas>;
  return instance;
}

// Labels are kept lower-cased because FindSoftKey lower-cases the shown label before comparing.
// "BACK" after "Back" adds nothing, and the order of registration decides which label is tried
// first.
void AddLabel(std::vector<String>& labels, const String& label) {
  const String lower = label.ToLower();
  if (std::ranges::find(labels, lower) == labels.end()) labels.push_back(lower);
}

}  // namespace

Canvas& Canvas::GetInstance() {
  if (!Instance()) {
    Instance().reset(new Canvas);
    // Init runs only once the instance is stored. A lookup made from the constructor would still
    // see null and start building a second canvas.
    Instance()->Init();
  }
  return *Instance();
}

Canvas* Canvas::Find() { return Instance().get(); }

void Canvas::DestroyInstance() { Instance().reset(); }

// showSoftLabel_ is copied from softLabel_, so softLabel_ has to stay declared before it in the
// class.
Canvas::Canvas()
    : softLabel_{"", "", nullptr, nullptr},
      showSoftLabel_(softLabel_),
      touchInput_(std::make_unique<TouchInput>(*this)),
      mouseInput_(std::make_unique<MouseInput>(*this)) {}

// Defined here because the header only forward-declares Font, Graphics, TouchInput and MouseInput,
// and their unique_ptrs need the complete types to delete them.
Canvas::~Canvas() = default;

void Canvas::Init() {
  defaultFont_ = std::make_unique<Font>();
  for (const char* label : {"戻る", "Back", "中止", "Cancel"}) RegistBackSoftLabel(label);
  for (const char* label : {"メニュー", "ﾒﾆｭｰ", "Menu"}) RegistMenuSoftLabel(label);
  SetScreenPointer(GetWidth() / 2, GetHeight() / 2);
  UpdateAdMobView();
  if (IApplication* app = IApplication::FindCurrentApp()) app->RunOnUpdate(ChooseDepthBits);
}

Graphics* Canvas::BeginPaint() { return BeginPaint(graphics_, kAllMeshes); }

Graphics* Canvas::BeginPaint(Graphics* g, int meshId) {
  if (!g) g = OpenScreenPass();
  if (g) g->BeginPaint(meshId);
  return g;
}

Graphics* Canvas::BeginAlterStaticRender(Graphics* g, int meshId) {
  if (!g) g = OpenScreenPass();
  if (g) g->BeginAlterRender(meshId);
  return g;
}

// graphics_ doubles as the open flag: a second opening gets null until EndPaint or
// EndAlterStaticRender clears it. The buffer is made once and initialised again for each pass.
Graphics* Canvas::OpenScreenPass() {
  if (graphics_) return nullptr;
  if (!graphicsBuffer_) graphicsBuffer_ = std::make_unique<Graphics>();
  graphics_ = graphicsBuffer_.get();
  graphics_->Init(nullptr);
  return graphics_;
}

void Canvas::EndPaint() { EndPaint(graphics_, kAllMeshes); }

void Canvas::EndPaint(Graphics* g, int meshId) {
  if (g) g->EndPaint(meshId);
  // Ending another context leaves the screen's pass open. So does a null one, so a caller can hand
  // on the null it got from a refused BeginPaint without closing the outer pass.
  if (g == graphics_) graphics_ = nullptr;
}

void Canvas::EndAlterStaticRender(Graphics* g, int meshId) {
  if (g) g->EndAlterRender(meshId);
  if (g == graphics_) graphics_ = nullptr;
}

void Canvas::SetSoftLabel(const String& sk1, const String& sk2, const String& sk3,
                          const String& sk4) {
  softLabel_ = {sk1, sk2, sk3, sk4};
}

void Canvas::SetSoftLabel(int type, const String& label) {
  CheckIndex(type, softLabel_.size());
  softLabel_[type] = label;
  // Publishes all four labels, so ones still waiting from the four-label form appear together with
  // this one.
  UpdateSoftLabel();
}

void Canvas::UpdateSoftLabel() { showSoftLabel_ = softLabel_; }

const String& Canvas::GetSoftLabel(int id) const {
  CheckIndex(id, showSoftLabel_.size());
  return showSoftLabel_[id];
}

void Canvas::RegistBackSoftLabel(const String& label) { AddLabel(backSoftLabels_, label); }

void Canvas::RegistMenuSoftLabel(const String& label) { AddLabel(menuSoftLabels_, label); }

void Canvas::UnregistBackSoftLabel(const String& label) {
  std::erase(backSoftLabels_, label.ToLower());
}

void Canvas::UnregistMenuSoftLabel(const String& label) {
  std::erase(menuSoftLabels_, label.ToLower());
}

int Canvas::GetWidth() const { return PelmoPlugin::GetWidth(); }

int Canvas::GetHeight() const {
  if (!aspectRatio_) return PelmoPlugin::GetHeight();
  // With SetAspectRatio(16, 9) the ratio is 56.25, and a width of 1280 gives 720. The 0.01 lifts a
  // product that float rounding left just below a whole number.
  return ToInt(GetWidth() * *aspectRatio_ / 100 + 0.01f);
}

void Canvas::SetAspectRatio(int width, int height) { aspectRatio_ = height * 100.0f / width; }

bool Canvas::Fullscreen(bool enable) {
  const FormManagerBase* forms = FormManagerBase::Find();
  if (forms && forms->IsCapturing()) return false;
  PelmoPlugin::Fullscreen(enable);
  return true;
}

bool Canvas::IsFullscreen() const { return PelmoPlugin::IsFullscreen(); }

int Canvas::GetStatusBarHeight() const { return PelmoPlugin::GetStatusBarHeight(); }

int Canvas::GetStatusBarPosition() const { return PelmoPlugin::GetStatusBarPosition(); }

bool Canvas::HasStatusBarAtTop() const { return !IsFullscreen() && GetStatusBarPosition() == 0; }

void Canvas::DrawDebugInfo(Graphics& g) {
  constexpr int kFontSize = 36;
  constexpr int kRightMargin = 8;
  // The boxes are kFontSize high and start one pixel below y: this line covers rows 113 to 148 and
  // the next begins at 151, so they do not overlap.
  constexpr int kSizeY = 112;
  constexpr int kControllerY = 150;
  constexpr int kBackColor = Graphics::GetColorOfRGB(0, 0, 0, 128);
  if (!Config::DEBUG) return;

  const auto drawLine = [&](const String& text, int y) {
    DrawStringBG(g, text, GetWidth() - kRightMargin, y, kFontSize, Graphics::WHITE, kBackColor,
                 Graphics::ANCHOR_RIGHT);
  };
  g.PushFont(kFontSize);
  Guarded("Canvas::DrawDebugInfo", [&] {
    const platform::Window& window = platform::Window::Current();
    drawLine(String("Screen(") + window.Width() + "," + window.Height() + ")", kSizeY);
    drawLine(CONTROLLER_TYPE_NAMES[GetControllerType()], kControllerY);
  });
  g.PopFont();
}

// The text is measured on the context as it stands, so its font has to be set first; fontSize only
// gives the box its height. Only the right anchor moves the box: at x 1272, text 200 wide is
// backed from 1072. The context is left with textColor.
void Canvas::DrawStringBG(Graphics& g, const String& text, int x, int y, int fontSize,
                          int textColor, int bgColor, int anchor) {
  const int width = g.StringWidth(text);
  g.SetColor(bgColor);
  g.FillRect(anchor & Graphics::ANCHOR_RIGHT ? x - width : x, y + 1, width, fontSize);
  g.SetColor(textColor);
  g.DrawString(text, x, y, anchor);
}

}  // namespace fw
