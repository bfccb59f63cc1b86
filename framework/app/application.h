#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "framework/app/app_event.h"
#include "framework/base/types.h"
#include "platform/files/files.h"
#include "platform/window/frame_loop.h"

namespace platform {
class WebRequest;
}

namespace fw {

class CommonControl;
class FormManagerBase;
class Routine;
class Handler;
class ResourceManager;
class ShellHooks;
class UiTaskQueue;
class UpdatedEvent;

// The application object: the one thing that the frame loop calls. It starts the framework, runs
// the task queues and the game's hooks each frame, and ends once no form is left. The game derives
// from it and calls Init from its constructor.
class IApplication : public platform::FrameListener {
 public:
  static constexpr float TIMEOUT_SEC = 10.0f;

  using Task = std::function<void()>;
  using WaitMethod = std::function<bool()>;
  struct Viewport {
    int width = 240;
    int height = 240;
  };

  IApplication(const IApplication&) = delete;
  IApplication& operator=(const IApplication&) = delete;
  ~IApplication() override;

  static void Init(IApplication& app);
  // Throws when there is none; FindCurrentApp gives null.
  static IApplication& GetCurrentApp();
  static IApplication* FindCurrentApp();

  // The life cycle.
  virtual FormManagerBase* GetFormManager();
  void Terminate();
  // Ends the application when no form is left; true when it did.
  bool TerminateCheck();
  // Shows an error that nobody handled, and terminates.
  void Error(const std::exception& error);
  void Deactivate();
  bool IsTermination() const { return termination_; }
  bool Visibe() const { return visible_; }
  bool Focus() const { return visible_ && isFocus_; }
  bool HasWindowFocus() const { return isFocus_; }
  bool IsPause() const { return isPause_; }
  bool IsEndGUI() const { return true; }
  bool IsRendering() const;
  int GetTotalFrames() const { return totalFrames_; }
  static int TotalFrames();
  int64_t GetRenderTime() const { return renderTime_; }
  int64_t GetUpdateTime() const { return updateTime_; }
  const String& GetDataPath() const { return dataPath_; }
  ResourceManager& GetResource() const;
  String GetSourceURL() const;

  // The UI thread: the one that made the application.
  bool CheckUiThread() const;
  // Runs the task at once on the UI thread, and queues it from any other. A caller that waits gets
  // the task's result or exception; one that does not gets a default value.
  template <typename Callable>
  auto RunOnUiThread(Callable task, bool wait = true);
  // Runs the task inside an update: at once (true), or in the next one (false). UI thread only.
  bool RunOnUpdate(Task task);
  // Both return how many tasks succeeded.
  int ExecuteUIMethods();
  int ExecuteUpdateMethods();
  // Polls the condition; false when the time-out (none if 0) passes first. On the UI thread, queued
  // tasks keep running meanwhile.
  bool Wait(const WaitMethod& condition, int64_t intervalMillis, int64_t timeoutMillis = 0);
  bool IsWaiting() const { return waitDepth_ > 0; }
  // Sleeps while keeping the surfaces laid out.
  static void Sleep(int64_t millis);
  // Raised at the end of every update.
  UpdatedEvent& Updated() { return *updated_; }
  Handler& GetHandler() { return *handler_; }
  void StartAsyncConnectThread();
  // Steps the routine once a frame from the next update on, until it ends.
  void StartRoutine(std::shared_ptr<Routine> routine);

  // Posts the values as the form fields "keyword1", "keyword2", ... to a server script; the
  // routine ends with the answer in GetRetOfSrvProc, the empty text after a failure or a time-out.
  std::shared_ptr<Routine> DoProcOnSrv(const String& url, const Array<String>& values);
  static String GetRetOfSrvProc();
  // Ends, a frame later, once the request is done or `timeoutSec` have passed.
  static std::shared_ptr<Routine> CheckTimeOut(std::shared_ptr<platform::WebRequest> request,
                                               float timeoutSec);

  // The screen. The "2" sizes are at native resolution; ratios are in percent.
  int GetWidth() const;
  int GetHeight() const;
  int GetWidth2() const;
  int GetHeight2() const;
  float GetScaleRatio(bool forceAuto = false) const;
  // NaN: follow the screen again.
  void SetScaleRatio(float ratio);
  float GetResolutionScaleRatio() const { return resolutionScaleRatio_; }
  void SetResolutionScaleRatio(float ratio);
  float GetHalfResolutionScaleRatio() const;
  void UpdateResolution();
  void SetViewport(int width, int height) { viewport_ = {width, height}; }
  Viewport GetViewport() const { return viewport_; }
  // The screen's height changed during the first frames.
  bool TouchOffset() const { return touchOffset_; }

  // Orientation in quarter turns from portrait. A window does not turn, so setting it only records
  // the wish: quarter turns or degrees, and anything else for automatic.
  int GetOrientation() const;
  void SetOrientation(int orientation);
  void ResetOrientation() { autoOrientation_ = false; }
  bool IsAutoOrientation() const { return autoOrientation_; }
  bool IsSide() const;
  bool GetRotateCheck() const { return false; }
  void SetRotateCheck(bool /*check*/) {}

  // The device.
  bool IsTablet() const;
  int GetSystemBarHeight() const;
  int GetBattery() const;
  bool IsBatteryCharging() const;
  String GetPackageName() const;
  static String GetProperty(const String& key);
  static bool IsPaintModeEnable();
  const String& GetAdvertisingId() const { return advertisingId_; }
  const Array<String>& GetLaunchArguments();
  static void SetReadyAd(bool ready);
  static bool GetReadyAd();
  void SetCommonControl(std::shared_ptr<CommonControl> control);
  CommonControl& GetCommonControl() const;

  // Answers to a permission request.
  void OnPermit(const String& permission);
  void OnNotPermit(const String& permission);
  void PermissionChangeReboot(bool reboot) { permissionReboot_ = reboot; }
  const String& GetLastPermitPermissionName() const { return lastPermitPermissionName_; }
  const String& GetLastNotPermitPermissionName() const { return lastNotPermitPermissionName_; }

  // The frame loop's calls.
  void HandleCreate() final;
  void HandleStart() final;
  void HandleUpdate() final;
  void HandleLateUpdate() final;
  void HandleTouchInput() final;
  void HandleRepaint() final;
  void HandleResize() final;
  void HandleFocus(bool focused) final;
  void HandlePause(bool paused) final;
  void HandleQuit() final;

  bool updateAdvertisingId_ = false;  // poll for the advertising id until it is known
  bool openBrowsing_ = false;         // in the editor: the browser took the focus

 protected:
  IApplication();

  // Puts the game's settings into Config, before anything reads them.
  virtual void OnConfigure() {}
  virtual void OnAwake() {}
  virtual void OnCreate() {}
  virtual void OnStart() {}
  virtual void OnRestart() {}  // focus regained
  virtual void OnStop() {}     // focus lost
  virtual void OnResume() {}
  virtual void OnSuspend() {}
  virtual void OnUpdate() = 0;
  virtual void OnDraw() = 0;
  virtual void OnRender() {}
  virtual void OnDestroy() {}

  std::optional<float> resolutionScaleMax_;

 private:
  struct ResolutionChange {
    int width = 0;
    int height = 0;
    float ratio = 0;
  };

  void Dispatch(Task task, bool wait);
  void ReportErrors(const Task& step);
  void StartNativeBridge();
  void ClaimDataFolder();
  void StartFromFirstState();
  void CreateScreen();
  void WatchScreenHeight();
  void PollAdvertisingId();
  bool CountDownDelayedQuit();
  void RefreshDisplayMetrics();
  void RunUpdate();
  bool BeginGuiPass();
  void Paint();
  void LoadInSpareTime();
  void SuspendForms();
  void ResumeForms();
  // Refreshes the web account link once the player is back from its login page.
  void ResumeAccountLink();
  void StopWorkers();
  void EndAfterPermissionChange();
  void StepRoutines();

  std::unique_ptr<UiTaskQueue> uiMethodTasks_;
  std::unique_ptr<ShellHooks> hooks_;
  std::deque<Task> updateMethodTasks_;
  std::vector<std::shared_ptr<Routine>> routines_;
  String ret_ = "";  // the answer of the last server procedure call
  std::unique_ptr<UpdatedEvent> updated_;
  std::unique_ptr<Handler> handler_;
  std::shared_ptr<CommonControl> commonControl_;
  String dataPath_;
  // Held for the application's life, so that a second copy never writes the same saves.
  std::optional<platform::FolderLock> dataLock_;

  std::atomic<bool> termination_ = false;
  std::atomic<bool> asyncConnectRunning_ = false;
  std::atomic<int> waitDepth_ = 0;
  std::atomic<int> totalFrames_ = 0;
  bool visible_ = false;
  bool isFocus_ = false;
  bool isPause_ = false;
  bool update_ = false;
  std::atomic<bool> rendering_ = false;
  int delayQuitFrames_ = 0;
  int64_t measureCPUTime_ = 0;  // when this frame's update began
  int64_t renderTime_ = 0;
  int64_t updateTime_ = 0;
  int64_t lastUpdateDisplayMetrics_ = 0;

  Viewport viewport_;
  std::optional<float> fixedScaleRatio_;
  float resolutionScaleRatio_ = 100;
  std::optional<ResolutionChange> changeResolution_;
  int resolutionChangedWait_ = 0;
  int lastScreenHeight_ = 0;
  bool touchOffset_ = false;
  bool autoOrientation_ = false;

  String advertisingId_ = "";
  std::optional<Array<String>> launchArguments_;
  String lastPermitPermissionName_ = "";
  String lastNotPermitPermissionName_ = "";
  bool permissionReboot_ = true;
};

template <typename Callable>
auto IApplication::RunOnUiThread(Callable task, bool wait) {
  using Result = std::decay_t<std::invoke_result_t<Callable&>>;
  if constexpr (std::is_void_v<Result>) {
    Dispatch(std::move(task), wait);
  } else {
    if (!wait) {
      Dispatch([task = std::move(task)]() mutable { task(); }, false);
      return Result{};
    }
    Result result{};
    Dispatch([&] { result = task(); }, true);
    return result;
  }
}

}  // namespace fw
