#pragma once

// The frame loop's listener. It keeps the application as a component of the scene's object
// "main" and forwards every call of the loop to it. Between two calls it lets a switch of that
// component take effect, so that another game can be booted in the host's place and back.

#include <memory>

#include "framework/app/code_module.h"
#include "framework/app/scene_object.h"
#include "platform/window/frame_loop.h"

namespace fw {

// The application that the object "main" carries, made from its class when the component starts.
class ApplicationComponent : public SceneComponent {
 public:
  explicit ApplicationComponent(ModuleClass type) : type_(std::move(type)) {}
  ~ApplicationComponent() override;

  void Start() override;
  const ModuleClass& Type() const { return type_; }
  // Null until the component starts.
  IApplication* Application() const { return application_.get(); }

 private:
  ModuleClass type_;
  std::unique_ptr<IApplication> application_;
};

class ApplicationHost : public platform::FrameListener {
 public:
  static constexpr const char* kMainObject = "main";

  // `mainClass` makes the host's application; the object "main" starts with it.
  explicit ApplicationHost(ModuleClass mainClass);
  ApplicationHost(const ApplicationHost&) = delete;
  ApplicationHost& operator=(const ApplicationHost&) = delete;
  ~ApplicationHost() override;

  // The application that the loop reaches now; null while none runs.
  IApplication* Current() const;

  void HandleCreate() override;
  void HandleStart() override;
  void HandleUpdate() override;
  void HandleLateUpdate() override;
  void HandleTouchInput() override;
  void HandleRepaint() override;
  void HandleResize() override;
  void HandleFocus(bool focused) override;
  void HandlePause(bool paused) override;
  void HandleQuit() override;

 private:
  template <typename Call>
  void Forward(Call call);
  void ApplySwitch();

  // Looked up by name, as the scene may have been cleared.
  SceneObject* Main() const;

  bool created_ = false;  // the loop has called HandleCreate
};

}  // namespace fw
