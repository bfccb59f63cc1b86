// Config::Init. The hosts, and the path segments that belong to a deployment, are settings.

#include "framework/base/config.h"
#include "framework/base/hooks.h"
#include "framework/base/settings.h"

namespace fw::Config {
namespace {

constexpr const char* kPlain = "http://";
constexpr const char* kSecure = "https://";

// A host may be given with a scheme of its own. Null when it is not set.
String Server(const char* scheme, const String& hostKey) {
  const String host = Settings::Get(hostKey);
  // The scheme goes only before a bare host name. Null passes through, and Url then hands it on,
  // so one unset host leaves the URLs built on it null.
  return host.IsNull() || host.Contains("://") ? host : scheme + host;
}

// Without a server there is no URL.
String Url(const String& server, const String& path) {
  return server.IsNull() ? server : server + path;
}

// "gm25" for a PID of 25.
String GameFolder() { return String("gm") + PID; }
// "qx_android_ja" gives "qx".
String ShortName() { return APPLI_NAME.Split(u'_')[0]; }
// Taken when the URLs are built: a later change of PID or CGI_COMMON_QUERY does not reach them
// until Init runs again.
String Query() { return "?" + CGI_COMMON_QUERY + "&pid=" + PID; }

String FolderOf(const String& url) {
  // Keeps the last slash, so that file names can be appended directly: "a/bin/qx.jar" gives
  // "a/bin/".
  return url.IsEmpty() ? String() : url.Substring(0, url.LastIndexOf(u'/') + 1);
}

String RootOf(const String& folder) {
  // Skips the two slashes of the scheme. The length of the longer scheme, 8, serves the shorter
  // one too: there it passes over just the first character of the host. The minimum keeps the
  // start inside a shorter text.
  const int afterScheme = std::min(String(kSecure).Length(), folder.Length());
  const int slash = folder.IndexOf(u'/', afterScheme);
  return slash < 0 ? folder : folder.Substring(0, slash + 1);
}

// Derives the common set of URLs from the folder of the package. Callers that need another
// URL_SITE or URL_SP assign it after this call, since it sets both.
void BuildUrlsBesidePackage(const String& package) {
  const String base = FolderOf(package);
  // On Android the scripts lie in the package's own folder. Elsewhere the path climbs two levels:
  // from "game/gm25/bin/" it leads to "game/cgi/".
  const String cgi = Url(base, APPLI_TYPE == APPLITYPE_ANDROID ? "" : "../../cgi/");
  URL_PACKAGE = package;
  URL_REGIST = Url(cgi, "regist.php" + Query());
  URL_RANKING = Url(cgi, "ranking.php" + Query());
  URL_REGIST_SCORE = Url(cgi, "regist_score.php" + Query());
  URL_GET_SCORE = Url(cgi, "get_score.php" + Query());
  URL_DATA = Url(base, APPLI_TYPE == APPLITYPE_SOFTBANK ? "sb/" : "903/");
  URL_SITE = Url(RootOf(base), "?" + CGI_COMMON_QUERY + "&from=" + GameFolder());
  URL_SP = Url(base, "save.php" + Query());
  URL_PHP = Url(base, "php/");
}

String CampaignPage() {
  // DEBUG chooses the host here and the id below; the two must switch together.
  const String server = Server(kSecure, DEBUG ? "host.campaign_staging" : "host.campaign");
  return Url(server,
             "/cs/cpsite.html?id=" + Settings::Get(DEBUG ? "campaign.staging_id" : "campaign.id"));
}

String PortalPage() {
  String path = APPLI_TYPE == APPLITYPE_IPHONE ? "/iphone/" : "/android/";
  if (APPLI_TYPE == APPLITYPE_ANDROID) {
    // Leaves before the portal's path is used: this build has a page of its own.
    if (BUILD_TYPE == BUILDTYPE_SUGO) return CampaignPage();
    if (BUILD_TYPE == BUILDTYPE_AMAZON) path += "amazon/";
    if (BUILD_TYPE == BUILDTYPE_AU) path += "au/";
  }
  // Added last, so an Amazon build that is not Japanese gets "/android/amazon/en/".
  if (!Hooks::Get().IsJapanese()) path += "en/";
  return Url(Server(kPlain, "host.portal"), path + "?pid=" + PID + "&from=on50");
}

void BuildSmartphoneUrls() {
  const String folder = "/" + Settings::Get("path.package") + "/" + GameFolder() + "/";
  BuildUrlsBesidePackage(Url(Server(kPlain, "host.web"), folder + APPLI_NAME + ".jar"));
  // Replaces the address that the line above has just set.
  URL_SITE = PortalPage();
}

// The carrier portal that the package came from; null when it came from our own site.
String CarrierPortalOf(const String& sourceUrl) {
  for (const char* key : {"host.carrier_portal_dev", "host.carrier_portal"}) {
    const String portal = Server(kPlain, key);
    // An unset host is passed over, so it cannot count as a match.
    if (!portal.IsNull() && sourceUrl.StartsWith(portal)) return portal;
  }
  return nullptr;
}

// Joins with plain `+` because `portal` is known not to be null here.
void BuildCarrierPortalUrls(const String& portal) {
  const String games = portal + "/SB/game/";
  BuildUrlsBesidePackage(games + GameFolder() + "/bin/" + APPLI_NAME + ".jar");
  URL_SP = games + Settings::Get("path.support") + "/spout/" + GameFolder() + "/";
  URL_SITE = portal + "/?uid=1&sid=" + Settings::Get("carrier.site_id") + "&from=" + GameFolder();
  URL_VERSIONUP = portal + "/i/f/game.php?cmd=download&" + PID_NAME + "=" + PID + "&v=1";
}

void BuildCarrierSiteUrls() {
  const String folder = Url(Server(kPlain, "host.site"), "/appli/" + ShortName() + "/bin/");
  BuildUrlsBesidePackage(Url(folder, APPLI_NAME + ".jar"));
  URL_SP = Url(folder, "SB/");
  const String page =
      "/download/htm/" + Settings::Get("carrier.account") + "/" + APPLI_NAME + ".htm";
  URL_SITE = Url(Server(kPlain, "host.carrier_download"), page);
  URL_VERSIONUP = URL_SITE;
}

}  // namespace

// Reads APPLI_TYPE, BUILD_TYPE, DEBUG, PID and the names, so the game's settings must be in place
// first. `sourceUrl` matters only on the types other than Android and iPhone: SoftBank uses it to
// recognise the portal, the remaining ones take it as the package's own address. URL_VERSIONUP is
// set only in the two SoftBank branches.
void Init(const String& sourceUrl) {
  if (APPLI_TYPE == APPLITYPE_ANDROID || APPLI_TYPE == APPLITYPE_IPHONE) {
    BuildSmartphoneUrls();
  } else if (APPLI_TYPE != APPLITYPE_SOFTBANK) {
    BuildUrlsBesidePackage(sourceUrl);
  } else if (const String portal = CarrierPortalOf(sourceUrl); !portal.IsNull()) {
    BuildCarrierPortalUrls(portal);
  } else {
    BuildCarrierSiteUrls();
  }

  const String accounts = Server(kSecure, DEBUG ? "host.account_dev" : "host.account");
  PELMO_ACOUNT_SERVER = Url(accounts, "/web/");
  NUMB_SERVER = Url(accounts, "/ncmb/");
}

}  // namespace fw::Config
