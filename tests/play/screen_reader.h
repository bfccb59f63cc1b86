#pragma once

#include "framework/graphics/screen_reader.h"

namespace play {

using fw::ScreenReader;
using fw::ScreenText;

// Whether the text has kana or kanji.
bool HasJapanese(const fw::String& text);

}  // namespace play
