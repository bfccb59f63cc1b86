#pragma once

#include "framework/media/media_fwd.h"
#include "game/core/prelude.h"

// Cheap outlines and shadows for one line of text.
namespace game::GraphicsExtension {

// The text in the current colour, outlined on four sides in `color`.
void DrawStringBoldLite(Graphics& g, const String& str, float x, float y, int color, int anchor);
void DrawStringBoldLite(Graphics& g, const TextFormat& lf, const String& str, float x, float y,
                        int color, int anchor);
// The same, outlined only below and to the right.
void DrawStringBoldFast(Graphics& g, const String& str, float x, float y, int color, int anchor);

inline constexpr int kCurrentColor = -1;

// The text in `color` over a grey shadow. That colour stays the current one.
void DrawStringShadow(Graphics& g, const String& str, float x, float y, int color, int anchor);
void DrawStringShadow(Graphics& g, const TextFormat& lf, const String& str, float x, float y,
                      int color, int anchor);

}  // namespace game::GraphicsExtension
