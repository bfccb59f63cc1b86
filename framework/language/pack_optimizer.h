#pragma once

// Prepares a freshly written pack template for a translator: names that only repeat an earlier
// one with another number become formulas, and what a packaged pack of the device's language
// already translates is filled in, or set apart.

#include "framework/base/types.h"

namespace fw::Language {

struct OptimizedPack {
  // The language part of the name of the packaged pack that filled records; null when none did.
  String fileFooter;
  String originalText;
  // The records filled from a packaged pack, with the header; empty unless they were set apart.
  String copyText;
};

// `data` is a pack text, `templateSource` the decoded template that it was written from. Throws on
// data without a record line, and on a damaged template.
OptimizedPack OptimizeLanguagePack(const String& data, const String& templateSource, bool separate);

}  // namespace fw::Language
