#pragma once

// Writes a pack template: a pack with every text of the game in Japanese or English, for a
// translator to fill in.

#include <optional>
#include <vector>

#include "framework/base/types.h"

namespace fw::Language {

struct PackTemplate {
  String file;
  String orgData;
  // The records that a packaged pack already translates, when they were set apart; else null.
  String copyData;
};

// Pairs of a framework text in English and its translation, in the order of their rows.
using LangPackLibrary = std::vector<std::pair<String, String>>;

// `version` 115 is written as "1.15". Records can be set apart only from the Japanese template
// while no pack is loaded.
PackTemplate MakeLangPackTemplate(bool japanese, int version, bool separate = false);
// With the server's translations of the framework's texts, which the English template takes.
PackTemplate MakeLangPackTemplate(bool japanese, int version, bool separate,
                                  std::optional<LangPackLibrary> library);
// From the server's reply: its first part holds the English texts, its second the translations,
// each line "row,text". Throws on a malformed reply.
LangPackLibrary ReadLangPackLibrary(const std::vector<Bytes>& parts);

}  // namespace fw::Language
