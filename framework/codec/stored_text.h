#pragma once

// Lets texts that were saved in one language come back in another, through the packaged
// "translate_table.txt". The string readers and writers call these while
// Config::SAVEDATA_LOCALIZE is on.

#include "framework/base/types.h"

namespace fw::StreamUtil {

inline bool TranslateEnable = true;

// The translation of `text`, or `text` itself.
String ReadTranslate(const String& text);

// In the editor build, adds `text` to the table's source file for a translator to fill in.
void WriteTranslate(const String& text);

}  // namespace fw::StreamUtil
