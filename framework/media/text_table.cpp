/*
 * Looks texts up by id in two tables, one read from an archive and one filled at run time, whose
 * ids are moved up by USERHEAD for callers. Registering and clearing work under the current tag,
 * so SetTag has to come before them. Only the run-time table is saved, with its ids as they are.
 */
#include "framework/media/text_table.h"

#include <map>

#include "framework/base/boxed_values.h"
#include "framework/codec/jar_inflater.h"
#include "framework/codec/stream_util.h"

namespace fw::TextTable {
namespace {

// Both parts are compared, so one text under two tags gets two ids.
struct TextData {
  String tag;
  String text;

  bool operator==(const TextData&) const = default;
};
using Table = std::map<int, TextData>;

Table systemTable;
Table userTable;
String currentTag = "";

// "id TAB tag TAB text". Any other line is skipped.
void ReadSystemLine(const String& line) {
  const int firstTab = line.IndexOf(u'\t');
  const int secondTab = firstTab < 0 ? -1 : line.IndexOf(u'\t', firstTab + 1);
  if (secondTab < 0) return;
  const std::optional<int> id = JInteger::TryParseInt(line.Substring(0, firstTab));
  if (!id || *id < 0) return;
  const String tag = line.Substring(firstTab + 1, secondTab - firstTab - 1);
  // A backslash followed by n in the file becomes a line break, as a real one would end the entry.
  // A later line with the same id wins.
  systemTable[*id] = {tag.Replace("\\n", "\n"), line.Substring(secondTab + 1).Replace("\\n", "\n")};
}

}  // namespace

void SetTag(const String& tag) { currentTag = tag; }

int Regist(const String& text) {
  const TextData wanted{currentTag, text};
  int firstFree = 0;
  for (const auto& [id, entry] : userTable) {
    if (entry == wanted) return id + USERHEAD;
    // Ids come in rising order, so this stops at the first gap: with 0, 1 and 3 taken it stays at
    // 2, and the result is 1000002. The loop still goes on, as an equal entry may follow.
    if (id == firstFree) ++firstFree;
  }
  userTable[firstFree] = wanted;
  return firstFree + USERHEAD;
}

String Get(int id) {
  const Table& table = id < USERHEAD ? systemTable : userTable;
  const auto found = table.find(id < USERHEAD ? id : id - USERHEAD);
  return found == table.end() ? String() : found->second.text;
}

void Clear() {
  // The freed ids are given out again by Regist, so an id kept past this may come to name another
  // text.
  std::erase_if(userTable, [](const auto& slot) { return slot.second.tag == currentTag; });
}

void Load(JarInflater& jar) {
  // The old texts go even when the archive has no such file.
  systemTable.clear();
  if (const std::optional<Bytes> file = jar.GetData("strtbl.txt")) {
    for (const String& line : Utf8Text(*file).Split(u'\n')) ReadSystemLine(line);
  }
}

void Serialize(OutputStream& stream) {
  StreamUtil::WriteInt(stream, static_cast<int>(userTable.size()));
  for (const auto& [id, entry] : userTable) {
    StreamUtil::WriteInt(stream, id);
    StreamUtil::WriteString(stream, entry.tag);
    StreamUtil::WriteString(stream, entry.text);
  }
}

void Deserialize(InputStream& stream) {
  userTable.clear();
  if (stream.Available() <= 0) return;
  for (int count = StreamUtil::ReadInt(stream); count > 0; --count) {
    const int id = StreamUtil::ReadInt(stream);
    if (id < 0) ThrowBadIndex(id, std::ssize(userTable));
    TextData& entry = userTable[id];
    entry.tag = StreamUtil::ReadString(stream);
    entry.text = StreamUtil::ReadString(stream);
  }
}

}  // namespace fw::TextTable
