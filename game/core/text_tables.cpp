/*
 * Unpacks one archive record and turns two of its text files into rows of cells for Language. Each
 * file is loaded as lines, and CutAtTabs then makes one row of each line.
 */
#include "game/core/text_tables.h"

#include "framework/base/string_util.h"
#include "framework/codec/jar_inflater.h"
#include "framework/io/record_store.h"
#include "framework/language/language.h"
#include "game/core/app_constants.h"
#include "game/core/prelude.h"

namespace game {
namespace {

Language::Table CutAtTabs(const Array<String>& lines) {
  Language::Table rows(lines.Length());
  for (int i = 0; i < lines.Length(); ++i) {
    // Empty cells are kept, so a blank column does not move the ones after it.
    rows[i] = StringUtil::Split(lines[i], "\t", /*trim=*/false, /*excludeZeroLength=*/false,
                                /*escape=*/false);
  }
  return rows;
}

}  // namespace

void LoadTextTables() {
  JarInflater archive(RecordStore::ReadRecord(AppConstants::RS_RESOURCE, RSRES::XLS));
  if (const auto lines = StringUtil::LoadStringArray(archive, "softkey.txt")) {
    Language::SetSoftLabelTable(CutAtTabs(*lines));
  }
  if (auto lines = StringUtil::LoadStringArray(archive, "text.txt")) {
    // The escape turns into a real line break only now that the lines are apart, so the break
    // stays inside its cell.
    for (String& line : *lines) line = line.Replace("\\n", "\n").Replace("<po=m>", "");
    Language::SetTextTable(CutAtTabs(*lines));
  }
}

}  // namespace game
