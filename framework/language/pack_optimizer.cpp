/*
 * Shrinks a pack text by replacing what need not be translated again. OptimizeLanguagePack cuts
 * off the header, reads the records, gives them their source texts from the template, folds
 * repeated names into formulas, fills the rest from the packaged packs that suit the device's
 * locale, and writes everything out again. The steps work on the same shared records and depend on
 * their order: folding and filling compare source texts, and filling passes over records that
 * folding has turned into formulas. RefRecord and RefOther carry the outcome to the writing step,
 * which decides by them where a record goes.
 */
#include "framework/language/pack_optimizer.h"

#include <regex>

#include "framework/base/config.h"
#include "framework/base/jlocale.h"
#include "framework/base/log.h"
#include "framework/codec/jar_inflater.h"
#include "framework/io/asset_reader.h"
#include "framework/language/language_choice.h"
#include "framework/language/pack_files.h"

namespace fw::Language {
namespace {

// A pack's first record line follows the first line end that is followed by this.
constexpr const char* kRecordLineStart = "\n\"#";
constexpr const char* kJapaneseTemplate = "language_pack_template_ja.txt";
// The values are read from a pack and written to the header by position in this list.
constexpr const char* kHeaderKeys[] = {"@title", "@language", "@author"};
// The scores of BestPack; 0 means that a pack does not suit the locale.
constexpr int kExactLocale = 2;
constexpr int kSameLanguage = 1;

using Groups = std::map<String, Vector<RecordPtr>>;
using Folders = std::vector<std::pair<String, Vector<String>>>;

int TotalLength(const Vector<String>& entries) {
  int length = 0;
  for (const String& entry : entries) length += entry.Length();
  return length;
}

// Ids without a record are null in the array and count nothing.
int TotalLength(const Array<RecordPtr>& records) {
  int length = 0;
  for (const RecordPtr& record : records) {
    if (record) length += TotalLength(*record->To);
  }
  return length;
}

// The cut falls before the line end, so whoever appends records has to add that line end again.
String CutHeader(const String& data) {
  if (data.IsNull()) throw ArgumentNullException("There is no pack to optimise.");
  const int end = data.IndexOf(kRecordLineStart);
  if (end < 0) throw FormatException("The pack has no record line.");
  return data.Substring(0, end);
}

// The pack's records learn where their texts stand, and what they say, from the template.
void TakeTemplateData(const Array<RecordPtr>& records, const Template& source) {
  for (const RecordPtr& record : records) {
    const LangPackRecord* original = record ? source.Find(record->Id) : nullptr;
    // A record that the template lacks gets no source text here, and FoldRepeatedNames passes over
    // records without one.
    if (!original) continue;
    record->File = original->File;
    record->Positions = original->Positions;
    record->From = original->From;
  }
}

String WholeReference(int id) { return "=" + RecordKey(id); }

// The translation of `id` less its last `cut` units, then `footer`.
String PartReference(int id, int cut, const String& footer) {
  // The minus sign matters even when nothing is cut: "-0" makes EvaluateMid count from the end and
  // take the whole text, where "0" would take nothing.
  return "=MID(" + RecordKey(id) + ",1,-" + String::ValueOf(cut) + ")&'" + footer + "'";
}

// "Shop 2" after "Shop 1" becomes a formula over the first, so that it is translated once.
void FoldRepeatedNames(const Array<RecordPtr>& records, int& sizeAfter) {
  struct FirstName {
    NameElement name;
    RecordPtr record;
  };
  std::map<String, FirstName> firstByText;
  for (const RecordPtr& record : records) {
    // Formulas are built from one text only, so records that span several segments are left alone.
    if (!record || record->From.Size() != 1 || record->To->Size() != 1) continue;
    const NameElement name(String::ValueOf(record->Id), record->From.FirstElement());
    // A name that is nothing but numbering has no text to share.
    if (name.Text.IsEmpty()) continue;
    const auto [entry, isFirst] = firstByText.try_emplace(name.Text, FirstName{name, record});
    if (isFirst) continue;

    const FirstName& earlier = entry->second;
    String& translation = (*record->To)[0];
    // The old translation leaves the count; the formula that replaces it is not added.
    sizeAfter -= translation.Length();
    const bool neitherNumbered = earlier.name.Footer.IsEmpty() && name.Footer.IsEmpty();
    // If "Shop 1" is record 5, "Shop 2" becomes "=MID(#00005,1,-1)&'2'": the cut is the length of
    // the earlier numbering, the literal is this record's own.
    translation = neitherNumbered ? WholeReference(earlier.record->Id)
                                  : PartReference(earlier.record->Id, earlier.name.Footer.Length(),
                                                  name.Footer);
    record->RefRecord = earlier.record;
  }
}

// The archive's entries by folder, the folders in the order in which they first occur. Entries at
// the top level belong to none.
Folders FilesByFolder(const JarInflater& archive) {
  Folders folders;
  for (const String& file : archive.GetFiles()) {
    const int slash = file.LastIndexOf(u'/');
    if (slash < 0) continue;
    const String folder = file.Substring(0, slash);
    // A linear search over a vector keeps the folders in order of appearance, which a map would
    // not.
    auto found = std::ranges::find(folders, folder, &Folders::value_type::first);
    if (found == folders.end()) found = folders.insert(folders.end(), {folder, {}});
    found->second.Add(file);
  }
  return folders;
}

// The value of "@language", lower-cased; null when the pack names none.
String DeclaredLanguage(const String& pack) {
  const int key = pack.IndexOf("@language");
  if (key < 0) return nullptr;
  // The search starts at the key, so that commas in earlier header lines don't matter.
  const int comma = pack.IndexOf(u',', key);
  const int end = comma < 0 ? -1 : pack.IndexOf(u'\n', comma);
  if (end < 0) throw FormatException("The language of a packaged pack has no line end.");
  // The unit before the line end is the closing quote, or a carriage return.
  const int valueStart = comma + 1;
  return TrimQuotes(pack.Substring(valueStart, end - 1 - valueStart).ToLower());
}

// Both arguments are expected in lower case. For the locale "fr-ca", "fr-ca" scores 2, "fr" scores
// 1, and "fr-be" scores 0 because a pack for another region does not suit.
int Score(const String& code, const String& locale) {
  if (code.IsNull()) return 0;
  if (code == locale) return kExactLocale;
  return !code.Contains(u'-') && code == locale.Split(u'-')[0] ? kSameLanguage : 0;
}

// The folder's pack that suits the locale best, the first of equals; null when none suits it.
String BestPack(const JarInflater& archive, const Vector<String>& files, const String& locale) {
  String best = nullptr;
  int bestScore = 0;
  for (const String& file : files) {
    if (!file.EndsWith(".csv")) continue;
    const int score = Score(DeclaredLanguage(Utf8Text(Deref(archive.GetData(file)))), locale);
    // Strictly greater, so that the first of equals stays and a score of 0 never wins.
    if (score > bestScore) {
      best = file;
      bestScore = score;
    }
  }
  return best;
}

// The first group is the value, up to a quote or the line's end; the quotes around key and value
// are optional.
std::regex HeaderPattern(const std::string& key) {
  return std::regex("\"?" + key + "\"?,\"?([^\"\\r\\n]*)\"?");
}

// Gives the header the title, language and author of the pack.
String TakeHeaderValues(const String& header, const String& pack) {
  const std::string packText = pack.Utf8();
  std::vector<std::string> values;
  for (const char* key : kHeaderKeys) {
    std::smatch match;
    // A key that the pack lacks yields an empty value, which then replaces the header's.
    values.push_back(std::regex_search(packText, match, HeaderPattern(key)) ? match.str(1) : "");
  }
  std::string text = header.Utf8();
  for (size_t i = 0; i < values.size(); ++i) {
    std::smatch match;
    if (!std::regex_search(text, match, HeaderPattern(kHeaderKeys[i]))) continue;
    // The value is spliced in by position, since regex_replace would interpret a "$" in it.
    // Positions and lengths count UTF-8 bytes, as the match ran on the encoded text.
    const size_t valueStart = match.position(1);
    text.replace(valueStart, match.length(1), values[i]);
  }
  return String(text);
}

// "pack_fr.csv" gives "fr"; null for a name without such an ending.
String FooterOfName(const String& file) {
  static const std::regex kFooter(R"(_([a-zA-Z]+)\.csv$)");
  const std::string name = file.Utf8();
  std::smatch match;
  return std::regex_search(name, match, kFooter) ? String(match.str(1)) : String(nullptr);
}

// The folder's template, its records holding the pack's own translations, by resource.
Groups TranslatedTemplate(const Template& folderTemplate, const String& pack) {
  for (const RecordPtr& packRecord : ReadLangPackRecords(pack)) {
    const LangPackRecord* original = packRecord ? folderTemplate.Find(packRecord->Id) : nullptr;
    if (!original) continue;
    // A formula names ids of the folder's own template. Records are later matched by text, not by
    // id, so those ids could point elsewhere in the pack being prepared.
    const bool formula = std::ranges::any_of(
        *packRecord->To, [](const String& entry) { return entry.StartsWith("="); });
    if (!formula) folderTemplate.records[packRecord->Id]->To = packRecord->To;
  }
  Groups groups;
  for (const RecordPtr& record : folderTemplate.records) {
    if (record && !record->From.IsEmpty()) groups[record->File].Add(record);
  }
  return groups;
}

// The source texts must agree in all their segments, and the match must have a translation.
bool SaysTheSame(const LangPackRecord& translated, const LangPackRecord& record) {
  return !translated.To->IsEmpty() && translated.From == record.From;
}

// Records that a packaged pack has already translated take its translation.
void FillFrom(const Groups& groups, const Array<RecordPtr>& records, int& sizeAfter) {
  for (const RecordPtr& record : records) {
    // A folded record follows the translation of the record it refers to, so filling that one is
    // enough.
    if (!record || record->RefRecord) continue;
    const auto group = groups.find(record->File);
    if (group == groups.end()) continue;
    const auto translated = std::ranges::find_if(
        group->second, [&](const RecordPtr& other) { return SaysTheSame(*other, *record); });
    if (translated == group->second.end()) continue;
    sizeAfter -= TotalLength(*record->To);
    // The list is shared, not copied; after folding, nothing changes the contents of a record's
    // list.
    record->To = (*translated)->To;
    record->RefOther = true;
  }
}

// What filling changes besides the records themselves.
struct PackState {
  String header;
  String fileFooter;
  int sizeAfter = 0;
};

// Several folders can hold a suitable pack. Each one in turn overwrites the header values, and a
// later one also replaces translations taken from an earlier one.
void FillFromSystemPacks(const Array<RecordPtr>& records, PackState& state) {
  const std::optional<Bytes> bytes = AssetReader::GetData(kLanguageArchive);
  if (!bytes) return;
  const JarInflater archive(*bytes);
  const String locale = JLocale::GetDefault().ToString().ToLower();
  for (const auto& [folder, files] : FilesByFolder(archive)) {
    const String best = BestPack(archive, files, locale);
    if (best.IsNull()) continue;
    const Template folderTemplate =
        ReadTemplate(Deref(archive.GetData(folder + "/" + kJapaneseTemplate)));
    const String pack = Utf8Text(Deref(archive.GetData(best))).Replace("\r", "");
    state.header = TakeHeaderValues(state.header, pack);
    // A pack name without a language ending leaves the footer of an earlier folder in place.
    if (const String footer = FooterOfName(best); !footer.IsNull()) state.fileFooter = footer;
    FillFrom(TranslatedTemplate(folderTemplate, pack), records, state.sizeAfter);
  }
}

// Two entries of record 12 become the line "#00012","first" and the continuation line ,"second".
void AppendRecord(String& target, const LangPackRecord& record) {
  if (!target.IsEmpty()) target += "\n";
  const Vector<String>& entries = *record.To;
  target += "\"" + RecordKey(record.Id) + "\",\"" + entries.FirstElement() + "\"";
  for (int i = 1; i < entries.Size(); ++i) target += "\n,\"" + entries[i] + "\"";
}

// A formula goes where the record it refers to goes, so that its reference can be resolved in the
// same text. One step is enough, because RefRecord points to the first bearer of a name, which is
// never folded itself.
bool TakenFromAnotherPack(const LangPackRecord& record) {
  return record.RefRecord ? record.RefRecord->RefOther : record.RefOther;
}

void LogSaving(int sizeBefore, int sizeAfter) {
  if (!Config::PRINT) return;
  constexpr int kPercent = 100;
  // From 200 to 150 units the saving is 50 * 100 / 200 = 25 percent; an empty pack must not be
  // divided by.
  const int saving = sizeBefore == 0 ? 0 : (sizeBefore - sizeAfter) * kPercent / sizeBefore;
  Log::Info("言語パックの最適化:" + String::ValueOf(sizeBefore) + " => " +
            String::ValueOf(sizeAfter) + " 文字 (-" + String::ValueOf(saving) + "%)");
}

}  // namespace

OptimizedPack OptimizeLanguagePack(const String& data, const String& templateSource,
                                   bool separate) {
  PackState state{.header = CutHeader(data), .fileFooter = nullptr};
  const Array<RecordPtr> records = ReadLangPackRecords(data);
  TakeTemplateData(records, ReadTemplate(templateSource));
  // Measured before folding, which overwrites translations in place.
  const int sizeBefore = TotalLength(records);
  state.sizeAfter = sizeBefore;
  FoldRepeatedNames(records, state.sizeAfter);
  FillFromSystemPacks(records, state);

  // The header is copied only now, since filling may have changed its title, language and author.
  OptimizedPack result{
      .fileFooter = state.fileFooter, .originalText = state.header, .copyText = ""};
  for (const RecordPtr& record : records) {
    if (!record) continue;
    const bool setApart = separate && TakenFromAnotherPack(*record);
    AppendRecord(setApart ? result.copyText : result.originalText, *record);
  }
  // The header goes in last: AppendRecord puts no line end before the first record of an empty
  // text.
  if (!result.copyText.IsEmpty()) result.copyText = state.header + "\n" + result.copyText;
  LogSaving(sizeBefore, state.sizeAfter);
  return result;
}

}  // namespace fw::Language
