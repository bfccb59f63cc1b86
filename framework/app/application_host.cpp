#include "framework/app/application_host.h"

#include "framework/app/application.h"

namespace fw {

ApplicationComponent::~ApplicationComponent() = default;

// An engine creates the application when the component is added, and then calls its creation.
// Here the loop calls the first one's creation and start itself; a later one is brought up at
// once, as the loop has long passed them.
void ApplicationComponent::Start() { application_ = type_.makeApplication(); }

ApplicationHost::ApplicationHost(ModuleClass mainClass) {
  SceneObject& main = SceneObject::Create(kMainObject);
  main.AddComponent(std::make_unique<ApplicationComponent>(std::move(mainClass)));
  main.StartComponents();
}

ApplicationHost::~ApplicationHost() { SceneObject::Clear(); }

SceneObject* ApplicationHost::Main() const { return SceneObject::Find(kMainObject); }

IApplication* ApplicationHost::Current() const {
  const SceneObject* main = Main();
  const auto* component = main ? main->GetComponent<ApplicationComponent>() : nullptr;
  return component ? component->Application() : nullptr;
}

template <typename Call>
void ApplicationHost::Forward(Call call) {
  if (IApplication* application = Current()) call(*application);
  ApplySwitch();
}

// The old application goes first, so that the new one starts with no other beside it.
void ApplicationHost::ApplySwitch() {
  SceneObject* main = Main();
  if (!main) return;
  main->RemoveDestroyed();
  IApplication* before = Current();
  main->StartComponents();
  IApplication* after = Current();
  if (!created_ || !after || after == before) return;
  after->HandleCreate();
  after->HandleStart();
}

void ApplicationHost::HandleCreate() {
  created_ = true;
  Forward([](IApplication& application) { application.HandleCreate(); });
}

void ApplicationHost::HandleStart() {
  Forward([](IApplication& application) { application.HandleStart(); });
}

void ApplicationHost::HandleUpdate() {
  Forward([](IApplication& application) { application.HandleUpdate(); });
}

void ApplicationHost::HandleLateUpdate() {
  Forward([](IApplication& application) { application.HandleLateUpdate(); });
}

void ApplicationHost::HandleTouchInput() {
  Forward([](IApplication& application) { application.HandleTouchInput(); });
}

void ApplicationHost::HandleRepaint() {
  Forward([](IApplication& application) { application.HandleRepaint(); });
}

void ApplicationHost::HandleResize() {
  Forward([](IApplication& application) { application.HandleResize(); });
}

void ApplicationHost::HandleFocus(bool focused) {
  Forward([=](IApplication& application) { application.HandleFocus(focused); });
}

void ApplicationHost::HandlePause(bool paused) {
  Forward([=](IApplication& application) { application.HandlePause(paused); });
}

void ApplicationHost::HandleQuit() {
  Forward([](IApplication& application) { application.HandleQuit(); });
}

}  // namespace fw
