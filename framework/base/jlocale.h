// A language and a country.
#pragma once

#include "framework/base/string.h"

namespace fw {

class JLocale {
 public:
  static const JLocale CANADA, CANADA_FRENCH, CHINA, CHINESE, ENGLISH, FRANCE, FRENCH, GERMAN,
      GERMANY, ITALIAN, ITALY, JAPAN, JAPANESE, KOREA, KOREAN, PRC, ROOT, SIMPLIFIED_CHINESE,
      TAIWAN, TRADITIONAL_CHINESE, UK, US;

  explicit JLocale(const String& language = "", const String& country = "")
      : language_(language), country_(country) {}

  // The preference "LANGUAGE_EMULATION" ("ko-KR") or else the system's locale, as first found.
  static JLocale GetDefault();
  static void SetDefault(const JLocale& locale);

  const String& GetLanguage() const { return language_; }
  const String& GetCountry() const { return country_; }
  String ToString() const;  // "ja-JP", "ja"

  bool operator==(const JLocale&) const = default;
  bool Equals(const JLocale& other) const { return *this == other; }

 private:
  String language_;
  String country_;
};

}  // namespace fw
