#pragma once

#include "framework/language/pack_files.h"

namespace fw::Language {

// Replaces the formulas among a pack's translations by their values. "=#12" shares the translation
// of record 12; "=MID(#12,1,-3)&'!'" joins part of it and literals. Throws on a malformed one.
void EvaluateFormulas(Template& texts);

}  // namespace fw::Language
