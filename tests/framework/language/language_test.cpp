/*
 * Runs the language module from start-up to translated text, and the tools that write and shrink
 * pack files for translators. The fixture builds small archives and templates in a temporary asset
 * folder, and Start plays one launch of the game by clearing the static state, setting the locale
 * and calling Init. Translation then goes from a source text to the English tables or, through the
 * numbered ids of the templates, to the records of the chosen pack. The module's state, the
 * default locale and the Config values are process-wide, so each fixture clears or restores those
 * it relies on when it ends.
 */
#include "framework/language/language.h"

#include <gtest/gtest.h>

#include "framework/base/config.h"
#include "framework/base/jlocale.h"
#include "framework/codec/stream_util.h"
#include "framework/io/player_prefs.h"
#include "framework/io/storage.h"
#include "framework/language/language_choice.h"
#include "framework/language/language_pack.h"
#include "framework/language/pack_files.h"
#include "framework/language/pack_optimizer.h"
#include "framework/language/pack_template_writer.h"
#include "framework/language/translate_cache.h"
#include "framework/media/font.h"
#include "tests/support/temp_folder.h"

namespace fw::Language {
namespace {

using Entries = std::vector<std::pair<String, String>>;

// The layout is three integers, then all names, all offsets, all sizes, one byte per entry and the
// block of texts. An entry is found by its index across these lists, so they must be filled in the
// same order.
std::string Archive(const Entries& entries) {
  ByteArrayOutputStream names, offsets, sizes, block;
  for (const auto& [name, text] : entries) {
    StreamUtil::WriteString(names, name);
    // Taken before the text is written, so the offset points at the start of the entry; the first
    // one is 0.
    StreamUtil::WriteInt(offsets, block.Size());
    StreamUtil::WriteInt(sizes, Utf8Bytes(text).Length());
    StreamUtil::WriteString(block, text);
  }
  const int count = static_cast<int>(entries.size());
  ByteArrayOutputStream archive;
  for (int field : {0, block.Size(), count}) StreamUtil::WriteInt(archive, field);
  for (const auto* list : {&names, &offsets, &sizes}) archive.Write(list->ToByteArray());
  archive.Write(Bytes(count));
  archive.Write(block.ToByteArray());
  const Bytes bytes = archive.ToByteArray();
  return {bytes.begin(), bytes.end()};
}

// The @appli line carries Config::PID, without which the pack is refused. Quoted and bare fields
// and both kinds of line ending are mixed on purpose for the reader to cope with.
String Pack(const String& code, const String& records) {
  return "\"@language\",\"" + code + "\"\r\n@title,Test\n@scale,100%\n@appli," + Config::PID +
         " - keep\n" + records;
}

class Languages : public testing::Test {
 protected:
  Languages() {
    assets_.Add("xls.dat", Archive({{"English.lproj/text.txt",
                                     "店\tShop\n店2\tShop 2\n<0>の<1>\t<1> of "
                                     "<0>\n<co=FF0000>赤～\tRed\n上\\n下\tUp down"},
                                    {"English.lproj/softkey.txt", "戻る\tReturn"}}));
    assets_.Add("language_pack_format.txt", "text,10,9");
    // Each line is id, file, positions and text. A position is line and column from 0, so 1-1 is
    // "Shop 2" in the second line of text.txt above. Ids 3 and 4 occur in the Japanese template as
    // well, which ties はい to Yes and いいえ to No.
    assets_.Add(
        "language_pack_template_en.txt",
        "1,text,0-1,Shop\n2,text,1-1,Shop 2\n3,lib.language,0-0,Yes\n4,lib.language,1-0,No");
    assets_.Add("language_pack_template_ja.txt",
                "3,lib.language,0-0,はい\n4,lib.language,1-0,いいえ");
    // In fr.csv, #2 is built from #1: "Boutique" without its last 4 characters is "Bout", and ".
    // 2" makes it "Bout. 2". In de.csv, #1 refers to a #9 that the pack does not hold, so it
    // cannot be loaded.
    assets_.Add(
        "language.dat",
        Archive({{"config.inf", "[global settings]\nflag=switch\n[language settings]\ncode=it!"},
                 {"fr.csv",
                  Pack("FR-fr", "#1,Boutique\n#2,=MID(#1,1,-4)&'. 2'\n#3,\"Oui, \"\"oui\"\"\"")},
                 {"it.csv", Pack("it", "#1,Negozio")},
                 {"de.csv", Pack("de", "#1,=MID(#9,50)")},
                 {"PT.CSV", Pack("pt", "#1,Loja")}}));
  }
  ~Languages() override {
    InitStaticFields();
    Config::DEBUG = debug_;
    Config::OUTPUT_CSV_NAME = outputName_;
  }

  // Init picks the language from the default locale, so the locale has to be set before it. A
  // second call acts as a restart: static state is gone, while the preferences in the user data
  // folder remain.
  static void Start(const JLocale& locale) {
    InitStaticFields();
    JLocale::SetDefault(locale);
    Init();
  }

  test::TempUserData userData_;
  test::TempAssets assets_;
  const bool debug_ = Config::DEBUG;
  const String outputName_ = Config::OUTPUT_CSV_NAME;
};

TEST_F(Languages, EnglishFindsATextHoweverItIsSpelled) {
  Start(JLocale("en", "GB"));
  // Tags around a text are kept, colours match in hex of either case or as decimal numbers, both
  // wave dashes are equal, and an escaped \n in the table matches a real line break. A tab
  // separates texts that are translated one by one. A leading \b keeps a text untranslated and is
  // itself removed, and a backslash is shown as ¥.
  const std::pair<const char*, const char*> cases[] = {
      {"店", "Shop"},
      {"<po=c>店</st></co>", "<po=c>Shop</st></co>"},
      {"<co=ff0000>赤～", "Red"},
      {"<co=255,0,0>赤〜</co>", "Red"},
      {"上\n下", "Up down"},
      {"はい\t店", "Yes\tShop"},
      {"<0>さん\nを削除しますか?", "Delete<br><0>?"},
      {"戻る", "Return"},
      {"\b店", "店"},
      {"無\\", "無¥"}};
  for (const auto& [source, english] : cases) EXPECT_EQ(TranslateText(source), english);
  // The arguments are split at the tab: <0> is 店, protected by \b, and <1> becomes Shop. The
  // English pattern "<1> of <0>" swaps them.
  EXPECT_EQ(LT("<0>の<1>", "\b店\t店"), "Shop of 店");
  EXPECT_EQ(TranslateSoftLabel("外す"), "Remove");
}

TEST_F(Languages, AChoiceTakesEffectAtOnceAndLastsWhileTheLocaleDoes) {
  Start(JLocale("ja", "JP"));
  EXPECT_EQ(LT("店\tはい"), "店\tはい");
  EXPECT_TRUE(SetLanguagePack(PELMO_ENGLISH, std::nullopt, true));
  EXPECT_EQ(LT("店\tはい"), "Shop\tYes");

  Start(JLocale("ja", "JP"));
  EXPECT_EQ(GetLanguageCode(), "en-US");
  // "ja" is not the "ja-JP" under which English was chosen, so the saved choice lapses and the
  // locale decides again.
  Start(JLocale("ja"));
  EXPECT_EQ(GetLanguageCode(), "ja-JP");
  EXPECT_EQ(LT("店"), "店");
}

TEST_F(Languages, APackIsChosenByLocaleAndFallsBackOnEnglish) {
  Start(JLocale("fr", "CA"));
  // No pack is made for Canada, so the one for the same language serves, and its code "FR-fr" is
  // put into the usual case.
  EXPECT_EQ(GetLanguageCode(), "fr-FR");
  // The pack has no #4, so いいえ falls back on the English No.
  EXPECT_EQ(LT("店\t店2\tはい\tいいえ"), "Boutique\tBout. 2\tOui, \"oui\"\tNo");

  Start(JLocale("pt", "BR"));
  EXPECT_EQ(LT("店"), "Loja");

  Start(JLocale("it", "IT"));
  EXPECT_EQ(GetSystemLanguagePackFiles().Size(), 5);
  // The archive holds it.csv, but "code=it!" in config.inf keeps it from being chosen.
  EXPECT_EQ(LT("店"), "Shop");
}

TEST_F(Languages, AMalformedPackLeavesTheEarlierChoice) {
  Start(JLocale("ja", "JP"));
  EXPECT_FALSE(SetLanguagePack("de.csv", std::nullopt, true));
  // In turn: an id that is out of range, a record without a text, and a pack made for another
  // application id.
  for (const String& bad : {Pack("de", "#512,x"), Pack("de", "#1"), String("@appli,999\n#1,x")}) {
    EXPECT_FALSE(SetLanguagePack("other.csv", Utf8Bytes(bad), true)) << bad;
  }
  EXPECT_FALSE(SetLanguagePack("a custom pack that is gone", std::nullopt, true));
  // Five choices fail in this test, yet four errors are recorded.
  EXPECT_EQ(TakeSwallowedErrors().size(), 4u);
  EXPECT_EQ(LT("はい"), "はい");
  EXPECT_EQ(PlayerPrefs::GetString(PREF_LANG_PACK), PELMO_JAPANESE);
}

TEST_F(Languages, TheAutomaticScaleSkipsAnEmptyTranslation) {
  const String english(u'm', 60);
  const String wordier(u'm', 120);
  assets_.Add("language_pack_template_en.txt",
              ("1,text,0-0," + english + "\n2,text,1-0," + english).Utf8());
  const LanguagePack pack(Utf8Bytes(Pack("xx", "@scale,auto\n#1," + wordier + "\n#2,")),
                          std::nullopt);
  const Font font;
  // Twice as many equal letters take twice the width, so the scale is about 50. Were the empty #2
  // counted, its 60 English letters would make both sides equal and the scale would come out near
  // 100. The later @scale line also overrides the 100% that Pack writes first.
  EXPECT_EQ(pack.FontScale(), 100 * font.StringWidth(english) / font.StringWidth(wordier));
}

TEST_F(Languages, ADamagedArchiveStillLetsTheGameStart) {
  assets_.Add("language.dat", "junk");
  Config::PRINT = false;
  Start(JLocale("en", "US"));
  // Start must swallow the bad archive and record it once. The switch flag lived in that archive,
  // so it is off, while the English texts come from xls.dat and still work.
  EXPECT_EQ(TakeSwallowedErrors().size(), 1u);
  EXPECT_FALSE(IsLanguageSwitch());
  EXPECT_EQ(LT("店"), "Shop");
}

TEST(LanguageConfig, RanksEntriesAndNamesAFaultyLine) {
  LanguageConfig config;
  config.Load(Utf8Bytes(
      "[Language Settings]\ncode=zh\npriority=1\ncode=ko\npriority=2\nflag=Switch | create\n"
      "[language settings-ja]\ncode=zh!"));
  // The region is dropped to find the entry: "zh-TW" is served by "zh".
  EXPECT_EQ(config.GetLanguageSettings("zh-TW").priority_, 102);
  EXPECT_EQ(config.GetLanguageSettings("ko").flag_, 3);
  try {
    config.Load(Utf8Bytes("; note\n\n[global settings]\nflag=\tsometimes"));
    FAIL();
  } catch (const FormatException& error) {
    // The flag line has index 3 when the note and the empty line are counted from 0, and its tab
    // is shown as a space.
    EXPECT_STREQ(error.what(), "Failed to load language setting.\r\n3:flag= sometimes");
  }
}

TEST(LanguageConfig, ReadsNumbersAndFlagWords) {
  struct Case {
    const char* value;
    bool flag;
    bool read;
    int v;
  };
  // Words combine as bits, switch 1 and create 2, in any case and with spaces around them. Empty
  // input succeeds with a default, 255 for flags and -1 for numbers, while a lone "|" means no
  // flags at all.
  const Case cases[] = {{"Switch | CREATE", true, true, 3},
                        {"switch|often", true, false, 1},
                        {"|", true, true, 0},
                        {"", true, true, 255},
                        {"   ", false, true, -1},
                        {"12", false, true, 12},
                        {"a1", false, false, 0}};
  for (const Case& c : cases) {
    // Starts at a value no case expects, so a reader that leaves v unwritten is caught. Failing
    // cases write too: "switch|often" keeps the 1 read before the unknown word.
    int v = 99;
    const bool read =
        c.flag ? LanguageConfig::TryReadFlag(c.value, v) : LanguageConfig::TryReadInt(c.value, v);
    EXPECT_EQ(read, c.read) << c.value;
    EXPECT_EQ(v, c.v) << c.value;
  }
}

TEST(TranslateCache, KeepsWhatIsUsedWithinTwentyFrames) {
  TranslateCache cache;
  cache.Add("店", nullptr, "Shop");
  cache.Add("店", "x", "Shop x");
  for (int frame = 1; frame <= 40; ++frame) {
    cache.RemoveExpired();
    // Finding an entry renews it. Looked up at frames 19 and 38, the first entry never goes twenty
    // frames unused, while the one with "x" is not touched and is gone by the end.
    if (frame % 19 == 0) {
      EXPECT_NE(cache.Find("店", nullptr), nullptr) << frame;
    }
  }
  EXPECT_EQ(cache.Find("店", "x"), nullptr);
  EXPECT_EQ(*cache.Find("店", nullptr), "Shop");
}

// A pack template as the writer makes it: a header, then "#id" lines.
String Written(const Entries& records) {
  String text = "\"@title\",\"English\"\n\"@language\",\"en-US\"\n\"@author\",\"Your Name\"";
  for (const auto& [key, value] : records) text += "\n\"" + key + "\",\"" + value + "\"";
  return text;
}

TEST_F(Languages, TheOptimiserFoldsRepeatedNames) {
  const String source =
      "10,text,0-0,Shop 1\n11,text,1-0,Shop 2\n12,text,2-0,Shop\n13,text,3-0,Shop3\n"
      "14,text,4-0,Cafe\n15,text,5-0,Cafe\n16,text,6-0,Bar\n17,text,7-0,Bar 4\n"
      "18,text,8-0,Bar 4\n,,,second";
  const OptimizedPack pack = OptimizeLanguagePack(Written({{"#00010", "Shop 1"},
                                                           {"#00011", "Shop 2"},
                                                           {"#00012", "Shop"},
                                                           {"#00013", "Shop3"},
                                                           {"#00014", "Cafe"},
                                                           {"#00015", "Cafe"},
                                                           {"#00016", "Bar"},
                                                           {"#00017", "Bar 4"},
                                                           {"#00018", "Bar 4"},
                                                           {"", "second"}}),
                                                  source, true);
  const Array<RecordPtr> records = ReadLangPackRecords(pack.originalText);
  // A negative count in MID drops characters from the end: "Shop 1" without its last one, plus
  // '2', gives "Shop 2", and -0 keeps "Shop" whole. Equal texts become a bare reference, as 15
  // does, while 17 and 18 stay as they are.
  const std::pair<int, const char*> cases[] = {{11, "=MID(#00010,1,-1)&'2'"},
                                               {13, "=MID(#00012,1,-0)&'3'"},
                                               {15, "=#00014"},
                                               {17, "Bar 4"},
                                               {18, "Bar 4"}};
  for (const auto& [id, translation] : cases) {
    EXPECT_EQ(records[id]->To->FirstElement(), translation) << id;
  }
  EXPECT_TRUE(pack.originalText.StartsWith("\"@title\",\"English\"\n"));
  EXPECT_TRUE(pack.fileFooter.IsNull());
  EXPECT_EQ(pack.copyText, "");
}

TEST_F(Languages, TheOptimiserFillsInWhatAPackagedPackOfTheLocaleTranslates) {
  // Both packs are for French, but only the second has the full code of the locale, so "Mauvais"
  // must not be picked over "Boutique".
  assets_.Add("language.dat",
              Archive({{"fr/x_fr.csv", "\"@language\",\"fr\"\n\"#00001\",\"Mauvais\""},
                       {"fr/y_fr.csv",
                        "\"@title\",\"Francais\"\r\n\"@language\",\"fr-FR\"\r\n"
                        "\"#00001\",\"Boutique\"\r\n\"#00002\",\"=#00001\""},
                       {"fr/language_pack_template_ja.txt", "1,text,0-0,店\n2,text,1-0,店舗"}}));
  JLocale::SetDefault(JLocale("fr", "FR"));
  const String source = "1,text,0-0,店\n2,text,1-0,店舗\n3,text,2-0,棚";
  const Entries written{{"#00001", "店"}, {"#00002", "店舗"}, {"#00003", "棚"}};

  const OptimizedPack apart = OptimizeLanguagePack(Written(written), source, true);
  EXPECT_EQ(apart.fileFooter, "fr");
  EXPECT_TRUE(apart.originalText.StartsWith("\"@title\",\"Francais\"\n\"@language\",\"fr-FR\""));
  // The packaged #2 is only a reference to #1, and it is not carried over: 店舗 stays for the
  // translator.
  EXPECT_TRUE(apart.originalText.EndsWith("\n\"#00002\",\"店舗\"\n\"#00003\",\"棚\""));
  // With true as the last argument the found translations go into a text of their own; with false,
  // below, they are merged into the main text and the copy stays empty.
  EXPECT_TRUE(apart.copyText.EndsWith("\"@author\",\"\"\n\"#00001\",\"Boutique\""));

  const OptimizedPack together = OptimizeLanguagePack(Written(written), source, false);
  EXPECT_EQ(together.copyText, "");
  EXPECT_EQ(ReadLangPackRecords(together.originalText)[1]->To->FirstElement(), "Boutique");
  EXPECT_THROW(OptimizeLanguagePack("\"@title\",\"x\"", source, false), FormatException);
}

TEST_F(Languages, TheOptimiserLogsNoSavingOfAPackWithoutText) {
  const bool print = Config::PRINT;
  Config::PRINT = true;
  testing::internal::CaptureStderr();
  const OptimizedPack pack =
      OptimizeLanguagePack(Written({{"#00001", ""}}), "1,text,0-0,店", false);
  const std::string log = testing::internal::GetCapturedStderr();
  Config::PRINT = print;
  // The percentage is taken of a total of 0 characters, which must give 0 and not a division by
  // zero.
  EXPECT_NE(log.find("言語パックの最適化:0 => 0 文字 (-0%)"), std::string::npos) << log;
  EXPECT_TRUE(pack.originalText.EndsWith("\"#00001\",\"\""));
}

TEST_F(Languages, TheLoadedPackTranslatesTheTextsOfResources) {
  const Bytes text = Utf8Bytes("店\tShop\n店2\tShop 2\nother\tline");
  Start(JLocale("en", "US"));
  EXPECT_EQ(ConvertLanguagePack("Data/text.txt", text), text);  // no pack is loaded

  Start(JLocale("fr", "CA"));
  // A stray carriage return after the name is tolerated. The line "other" has no position in the
  // template and passes through unchanged.
  EXPECT_EQ(Utf8Text(ConvertLanguagePack("Data/text.txt\r", text)),
            "店\tBoutique\n店2\tBout. 2\nother\tline");
  EXPECT_EQ(ConvertLanguagePack("Data/text.csv", text), text);
  EXPECT_EQ(ConvertLanguagePack("Data/menu.txt", text), text);
}

TEST_F(Languages, APackTemplateIsWrittenForTheTranslator) {
  Config::OUTPUT_CSV_NAME = "Vendoria2";
  // Tags are stripped from the texts: the continuation line comes out as "more", and id 8, which
  // is nothing but tags, is left out altogether. An id longer than five digits is written in full.
  assets_.Add("language_pack_template_ja.txt",
              "7,Text,3-1&4-0,a \"q\", b\r\n,,,<po=c><po=c>more</po>\n8,text,0-0,<po=x></po>\n"
              "123456,text,1-0,x");
  const PackTemplate written = MakeLangPackTemplate(true, 115, true);
  EXPECT_EQ(written.file, "Vendoria2_ja.csv");
  EXPECT_EQ(written.orgData,
            "\"@title\",\"日本語\"\n\"@language\",\"ja-JP\"\n\"@scale\",\"auto\"\n"
            "\"@appli\",\"" +
                String::ValueOf(Config::PID) +
                " - Do not change\"\n\"@version\",\"1.15 - Do not change\"\n"
                "\"@author\",\"Your Name\"\n\"#00007\",\"a \"\"q\"\", b\"\n,\"more\"\n"
                "\"#123456\",\"x\"");
  EXPECT_TRUE(written.copyData.IsNull());
  const Template read = ReadTemplate(Utf8Bytes("7,Text,3-1&4-0,a,\"b\""));
  ASSERT_NE(read.Find(7), nullptr);
  EXPECT_EQ(read.Find(7)->File, "text");
  // Only the first three commas separate fields, so the text keeps its own comma and its quotes.
  EXPECT_EQ(read.Find(7)->From.FirstElement(), "a,\"b\"");
  EXPECT_EQ(read.Find(7)->Positions[1].Line, 4);
}

TEST_F(Languages, TheEnglishTemplateTakesTheLibrarysTranslationsInTurn) {
  const LangPackLibrary library =
      ReadLangPackLibrary({Utf8Bytes("\n 0,Yes\n5,Yes\n7,No"), Utf8Bytes("0,\"Oui\"\r\n5,Ouais")});
  ASSERT_EQ(library.size(), 2u);
  assets_.Add("language_pack_template_en.txt",
              "3,lib.language,0-0,Yes\n4,lib.language,1-0,Yes\n5,text,0-0,Yes");
  Config::DEBUG = false;
  const PackTemplate written = MakeLangPackTemplate(false, 5, false, library);
  EXPECT_EQ(written.file, Config::OUTPUT_CSV_NAME + ".csv");
  // The version is given in hundredths: 5 is written as 0.05, as 115 is 1.15 above.
  EXPECT_NE(written.orgData.IndexOf("\"0.05 - Do not change\""), -1);
  // The copy in the data folder is the text before the optimiser folds the repeated names.
  const String copy = Utf8Text(Deref(Storage::Read(Storage::MEDIA_DATAFOLDER, true, "text.txt")));
  // The two lib.language lines have the same English text, so the library's entries for Yes are
  // handed out in order, Oui and then Ouais. Id 5 belongs to another file and keeps Yes.
  EXPECT_TRUE(copy.EndsWith("\"#00003\",\"Oui\"\n\"#00004\",\"Ouais\"\n\"#00005\",\"Yes\""));
  EXPECT_TRUE(written.orgData.EndsWith("\"#00004\",\"=#00003\"\n\"#00005\",\"=#00003\""));

  for (const auto& parts :
       std::vector<std::vector<String>>{{"0,a\n"}, {"1000,a"}, {"a", "b", "c"}}) {
    std::vector<Bytes> bytes;
    for (const String& part : parts) bytes.push_back(Utf8Bytes(part));
    EXPECT_ANY_THROW(ReadLangPackLibrary(bytes)) << parts[0];
  }
}

TEST(PackFiles, RecordsTakeContinuationLines) {
  const Array<RecordPtr> records = ReadLangPackRecords("#3,\"a,b\"\r\n,y\n");
  // The array is indexed by id, so a single record #3 needs four places. A line that starts with a
  // comma adds a further text to the record above it.
  ASSERT_EQ(records.Length(), 4);
  EXPECT_EQ(*records[3]->To, (Vector<String>{"a,b", "y"}));
  EXPECT_EQ(NameElement("1", "Item+1").Footer, "+1");
}

}  // namespace
}  // namespace fw::Language
