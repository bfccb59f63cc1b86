/*
 * Checks the text helpers: splitting, replacing, padding, decoding of several encodings, and URL
 * escaping. Many cases separate null, empty and missing text, which these functions treat
 * differently. The Shift_JIS table is also compared code by code with iconv as an independent
 * source. Hooks are shared between tests, so the test that sets one restores them on leaving.
 */
#include <gtest/gtest.h>
#include <iconv.h>

#include "framework/base/hooks.h"
#include "framework/base/jstring.h"
#include "framework/base/string_ex.h"
#include "framework/base/string_util.h"
#include "framework/base/url_coder.h"
#include "framework/codec/streams.h"

namespace fw {
namespace {

using Texts = Array<String>;

String Sjis(const Bytes& bytes) { return JString::New(bytes, "shift_jis"); }

TEST(StringUtil, Splits) {
  EXPECT_EQ(StringUtil::Split("a, b\t,c", ","), (Texts{"a", "b", "c"}));
  EXPECT_EQ(StringUtil::Split(",a,", ","), (Texts{"", "a", ""}));
  EXPECT_EQ(StringUtil::Split(", ,a,", ",", true), Texts{"a"});
  EXPECT_EQ(StringUtil::Split("", ","), Texts{});
  // The flags here drop empty pieces, switch trimming off and read escapes. An escaped comma does
  // not split, an unknown escape such as \q disappears whole, and so does a lone backslash at the
  // end.
  EXPECT_EQ(StringUtil::Split(R"(a\,b,c\\,x\ty\q\)", ",", true, false, true),
            (Texts{"a,b", "c\\", "x\ty"}));
  EXPECT_EQ(StringUtil::SplitIntegers("1, -2,,3", ","), (Array<int>{1, -2, 3}));
  EXPECT_THROW(StringUtil::Split("a", ""), ArgumentException);
}

TEST(StringUtil, ReplacesAgainButAlwaysEnds) {
  // The result is searched again: aaab, aab, ab, b.
  EXPECT_EQ(StringUtil::Replace("aaab", "ab", "b"), "b");
  EXPECT_EQ(StringUtil::Replace("a-a", "a", "aa"), "aa-aa");
  // The new text forms another "ab" with the b behind it. Replacing that too would make the text
  // grow without end, so it stays.
  EXPECT_EQ(StringUtil::Replace("abb", "ab", "bbaa"), "bbaab");
  EXPECT_EQ(StringUtil::Replace("a", "", "x"), "a");
  EXPECT_EQ(StringUtil::Replace("a", "a", nullptr), "a");
}

TEST(StringUtil, FillsPlaceHoldersWithTranslations) {
  const ScopeExit restore(Hooks::Reset);
  Hooks::Get().TranslateText = [](const String& text, bool) { return text.ToUpper(); };
  // The values are split at the tab and translated one by one. A place holder inside an inserted
  // value stays as it is, and so does <2>, which has no value.
  EXPECT_EQ(StringUtil::Replace("<1> <0> <2>", "x<0>\ty"), "Y X<0> <2>");
  EXPECT_EQ(StringUtil::Replace("<0>", ""), "<0>");
}

TEST(StringUtil, JoinsPadsAndWidens) {
  EXPECT_EQ(StringUtil::Join(",", String(), "a", Array<Texts>{Texts{"b", "c"}}, String(), 4),
            "a,b,c,,4");
  // The width counts columns, not characters: é takes two of the three, so one zero is added.
  EXPECT_EQ(StringUtil::FormatString("é", 3, u'0'), "0é");
  EXPECT_EQ(StringUtil::FormatString("12", 6, u'＊', true), "12＊＊");
  EXPECT_EQ(StringUtil::ToWideString("A ~あ"), "Ａ ～あ");
}

TEST(StringUtil, RefusesAMissingTextToWorkOn) {
  EXPECT_THROW(StringUtil::Escape(nullptr), NullReferenceException);
  EXPECT_THROW(StringUtil::FormatString(nullptr, 2, u'0'), NullReferenceException);
  EXPECT_THROW(StringUtil::ToWideString(nullptr), NullReferenceException);
  EXPECT_EQ(StringUtil::Escape(""), "");
}

TEST(StringUtil, TakesOnlyMalformedUtf8ForShiftJis) {
  // A real U+FFFD in valid UTF-8 must not be mistaken for the mark of a failed decoding.
  EXPECT_EQ(StringUtil::GetString(StringEx::GetBytes("店\uFFFD")), "店\uFFFD");
  EXPECT_EQ(StringUtil::GetString(Bytes{0x82, 0xA0}), "あ");
  EXPECT_EQ(StringUtil::GetString(Bytes{}), "");
}

TEST(StringUtil, LoadsUntrimmedLines) {
  const Bytes file = StringEx::GetBytes("a\r\nb\n");
  ByteArrayInputStream all(file);
  EXPECT_EQ(StringUtil::LoadStringArray(all), (Texts{"a\r", "b", ""}));
  ByteArrayInputStream skipping(file);
  EXPECT_EQ(StringUtil::LoadStringArray(skipping, true), (Texts{"a\r", "b"}));
}

TEST(ShiftJis, DecodesKnownCodesAndGaps) {
  EXPECT_EQ(Sjis({0x5C, 0x7E, 0xB1, 0x88, 0x9F, 0x87, 0x40, 0x81, 0x60}), "\\~ｱ亜①\uFF5E");
  // 0x80 gives one NUL, the pair 0x81 0x20 another, and 0xFA a third without taking the next byte
  // along, so 0x40 is still read as "@".
  EXPECT_EQ(Sjis({0x80, 0x81, 0x20, 0xFA, 0x40}), String(u'\0', 3) + "@");
  EXPECT_EQ(JString::New(Bytes{0x41, 0x82, 0xA0, 0x42}, 1, 2, "Shift_JIS"), "あ");
  EXPECT_THROW(Sjis({0x41, 0x82}), IndexOutOfRangeException);
  EXPECT_THROW(JString::GetSJIS(Bytes{0x41}, 1, 1), ArgumentException);
}

TEST(ShiftJis, EveryMappedCodeAgreesWithIconv) {
  const iconv_t converter = iconv_open("UTF-16LE", "CP932");
  const ScopeExit close([&] { iconv_close(converter); });
  int mapped = 0;
  for (int code = 1; code <= 0xFFFF; ++code) {
    if (JString::GetUnicode(code) == 0) continue;
    ++mapped;
    Bytes bytes = code > 0xFF ? Bytes{uint8_t(code >> 8), uint8_t(code)} : Bytes{uint8_t(code)};
    // Starts at zero for each code, so a code that iconv rejects cannot match the nonzero entry of
    // the table.
    char16_t expected = 0;
    auto* in = reinterpret_cast<char*>(bytes.data());
    auto* out = reinterpret_cast<char*>(&expected);
    size_t inLeft = bytes.size();
    size_t outLeft = sizeof expected;
    iconv(converter, &in, &inLeft, &out, &outLeft);
    ASSERT_EQ(code < 0xED00 ? Sjis(bytes)[0] : JString::GetUnicode(code), expected) << code;
  }
  // Codes without an entry are skipped in the loop, so only this count would reveal entries that
  // got lost.
  EXPECT_EQ(mapped, 7914);
}

TEST(Encodings, AreFoundByName) {
  EXPECT_EQ(StringEx::GetBytes("あ€a", "Shift_JIS"), (Bytes{0x82, 0xA0, '?', 'a'}));
  EXPECT_EQ(JString::New(Bytes{0xA4, 0xA2, 0xFF, 'a'}, "EUC-JP"), "あ\uFFFDa");
  EXPECT_THROW(JString::New(Bytes{}, "no such encoding"), ArgumentException);
}

TEST(StringEx, UsesEndsAndOffsets) {
  EXPECT_EQ(StringEx::SubstringJ("abcdef", 2, 4), "cd");
  EXPECT_THROW(StringEx::SubstringJ("abcdef", 4, 2), IndexOutOfRangeException);
  // The search runs backwards from index 2, so the b at index 3 is not seen.
  EXPECT_EQ(StringEx::LastIndexOf("abab", 'b', 2), 1);
  EXPECT_TRUE(StringEx::StartsWith("abc", "", 10));
  EXPECT_FALSE(StringEx::StartsWith("abc", "cd", 2));
  EXPECT_FALSE(StringEx::EqualsIgnoreCase("", nullptr));
  EXPECT_THROW(StringEx::Length(nullptr), NullReferenceException);
}

TEST(UrlCoders, EscapeNearlyEverything) {
  EXPECT_EQ(URLEncoder::Encode("A-_ .*~あ\n"), "%41-_+.*%7E%E3%81%82%0A");
  // A blank may stand in for the first hex digit, so "% A" is 0x0A, a line feed.
  EXPECT_EQ(URLDecoder::Decode("%61+b%2B%e3%81%82店% A"), "a b+あ店\n");
  EXPECT_THROW(URLDecoder::Decode("%2"), ArgumentOutOfRangeException);
  EXPECT_THROW(URLDecoder::Decode("%zz"), FormatException);
}

}  // namespace
}  // namespace fw
