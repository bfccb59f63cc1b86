// The "connecting" message panel of the online screens: pushed while a background task runs,
// which sets close_ when it ends, or drawn inside another screen through DrawConnect. All its
// state is shared by every ConnectForm.
#pragma once

#include <atomic>
#include <memory>

#include "game/screens/runtime/my_form_base.h"

namespace fw {
class ResourceManager;
}

namespace game {

class ConnectForm : public MyFormBase {
 public:
  static constexpr int FORMID_CONNECT = 902;

  ConnectForm() : MyFormBase(FORMID_CONNECT) {}

  String ToString() const override { return "ConnectForm"; }
  bool Init() override;
  bool Update() override;
  void Draw(Graphics& g) override;

  // The panel inside the calling screen's drawing: one shared form, drawn and then updated.
  static void DrawConnect(Graphics& g);

  // Set by the task's thread when it has ended; the next update pops a pushed form.
  static inline std::atomic<bool> close_ = false;
  static int Frame() { return frame_; }

 private:
  static void LoadResources();
  void DrawPanel(Graphics& g) const;

  static inline std::atomic<int> frame_ = 0;
  static inline std::shared_ptr<ConnectForm> form_;
  static inline std::shared_ptr<ResourceManager> resConnect_;
};

}  // namespace game
