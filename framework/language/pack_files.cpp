/*
 * Parses the text files behind the language packs: the template, the packs, their headers and the
 * list of resource formats. Scanner cuts a source into fields from front to back, the line readers
 * collect these as plain lines, and the record readers gather the lines into tables indexed by
 * record id. A line with an id opens a record and lines without one continue it. The template
 * fills a record's From and a pack its To, and the id ties the two together.
 */
#include "framework/language/pack_files.h"

#include "framework/base/boxed_values.h"
#include "framework/base/string_util.h"
#include "framework/codec/streams.h"

namespace fw::Language {
namespace {

// The record table grows in steps of this many ids.
constexpr int kTableStep = 512;
// Far beyond any game's count of texts; a larger id is damage.
constexpr int kMostRecords = 1 << 20;

// Takes fields off the front of a text.
class Scanner {
 public:
  explicit Scanner(String text) : text_(std::move(text)) {}

  // After a last line without a line break `at_` is one past the length, so a test for equality
  // would miss the end.
  bool AtEnd() const { return at_ >= text_.Length(); }

  String UpToComma() {
    const int comma = text_.IndexOf(u',', at_);
    if (comma < 0) throw FormatException("A line of the language pack has no comma.");
    return TakeUpTo(comma);
  }

  String RestOfLine() {
    const int end = text_.IndexOf(u'\n', at_);
    return TakeUpTo(end < 0 ? text_.Length() : end);
  }

 private:
  // Steps over the separator and returns what lies before it: with "12,a" and the comma at 2 it
  // returns "12" and leaves `at_` at 3.
  String TakeUpTo(int separator) {
    const int start = std::exchange(at_, separator + 1);
    return text_.Substring(start, separator - start);
  }

  String text_;
  int at_ = 0;
};

// The length test keeps a lone quote mark from counting as both the opening and the closing one.
bool IsQuoted(const String& text) {
  return text.Length() >= 2 && text.StartsWith("\"") && text.EndsWith("\"");
}

String Unquote(const String& text) {
  return IsQuoted(text) ? text.Substring(1, text.Length() - 2) : text;
}

// The header allows white space around the quotes.
String UnquoteLoosely(const String& text) {
  return IsQuoted(text.Trim()) ? Unquote(text.Trim()) : text;
}

String DecodeLines(const Bytes& data) { return StringUtil::GetString(data).Replace("\r", ""); }

// "12-0&40-3"
Vector<Position> ReadPositions(const String& field) {
  Vector<Position> positions;
  for (const String& place : field.Trim().Split(u'&')) {
    const Array<String> numbers = place.Split(u'-');
    positions.Add({JInteger::ParseInt(numbers[0]), JInteger::ParseInt(numbers[1])});
  }
  return positions;
}

// Grows the table to the next multiple of `step`: id 700 gives 1024 slots with a step of 512, and
// 701 with a step of 1. The id is checked first, so that a damaged one cannot demand a huge table.
// Use the reference before the next call, which may move the slots.
RecordPtr& SlotOf(Array<RecordPtr>& records, int id, int step) {
  CheckIndex(id, kMostRecords);
  if (id >= records.Length()) records.Resize((id / step + 1) * step);
  return records[id];
}

void ReadHeaderField(LanguagePackInfo& info, const String& key, const String& value) {
  // "v1.20 beta" gives "1.20"; a value without digits or dots leaves the version as it was.
  const String version = FirstRunOf(value, u"0123456789.");
  if (key == "@title") info.Title = value;
  if (key == "@language") info.Code = CleanLanguageCode(value);
  if (key == "@scale") info.Scale = value;
  if (key == "@appli") info.Appli = value;
  if (key == "@version" && !version.IsEmpty()) info.Version = version;
}

}  // namespace

// A line holds a name and two characters as decimal codes, so 34 means a double quote. The key is
// in lower case, while the entry keeps the name as written.
LangPackFormats ReadLangPackFormats(const Bytes& data) {
  LangPackFormats formats;
  for (const String& line : DecodeLines(data).Split(u'\n')) {
    const Array<String> fields = line.Split(u',');
    const auto unit = [&](int i) { return static_cast<char16_t>(JInteger::ParseInt(fields[i])); };
    formats[fields[0].ToLower()] = {fields[0], unit(1), unit(2)};
  }
  return formats;
}

Template ReadTemplate(const Bytes& bin) { return ReadTemplate(DecodeLines(bin)); }

std::vector<TemplateLine> ReadTemplateLines(const String& templateSource) {
  std::vector<TemplateLine> lines;
  for (Scanner scanner(templateSource); !scanner.AtEnd();) {
    TemplateLine& line = lines.emplace_back();
    line.id = scanner.UpToComma();
    line.file = scanner.UpToComma();
    line.positions = scanner.UpToComma();
    line.text = scanner.RestOfLine();
  }
  return lines;
}

// The lines "12,a.txt,3-0,Foo" and ",,,Bar" make one record, 12, with Foo and Bar in its From. The
// table by id and the list by file share the same record objects, so a change made through one
// shows in the other.
Template ReadTemplate(const String& templateSource) {
  Template result;
  RecordPtr current;
  for (const TemplateLine& line : ReadTemplateLines(templateSource)) {
    const String id = line.id.Trim();
    if (!id.IsEmpty()) {
      const String file = line.file.ToLower();
      current = std::make_shared<LangPackRecord>(JInteger::ParseInt(id), file,
                                                 ReadPositions(line.positions));
      SlotOf(result.records, current->Id, kTableStep) = current;
      result.byFile[file].Add(current);
    }
    // Lines before the first id belong to no record and are dropped.
    if (current) current->From.Add(line.text);
  }
  return result;
}

// "#00012" gives 12; a key without "#", or with something other than a number after it, gives
// nothing.
std::optional<int> PackLine::RecordId() const {
  return key.StartsWith("#") ? JInteger::TryParseInt(key.Substring(1)) : std::nullopt;
}

// Only the outer pair of quotes is taken off; quotes inside a value stay as they are.
std::vector<PackLine> ReadPackLines(const String& source) {
  std::vector<PackLine> lines;
  for (Scanner scanner(source.Replace("\r\n", "\n")); !scanner.AtEnd();) {
    const String key = scanner.UpToComma();
    lines.push_back({Unquote(key), Unquote(scanner.RestOfLine())});
  }
  return lines;
}

String RecordKey(int id) {
  constexpr int kKeyDigits = 5;
  return "#" + String::ValueOf(id).PadLeft(kKeyDigits, u'0');
}

// The table ends at the highest id, and ids that do not occur leave null slots. An id that comes
// again adds to its record, whereas in ReadTemplate it would take the slot over.
Array<RecordPtr> ReadLangPackRecords(const String& langSource) {
  Array<RecordPtr> records;
  RecordPtr current;
  for (const PackLine& line : ReadPackLines(langSource)) {
    const std::optional<int> id = line.RecordId();
    if (id) {
      RecordPtr& slot = SlotOf(records, *id, 1);
      if (!slot) slot = std::make_shared<LangPackRecord>(*id);
      current = slot;
    }
    // An empty key continues the current record. Lines with other keys, such as the header's
    // "@title", are passed over.
    if (current && (id || line.key.IsEmpty())) current->To->Add(line.value);
  }
  return records;
}

// Reads the header alone: the first line without a comma or without an "@" key ends it, so header
// lines must stand together at the top.
LanguagePackInfo GetLanguagePackInfo(const Bytes& data) {
  LanguagePackInfo info;
  const String text =
      Utf8Text(data).Replace("\uFEFF", "").Replace("\r\n", "\n").Replace("\r", "\n");
  for (const String& line : text.Split(u'\n')) {
    const int comma = line.IndexOf(u',');
    if (comma < 0) break;
    const String key = UnquoteLoosely(line.Substring(0, comma)).Trim().ToLower();
    if (!key.StartsWith("@")) break;
    ReadHeaderField(info, key, UnquoteLoosely(line.Substring(comma + 1)));
  }
  if (info.Code.IsNull()) throw FormatException("The language pack names no language.");
  // A known language gets its fixed title whatever the header says, which also lets AddSystemPacks
  // pair two files whose own titles differ.
  if (!GetTitle(info.Code).IsNull()) info.Title = GetTitle(info.Code);
  // The list of packs always names the maker, whoever the header does.
  info.Author = kMaker;
  return info;
}

// Null means that the pack's own title stands, as for "en-gb", since English is matched by the
// whole code. The simplified codes must be tested before the general "zh", which would take them
// too.
String GetTitle(const String& code) {
  const String lower = code.ToLower();
  if (lower.StartsWith("ja")) return "日本語";
  if (lower == "en" || lower == "en-us") return "English";
  if (lower.StartsWith("zh-cn") || lower.StartsWith("zh-sg")) return "中文(简体)";
  if (lower.StartsWith("zh")) return "中文(繁體)";
  return lower.StartsWith("ko") ? "한국어" : nullptr;
}

// Takes off all quotes at both ends, even unpaired ones, where Unquote removes a single pair. A
// text of nothing but quotes becomes empty.
String TrimQuotes(const String& text) {
  int start = 0;
  int end = text.Length();
  while (start < end && text[start] == u'"') ++start;
  while (end > start && text[end - 1] == u'"') --end;
  return text.Substring(start, end - start);
}

String PackText(const Bytes& data) {
  const String text = Utf8Text(data).Replace("\r", "");
  return text.Substring(text.StartsWith("\uFEFF") ? 1 : 0);
}

// Keeps only ASCII letters and hyphens: "zh-TW (2)" becomes "zh-TW".
String CleanLanguageCode(const String& value) {
  std::u16string code(value.View());
  std::erase_if(code, [](char16_t unit) {
    return unit != u'-' && !(unit >= u'a' && unit <= u'z') && !(unit >= u'A' && unit <= u'Z');
  });
  return code;
}

String FirstRunOf(const String& text, std::u16string_view units) {
  std::u16string_view rest = text.View();
  // Without a match find_first_of gives npos, which would be out of range here; cut down to the
  // size it leaves an empty rest, and so an empty result.
  rest.remove_prefix(std::min(rest.find_first_of(units), rest.size()));
  return std::u16string(rest.substr(0, rest.find_first_not_of(units)));
}

// Splits off the numerals and signs at the end, so that the name can be handled without them:
// "Potion+2" gives Text "Potion" and Footer "+2". A name made up of such characters alone leaves
// Text empty.
NameElement::NameElement(const String& id, const String& src) : Id(id) {
  if (src.IsNull()) throw ArgumentNullException("A name to split is missing.");
  int end = src.Length();
  while (end > 0 && !IsLocalize(src[end - 1])) --end;
  Text = src.Substring(0, end);
  Footer = src.Substring(end);
}

bool NameElement::IsLocalize(char16_t unit) {
  return !String(u"+-0123456789ⅠⅡⅢⅣⅤⅥⅦⅧⅨⅩ").Contains(unit);
}

}  // namespace fw::Language
