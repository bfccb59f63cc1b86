/*
 * Stores the window's rectangle as four separate integers and gives it back only if all four can
 * be read.
 */
#include "framework/app/window_memory.h"

#include "platform/files/preferences.h"

namespace fw::window_memory {
namespace {

namespace preferences = platform::preferences;

constexpr const char* kX = "window.x";
constexpr const char* kY = "window.y";
constexpr const char* kWidth = "window.width";
constexpr const char* kHeight = "window.height";

std::optional<int> ReadInt(const char* key) {
  const std::optional<preferences::Value> value = preferences::Get(key);
  // A value stored under the key with another type counts as missing, just like an absent one.
  const int* number = value ? std::get_if<int>(&*value) : nullptr;
  return number ? std::optional<int>(*number) : std::nullopt;
}

}  // namespace

std::optional<platform::WindowPlace> Recall() {
  const std::optional<int> x = ReadInt(kX);
  const std::optional<int> y = ReadInt(kY);
  const std::optional<int> width = ReadInt(kWidth);
  const std::optional<int> height = ReadInt(kHeight);
  // Tests presence, not value, so a window at x = 0 is recalled like any other.
  if (!x || !y || !width || !height) return std::nullopt;
  return platform::WindowPlace{*x, *y, *width, *height};
}

void Keep(const platform::Window& window) {
  const std::optional<platform::WindowPlace> place = window.WindowedPlace();
  // Without a windowed place to keep, the values stored earlier stay as they are.
  if (!place) return;
  preferences::Set(kX, place->x);
  preferences::Set(kY, place->y);
  preferences::Set(kWidth, place->width);
  preferences::Set(kHeight, place->height);
}

}  // namespace fw::window_memory
