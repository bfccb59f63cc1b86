#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "framework/app/app_event.h"
#include "framework/base/types.h"
#include "framework/form/form_base.h"

namespace fw {

class AsyncFormChange;
class Font;
class FramePacer;
class Graphics;
class ScreenCapture;
class SurfaceBase;
class SurfaceManagerBase;
class UpdateGate;

// Owns the stack of forms and runs it: Execute once a frame, then OnDraw. A push or pop changes the
// stack at once; the form's Init or Finish follows in the frame step. Push, Pop and
// ChangeCurrentForm may be called from any thread; the rest is for the UI thread unless it says so.
class FormManagerBase : public FormModes {
 public:
  enum class CallMethodType { Init, Update, Draw, Resume, Suspend, Finish };
  // Paints the screen while a form change runs on a worker.
  using AsyncMethod = std::function<void(Graphics& g, int64_t deltaTime)>;
  using OnCaptureCompleted = std::function<void(const Array<String>& files)>;

  // The newest manager. GetInstance throws when there is none; Find gives null.
  static FormManagerBase& GetInstance();
  static FormManagerBase* Find();

  FormManagerBase();
  FormManagerBase(const FormManagerBase&) = delete;
  FormManagerBase& operator=(const FormManagerBase&) = delete;
  virtual ~FormManagerBase();

  // The stack; index 0 is the bottom. Top, down and current are null when it is empty.
  const std::vector<FormPtr>& Forms() const { return formStack_; }
  // The form on top was pushed and awaits its set-up, or was popped and awaits its finish: until
  // the next pass it lies over the forms below, though it does not take keys yet or any more.
  bool IsTopOpening() const;
  bool IsTopClosing() const;
  int GetFormsNum() const { return static_cast<int>(formStack_.size()); }
  FormPtr GetForm(int index) const;
  FormPtr GetTopForm() const;
  FormPtr GetDownForm() const;
  // Other names of the top and the bottom form.
  FormPtr Top() const { return GetTopForm(); }
  FormPtr Front() const { return GetTopForm(); }
  FormPtr Down() const { return GetDownForm(); }
  FormPtr Back() const { return GetDownForm(); }
  // The form whose life-cycle call is running, or else the top form.
  FormPtr GetCurrentForm() const;
  bool IsTopForm(const FormBase* form) const;
  int GetFormIndex(const FormBase* form) const;
  int GetFormIndex(const FormPtr& form) const { return GetFormIndex(form.get()); }
  static bool CheckUsable(const FormBase& form) { return form.formProcMode_ != MODE_FINISH; }

  // Changes of the stack. A form that is pushed while on the stack is only moved.
  bool Push(const FormPtr& form) { return Push(nullptr, form); }
  // Above `position`, or below it with `before`; at the top, or bottom, when that is not alive.
  bool Push(const FormBase* position, const FormPtr& form, bool before = false);
  // Null means the top form.
  bool Pop(FormBase* form = nullptr);
  bool Pop(const FormPtr& form) { return Pop(form.get()); }
  // Takes the form off the stack at once and without its finish, as though it had never been
  // pushed, so that it may be pushed again as it is.
  void Withdraw(FormBase& form);
  // Pops every other form. With `async`, the Finish and Init calls run on a worker.
  bool ChangeCurrentForm(const FormPtr& form, bool async = false);
  void MoveToTop(FormPtr form);
  void MoveToDown(FormPtr form);
  bool RemoveAllForms();
  // Pops the overlays above the highest main window.
  void RemoveAllDialogs();
  // Finishes the popped forms and initialises the pushed ones.
  void ExecuteInitAndFinish();
  bool IsFormChanging() const;
  void StopAsyncThread();
  void SetAsyncMethod(AsyncMethod method) { asyncMethod_ = std::move(method); }
  // Every life-cycle call goes through here. Only Draw needs `g`.
  virtual bool DoMethod(FormBase& form, CallMethodType method, Graphics* g = nullptr);

  // Events and the back key.
  static void ProcessEvent(AppEventType type, std::vector<String> args = {});
  void ProcessEvent(const AppEvent& event);
  // With `terminate`, a key that no form takes asks whether to quit.
  void ProcessBackKey(bool terminate = true);
  void ShowTerminationDialog();
  bool CheckShowTerminationDialog() const { return showTerminationDialog_; }
  // Time is about to pass without frames: the next one must not catch up on it.
  void Deactivate() { endUpdateForm_.reset(); }

  // The frame step.
  bool Execute();
  // Has the top form resumed in the next frame.
  virtual void Resume();
  void SetPause(bool pause);
  bool IsPause() const { return pause_; }
  void SetSlow(bool slow);
  bool IsSlow() const { return slow_; }
  void SetTargetFps(int fps) { tagFps_ = fps; }
  int GetTargetFps() const;
  int GetFps() const;
  // Whether this update is an extra one that catches up.
  bool IsFrameSkipped() const { return frameSkipped_; }
  // Differs from pass to pass. Any thread.
  int64_t GetUpdateStartTime() const { return updateStartTime_; }
  // Holds back updates and touches for some frames.
  virtual void SetWait(int frames);
  bool IsWait() const { return wait_ > 0; }
  FormPtr GetWaitForm() const { return IsWait() ? waitForm_ : nullptr; }
  // A request gives one short pulse, whatever its length.
  void StartVibrator(int /*milliseconds*/) { vibrationRequested_ = true; }
  void StopVibrator() { vibrationRequested_ = false; }
  void SurfaceChanged() { surfaceChanged_ = true; }

  // For workers. While it holds the frame step in either way, a worker must not wait for the UI
  // thread. The outermost UnlockUpdate returns how long the frame step waited.
  void LockUpdate();
  int64_t UnlockUpdate();
  void BeginSynchronize();
  void EndSynchronize();
  // Waits for the end of the next update; false when the UI thread is itself waiting.
  bool WaitLateUpdate();

  // Painting. OnDraw paints the surfaces, and the one that shows the forms calls Draw.
  virtual void OnDraw();
  void Draw(Graphics& g);
  void DrawAllForms(bool /*flush*/ = false) { drawall_ = true; }
  void DrawSkip() { drawskip_ = true; }
  bool IsDrawSkip() const { return drawskip_; }
  // A form outside the stack, painted over all surfaces.
  void SetPrintForm(FormPtr form);
  void DrawPrintForm(Graphics& g);
  void DrawLoading(Graphics& g, int screenAlpha, int screenColor, const String& text);

  // Saves screenshots while updates pause: one for each "width:height,suffix" entry, or the store
  // listing's sizes for an empty table. The callback runs once, on the UI thread. A window keeps
  // its shape, so `fullscreen` is ignored.
  void Capture(SurfaceBase& view, const Array<String>& captureTables, OnCaptureCompleted method,
               bool saveToTmpDirectory, bool fullscreen);
  bool IsCapturing() const;

 protected:
  // Before the top form's update, and in paused frames: decides the key state.
  virtual void PreUpdate();
  virtual void Updated() {}
  virtual void PreDraw() {}
  virtual void Drawn() {}
  virtual void OnProcessEvent(const AppEvent& /*event*/) {}
  virtual void OnWaitFinished() {}
  // True when the player wants to quit.
  virtual bool DoTerminationDialog();

 private:
  enum class PassResult { Complete, Incomplete, EndOfUpdate };

  void Insert(const FormBase* position, const FormPtr& form, bool before);
  void MarkPopped(FormBase& form);
  void UncoverTopForm();
  void MakeOnlyForm(const FormPtr& form);
  bool Remove(const FormBase* form);
  void NoteMove();
  void FinishAllForms();
  void InitAndFinish();
  void Advance(int index, int mode);
  void ForgetInput();
  void WarnOnce(const FormBase& form, const char* method);
  bool IsAsyncRunning() const;
  bool DropFormsIfTerminating();

  PassResult RunPass();
  bool IdleWhileHidden();
  void BeginPass();
  void ResumeTopForm();
  bool QuitIfConfirmed();
  void DispatchTouches();
  bool IsHeldBack();
  bool CountDownWait();
  PassResult UpdateTopForm();
  bool RepeatUpdate(const FormPtr& form, int count);
  void EndUpdate();
  void RunReservedSave();
  void TellGameState(const FormBase& form);
  void OnUpdated();
  void AdvanceCapture();

  void PaintScreen(SurfaceManagerBase& surfaces);
  void DrawAsyncScreen(Graphics& g);
  void DrawForms(Graphics& g);
  void DrawForm(Graphics& g, const FormPtr& form, const Font& font, bool isTop);
  void DrawFloatingComponents(Graphics& g);

  std::vector<FormPtr> formStack_;
  FormPtr currentForm_;
  FormPtr printForm_;
  FormPtr waitForm_;
  std::weak_ptr<FormBase> endUpdateForm_;  // updated by the latest frame step
  std::unique_ptr<AsyncFormChange> asyncChange_;
  std::unique_ptr<FramePacer> pacer_;
  std::unique_ptr<UpdateGate> gate_;
  std::unique_ptr<ScreenCapture> capture_;
  AsyncMethod asyncMethod_;
  int64_t asyncBeginTime_ = 0;
  std::atomic<int64_t> updateStartTime_ = 0;
  int64_t profilerTime_ = 0;
  int tagFps_ = 0;
  int wait_ = 0;
  int slowCount_ = 0;
  bool resume_ = false;
  bool drawall_ = true;
  bool drawskip_ = false;
  bool softlabel_ = true;
  bool pause_ = false;
  bool slow_ = false;
  bool serviceUpdate_ = false;  // the online client's update ran in this update
  // Whether a game was being played when each form first became current. The forms that become
  // current live as long as the application.
  std::map<const FormBase*, bool> formIsGame_;
  bool frameSkipped_ = false;
  bool vibrationRequested_ = false;
  bool surfaceChanged_ = false;
  bool surfaceInitialized_ = false;
  bool showTerminationDialog_ = false;
  bool termination_ = false;  // the player confirmed: nothing is pushed any more
  bool notifiedExitEvent_ = false;
  bool warning_ = false;
};

}  // namespace fw
