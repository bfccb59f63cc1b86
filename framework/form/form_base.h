#pragma once

#include <cstdint>
#include <memory>

#include "framework/app/app_event.h"
#include "framework/base/types.h"
#include "framework/form/component_container.h"
#include "framework/surface/touch_value.h"

namespace fw {

class FormBase;
class FormManagerBase;
class Graphics;
using FormPtr = std::shared_ptr<FormBase>;

// Where a form is in its life.
struct FormModes {
  enum : int {
    MODE_INIT,       // pushed; Init is still to run
    MODE_PREUPDATE,  // waiting for its next update
    MODE_UPDATE,     // being updated
    MODE_DRAW,       // updated; ready to be painted
    MODE_FINISH,     // popped; Finish is still to run
  };
};

// One screen of the form stack. Forms are always made with std::make_shared.
class FormBase : public FormModes,
                 public TouchValueAccessor,
                 public IComponentContainer,
                 public std::enable_shared_from_this<FormBase> {
 public:
  static constexpr int FORMID_CONTROLLER = 200;
  static constexpr int FORMID_LANGUAGESELECT = 201;
  static constexpr int FORMID_GAMEOVER = 202;
  static constexpr int FORMID_DIALOG = 203;
  static constexpr int kDefaultRate = -1;

  explicit FormBase(int id);
  FormBase(const FormBase&) = delete;
  FormBase& operator=(const FormBase&) = delete;
  ~FormBase() override;

  // The life cycle. A step that answers false is called again: Update before this frame's paint,
  // the others at the manager's next pass.
  virtual bool Init() { return true; }
  virtual bool Update() { return true; }
  virtual void Draw(Graphics& /*g*/) {}
  virtual bool Resume() { return true; }
  virtual void Suspend() {}
  virtual bool Finish() { return true; }

  int GetTouchValue(int /*type*/, int /*index*/) override { return 0; }
  void SetTouchValue(int /*type*/, int /*value*/) override {}
  // True for a window that covers the screen, false for an overlay.
  virtual bool CheckMainWindow() { return true; }
  virtual bool IsFilledScreen() { return CheckMainWindow(); }
  // True keeps the event, or the key, from the forms below.
  virtual bool ProcessEvent(const AppEvent& /*event*/) { return false; }
  virtual bool ProcessBackKey() { return !CheckMainWindow(); }
  // Whether the input under way is forgotten as this form finishes, so that what the player
  // aimed at it does not reach the screen beneath. A form that already lets the screen beneath
  // take the presses has nothing of its own to forget.
  virtual bool ForgetsInputAsItFinishes() const { return true; }
  // By default the class name.
  virtual String ToString() const { return ClassName(); }
  // Without its namespace.
  String ClassName() const;

  int GetId() const { return id_; }
  int GetProcessMode() const { return formProcMode_; }
  void SetProcessMode(int mode) { formProcMode_ = mode; }
  // Initialised and not popped.
  bool IsAlive() const { return formProcMode_ != MODE_INIT && formProcMode_ != MODE_FINISH; }
  // Pushed and not popped.
  bool CheckUsable() const { return formManager_ && formProcMode_ != MODE_FINISH; }

  // Puts a form directly above this one. Neither does anything before this form was pushed.
  bool Push(const FormPtr& form);
  bool Pop();

  // Ignored unless the form is usable. A null label means no key.
  void SetSoftLabel(const String& left, const String& right, const String& soft3 = String(),
                    const String& soft4 = String());
  const String& GetLeftSoftLabel() const { return leftSoftLabel_; }
  const String& GetRightSoftLabel() const { return rightSoftLabel_; }
  const String& GetSoftLabel3() const { return softLabel3_; }
  const String& GetSoftLabel4() const { return softLabel4_; }
  // Hands the four labels to the canvas.
  void ShowSoftLabels() const;

  // Frames and updates per second while on top, from 1 to 1000. With frameSkip, a late frame is
  // made up for by extra updates.
  void SetFrameRate(int frameRate, int updateFrameRate, bool frameSkip);
  void SetFrameRate(bool frameSkip) { frameSkip_ = frameSkip; }

  void UpdateComponents();
  void DrawComponents(Graphics& g);
  void DrawComponents(Graphics& g, int layer) { DrawComponents(g, layer, layer); }
  void DrawComponents(Graphics& g, int beginLayer, int lastLayer);

  int id_ = 0;
  String leftSoftLabel_ = "";
  String rightSoftLabel_ = "";
  String softLabel3_;
  String softLabel4_;
  int formProcMode_ = MODE_INIT;
  FormManagerBase* formManager_ = nullptr;  // from the first push on
  int continuousUpdate_ = 0;                // updates since it last came to the top
  int frameRate_ = kDefaultRate;
  int updateFrameRate_ = kDefaultRate;
  bool frameSkip_ = false;

 private:
  void Attach(const ComponentPtr& component, DisplayModes mode, int layer) override;
  // Its own components, then the floating ones of the other forms.
  ComponentList SearchOrder() const override;
};

}  // namespace fw
