/*
 * Builds a translator's template from the packaged Japanese or English one. MakeLangPackTemplate
 * picks the source, lets TemplateWriter write header and records, stores a copy of that plain
 * text, and passes it on to OptimizeLanguagePack. For each template line the writer prefers the
 * loaded pack's translation when re-exporting, then the server library's, then the template's own
 * text. If optimising fails outside the debug setting, the plain text is the result.
 */
#include "framework/language/pack_template_writer.h"

#include "framework/base/boxed_values.h"
#include "framework/base/config.h"
#include "framework/base/hooks.h"
#include "framework/base/log.h"
#include "framework/base/string_util.h"
#include "framework/base/swallow.h"
#include "framework/io/asset_reader.h"
#include "framework/io/storage.h"
#include "framework/language/language_state.h"
#include "framework/language/pack_files.h"
#include "framework/language/pack_optimizer.h"

namespace fw::Language {
namespace {

// Row numbers run from 0 to 999.
constexpr int kLibraryRows = 1000;
// The English texts and their translations.
constexpr int kLibraryParts = 2;
constexpr int kVersionStep = 100;
constexpr int kMinorDigits = 2;
// The resource name under which a template lists the framework's own texts.
constexpr const char* kBuiltInResource = "lib.language";
constexpr const char* kDoNotChange = " - Do not change";
constexpr const char* kWrittenCopy = "text.txt";

String Quoted(const String& text) { return "\"" + text + "\""; }
String DoubledQuotes(const String& text) { return text.Replace("\"", "\"\""); }

// A quote that is already doubled stays one pair.
String DoubledQuotesOnce(const String& entry) {
  std::u16string doubled;
  for (int i = 0; i < entry.Length(); ++i) {
    doubled += entry[i];
    if (entry[i] != u'"') continue;
    doubled += u'"';
    if (i + 1 < entry.Length() && entry[i + 1] == u'"') ++i;
  }
  return doubled;
}

String VersionText(int version) {
  // The padding keeps 105 as "1.05" rather than "1.5".
  const String minor = String::ValueOf(version % kVersionStep).PadLeft(kMinorDigits, u'0');
  return String::ValueOf(version / kVersionStep) + "." + minor;
}

bool StartsWithLayoutTag(const String& text) {
  constexpr int kOpenerLength = 4;  // "<po="
  // The closing bracket must lie beyond the opener, so "<po=>" without a value is no tag.
  return text.StartsWith("<po=") && text.IndexOf(u'>') > kOpenerLength;
}

// Layout tags belong to the game, not to the translator.
String WithoutLayoutTags(String text) {
  // Repeats until a pass changes nothing, so that nested tags come off too:
  // "<po=1><po=2>A</po></po>" loses one pair per pass and ends as "A". The initial -1 equals no
  // length and forces the first pass.
  for (int before = -1; before != text.Length();) {
    before = text.Length();
    if (StartsWithLayoutTag(text)) text = text.Substring(text.IndexOf(u'>') + 1);
    if (text.EndsWith("</po>")) text = text.Substring(0, text.Length() - String("</po>").Length());
  }
  return text;
}

String ReadTemplateText(bool japanese) {
  const String name = String("language_pack_template_") + (japanese ? "ja" : "en") + ".txt";
  const std::optional<Bytes> bytes = AssetReader::GetData(name);
  if (!bytes) throw IOException("The template " + name + " is missing.");
  // The template readers expect a text without carriage returns.
  return StringUtil::GetString(*bytes).Replace("\r\n", "\n");
}

// Keeps ASCII letters, digits and underscores, so a dot or hyphen is lost; OutputName therefore
// adds the extension afterwards.
String KeepNameUnits(const String& name) {
  std::u16string kept;
  for (const char16_t unit : name) {
    const bool letter = (unit >= u'a' && unit <= u'z') || (unit >= u'A' && unit <= u'Z');
    const bool digit = unit >= u'0' && unit <= u'9';
    if (letter || digit || unit == u'_') kept += unit;
  }
  return kept;
}

// The packaged pack's footer comes first, then "_ja" for a Japanese template, then the re-exported
// code. English gets no suffix.
String OutputName(String footer, bool japanese, const String& reexportedCode) {
  if (footer.IsEmpty() && japanese) footer = "_ja";
  String name = Config::OUTPUT_CSV_NAME;
  if (!footer.IsEmpty()) {
    name += footer.StartsWith("_") ? footer : "_" + footer;
  } else if (!reexportedCode.IsEmpty() && reexportedCode.ToLower() != "en-us") {
    // The hyphen has to be replaced before KeepNameUnits drops it: "pt-BR" gives "_pt_BR".
    name += "_" + reexportedCode.Replace("-", "_");
  }
  return KeepNameUnits(name) + ".csv";
}

// Writes the lines of a pack template one after another.
class TemplateWriter {
 public:
  // With `reexported`, texts that that pack translates are written in its translation.
  TemplateWriter(const LanguagePack* reexported, std::optional<LangPackLibrary> library)
      : reexported_(reexported), library_(std::move(library)) {}

  // Has to come before the records, since the optimizer takes all that precedes the first record
  // line as the header. It also finds title, language and author by these keys, so the spelling
  // must agree with its list.
  void WriteHeader(const String& title, const String& code, int version) {
    AddLine(Quoted("@title") + "," + Quoted(title));
    AddLine(Quoted("@language") + "," + Quoted(code));
    AddLine(Quoted("@scale") + "," + Quoted("auto"));
    AddLine(Quoted("@appli") + "," + Quoted(String::ValueOf(Config::PID) + kDoNotChange));
    AddLine(Quoted("@version") + "," + Quoted(VersionText(version) + kDoNotChange));
    AddLine(Quoted("@author") + "," + Quoted("Your Name"));
  }

  void Write(const std::vector<TemplateLine>& lines) {
    bool skippingContinuations = false;
    for (const TemplateLine& line : lines) {
      // Reexport has already written all the entries of the record, so the template's continuation
      // lines would repeat it.
      if (skippingContinuations && line.id.IsEmpty()) continue;
      skippingContinuations = Reexport(line);
      if (skippingContinuations) continue;
      // The library is asked first, because its rows are compared with the text as the template
      // has it, tags included.
      const String text = WithoutLayoutTags(FromLibrary(line));
      if (!text.IsEmpty()) AddEntry(line.id, DoubledQuotes(text));
    }
  }

  const String& Text() const { return text_; }
  // The code of the re-exported pack, once one of its translations has been written.
  const String& ReexportedCode() const { return reexportedCode_; }

 private:
  void AddLine(const String& line) {
    if (!text_.IsEmpty()) text_ += "\n";
    text_ += line;
  }

  // A record line for a line with an id, else a continuation line.
  void AddEntry(const String& id, const String& text) {
    if (id.IsEmpty()) {
      AddLine("," + Quoted(text));
    } else {
      AddLine(Quoted(RecordKey(JInteger::ParseInt(id.Trim()))) + "," + Quoted(text));
    }
  }

  // False means that nothing was written and the template's text is to be used. That holds for
  // continuation lines, for ids that the pack lacks and for records without a translation.
  bool Reexport(const TemplateLine& line) {
    if (!reexported_ || line.id.IsEmpty()) return false;
    const std::optional<int> id = JInteger::TryParseInt(line.id.Trim());
    const LangPackRecord* record = id ? reexported_->Texts().Find(*id) : nullptr;
    if (!record || record->To->IsEmpty()) return false;
    const Vector<String>& entries = *record->To;
    AddEntry(line.id, DoubledQuotesOnce(entries.FirstElement()));
    for (int i = 1; i < entries.Size(); ++i) AddEntry(nullptr, DoubledQuotesOnce(entries[i]));
    reexportedCode_ = reexported_->Code();
    return true;
  }

  // A framework text takes the next translation that the library holds for it.
  String FromLibrary(const TemplateLine& line) {
    if (!library_ || line.file != kBuiltInResource || Config::DEBUG) return line.text;
    const auto row = std::ranges::find(*library_, line.text, &LangPackLibrary::value_type::first);
    if (row == library_->end()) return line.text;
    // Copied before the row is erased, which would invalidate a reference into it. Erasing lets a
    // second line with the same English text take the next matching row.
    const String translation = row->second;
    library_->erase(row);
    return translation;
  }

  // Not owned; the caller must keep the pack alive while the writer is in use. Null when nothing
  // is re-exported.
  const LanguagePack* reexported_;
  // The writer's own copy, which shrinks as rows are used.
  std::optional<LangPackLibrary> library_;
  String text_ = "";
  String reexportedCode_ = nullptr;
};

}  // namespace

LangPackLibrary ReadLangPackLibrary(const std::vector<Bytes>& parts) {
  if (parts.size() > kLibraryParts) throw FormatException("The library has too many parts.");
  // Indexed by row number, then by part, so the two parts may list their rows in different orders.
  // A row that occurs twice in one part keeps its last text.
  std::vector<std::array<String, kLibraryParts>> rows(kLibraryRows);
  for (size_t part = 0; part < parts.size(); ++part) {
    const String text = Utf8Text(parts[part]);
    int start = 0;
    while (start < text.Length() && text[start] <= u' ') ++start;
    for (const String& line : text.Substring(start).Split(u'\n')) {
      // Only the first comma separates, so the text may contain others.
      const int comma = line.IndexOf(u',');
      if (comma < 0) throw FormatException("A line of the library has no row number.");
      const int row = JInteger::ParseInt(line.Substring(0, comma));
      CheckIndex(row, kLibraryRows);
      rows[row][part] = TrimQuotes(line.Substring(comma + 1).Replace("\r", ""));
    }
  }
  LangPackLibrary library;
  for (const auto& [english, translation] : rows) {
    // A row needs both sides; with only one part in the reply the library comes out empty.
    if (!english.IsEmpty() && !translation.IsEmpty()) library.emplace_back(english, translation);
  }
  return library;
}

namespace {

// In the debug setting a loaded pack is written out again, with its own texts.
bool Reexports(const std::shared_ptr<const LanguagePack>& pack) {
  return Config::DEBUG && pack && !pack->Texts().records.IsEmpty();
}

}  // namespace

PackTemplate MakeLangPackTemplate(bool japanese, int version, bool separate) {
  std::optional<LangPackLibrary> library;
  // The server is asked only when its translations can be used: the Japanese template and a
  // re-export take none. A malformed reply throws to the caller.
  if (!japanese && !Reexports(LockedState()->pack)) {
    const std::optional<std::vector<Bytes>> parts = Hooks::Get().ConnectLangPackLib();
    if (parts && !parts->empty()) library = ReadLangPackLibrary(*parts);
  }
  return MakeLangPackTemplate(japanese, version, separate, std::move(library));
}

PackTemplate MakeLangPackTemplate(bool japanese, int version, bool separate,
                                  std::optional<LangPackLibrary> library) {
  // Holding the pointer keeps the pack alive for the writer, even if another pack is loaded
  // meanwhile.
  const std::shared_ptr<const LanguagePack> pack = LockedState()->pack;
  const bool packHasRecords = pack && !pack->Texts().records.IsEmpty();
  const bool reexport = Reexports(pack);
  const bool setApart = separate && japanese && !packHasRecords;
  // Checked here as well, since callers can pass a library to this overload directly.
  if (reexport || japanese) library.reset();

  // The same text serves the writer and later the optimizer, so that the ids of both agree.
  const String source = ReadTemplateText(japanese);
  TemplateWriter writer(reexport ? pack.get() : nullptr, std::move(library));
  if (reexport) {
    writer.WriteHeader(pack->Title(), pack->Code(), version);
  } else {
    writer.WriteHeader(japanese ? "日本語" : "English", japanese ? "ja-JP" : "en-US", version);
  }
  writer.Write(ReadTemplateLines(source));
  Storage::Write(Storage::MEDIA_DATAFOLDER, true, kWrittenCopy, Utf8Bytes(writer.Text()));

  // Starts out as the plain text, which remains the result when optimising throws.
  PackTemplate result{.file = nullptr, .orgData = writer.Text(), .copyData = nullptr};
  String footer = nullptr;
  try {
    const OptimizedPack optimized = OptimizeLanguagePack(writer.Text(), source, setApart);
    result.orgData = optimized.originalText;
    if (!optimized.copyText.IsEmpty()) result.copyData = optimized.copyText;
    footer = optimized.fileFooter;
  } catch (const std::exception& error) {
    if (Config::DEBUG) throw;
    Swallow("Language::MakeLangPackTemplate", error);
  }
  // After a failure the footer is still null, and the name follows from the template's language or
  // the re-exported code.
  result.file = OutputName(footer, japanese, writer.ReexportedCode());
  if (Config::PRINT) Log::Info("OUTPUT_NAME    file[" + result.file + "]");
  return result;
}

}  // namespace fw::Language
