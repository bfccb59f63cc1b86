#include "framework/form/library_form_base.h"

#include <limits>

#include "framework/app/application.h"
#include "framework/app/canvas.h"
#include "framework/app/zozovura.h"
#include "framework/base/class_name.h"
#include "framework/base/hooks.h"
#include "framework/base/numbers.h"
#include "framework/base/string_util.h"
#include "framework/form/form_manager_base.h"
#include "framework/graphics/graphics.h"
#include "framework/media/seb.h"
#include "framework/media/text_layout.h"
#include "framework/surface/surface_base.h"
#include "framework/surface/surface_manager_base.h"
#include "framework/surface/touch_component.h"
#include "framework/surface/touch_event.h"

namespace fw {
namespace {

constexpr int kCounterLimit = std::numeric_limits<int>::max();
constexpr int kFullScale = 100;
constexpr int kFrameMargin = 8;
constexpr int kTitleLayer = 9;
constexpr int kTitleTextTop = 5;
constexpr int kLineSpace = 6;
constexpr const char* kGameViewName = "GameView";

int Counted(int counter) { return (counter + 1) % kCounterLimit; }

}  // namespace

bool LibraryFormBase::Init() {
  app_ = &IApplication::GetCurrentApp();
  canvas_ = &Canvas::GetInstance();
  update_ = 0;
  draw_ = 0;
  frame_ = 0;
  canvas_->DecideKeyState();
  view_ = nullptr;
  if (SurfaceManagerBase* surfaces = canvas_->GetSurfaceManager()) {
    for (SurfaceBase* surface : surfaces->GetSurfaceList()) {
      if (!fw::ClassName(typeid(*surface)).Contains(kGameViewName)) continue;
      view_ = surface;
      view_->RegistTouchEventHook(*this, [this](TouchEvent& event) { return OnTouchEvent(event); });
      break;
    }
  }
  return true;
}

bool LibraryFormBase::Update() {
  update_ = Counted(update_);
  return true;
}

void LibraryFormBase::Draw(Graphics& /*g*/) { draw_ = Counted(draw_); }

bool LibraryFormBase::Finish() {
  if (view_) view_->UnregistTouchEventHook(*this);
  view_ = nullptr;
  return true;
}

int LibraryFormBase::GetTouchValue(int type, int index) {
  if (TypeOf(type) == VALUE_SELECT) return select_;
  return FormBase::GetTouchValue(type, index);
}

void LibraryFormBase::SetTouchValue(int type, int value) {
  if (TypeOf(type) == VALUE_SELECT) {
    select_ = value;
    return;
  }
  FormBase::SetTouchValue(type, value);
}

int LibraryFormBase::Join(int type, int value) {
  const bool fitsIn16Bits =
      type >= std::numeric_limits<int16_t>::min() && type <= std::numeric_limits<int16_t>::max();
  const int high = fitsIn16Bits ? type : type >> 16;
  return high << 16 | (value & kLowHalf);
}

bool LibraryFormBase::IsPushSoftLabel(const String& text, int key) const {
  if (canvas_->CheckKeyPulse(key)) return true;
  if (canvas_->GetSoftLabelL() == text && canvas_->CheckKeyPulse(Canvas::KEY_SOFT1)) return true;
  return canvas_->GetSoftLabelR() == text && canvas_->CheckKeyPulse(Canvas::KEY_SOFT2);
}

String LibraryFormBase::LT(const String& text) { return Hooks::Get().TranslateText(text, true); }

String LibraryFormBase::LT(const String& text, const String& arg) {
  return Hooks::Get().LT(text, arg);
}

String LibraryFormBase::LT(const String& text, int64_t arg) {
  return LT(text, String::ValueOf(arg));
}

TouchValueAccessor* LibraryFormBase::GetTouchValueAccessor() {
  return FormManagerBase::GetInstance().GetTopForm().get();
}

int LibraryFormBase::Get(int type) {
  TouchValueAccessor* top = GetTouchValueAccessor();
  return top ? top->GetTouchValue(TypeOf(type), 0) : 0;
}

void LibraryFormBase::Set(int packed, const TouchComponent& region) {
  Set(TypeOf(packed), ValueOf(packed), region);
}

void LibraryFormBase::Set(int type, int value, const TouchComponent& region) {
  TouchValueAccessor* top = GetTouchValueAccessor();
  if (!top) return;
  if (static_cast<unsigned>(type) >= static_cast<unsigned>(VALUE_SCROLL)) {
    top->SetTouchValue(TypeOf(type), value);
  }
  if (!region.option) return;
  for (const int extended : region.option->extendValues) {
    top->SetTouchValue(TypeOf(extended), ValueOf(extended));
  }
}

int LibraryFormBase::GetKey(const TouchComponent& region, int defaultKey) {
  if (region.option && !region.option->keys.IsEmpty()) return region.option->keys[0];
  return defaultKey;
}

void LibraryFormBase::AddTouch(int id, int x, int y, int width, int height, int value) {
  if (!FormManagerBase::GetInstance().IsTopForm(this)) return;
  SurfaceBase* surface = SurfaceManagerBase::CurrentSurface();
  if (surface) surface->AddTouchComponent(id, x, y, width, height, value);
}

void LibraryFormBase::AddTouchScreen(int id, int value) {
  AddTouch(id, 0, 0, LogicalWidth(), LogicalHeight(), value);
}

bool LibraryFormBase::OnTouchEvent(TouchEvent& event) {
  if (!event.component || event.component->id != ID_DLGCMD) return true;
  OnTouchDlgCmd(event.type, event.component->value, event);
  return false;
}

void LibraryFormBase::OnTouchDlgCmd(int type, int value, TouchEvent& event) {
  if (type != TouchEvent::TYPE_UP && type != TouchEvent::TYPE_ENTER) return;
  Set(value, *event.component);
  if (type == TouchEvent::TYPE_UP) canvas_->KeyClick(GetKey(*event.component, Canvas::KEY_SELECT));
}

int LibraryFormBase::LogicalWidth() {
  const IApplication& app = IApplication::GetCurrentApp();
  return ToInt(app.GetWidth() * kFullScale / app.GetScaleRatio());
}

int LibraryFormBase::LogicalHeight() {
  const IApplication& app = IApplication::GetCurrentApp();
  return ToInt(app.GetHeight() * kFullScale / app.GetScaleRatio());
}

// Blended as the other overlays are: the colour's own alpha takes no part in a fill.
void LibraryFormBase::Dim(Graphics& g, int alpha) {
  g.PushRenderMode(Graphics::OP_ADD, alpha, RenderMode::FULL - alpha);
  g.FillRect(0, 0, static_cast<float>(LogicalWidth()), static_cast<float>(LogicalHeight()),
             Graphics::BLACK);
  g.PopRenderMode();
}

void LibraryFormBase::BeginWindowDrawing(Graphics& g, int dimAlpha) {
  g.PushOrigin();
  g.SetOrigin(0, 0);
  Dim(g, dimAlpha);
}

void LibraryFormBase::DrawWindow(Graphics& g, int left, int top, int width, int height) {
  Zozovura::Window().DrawRectLayer(g, static_cast<float>(left - kFrameMargin),
                                   static_cast<float>(top - kFrameMargin), width + 2 * kFrameMargin,
                                   height + 2 * kFrameMargin, 0, 0);
}

void LibraryFormBase::DrawTitle(Graphics& g, const String& title, int left, int top, int width) {
  Zozovura::Window().DrawHorizontalLayer(g, static_cast<float>(left), static_cast<float>(top),
                                         width, 0, kTitleLayer);
  g.SetColor(kTitleColor);
  g.DrawString(title, static_cast<float>(left + width / 2), static_cast<float>(top + kTitleTextTop),
               Graphics::ANCHOR_CENTER | Graphics::ANCHOR_TOP);
}

void LibraryFormBase::DrawBar(Graphics& g, int x, int y, int width, int frame) {
  Zozovura::Window().DrawHorizontalLayer(g, static_cast<float>(x), static_cast<float>(y), width,
                                         frame, 0);
}

void LibraryFormBase::DrawTextBox(Graphics& g, const String& text, int x, int y, int width,
                                  int height, int color) {
  TextLayout layout(true, true);
  layout.SetSize(static_cast<float>(width), static_cast<float>(height));
  layout.SetAnchor(Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE);
  layout.SetLineSpace(kLineSpace);
  layout.SetColor(color);
  layout.SetText(text);
  layout.Flush();  // all at once, not letter by letter
  layout.Draw(g, static_cast<float>(x), static_cast<float>(y));
}

}  // namespace fw
