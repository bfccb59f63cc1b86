// Painting the forms.
#include <limits>

#include "framework/app/canvas.h"
#include "framework/app/zozovura.h"
#include "framework/base/config.h"
#include "framework/base/profiler.h"
#include "framework/form/form_manager_base.h"
#include "framework/form/ui_component.h"
#include "framework/media/font.h"
#include "framework/media/resource_manager.h"
#include "framework/promotion/interstitial_ad.h"
#include "framework/surface/surface_base.h"
#include "framework/surface/surface_manager_base.h"
#include "platform/clock/clock.h"

namespace fw {
namespace {

// Keeps the current surface from registering touch regions for the length of a scope.
class TouchMute {
 public:
  // The pointer is kept so that the destructor acts on this same surface even if another has
  // become current. It is null when nothing is to be muted or no surface is current.
  explicit TouchMute(bool mute) : surface_(mute ? SurfaceManagerBase::CurrentSurface() : nullptr) {
    if (surface_) surface_->SetTouchRegistEnable(false);
  }
  TouchMute(const TouchMute&) = delete;
  TouchMute& operator=(const TouchMute&) = delete;
  ~TouchMute() {
    // This turns registration on whatever it was before, so two mutes must not be nested on one
    // surface: the inner one would end the outer one early.
    if (surface_) surface_->SetTouchRegistEnable(true);
  }

 private:
  SurfaceBase* surface_ = nullptr;
};

void CountPaint() {
  if (Config::COUNT_ENABLE) {
    Config::drawImageCount_ = 0;
    Config::drawStringCount_ = 0;
    Config::drawShapeCount_ = 0;
    Config::drawImageArea_ = 0;
    Config::drawSourceImageArea_ = 0;
  }
  // Wraps before the largest int, so the addition cannot overflow.
  Config::checkCount_ = (Config::checkCount_ + 1) % std::numeric_limits<int>::max();
}

void DrawProfiler(Graphics& g, const Vector<SurfaceBase*>& surfaces) {
  if (!Profiler::Visible() || surfaces.IsEmpty()) return;
  const SurfaceBase& view = *surfaces[0];
  Profiler::Draw(g, view.GetX(), view.GetY(), view.GetWidth(), view.GetHeight());
}

// Below full alpha, the colour and what lies beneath are weighted to add up to FULL: at a quarter
// of FULL, three quarters of the old picture remain.
void FillSurface(Graphics& g, const SurfaceBase& surface, int color, int alpha) {
  if (alpha <= 0) return;
  const bool isTranslucent = alpha < RenderMode::FULL;
  g.SetColor(color);
  if (isTranslucent) g.PushRenderMode(Graphics::OP_ADD, alpha, RenderMode::FULL - alpha);
  g.FillRect(0, 0, surface.GetGameWidth(), surface.GetGameHeight());
  if (isTranslucent) g.PopRenderMode();
}

// A text in the bottom right corner, with a spinner above it.
void DrawLoadingNotice(Graphics& g, const SurfaceBase& surface, const String& text,
                       int64_t elapsedMillis) {
  constexpr int kFontSize = 8;
  constexpr int kMargin = 4;
  constexpr int kSpinnerRise = 20;
  constexpr float kSpinnerScale = 0.13f;

  g.PushFont(kFontSize);
  // On a surface 240 wide with a text 40 wide, right is 236, the text starts at 196 and the
  // spinner is given x 216, the middle of the text.
  const int right = surface.GetGameWidth() - kMargin;
  const int bottom = surface.GetGameHeight();
  const int textWidth = g.StringWidth(text);

  g.PushMatrix(Matrix::Scale(kSpinnerScale, kSpinnerScale));
  Zozovura::DrawSpinner(g, right - textWidth / 2, bottom - kSpinnerRise,
                        elapsedMillis / Zozovura::kSpinnerStepMillis);
  g.PopMatrix();

  g.SetColor(Graphics::WHITE);
  g.DrawString(text, right - textWidth, bottom - kMargin, Graphics::ANCHOR_BOTTOM);
  g.PopFont();
}

}  // namespace

void FormManagerBase::OnDraw() {
  if (formStack_.empty()) return;
  Canvas& canvas = Canvas::GetInstance();
  SurfaceManagerBase& surfaces = Deref(canvas.GetSurfaceManager());
  if (IsAsyncRunning()) canvas.SetSoftLabel("", "", nullptr, nullptr);

  PreDraw();
  CountPaint();
  surfaces.ClearTouchComponent();
  {
    // Also after a paint that fails, or the top form would never be updated again.
    ScopeExit readyForUpdate([this] {
      // UpdateTopForm passes over a form left in MODE_DRAW, so this reset is what opens the next
      // frame's update. DispatchTouches waits for the same mode.
      const FormPtr top = GetTopForm();
      if (top && top->IsAlive()) top->formProcMode_ = MODE_PREUPDATE;
      drawskip_ = false;
    });
    if (!drawskip_) PaintScreen(surfaces);
  }
  Drawn();
  ResourceManager::CloseJarCache();
  DropFormsIfTerminating();
}

void FormManagerBase::PaintScreen(SurfaceManagerBase& surfaces) {
  Canvas& canvas = Canvas::GetInstance();
  surfaces.AdjustSurfaceLayout();
  Graphics* g = canvas.BeginPaint();
  if (!g) return;
  // Read only once painting has begun: without a Graphics the flag stays set, and the full repaint
  // falls to a later frame.
  if (std::exchange(surfaceChanged_, false)) drawall_ = true;

  // The forms are painted within surfaces.Draw, which comes back to Draw. The print form follows,
  // so that it covers them and can still register its touch regions.
  surfaces.BeginTouchRegist(*g);
  surfaces.Draw(*g);
  DrawPrintForm(*g);
  surfaces.EndTouchRegist(*g);
  surfaces.DrawComponents(*g);
  InterstitialAd::DrawLoading(*g);
  DrawProfiler(*g, surfaces.GetSurfaceList());

  canvas.EndPaint();
  Image::UnuseExpirationImages();
}

void FormManagerBase::Draw(Graphics& g) {
  Guarded("FormManagerBase::Draw", [&] {
    if (IsAsyncRunning()) {
      DrawAsyncScreen(g);
    } else {
      DrawForms(g);
      DrawFloatingComponents(g);
    }
  });
  // A request to draw every form is used up by one call.
  drawall_ = false;
}

void FormManagerBase::DrawAsyncScreen(Graphics& g) {
  // Zero means that the change has not been painted yet. The clock starts with its first painted
  // frame, so the animation begins near 0 however late that frame comes.
  if (asyncBeginTime_ == 0) asyncBeginTime_ = platform::NowMillis();
  DrawLoading(g, RenderMode::FULL, Graphics::BLACK, "Loading");
}

void FormManagerBase::DrawLoading(Graphics& g, int screenAlpha, int screenColor,
                                  const String& text) {
  const int64_t elapsed = platform::NowMillis() - asyncBeginTime_;
  // A method that was set paints everything itself; the alpha, the colour and the text then go
  // unused.
  if (asyncMethod_) {
    asyncMethod_(g, elapsed);
    return;
  }
  const SurfaceBase& surface = Deref(SurfaceManagerBase::CurrentSurface());
  g.PushOrigin(0, 0, false);
  FillSurface(g, surface, screenColor, screenAlpha);
  DrawLoadingNotice(g, surface, text, elapsed);
  g.PopOrigin();
}

// Paints from the highest living form that fills the screen up to the top, or up to the waiting
// form. With FRAMEWORK on, no drawall_ and no wait, take five living forms of which 0 and 2 fill
// the screen: first is 2, and forms 2 and 4 are painted. Form 3 is left out, being neither last
// nor filling.
void FormManagerBase::DrawForms(Graphics& g) {
  int first = 0;
  int last = GetFormsNum() - 1;
  if (Config::FRAMEWORK && !drawall_) {
    for (int i = 0; i <= last; ++i) {
      if (formStack_[i]->IsAlive() && formStack_[i]->IsFilledScreen()) first = i;
    }
    if (const int waiting = GetFormIndex(GetWaitForm()); waiting >= first) last = waiting;
  }

  const Font font = g.GetFont();
  // The size is read again on each turn, because a form's Draw may push or pop and that changes
  // the stack at once.
  for (int i = first; i <= last && i < GetFormsNum(); ++i) {
    const FormPtr form = formStack_[i];
    const bool isShown = drawall_ || i == last ||
                         (Config::FRAMEWORK ? form->IsFilledScreen() : form->CheckMainWindow());
    if (isShown && form->IsAlive()) DrawForm(g, form, font, i == last);
  }
}

void FormManagerBase::DrawForm(Graphics& g, const FormPtr& form, const Font& font, bool isTop) {
  SurfaceBase* surface = SurfaceManagerBase::CurrentSurface();
  // A form below the last painted one takes no touches, unless the surface insists on it. During a
  // wait no form does.
  const bool isCovered =
      Config::FRAMEWORK && !isTop && !(surface && surface->CanForceRegistTouch(*form));
  const TouchMute mute(isCovered || IsWait());

  const bool glRender = SurfaceManagerBase::IsAutoGLRender();
  // While it is set, GetCurrentForm answers with the form being painted. The scope exit clears it
  // and closes the GL section even when Draw throws.
  currentForm_ = form;
  if (glRender) g.BeginGLRender(true);
  ScopeExit drawn([&] {
    if (glRender) g.EndGLRender(false);
    currentForm_.reset();
  });
  // Undoes any font that the form painted before has left behind.
  g.SetFont(font);
  DoMethod(*form, CallMethodType::Draw, &g);
}

// Runs after all forms, so floating components lie over them, including those of forms that
// DrawForms left out.
void FormManagerBase::DrawFloatingComponents(Graphics& g) {
  const TouchMute mute(IsWait());
  for (int i = 0; i < GetFormsNum(); ++i) {
    for (const ComponentPtr& component : FormBase::ComponentList(formStack_[i]->Components())) {
      if (component->DisplayMode == DisplayModes::Float) component->Draw(g);
    }
  }
}

// The print form is not on the stack, so the frame step never sets it up or finishes it; both
// happen here, at once. Null only finishes the old one.
void FormManagerBase::SetPrintForm(FormPtr form) {
  if (const FormPtr previous = printForm_) DoMethod(*previous, CallMethodType::Finish);
  printForm_ = form;
  if (form) DoMethod(*form, CallMethodType::Init);
}

void FormManagerBase::DrawPrintForm(Graphics& g) {
  // The local pointer keeps the form alive should its own Draw replace printForm_.
  const FormPtr form = printForm_;
  if (!form) return;
  // The surfaces painted before may have left their own origin and clip.
  g.SetOrigin(0, 0);
  g.ClearClip();
  Guarded("FormManagerBase::DrawPrintForm", [&] { DoMethod(*form, CallMethodType::Draw, &g); });
}

}  // namespace fw
