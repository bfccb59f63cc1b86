/*
 * Lays the game's values over the defaults and then puts back those that are not the game's to
 * decide. The rest answers questions that depend on the platform, and looks up single values in a
 * text file.
 */
#include "framework/base/config.h"

#include <fstream>
#include <tuple>

#include "framework/base/hooks.h"
#include "framework/base/jsystem.h"
#include "framework/base/settings.h"
#include "framework/base/string_util.h"

namespace fw::Config {
namespace {

// What a hosted module takes from its host, not from its own configuration.
auto HostSettings() {
  // A tuple of references, so the one list serves both to read the values and to assign them.
  return std::tie(DEBUG, PTW, COUNT_ENABLE, PRINT, USE_UNUSE_CHECK, NUMPADCONTROL, ZARNU_EDITOR,
                  AD_UNIT_ID, DEBUG_CMD, DEBUG_SEND_SC, DEBUG_CMD_DEV, SHOW_DEBUG, SHOW_FPS,
                  SHOW_MEM, MUTE_SE, FPS_UNLIMITED, SHOW_GUIDEPOINT, DEBUG_SLOW, DEBUG_FAST,
                  DEBUG_MONEYUP, MU_VC_APPEND_JA);
}

void EmulateBuildLanguage() {
  const String build = Hooks::Get().GetPreferenceString("BUILD_EMULATION");
  // With any other value, LANGUAGE stays as the game set it.
  if (build == "mu") LANGUAGE = -1;
  if (build == "ja") LANGUAGE = 0;
  if (build == "en") LANGUAGE = 1;
}

bool IsAsciiLetterOrDigit(char16_t unit) {
  // The range is tested first because the cast keeps only the low byte: U+0141 would otherwise
  // pass as 0x41, the letter A.
  return unit < 0x80 && std::isalnum(static_cast<unsigned char>(unit));
}

}  // namespace

void Create(const std::function<void()>& applyGameSettings) {
  if (!applyGameSettings) return;
  const int appliType = APPLI_TYPE;
  // Copies the values; the tied references alone would show the game's changes.
  const auto hostValues =
      std::apply([](const auto&... value) { return std::tuple(value...); }, HostSettings());

  applyGameSettings();

  APPLI_TYPE = appliType;
  if (!Hooks::Get().IsRootApplication()) HostSettings() = hostValues;
  // Comes after the restoring, so in a hosted module the host's ZARNU_EDITOR decides.
  if (ZARNU_EDITOR) EmulateBuildLanguage();
}

String ConvertExtension(const String& file) {
  if (APPLI_TYPE < APPLITYPE_SOFTBANK || APPLI_TYPE > APPLITYPE_IPHONE) return file;
  const char* soundExtension = APPLI_TYPE == APPLITYPE_SOFTBANK ? ".spf" : ".ogg";
  return StringUtil::Replace(StringUtil::Replace(file, ".gif", ".png"), ".mld", soundExtension);
}

String GetPlatform() { return JSystem::GetProperty("microedition.platform"); }

bool CheckVRAM() {
  return APPLI_TYPE != APPLITYPE_DOCOMO && JSystem::GetProperty("Platform").IndexOf("SH") > 0;
}

String GetConfigValue(const String& key) {
  std::ifstream file((Settings::Folder() + "/config.inf").Utf8());
  for (std::string line; std::getline(file, line);) {
    const Array<String> sides = StringUtil::Split(line, "=");
    if (sides.Length() != 2 || sides[0] != key || sides[1].IsEmpty()) continue;
    // The first acceptable line wins; a value with other characters is passed over and the search
    // goes on. A file that cannot be opened gives no lines, hence null.
    if (std::ranges::all_of(sides[1], IsAsciiLetterOrDigit)) return sides[1];
  }
  return nullptr;
}

}  // namespace fw::Config
