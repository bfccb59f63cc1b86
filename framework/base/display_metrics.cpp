/*
 * Keeps the window's size as the hooks last reported it. The first reading of an unknown dimension
 * fetches both; after that, a changed window shows only once Update is called.
 */
#include "framework/base/display_metrics.h"

#include <atomic>

#include "framework/base/hooks.h"

namespace fw::DisplayMetrics {
namespace {

constexpr int kUnknown = -1;

std::atomic<int> widthPixels = kUnknown;
std::atomic<int> heightPixels = kUnknown;

int Known(const std::atomic<int>& pixels) {
  if (pixels == kUnknown) Update();
  return pixels;
}

}  // namespace

void Update() {
  widthPixels = Hooks::Get().GetScreenWidth();
  heightPixels = Hooks::Get().GetScreenHeight();
}

int WidthPixels() { return Known(widthPixels); }

int HeightPixels() { return Known(heightPixels); }

}  // namespace fw::DisplayMetrics
