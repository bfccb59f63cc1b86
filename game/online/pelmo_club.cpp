#include "game/online/pelmo_club.h"

#include "framework/base/settings.h"
#include "framework/language/language.h"
#include "framework/native/pelmo_plugin.h"

namespace game::PelmoClub {
namespace {

String GuidePage() {
  String site = Settings::Get("server.club_site", "");
  if (site.IsEmpty()) return site;
  if (!site.EndsWith("/")) site += "/";
  const char* page = Language::Japanese() ? "guide.html" : "guide_en.html";
  return site + "android/pelmoclub/" + page;
}

}  // namespace

const String& SITE_URL() {
  static const String url = GuidePage();  // chosen once, as the constant it stands for
  return url;
}

bool FinishActivity() { return PelmoPlugin::ClosePelmoClub(); }

}  // namespace game::PelmoClub
