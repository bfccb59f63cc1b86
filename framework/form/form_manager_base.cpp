// The form stack and its changes, life-cycle calls and events.
#include "framework/form/form_manager_base.h"

#include <algorithm>
#include <ranges>

#include "framework/app/application.h"
#include "framework/app/canvas.h"
#include "framework/app/dialog.h"
#include "framework/base/hooks.h"
#include "framework/base/profiler.h"
#include "framework/form/async_form_change.h"
#include "framework/form/frame_pacer.h"
#include "framework/form/screen_capture.h"
#include "framework/form/update_gate.h"
#include "framework/native/pelmo_plugin.h"
#include "framework/online/pelmo_base.h"
#include "framework/surface/surface_base.h"
#include "framework/surface/surface_manager_base.h"

namespace fw {
namespace {

FormManagerBase* instance = nullptr;

Profiler::Controller SampleOf(const FormBase& form, const char* suffix) {
  if (!Profiler::Enabled()) return Profiler::Controller();
  return Profiler::BeginSample((form.ClassName() + suffix).Utf8());
}

// Offers something to the live forms from the top down, until one takes it.
template <typename Offer>
bool OfferFromTop(std::vector<FormPtr> forms, Offer takes) {
  return std::ranges::any_of(std::views::reverse(forms),
                             [&](const FormPtr& form) { return form->IsAlive() && takes(*form); });
}

}  // namespace

FormManagerBase& FormManagerBase::GetInstance() { return Deref(instance); }

FormManagerBase* FormManagerBase::Find() { return instance; }

FormManagerBase::FormManagerBase()
    : asyncChange_(std::make_unique<AsyncFormChange>()),
      pacer_(std::make_unique<FramePacer>()),
      gate_(std::make_unique<UpdateGate>()) {
  instance = this;
}

FormManagerBase::~FormManagerBase() {
  if (instance == this) instance = nullptr;
}

FormPtr FormManagerBase::GetForm(int index) const {
  CheckIndex(index, formStack_.size());
  return formStack_[index];
}

FormPtr FormManagerBase::GetTopForm() const {
  return formStack_.empty() ? nullptr : formStack_.back();
}

FormPtr FormManagerBase::GetDownForm() const {
  return formStack_.empty() ? nullptr : formStack_.front();
}

FormPtr FormManagerBase::GetCurrentForm() const {
  return currentForm_ ? currentForm_ : GetTopForm();
}

bool FormManagerBase::IsTopForm(const FormBase* form) const {
  return !formStack_.empty() && formStack_.back().get() == form;
}

int FormManagerBase::GetFormIndex(const FormBase* form) const {
  const auto found = std::ranges::find(formStack_, form, &FormPtr::get);
  return found == formStack_.end() ? -1 : static_cast<int>(found - formStack_.begin());
}

bool FormManagerBase::Remove(const FormBase* form) {
  return std::erase_if(formStack_, [&](const FormPtr& it) { return it.get() == form; }) > 0;
}

bool FormManagerBase::Push(const FormBase* position, const FormPtr& form, bool before) {
  // The copy, because `form` may refer to an element of the stack.
  CallOnUiThread([&, pushed = form] {
    if (!termination_) Insert(position, pushed, before);
  });
  return true;
}

void FormManagerBase::Insert(const FormBase* position, const FormPtr& form, bool before) {
  const bool wasOnStack = Remove(&Deref(form));
  const int anchor = position && position->IsAlive() ? GetFormIndex(position) : -1;
  if (!wasOnStack) form->formProcMode_ = MODE_INIT;

  int index = before ? 0 : GetFormsNum();
  if (anchor >= 0) index = before ? anchor : anchor + 1;
  formStack_.insert(formStack_.begin() + index, form);
  form->formManager_ = this;
  drawall_ = true;
  formStack_.back()->ShowSoftLabels();
}

bool FormManagerBase::Pop(FormBase* form) {
  CallOnUiThread([&] {
    if (!formStack_.empty()) MarkPopped(form ? *form : *formStack_.back());
  });
  return true;
}

void FormManagerBase::MarkPopped(FormBase& form) {
  form.formProcMode_ = MODE_FINISH;
  drawall_ = true;
  if (formStack_.size() < 2) return;
  UncoverTopForm();
}

// The form may be withdrawn as the keys are read before its update, which it then does not get.
void FormManagerBase::Withdraw(FormBase& form) {
  CallOnUiThread([&] {
    if (!Remove(&form)) return;
    form.formProcMode_ = MODE_INIT;
    // Off the stack it is not told that it left the top, and it comes there anew when pushed.
    form.continuousUpdate_ = 0;
    drawall_ = true;
    UncoverTopForm();
  });
}

// The highest form that stays gets the soft keys, and its updates again.
void FormManagerBase::UncoverTopForm() {
  for (const FormPtr& uncovered : std::views::reverse(formStack_)) {
    if (uncovered->formProcMode_ == MODE_FINISH) continue;
    uncovered->ShowSoftLabels();
    if (uncovered->formProcMode_ == MODE_DRAW) uncovered->formProcMode_ = MODE_PREUPDATE;
    return;
  }
}

bool FormManagerBase::ChangeCurrentForm(const FormPtr& form, bool async) {
  CallOnUiThread([&, next = form] {
    if (termination_) return;
    asyncChange_->Request(async);
    MakeOnlyForm(next);
    TellGameState(*next);
  });
  return true;
}

// A form remembers whether a game was being played when it first became the current form, and
// says so again each time it becomes current later.
void FormManagerBase::TellGameState(const FormBase& form) {
  PelmoBase& client = PelmoBase::GetInstance();
  const auto [entry, isNew] = formIsGame_.try_emplace(&form, client.IsGamePlaying());
  if (!isNew) client.SetGameState(entry->second);
}

// A form that was waiting below goes on as it was; one that replaces itself starts afresh.
void FormManagerBase::MakeOnlyForm(const FormPtr& form) {
  const bool wasOnStack = Remove(&Deref(form));
  FinishAllForms();
  if (!wasOnStack || form == currentForm_) {
    Insert(nullptr, form, false);
    return;
  }
  formStack_.push_back(form);
  form->ShowSoftLabels();
}

void FormManagerBase::MoveToTop(FormPtr form) {
  Remove(&Deref(form));
  formStack_.push_back(form);
  NoteMove();
}

void FormManagerBase::MoveToDown(FormPtr form) {
  Remove(&Deref(form));
  formStack_.insert(formStack_.begin(), form);
  NoteMove();
}

void FormManagerBase::NoteMove() {
  formStack_.back()->ShowSoftLabels();
  drawall_ = true;
  softlabel_ = false;
}

void FormManagerBase::FinishAllForms() {
  for (const FormPtr& form : formStack_) form->formProcMode_ = MODE_FINISH;
}

bool FormManagerBase::RemoveAllForms() {
  ProcessEvent(AppEventType::Exit);
  FinishAllForms();
  return true;
}

void FormManagerBase::RemoveAllDialogs() {
  for (int i = GetFormsNum() - 1; i > 0 && !formStack_[i]->CheckMainWindow(); --i) {
    formStack_[i]->Pop();
  }
}

bool FormManagerBase::IsAsyncRunning() const { return asyncChange_->IsRunning(); }

bool FormManagerBase::IsFormChanging() const {
  return asyncChange_->IsRunning() || asyncChange_->IsRequested();
}

void FormManagerBase::StopAsyncThread() { asyncChange_->Stop(); }

void FormManagerBase::ExecuteInitAndFinish() {
  if (IsAsyncRunning()) return;
  asyncChange_->RethrowError();
  if (!asyncChange_->IsRequested()) {
    InitAndFinish();
    return;
  }
  asyncBeginTime_ = 0;
  asyncChange_->Start([this] { InitAndFinish(); });
}

// This may run on a worker. Only the forms' own calls then run there: the stack is read and changed
// on the UI thread. Those calls push and pop, so the walks go by index.
void FormManagerBase::InitAndFinish() {
  const auto count = [this] { return CallOnUiThread([this] { return GetFormsNum(); }); };
  for (int index = count() - 1; index >= 0; --index) Advance(index, MODE_FINISH);
  for (int index = 0; index < count(); ++index) Advance(index, MODE_INIT);
}

// Runs the Init or Finish of the form at `index`, if it is in the mode that asks for that.
void FormManagerBase::Advance(int index, int mode) {
  const FormPtr form = CallOnUiThread([&]() -> FormPtr {
    if (index >= GetFormsNum() || formStack_[index]->formProcMode_ != mode) return nullptr;
    return currentForm_ = formStack_[index];
  });
  if (!form) return;

  const bool isInit = mode == MODE_INIT;
  ScopeExit called([this] { CallOnUiThread([this] { currentForm_.reset(); }); });
  const bool done = DoMethod(*form, isInit ? CallMethodType::Init : CallMethodType::Finish);

  CallOnUiThread([&] {
    if (!done) WarnOnce(*form, isInit ? "Init" : "Finish");
    if (done && form->formProcMode_ == mode) {
      if (isInit) {
        form->formProcMode_ = MODE_PREUPDATE;
      } else {
        Remove(form.get());
      }
    }
    if (isInit || form->ForgetsInputAsItFinishes()) ForgetInput();
  });
}

// What the player aimed at the previous screen must not reach the next.
void FormManagerBase::ForgetInput() {
  Canvas& canvas = Canvas::GetInstance();
  if (SurfaceManagerBase* surfaces = canvas.GetSurfaceManager()) {
    for (SurfaceBase* surface : surfaces->GetSurfaceList()) {
      if (surface->IsGameSurface()) surface->ClearTouchComponent();
    }
  }
  canvas.ClearKeyBuffer();
}

void FormManagerBase::WarnOnce(const FormBase& form, const char* method) {
  if (std::exchange(warning_, true)) return;
  PelmoPlugin::ShowToast(form.ClassName() + " の " + method + "() で false が返されました。");
}

bool FormManagerBase::DoMethod(FormBase& form, CallMethodType method, Graphics* g) {
  switch (method) {
    case CallMethodType::Init:
      return form.Init();
    case CallMethodType::Update: {
      const auto sample = SampleOf(form, ".Update");
      return form.Update();
    }
    case CallMethodType::Draw: {
      const auto sample = SampleOf(form, ".Draw");
      form.Draw(Deref(g));
      return true;
    }
    case CallMethodType::Resume:
      return form.Resume();
    case CallMethodType::Suspend:
      form.Suspend();
      return true;
    case CallMethodType::Finish:
      return form.Finish();
  }
  return true;
}

void FormManagerBase::ProcessEvent(AppEventType type, std::vector<String> args) {
  IApplication* app = IApplication::FindCurrentApp();
  FormManagerBase* manager = app ? app->GetFormManager() : nullptr;
  if (manager) manager->ProcessEvent(AppEvent{type, std::move(args)});
}

void FormManagerBase::ProcessEvent(const AppEvent& event) {
  if (event.Type == AppEventType::Exit && std::exchange(notifiedExitEvent_, true)) return;
  OnProcessEvent(event);
  OfferFromTop(formStack_, [&](FormBase& form) { return form.ProcessEvent(event); });
}

bool FormManagerBase::IsTopOpening() const {
  return !formStack_.empty() && formStack_.back()->GetProcessMode() == MODE_INIT;
}

bool FormManagerBase::IsTopClosing() const {
  return !formStack_.empty() && formStack_.back()->GetProcessMode() == MODE_FINISH;
}

void FormManagerBase::ProcessBackKey(bool terminate) {
  const bool taken = OfferFromTop(formStack_, [](FormBase& form) { return form.ProcessBackKey(); });
  if (!taken && terminate) ShowTerminationDialog();
}

void FormManagerBase::ShowTerminationDialog() {
  showTerminationDialog_ = true;
  Deactivate();
}

bool FormManagerBase::DoTerminationDialog() {
  return Dialog::Show(Dialog::DIALOG_YESNO, "確認", "ゲームを終了します") == Dialog::BUTTON_YES;
}

}  // namespace fw
