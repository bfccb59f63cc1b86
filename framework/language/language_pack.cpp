/*
 * Builds a language pack from its source and rewrites packaged texts with it. The constructor
 * starts from the packaged English template, whose records know their places in the texts, and
 * lays the translations over it. It then evaluates formulas, checks the application, indexes the
 * records by line and translates the built-in tables. These steps depend on their order, because
 * dealing out the built-in rows needs the finished translations. Afterwards Convert, Folders and
 * FontScale only read the result.
 */
#include "framework/language/language_pack.h"

#include "framework/base/boxed_values.h"
#include "framework/base/config.h"
#include "framework/io/asset_reader.h"
#include "framework/language/markup.h"
#include "framework/language/pack_formula.h"
#include "framework/media/font.h"

namespace fw::Language {
namespace {

constexpr int kFullScale = 100;
// The resource name under which a template lists the built-in tables.
constexpr const char* kBuiltInResource = "lib.language";

Template ReadPackagedTemplate(const String& language) {
  const String name = "language_pack_template_" + language + ".txt";
  const std::optional<Bytes> bytes = AssetReader::GetData(name);
  if (!bytes) throw IOException();
  return ReadTemplate(*bytes);
}

// Returns a list of its own, so a caller may remove entries without changing the template; the
// records themselves are shared.
Vector<RecordPtr> RecordsOf(const Template& texts, const String& resource) {
  const auto found = texts.byFile.find(resource);
  return found == texts.byFile.end() ? Vector<RecordPtr>() : found->second;
}

String JoinWith(char16_t separator, const auto& pieces) {
  String joined = "";
  bool first = true;
  for (const String& piece : pieces) {
    // An empty piece still gets its separator, so the number of segments or lines survives a split
    // and a join.
    if (!std::exchange(first, false)) joined += separator;
    joined += piece;
  }
  return joined;
}

// Gives a translation the position tags of its source, once, and undoes the doubling of quotes.
String PrepareValue(String value, const String& source) {
  const String prefix = markup::LeadingPositionTag(source);
  // Strips every copy of the tag from the front and puts one back, so a translation with none, one
  // or several ends up with exactly one.
  if (!prefix.IsEmpty()) {
    while (value.StartsWith(prefix)) value = value.Substring(prefix.Length());
    value = prefix + value;
  }
  if (source.EndsWith("</po>") && !value.EndsWith("</po>")) value += "</po>";
  while (value.Contains("\"\"")) value = value.Replace("\"\"", "\"");
  return value;
}

// Deals a pack's records out to the built-in rows, each record once for each of its positions.
class BuiltInDealer {
 public:
  // The rows are known by their Japanese and the pack's records by number. The Japanese template
  // links the two, because both templates number the same texts alike.
  explicit BuiltInDealer(Vector<RecordPtr> records) : records_(std::move(records)) {
    for (const RecordPtr& record : RecordsOf(ReadPackagedTemplate("ja"), kBuiltInResource)) {
      idsByJapanese_[record->From.FirstElement()].Add(record->Id);
    }
  }

  void Translate(Table& table) {
    for (Array<String>& row : table) {
      const auto ids = idsByJapanese_.find(row[0]);
      // Only a row whose Japanese the template does not list is sought by its English.
      const RecordPtr record =
          ids != idsByJapanese_.end() ? FindByIds(ids->second) : FindByEnglish(row[1]);
      if (!record) continue;
      if (!record->To->IsEmpty()) row[1] = record->To->FirstElement();
      // A record with two positions serves two rows and is then withdrawn, so that the next row
      // with the same text gets a different one.
      if (++uses_[record] >= record->Positions.Size()) records_.RemoveElement(record);
    }
  }

 private:
  RecordPtr FindById(int id) const {
    const auto found = std::ranges::find(records_, id, &LangPackRecord::Id);
    return found == records_.end() ? nullptr : *found;
  }

  // Takes the last number that is still held, as long as the first one is. With numbers 5 and 9 of
  // one position each, the first row gets 9, the second gets 5, and a third finds nothing and
  // keeps its English.
  RecordPtr FindByIds(const Vector<int>& ids) const {
    if (!FindById(ids.FirstElement())) return nullptr;
    RecordPtr last;
    for (int id : ids) {
      if (const RecordPtr record = FindById(id)) last = record;
    }
    return last;
  }

  RecordPtr FindByEnglish(const String& english) const {
    RecordPtr last;
    for (const RecordPtr& record : records_) {
      if (record->From.FirstElement() == english && !record->To->IsEmpty()) last = record;
    }
    return last;
  }

  Vector<RecordPtr> records_;
  std::map<String, Vector<int>> idsByJapanese_;
  std::map<RecordPtr, int> uses_;
};

}  // namespace

Table ToTable(std::span<const BuiltInRow> rows) {
  Vector<Array<String>> table;
  for (const BuiltInRow& row : rows) table.Add({row.japanese, row.english});
  return table.ToArray();
}

LanguagePack::LanguagePack(const Bytes& data, const std::optional<Bytes>& partialData)
    : texts_(ReadPackagedTemplate("en")) {
  // Read before the main pack, which replaces the translation of each record that both contain.
  if (partialData) ReadSource(*partialData);
  ReadSource(data);
  EvaluateFormulas(texts_);
  // Throwing here leaves no pack object, so LoadLanguagePack is not reached and the pack in use
  // stays.
  if (productId_ != Config::PID) throw Exception("The language packs for different applications.");
  NormaliseCodeAndTitle();
  IndexLines();
  TranslateBuiltInTables();
}

void LanguagePack::ReadSource(const Bytes& source) {
  RecordPtr current;
  for (const PackLine& line : ReadPackLines(PackText(source))) {
    const std::optional<int> id = line.RecordId();
    if (line.key.StartsWith("@")) ReadHeaderLine(line);
    if (id) current = texts_.records[*id];
    // A line with an empty key adds a further entry to the record above it. A line with another
    // key that is no number is passed over and does not end that record.
    if (!current || !(id || line.key.IsEmpty())) continue;
    // Emptied so that this source replaces the entries of an earlier one and does not append to
    // them.
    if (id) current->To->Clear();
    current->To->Add(PrepareValue(line.value, current->From.FirstElement()));
  }
}

void LanguagePack::ReadHeaderLine(const PackLine& line) {
  const auto& [key, value] = line;
  if (key == "@author") author_ = value;
  if (key == "@language") code_ = CleanLanguageCode(value);
  if (key == "@title") title_ = value;
  if (key == "@appli")
    productId_ = JInteger::TryParseInt(FirstRunOf(value, kDigits)).value_or(productId_);
  if (key == "@scale") {
    // "85%" and "85" both give 85. "auto" leaves the scale to MeasureScale, and anything else that
    // is no number means full scale.
    const String amount = value.Substring(0, value.Length() - (value.EndsWith("%") ? 1 : 0));
    scale_ = amount.ToLower() == "auto" ? kAutomaticScale
                                        : JInteger::TryParseInt(amount).value_or(kFullScale);
  }
}

void LanguagePack::NormaliseCodeAndTitle() {
  const Array<String> pieces = code_.Split(u'-');
  // Turns "PT-br" into "pt-BR". Folders() compares whole codes such as "zh-HK" and relies on this
  // form; a code of one piece, or of three, stays as it is.
  if (pieces.Length() == 2) code_ = pieces[0].ToLower() + "-" + pieces[1].ToUpper();
  if (title_.IsEmpty()) title_ = code_;
}

void LanguagePack::IndexLines() {
  for (const auto& [resource, records] : texts_.byFile) {
    auto& lines = lines_[resource];
    for (const RecordPtr& record : records) {
      for (const Position& place : record->Positions)
        lines[place.Line].Add({place.Segment, record});
    }
    for (auto& [line, places] : lines) {
      // Convert walks these places backwards and needs them in ascending order of segment.
      places.StableSort([](const auto& a, const auto& b) { return a.Segment < b.Segment; });
    }
  }
}

void LanguagePack::TranslateBuiltInTables() {
  builtInTexts_ = ToTable(BUILTIN_TRANSLATE_TABLE);
  builtInSoftLabels_ = ToTable(BUILTIN_SOFTLABEL_TABLE);
  if (!texts_.byFile.contains(kBuiltInResource)) return;
  // One dealer serves both tables, texts first, so records used up there are no longer available
  // to the soft labels.
  BuiltInDealer dealer(RecordsOf(texts_, kBuiltInResource));
  dealer.Translate(builtInTexts_);
  dealer.Translate(builtInSoftLabels_);
}

// From the most specific to the most general: "zh-HK" gives "zh-HK", "zh-TW" and "zh".
Array<String> LanguagePack::Folders() const {
  Vector<String> folders{code_};
  if (code_ == "zh-SG") folders.Add("zh-CN");
  if (code_ == "zh-HK" || code_ == "zh-MO") folders.Add("zh-TW");
  if (code_.Contains(u'-')) folders.Add(code_.Split(u'-')[0]);
  return folders.ToArray();
}

int LanguagePack::FontScale() const {
  // Thai stacks marks above and below its letters.
  constexpr double kThaiFactor = 0.85;
  int scale = scale_ == kAutomaticScale ? MeasureScale() : scale_;
  if (scale < 1) scale = kFullScale;
  // For Thai a scale of 100 becomes 85; the factor applies to a measured scale as well as to one
  // given by the pack.
  return code_.ToLower().StartsWith("th") ? ToInt(scale * kThaiFactor) : scale;
}

// Compares the widths of a sample of the longer texts.
int LanguagePack::MeasureScale() const {
  constexpr int kShortestSample = 50;
  constexpr int kLongestSample = 199;
  constexpr int kSamples = 20;
  constexpr int kNearlyFullScale = 96;

  Vector<RecordPtr> candidates = RecordsOf(texts_, "text");
  // Keeps texts of 50 to 199 characters with a single source and a single translation, so that
  // each pair of widths compares like with like.
  candidates.RemoveIf([](const RecordPtr& record) {
    const int length = record->From.FirstElement().Length();
    return record->From.Size() != 1 || record->To->Size() != 1 || length < kShortestSample ||
           length > kLongestSample;
  });

  const Font font;
  int sum = 0;
  int count = 0;
  // Spreads the samples over the list: 90 candidates give a step of 4 and 23 samples. Below 20 the
  // division gives 0, and the minimum of 1 keeps the loop moving.
  for (int i = 0; i < candidates.Size(); i += std::max(candidates.Size() / kSamples, 1)) {
    const int translatedWidth = font.StringWidth(candidates[i]->To->FirstElement());
    if (translatedWidth == 0) continue;
    // The scale at which the translation would be as wide as its source: 300 against 400 gives 75.
    sum += kFullScale * font.StringWidth(candidates[i]->From.FirstElement()) / translatedWidth;
    ++count;
  }
  // Only ever shrinks. An average of 96 or more, or no sample at all, gives 100, while an average
  // of 80 stays 80.
  return count == 0 || sum / count >= kNearlyFullScale ? kFullScale : sum / count;
}

bool LanguagePack::Translates(const LangPackFormat& format) const {
  return lines_.contains(format.File.ToLower());
}

String LanguagePack::Convert(const LangPackFormat& format, const String& text) const {
  Array<String> lines = text.Split(format.LineCode);
  // Call this only when Translates() is true for the format, since at() throws for a file that has
  // no entry.
  for (const auto& [number, places] : lines_.at(format.File.ToLower())) {
    // The template may name lines that this text does not have.
    if (!lines.HasIndex(number)) continue;
    Vector<String> segments(lines[number].Split(format.SegCode));
    // From the right, so that the earlier segments keep their numbers.
    for (int i = places.Size() - 1; i >= 0; --i) {
      auto [segment, record] = places[i];
      if (record->To->IsEmpty()) continue;
      // Each removal moves the next segment into the same index, so the index stays fixed here and
      // moves only while inserting. With a source of "b" and "c" at segment 1 and the translation
      // "x", the segments a, b, c, d become a, x, d.
      for (int n = 0; n < record->From.Size(); ++n) segments.RemoveElementAt(segment);
      for (const String& entry : *record->To) segments.InsertElementAt(entry, segment++);
    }
    lines[number] = JoinWith(format.SegCode, segments);
  }
  return JoinWith(format.LineCode, lines);
}

}  // namespace fw::Language
