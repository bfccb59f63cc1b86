#pragma once

#include "framework/language/builtin_tables.h"
#include "framework/language/language.h"
#include "framework/language/pack_files.h"

namespace fw::Language {

// A pack read against the packaged template: every text of the game in one further language.
class LanguagePack {
 public:
  // `data` wins over its partial companion. Throws when the pack is malformed or for another game.
  LanguagePack(const Bytes& data, const std::optional<Bytes>& partialData);

  const String& Code() const { return code_; }
  const String& Title() const { return title_; }
  const String& Author() const { return author_; }
  // The template's records with this pack's translations.
  const Template& Texts() const { return texts_; }
  // The folders of localised resources, the most specific first.
  Array<String> Folders() const;
  // The percentage at which this language's texts take about the room of the English ones.
  int FontScale() const;

  // The built-in tables in this language; a row that the pack leaves out stays English.
  const Table& BuiltInTexts() const { return builtInTexts_; }
  const Table& BuiltInSoftLabels() const { return builtInSoftLabels_; }

  // A resource's text with its translatable segments replaced.
  String Convert(const LangPackFormat& format, const String& text) const;
  bool Translates(const LangPackFormat& format) const;

 private:
  static constexpr int kAutomaticScale = -1;

  struct RecordPosition {
    int Segment = 0;
    RecordPtr Record;
  };

  void ReadSource(const Bytes& source);
  void ReadHeaderLine(const PackLine& line);
  void NormaliseCodeAndTitle();
  void IndexLines();
  void TranslateBuiltInTables();
  int MeasureScale() const;

  Template texts_;
  String code_ = "en-US";
  String title_ = "English";
  String author_ = kMaker;
  int scale_ = kAutomaticScale;
  int productId_ = -1;
  // By resource and line, in the order of the segments.
  std::map<String, std::map<int, Vector<RecordPosition>>> lines_;
  Table builtInTexts_;
  Table builtInSoftLabels_;
};

// Built-in rows as a table of Japanese and English.
Table ToTable(std::span<const BuiltInRow> rows);

}  // namespace fw::Language
