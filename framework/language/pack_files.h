#pragma once

// The files that language packs are made of. A template numbers every translatable text and says
// where it stands in the resources; a pack is a header and lines of "#number,translation".

#include <map>
#include <vector>

#include "framework/base/types.h"

namespace fw::Language {

constexpr const char* kMaker = "Pelmotech";

// How a resource that packs rewrite is cut into lines and segments.
struct LangPackFormat {
  String File;
  char16_t LineCode = u'\n';
  char16_t SegCode = u'\t';
};
// By lower-case resource name.
using LangPackFormats = std::map<String, LangPackFormat>;
LangPackFormats ReadLangPackFormats(const Bytes& data);

struct Position {
  int Line = 0;
  int Segment = 0;
};

// One translatable text. It has several entries when it spans several segments.
struct LangPackRecord {
  int Id = 0;
  String File;
  Vector<Position> Positions;
  Vector<String> From;
  // Empty while untranslated. A formula can make two records share one list.
  std::shared_ptr<Vector<String>> To = std::make_shared<Vector<String>>();
  // Set when a pack being prepared for translators takes this translation from another pack.
  bool RefOther = false;
  // The earlier record whose name this one repeats, in a pack being prepared.
  std::shared_ptr<const LangPackRecord> RefRecord;
};
using RecordPtr = std::shared_ptr<LangPackRecord>;

struct Template {
  // By id, null where no record has that number.
  Array<RecordPtr> records;
  // By lower-case resource name, in the template's order.
  std::map<String, Vector<RecordPtr>> byFile;

  // Null when there is none.
  const LangPackRecord* Find(int id) const {
    return records.HasIndex(id) ? records[id].get() : nullptr;
  }
};
// A line of a template as written: an empty id continues the record above.
struct TemplateLine {
  String id;
  String file;
  String positions;
  String text;
};
// Each line's first three commas end its first three fields; the text runs to the line's end.
std::vector<TemplateLine> ReadTemplateLines(const String& templateSource);

Template ReadTemplate(const Bytes& bin);
// From a text already decoded, without carriage returns.
Template ReadTemplate(const String& templateSource);

// A line of a pack, cut at its first comma and without the quotes around either side.
struct PackLine {
  String key;
  String value;

  // The number after a leading "#".
  std::optional<int> RecordId() const;
};
// A line without a comma runs on into the next one's key; at the end of the text it throws.
std::vector<PackLine> ReadPackLines(const String& source);
// A record's key in a pack: "#00012".
String RecordKey(int id);

// A pack's translations as they are written, by id.
Array<RecordPtr> ReadLangPackRecords(const String& langSource);

// The header of a pack; a field that it lacks is null.
struct LanguagePackInfo {
  String Author;
  String Code;
  String Title;
  String Appli;
  String Version;
  String Scale;
};
// Throws when the header names no language.
LanguagePackInfo GetLanguagePackInfo(const Bytes& data);
// A language's name in itself; null for one that we don't know.
String GetTitle(const String& code);

// Without the double quotes at either end.
String TrimQuotes(const String& text);

// A pack's bytes as text, without byte-order mark and carriage returns.
String PackText(const Bytes& data);
// Drops all but ASCII letters and "-".
String CleanLanguageCode(const String& value);
// The first run of units that are among `units`; empty when there is none.
String FirstRunOf(const String& text, std::u16string_view units);
constexpr std::u16string_view kDigits = u"0123456789";

// A name split before its trailing numbering, which is not translated: "Floor " and "12".
struct NameElement {
  NameElement(const String& id, const String& src);
  static bool IsLocalize(char16_t unit);
  String ToString() const { return Text + Footer; }

  String Id;
  String Text;
  String Footer;
};

}  // namespace fw::Language
