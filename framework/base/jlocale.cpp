/*
 * Defines the named locales and keeps one default for the whole process. GetDefault returns the
 * stored default or, if there is none yet, has FindDefault work it out and stores it through
 * SetDefault. A locale set before the first GetDefault is returned without the preference or the
 * system being consulted.
 */
#include "framework/base/jlocale.h"

#include <mutex>

#include "framework/base/hooks.h"
#include "platform/desktop/system_locale.h"

namespace fw {
namespace {

// Guards defaultLocale, which is empty until a default is set or found.
std::mutex mutex;
std::optional<JLocale> defaultLocale;

JLocale FindDefault() {
  const String emulation = Hooks::Get().GetPreferenceString("LANGUAGE_EMULATION");
  if (emulation.IsEmpty()) {
    const platform::Locale system = platform::SystemLocale();
    return JLocale(system.language, system.country);
  }
  const Array<String> parts = emulation.Split(u'-');
  // "ko-KR" gives "ko" and "KR", while a plain "ko" leaves the country empty. Parts after the
  // second are ignored.
  return JLocale(parts[0], parts.HasIndex(1) ? parts[1] : "");
}

}  // namespace

const JLocale JLocale::CANADA("en", "CA");
const JLocale JLocale::CANADA_FRENCH("fr", "CA");
const JLocale JLocale::CHINA("zh", "CN");
const JLocale JLocale::CHINESE("zh");
const JLocale JLocale::ENGLISH("en");
const JLocale JLocale::FRANCE("fr", "FR");
const JLocale JLocale::FRENCH("fr");
const JLocale JLocale::GERMAN("de");
const JLocale JLocale::GERMANY("de", "DE");
const JLocale JLocale::ITALIAN("it");
const JLocale JLocale::ITALY("it", "IT");
const JLocale JLocale::JAPAN("ja", "JP");
const JLocale JLocale::JAPANESE("ja");
const JLocale JLocale::KOREA("ko", "KR");
const JLocale JLocale::KOREAN("ko");
// Equal to CHINA and SIMPLIFIED_CHINESE, since locales compare by language and country.
const JLocale JLocale::PRC("zh", "CN");
const JLocale JLocale::ROOT("");
const JLocale JLocale::SIMPLIFIED_CHINESE("zh", "CN");
const JLocale JLocale::TAIWAN("zh", "TW");
const JLocale JLocale::TRADITIONAL_CHINESE("zh", "TW");
const JLocale JLocale::UK("en", "GB");
const JLocale JLocale::US("en", "US");

JLocale JLocale::GetDefault() {
  {
    const std::scoped_lock lock(mutex);
    if (defaultLocale) return *defaultLocale;
  }
  // Outside the lock: the preference may be fetched through the UI thread.
  const JLocale found = FindDefault();
  // SetDefault takes the same mutex, which is not recursive, so the block above must have released
  // it.
  SetDefault(found);
  return found;
}

void JLocale::SetDefault(const JLocale& locale) {
  const std::scoped_lock lock(mutex);
  defaultLocale = locale;
}

String JLocale::ToString() const {
  return country_.IsEmpty() ? language_ : language_ + "-" + country_;
}

}  // namespace fw
