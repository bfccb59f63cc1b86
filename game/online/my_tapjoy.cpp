/*
 * Builds the offer wall on the first call and returns the same one afterwards.
 */
#include "game/online/my_tapjoy.h"

namespace game {
namespace {

std::unique_ptr<MyTapjoy> instance_;

}  // namespace

MyTapjoy& MyTapjoy::GetInstance() {
  if (!instance_) instance_ = std::make_unique<MyTapjoy>();
  return *instance_;
}

}  // namespace game
