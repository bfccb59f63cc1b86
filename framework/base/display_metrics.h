// The size and density of the screen. A desktop window counts as a phone of middling density.
#pragma once

namespace fw::DisplayMetrics {

// Takes the window's present size.
void Update();

int WidthPixels();
int HeightPixels();

constexpr float Density() { return 1.6f; }
constexpr int DensityDPI() { return 240; }
constexpr float ScaledDensity() { return Density(); }
constexpr float XDPI() { return Density(); }
constexpr float YDPI() { return Density(); }

}  // namespace fw::DisplayMetrics
