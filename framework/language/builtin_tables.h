#pragma once

// The English of the framework's own texts and of the usual soft labels. The order of the rows is
// part of the data: a language pack's records are dealt out to them in that order.

#include <span>

namespace fw::Language {

struct BuiltInRow {
  const char* japanese;
  const char* english;
};

extern const std::span<const BuiltInRow> BUILTIN_TRANSLATE_TABLE;
extern const std::span<const BuiltInRow> BUILTIN_SOFTLABEL_TABLE;

}  // namespace fw::Language
