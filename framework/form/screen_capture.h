#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "framework/form/form_manager_base.h"
#include "platform/files/picture.h"

namespace fw {

// One run of screenshots. While it lives, form updates are paused; it takes a step each frame:
// shape the canvas for the next size, let that be painted, then crop, scale and save the frame.
class ScreenCapture {
 public:
  ScreenCapture(FormManagerBase& forms, const SurfaceBase& view, Array<String> table,
                FormManagerBase::OnCaptureCompleted onCompleted, bool saveToTmpDirectory);

  // False once the callback has run and the settings are restored.
  bool Advance();

 private:
  enum class Phase { BeforeShaping, BeforeShot, AwaitingShot };
  struct Entry {
    int width = 0;  // 0: the view, at its logical size
    int height = 0;
    String suffix;
  };

  static Entry Parse(const String& text);
  void Step();
  void Enter(Phase phase);
  void RequestShot();
  void CollectShot();
  void NextEntry();
  Bytes Encode(platform::Picture shot) const;
  void Save(const Bytes& png);
  void Complete();

  FormManagerBase& forms_;
  const SurfaceBase& view_;
  Array<String> table_;
  FormManagerBase::OnCaptureCompleted onCompleted_;
  bool saveToTmpDirectory_ = false;
  bool wasPaused_ = false;
  bool hadAds_ = false;

  int entryIndex_ = 0;
  Entry entry_;
  Phase phase_ = Phase::BeforeShaping;
  int framesInPhase_ = 0;
  int unusableShots_ = 0;
  int64_t shotDeadline_ = 0;
  std::shared_ptr<std::optional<platform::Picture>> shot_;
  std::vector<String> savedNames_;
};

}  // namespace fw
