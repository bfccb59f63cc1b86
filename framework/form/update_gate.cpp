/*
 * Lets workers stop the frame step by polling shared state: a counted freeze under a mutex, an
 * atomic handshake that goes from Idle to Requested to Holding and back, and a count of ended
 * updates.
 */
#include "framework/form/update_gate.h"

#include "framework/app/application.h"
#include "platform/clock/clock.h"

namespace fw {

void UpdateGate::Freeze() {
  const std::lock_guard lock(freezeMutex_);
  // Only the outermost freeze clears the stamp, so a nested one keeps the wait already being
  // measured.
  if (freezeDepth_++ == 0) waitingSince_ = 0;
}

int64_t UpdateGate::Unfreeze() {
  const std::lock_guard lock(freezeMutex_);
  if (--freezeDepth_ > 0) return 0;
  freezeDepth_ = 0;
  return waitingSince_ == 0 ? 0 : platform::NowMillis() - waitingSince_;
}

void UpdateGate::WaitWhileFrozen() {
  platform::WaitUntil([this] {
    const std::lock_guard lock(freezeMutex_);
    if (freezeDepth_ > 0 && waitingSince_ == 0) waitingSince_ = platform::NowMillis();
    return freezeDepth_ == 0;
  });
}

void UpdateGate::BeginSynchronize() {
  platform::WaitUntil([this] {
    // A failed exchange writes the current state into `idle`, so it is set anew for each try.
    Handshake idle = Handshake::Idle;
    return handshake_.compare_exchange_strong(idle, Handshake::Requested);
  });
  try {
    platform::WaitUntil([this] { return handshake_ == Handshake::Holding; });
  } catch (...) {
    EndSynchronize();  // or the frame step would be held for nobody
    throw;
  }
}

void UpdateGate::EndSynchronize() { handshake_ = Handshake::Idle; }

void UpdateGate::SynchronizationPoint() {
  Handshake requested = Handshake::Requested;
  if (!handshake_.compare_exchange_strong(requested, Handshake::Holding)) return;
  // Waiting for Idle instead could hang: another worker may have moved on to Requested before this
  // looks.
  platform::WaitUntil([this] { return handshake_ != Handshake::Holding; });
}

bool UpdateGate::WaitForEndOfUpdate() {
  const int64_t before = endedUpdates_;
  platform::WaitUntil([&] {
    const IApplication* app = IApplication::FindCurrentApp();
    return endedUpdates_ != before || !app || app->IsWaiting();
  });
  return endedUpdates_ != before;
}

void UpdateGate::NotifyEndOfUpdate() { ++endedUpdates_; }

}  // namespace fw
