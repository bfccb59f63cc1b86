#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>

namespace fw {

// Where workers meet the frame step: they can hold it before an update or after one, or wait for
// an update to end.
class UpdateGate {
 public:
  // The workers' side.
  void Freeze();
  // The outermost call returns the milliseconds for which the frame step waited.
  int64_t Unfreeze();
  void BeginSynchronize();
  void EndSynchronize();
  // False when the UI thread starts to wait itself, for then no update will come.
  bool WaitForEndOfUpdate();

  // The frame step's side.
  void WaitWhileFrozen();
  void NotifyEndOfUpdate();
  void SynchronizationPoint();

 private:
  enum class Handshake { Idle, Requested, Holding };

  std::mutex freezeMutex_;
  int freezeDepth_ = 0;
  int64_t waitingSince_ = 0;  // 0: the frame step has not met this freeze
  std::atomic<Handshake> handshake_ = Handshake::Idle;
  std::atomic<int64_t> endedUpdates_ = 0;
};

}  // namespace fw
