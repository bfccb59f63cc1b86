#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "framework/app/controller_mode.h"
#include "framework/app/keypad.h"
#include "framework/app/keys.h"
#include "framework/base/types.h"

namespace fw {

class AdMobView;

class Font;
class Graphics;
class IApplication;
class MotionEvent;
class MouseInput;
class SurfaceManagerBase;
class TouchInput;

// The screen: it opens and closes paint passes, shows the soft-key labels, owns the application's
// key state and turns fingers and the mouse into motion events for the surfaces.
class Canvas final : public KeyConstants, public ControllerMode {
 public:
  enum : int { SOFT_KEY_1, SOFT_KEY_2, SOFT_KEY_3, SOFT_KEY_4, SOFT_KEY_COUNT };
  enum : int { OP_REPL, OP_ADD, OP_SUB };
  enum : int { TIMER_EXPIRED_EVENT, RESUME_VM_EVENT, KEY_RELEASED_EVENT, KEY_PRESSED_EVENT };
  static constexpr int kAllMeshes = -1;

  using KeypadList = std::vector<Keypad*>;

  static Canvas& GetInstance();
  // Null until GetInstance has made the canvas.
  static Canvas* Find();
  static void DestroyInstance();
  ~Canvas() override;

  // Paint passes. A null context means the screen's; the result is null when its pass is open.
  Graphics* BeginPaint();
  Graphics* BeginPaint(Graphics* g, int meshId);
  void EndPaint();
  void EndPaint(Graphics* g, int meshId);
  Graphics* BeginAlterStaticRender(Graphics* g, int meshId);
  void EndAlterStaticRender(Graphics* g, int meshId);
  const Font& GetDefaultFont() const { return *defaultFont_; }
  Graphics* GetGraphicsInstance() const { return graphics_; }

  // Soft labels; a null label means no key. The four-label form waits for UpdateSoftLabel.
  void SetSoftLabel(const String& sk1, const String& sk2, const String& sk3, const String& sk4);
  void SetSoftLabel(int type, const String& label);
  void UpdateSoftLabel();
  const String& GetSoftLabel(int id) const;
  const String& GetSoftLabelL() const { return GetSoftLabel(SOFT_KEY_1); }
  const String& GetSoftLabelR() const { return GetSoftLabel(SOFT_KEY_2); }
  // The back or menu key presses a soft key that shows one of these labels.
  void RegistBackSoftLabel(const String& label);
  void UnregistBackSoftLabel(const String& label);
  void RegistMenuSoftLabel(const String& label);
  void UnregistMenuSoftLabel(const String& label);

  // The screen, in pixels.
  int GetWidth() const override;
  int GetHeight() const override;
  int GetWidth2() const { return GetWidth(); }
  int GetHeight2() const { return GetHeight(); }
  // Makes the height follow from the width; without arguments, it is the window's again.
  void SetAspectRatio(int width, int height);
  void SetAspectRatio() { aspectRatio_.reset(); }
  // False when nothing was asked, as during a screenshot.
  bool Fullscreen(bool enable);
  bool IsFullscreen() const;
  int GetStatusBarHeight() const;
  int GetStatusBarPosition() const;
  bool HasStatusBarAtTop() const;
  bool IsGetStatusBarHeight() const { return true; }
  bool IsGetStatusBarPosition() const { return false; }
  void SetBackground(int color) { background_ = color; }
  void SetBackColor(int color) { background_ = color; }
  int GetBackColor() const { return background_; }
  // The window is never anti-aliased.
  void SetLinearFilterEnable(bool /*enable*/) {}
  bool IsLinearFilterEnable() const { return false; }
  // The manager is not owned.
  void SetSurfaceManager(SurfaceManagerBase* manager) { surfaceManager_ = manager; }
  SurfaceManagerBase* GetSurfaceManager() const { return surfaceManager_; }

  void DrawDebugInfo(Graphics& g);
  static void DrawStringBG(Graphics& g, const String& text, int x, int y, int fontSize,
                           int textColor, int bgColor, int anchor);

  // Key queries, on the current keypad (see Keypad).
  int GetKeyState() { return CurrentKeypad().GetKeyState(); }
  int GetKeypadState() { return CurrentKeypad().GetKeypadState(); }
  bool CheckKeyState(int keys) { return CurrentKeypad().CheckKeyState(keys); }
  bool CheckKeyPulse(int keys) { return CurrentKeypad().CheckKeyPulse(keys); }
  bool GetKeyPulse(int keys) { return CurrentKeypad().GetKeyPulse(keys); }
  bool CheckKeyRepeat(int keys) { return CheckKeyRepeat(keys, defaultKeyRepeatInterval_); }
  bool CheckKeyRepeat(int keys, int interval);
  bool CheckKeyDouble(int keys) { return CheckKeyDouble(keys, defaultKeyDoubleInterval_); }
  bool CheckKeyDouble(int keys, int interval);
  void SetKeyRepeatInterval(int frames) { defaultKeyRepeatInterval_ = frames; }
  int GetKeyRepeatInterval() const { return defaultKeyRepeatInterval_; }
  void SetKeyDoubleInterval(int frames) { defaultKeyDoubleInterval_ = frames; }
  int GetKeyDoubleInterval() const { return defaultKeyDoubleInterval_; }
  // That of the component being updated, or else the canvas's own (set null for that).
  Keypad& CurrentKeypad() { return *currentKeypad_; }
  void SetCurrentKeypad(Keypad* keypad) { currentKeypad_ = keypad ? keypad : &keypad_; }
  // Keys of the keyboard to ignore; presses made by code still count.
  void SetDisableKeyBits(int keys) { disableKeyBits_ = keys; }

  // Presses made by code. KEY_NONE is ignored.
  void KeyDown(int keys, bool pulse = true);
  void KeyUp(int keys);
  void KeyClick(int keys);           // held for the next decision only
  void KeyClickImmediate(int keys);  // a pulse at once

  // Hardware keys. An empty list means the canvas's own keypad.
  bool OnKeyDown(int keyCode, const KeyEvent& event, const KeypadList& keypads = {});
  bool OnKeyUp(int keyCode, const KeyEvent& event, const KeypadList& keypads = {});
  static int GetKeyID(int keyCode);

  // Polls the keys and the mouse and decides this frame's key state. Any thread.
  void DecideKeyState();
  // Forgets the keys and touches so far, so that they do not reach the next screen. Any thread.
  void ClearKeyBuffer();

  // Pointers. "Primary" is the left mouse button or a finger, in this frame.
  bool WasPrimaryButtonPressed() const;
  bool WasPrimaryButtonReleased() const;
  void OnInputUpdate();
  // Takes touches again, after they were discarded, once no finger is down.
  void ResumeTouchesWhenReleased();
  bool OnTouchEvent(const MotionEvent& event);
  bool OnTrackballEvent(const MotionEvent& event);
  // Developer's aids on the right mouse button.
  bool IsTimeSkip() const;
  bool IsGameSkip() const;
  int64_t GetTimeSkipBeginTime() const;
  bool IsMessageSkip() const { return false; }

  // Opens a web or store link. False for any other text, and on failure.
  bool OpenBrowser(const String& url);
  // Blocks until the player has entered a text.
  String ImeOnBlock(const String& text, int displayMode, int inputMode);
  void Vibrator(bool on);
  void Vibrator(int milliseconds);
  void Vibrator(const std::vector<int64_t>& pattern);
  // Starts creating or removing the banner when that is due; true when it did.
  bool UpdateAdMobView();
  // Null while there is no banner view.
  const std::shared_ptr<AdMobView>& GetAdMobView() const { return adMobView_; }

  // Operations of a phone's canvas that mean nothing here.
  void SetDisplayCurrent(IApplication& /*app*/) {}
  void LockAndUnlock() {}
  void Paint(Graphics& /*g*/) {}
  void RemoveView() {}
  int GetSyncMillSecound(int /*frameRate*/) const { return 0; }
  void BackLight(bool /*on*/) {}
  bool JumpStore(int /*id*/) { return false; }
  bool JumpStore(const String& /*id*/) { return false; }
  bool JumpStorePelmotech() { return false; }
  void VersionUp(const String& /*url*/) {}

  int background_ = 0;  // ARGB
  int lastOpenBrowserFrame_ = -1;

 private:
  using SoftLabels = std::array<String, SOFT_KEY_COUNT>;

  Canvas();
  void Init();
  Graphics* OpenScreenPass();
  KeypadList CollectKeypads();
  void PollKeys();
  bool ComesDownNow(size_t row) const;
  std::optional<size_t> FindModifierTypedAlong() const;
  bool SetHardwareKey(int keyId, bool down, const KeypadList& keypads);
  void PressBackOrMenu(int keyCode);
  void PressHeldBackKey();
  int FindSoftKey(const std::vector<String>& labels) const;
  void NotifyKeyClick(int keys);

  std::unique_ptr<Graphics> graphicsBuffer_;
  Graphics* graphics_ = nullptr;  // set while the screen's pass is open
  std::unique_ptr<Font> defaultFont_;
  SurfaceManagerBase* surfaceManager_ = nullptr;
  SoftLabels softLabel_;
  SoftLabels showSoftLabel_;
  std::vector<String> backSoftLabels_;
  std::vector<String> menuSoftLabels_;
  std::optional<float> aspectRatio_;  // height per 100 of width
  // A back press that came as a window was pushed, for that window once it is set up.
  struct HeldBackKey {
    int keyCode = 0;
    int framesLeft = 0;
  };
  std::optional<HeldBackKey> heldBackKey_;

  Keypad keypad_;
  Keypad* currentKeypad_ = &keypad_;
  int defaultKeyRepeatInterval_ = 10;
  int defaultKeyDoubleInterval_ = 4;
  int disableKeyBits_ = 0;
  std::vector<bool> onValidKeys_;  // for each polled key, whether it is down
  std::vector<bool> unheardKeys_;  // for each polled key, down as another's modifier

  std::unique_ptr<TouchInput> touchInput_;
  std::unique_ptr<MouseInput> mouseInput_;

  bool RemoveAdMobView();
  std::shared_ptr<AdMobView> adMobView_;
  std::atomic<bool> adMobViewCreating_ = false;
};

}  // namespace fw
