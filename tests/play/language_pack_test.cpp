// A language pack numbered by the packaged templates translates the game's texts and the
// framework's own table.

#include <gtest/gtest.h>

#include "framework/base/config.h"
#include "framework/io/asset_reader.h"
#include "framework/language/language.h"
#include "framework/language/language_choice.h"
#include "tests/play/game_driver.h"

namespace {

using fw::String;

// The number of the packaged English template's record for this text of this resource.
String RecordOf(const String& resource, const String& english) {
  const std::optional<fw::Bytes> bytes = fw::AssetReader::GetData("language_pack_template_en.txt");
  if (!bytes) throw std::runtime_error("the English template is not packaged");
  const String text = String::FromUtf8(std::string(bytes->begin(), bytes->end()));
  for (const String& line : text.Split(u'\n')) {
    // A record has four fields: its number first, the resource second, the English text last. A
    // text with a comma of its own splits into more and is not found, which ends in the throw
    // below.
    const fw::Array<String> fields = line.Split(u',');
    if (fields.Length() == 4 && fields[1] == resource && fields[3] == english) return fields[0];
  }
  throw std::runtime_error("no record for " + english.Utf8());
}

// A number of 12 with the translation Oui becomes "#00012","Oui" and a line break.
String RecordLine(const String& id, const String& translation) {
  return "\"#" + id.PadLeft(5, u'0') + "\",\"" + translation + "\"\n";
}

TEST(LanguagePackTest, APackNumberedByTheTemplateTranslatesTheTitle) {
  play::GameDriver game;
  game.WaitForTopScreen("TitleForm");
  // The pack's own title, language and game identifier come before its translations.
  String pack = String("\"@title\",\"Test\"\n\"@language\",\"fr-FR\"\n\"@appli\",\"") +
                fw::Config::PID + "\"\n";
  // Numbers are looked up in the template, so the test still holds when records are renumbered.
  pack += RecordLine(RecordOf("text", "Start"), "Commencer");
  pack += RecordLine(RecordOf("lib.language", "Connecting"), "Connexion");
  const std::string bytes = pack.Utf8();

  ASSERT_TRUE(fw::Language::SetLanguagePack(
      "test_fr.csv", fw::Bytes(fw::Cells<uint8_t>(bytes.begin(), bytes.end())),
      /*save=*/false));
  game.WaitForTopScreen("TitleForm");
  game.WaitForText("Commencer");
  // The framework's text is asked for by its Japanese wording, though its record was found by the
  // English one.
  EXPECT_EQ(fw::Language::TranslateText("通信中"), "Connexion");
}

}  // namespace
