#pragma once

#include "framework/graphics/rectangle.h"
#include "framework/media/media_fwd.h"
#include "game/core/prelude.h"

// File names, text, drawing and memory.
namespace game::Util {

// A null path gives null.
String GetFileName(const String& path);
String GetFileNameWithoutExtension(const String& path);
// The text before the last backslash; null when there is none.
String GetDirectoryName(const String& path);

// Places entries of the form "position<tab>name" at their positions, and the others in the gaps.
// Blank entries are dropped, and set to null in filelist.
Array<String> AdjustIndexedFileList(Array<String>& filelist);

// In half-width cells.
int GetStringLength(const String& s);
// True for printable ASCII and half-width katakana.
bool IsSimpleChara(char16_t c);

// The text in the current colour, with a shadow in `color` below and to the right.
void DrawStringShadow(Graphics& g, const String& str, float x, float y, int color,
                      std::optional<int> anchor = {});
// Of one frame, or with -1 of the whole animation.
BoxI GetBoundingRect(const Seb& seb, int frame);
// The frame's shape in one colour.
void DrawSilhouette(Graphics& g, float dx, float dy, const Seb& seb, int frame, int color);

// Takes a reading of the heap into slot id (0 to 9). With a text, it first logs how much the heap
// has grown since the slot's last reading.
void MeasureMemory(int id = 0, const String& log = nullptr);
inline void MeasureMemory(const String& log) { MeasureMemory(0, log); }
// Memory is released as it is dropped, so this only gives other threads a turn.
void Gc();

}  // namespace game::Util
