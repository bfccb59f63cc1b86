/*
 * Turns the text lines of resource lists into indexed entries, and an entry's comma-separated
 * options into fields. MergeListLines joins a language pack's lines with a program's own,
 * IndexedList gives lines their final places, and ImageEntry and SebEntry read single entries.
 * Lines without an index are numbered in two ways: IndexedList puts them in free places, while
 * MergeListLines counts on from the line before.
 */
#include "framework/media/resource_list.h"

#include <algorithm>
#include <map>
#include <set>

#include "framework/base/boxed_values.h"
#include "framework/base/log.h"
#include "framework/base/string_util.h"
#include "framework/media/media_hooks.h"

namespace fw {
namespace {

struct Line {
  std::optional<int> index;
  String entry;
};

// "12", a tab and "a.png" give index 12 and entry "a.png"; without a tab the whole line is the
// entry.
Line ParseLine(const String& line) {
  if (!line.Contains(u'\t')) return {std::nullopt, line};
  const Array<String> parts = StringUtil::Split(line, "\t");
  return {JInteger::ParseInt(parts[0]), parts[1]};
}

// Here a line without an index follows the line before it.
template <typename Visit>
void ForEachRunningIndex(const Array<String>& lines, Visit visit) {
  int index = 0;
  for (const String& untrimmed : lines) {
    const String line = untrimmed.Trim();
    if (line.IsEmpty()) continue;
    // Lines "a", "b" with index 5, and "c" are visited as 0, 5 and 6. Blank lines use up no index.
    index = ParseLine(line).index.value_or(index);
    visit(index++, line);
  }
}

Array<String> FileAndOptions(String entry) {
  if (IsDeferredEntry(entry)) {
    // "../img/a.png,bi" becomes "a.png,bi" before the split. A deferred entry starts with a
    // separator after its dots, so one is always found.
    entry = entry.Substring(std::max(entry.LastIndexOf(u'\\'), entry.LastIndexOf(u'/')) + 1);
  }
  return StringUtil::Split(entry, ",");
}

// Leaves value as it was when the option is not in the table, so an earlier setting or default
// survives.
template <typename Value>
bool LookUp(const std::map<String, Value>& table, const String& option, Value& value) {
  const auto found = table.find(option);
  if (found != table.end()) value = found->second;
  return found != table.end();
}

}  // namespace

// Explicit indices are placed first, whatever their position, and the other lines then fill the
// lowest gaps in order. For "a", "b" with index 0, and "c", the entries are b, a, c, and
// indexOfLine is 1, 0, 2. An empty line takes a place too.
IndexedList::IndexedList(const Array<String>& lines) {
  std::vector<Line> parsed;
  std::map<int, int> lineOfIndex;
  for (const String& text : lines) {
    const Line& line = parsed.emplace_back(ParseLine(text));
    // A later line with the same index replaces the earlier one, which stays kOverridden in
    // indexOfLine.
    if (line.index) lineOfIndex[*line.index] = static_cast<int>(parsed.size()) - 1;
  }
  int nextFree = 0;
  for (int line = 0; line < lines.Length(); ++line) {
    if (parsed[line].index) continue;
    while (lineOfIndex.contains(nextFree)) ++nextFree;
    lineOfIndex[nextFree] = line;
  }

  const int highest = lineOfIndex.empty() ? -1 : lineOfIndex.rbegin()->first;
  // One line with index 9 gives 10 entries, the first nine empty. Overridden lines still count
  // towards the length, so it is never less than the number of lines.
  entries = Array<String>(std::max(lines.Length(), highest + 1), "");
  indexOfLine.assign(lines.size(), kOverridden);
  for (const auto& [index, line] : lineOfIndex) {
    entries[index] = parsed[line].entry;
    indexOfLine[line] = index;
  }
}

// The pack wins at an index both lists use. With A at 0 in the pack, and B at 0 and C at 1 in the
// own list, A and C remain.
Array<String> MergeListLines(const Array<String>& pack, const Array<String>& own) {
  std::set<int> used;
  ForEachRunningIndex(pack, [&](int index, const String&) { used.insert(index); });
  std::vector<String> merged(pack.begin(), pack.end());
  ForEachRunningIndex(own, [&](int index, const String& line) {
    if (!used.contains(index)) merged.push_back(line);
  });
  return Array<String>(std::move(merged));
}

bool IsDeferredEntry(const String& entry) {
  return entry.StartsWith("../") || entry.StartsWith("..\\");
}

ImageEntry::ImageEntry(const String& entry) {
  const Array<String> parts = FileAndOptions(entry);
  file = parts[0];
  bool allKnown = true;
  // The &= does not short-circuit, so the options after an unknown one are still read.
  for (int i = 1; i < parts.Length(); ++i) allKnown &= ReadOption(parts[i]);
  if (!allKnown) {
    Log::Info(
        "ｲﾒｰｼﾞのｵﾌﾟｼｮﾝが[bin][res][pt][bi][tri][24][32][565][4444][*.pal][q][@]"
        "のどれにも当てはまりません:" +
        entry);
  }
}

bool ImageEntry::ReadOption(const String& written) {
  static const std::map<String, Image::Filter> kFilters = {{"pt", Image::Filter::Point},
                                                           {"bi", Image::Filter::Bilinear},
                                                           {"tri", Image::Filter::Trilinear}};
  static const std::map<String, Image::Format> kFormats = {{"24", Image::Format::RGB24},
                                                           {"565", Image::Format::RGB565},
                                                           {"32", Image::Format::ARGB32},
                                                           {"4444", Image::Format::ARGB4444}};

  const String option = written.ToLower();
  if (LookUp(kFilters, option, filter) || LookUp(kFormats, option, format)) return true;
  if (option == "bin") {
    keepSource = true;
  } else if (option == "res") {
    packaged = true;
  } else if (option.EndsWith(".pal")) {
    // Takes the name as written, since the lower-cased option might not match the file's name
    // where case matters.
    paletteFile = written;
  } else if (option.StartsWith("q+") || option.StartsWith("q-")) {
    // The sign is read apart from the digits: "q-5" gives -5 and "q+5" gives 5.
    renderQueue = JInteger::ParseInt(option.Substring(2)) * (option[1] == u'-' ? -1 : 1);
  } else if (option.StartsWith("@")) {
    atlasId = option.Length() == 1 ? 0 : JInteger::ParseInt(option.Substring(1));
  } else if (option.Contains(u'x')) {
    // Tested after the palette, because any x leads here: "max.pal" must not be read as a
    // resolution.
    ReadResolution(option);
  } else {
    return false;
  }
  return true;
}

// "480x320", or "e480x320" for English only.
void ImageEntry::ReadResolution(const String& option) {
  const bool englishOnly = option.StartsWith("e");
  // The size stays as it was, yet ReadOption still counts the option as known, so nothing is
  // logged.
  if (englishOnly && !MediaHooks::GetInstance().isEnglish()) return;
  const Array<String> size = option.Substring(englishOnly ? 1 : 0).Split(u'x');
  standardWidth = JInteger::ParseInt(size[0]);
  standardHeight = JInteger::ParseInt(size[1]);
}

// Only an option's first letter, in lower case, decides: u and v set the mirroring and "c16" a
// cache size of 16. Others are passed over without a log.
SebEntry::SebEntry(const String& entry) {
  const Array<String> parts = FileAndOptions(entry);
  file = parts[0];
  for (int i = 1; i < parts.Length(); ++i) {
    const char16_t letter = parts[i][0];
    mirrorX |= letter == u'u';
    mirrorY |= letter == u'v';
    if (letter == u'c') cacheSize = JInteger::ParseInt(parts[i].Substring(1));
  }
}

}  // namespace fw
