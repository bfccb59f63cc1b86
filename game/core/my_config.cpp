/*
 * Overwrites the framework's static Config fields with this game's values and reads two server
 * addresses from Settings. Apply takes the debug state from Settings too, so the settings must be
 * available before it is called.
 */
#include "game/core/my_config.h"

#include "framework/base/config.h"
#include "framework/base/settings.h"

namespace game::MyConfig {
namespace {

// Config's other debug switches, such as the speed keys, keep their defaults and stay on.
void ApplyDebugSwitches(bool debug) {
  Config::DEBUG = debug;
  // Switches given a constant here are the same in both modes and do not follow debug.
  Config::PTW = false;
  Config::COUNT_ENABLE = debug;
  Config::PRINT = debug;
  Config::USE_UNUSE_CHECK = debug;
  Config::DEBUG_CMD = debug;
  Config::SHOW_DEBUG = debug;
  Config::SHOW_FPS = debug;
  Config::SHOW_MEM = false;
  Config::TRACE_URL = true;
  Config::DEBUG_UID = true;
  Config::UID = "PLACEHOLDERA";
  Config::ZARNU_EDITOR = false;
}

}  // namespace

// The empty default lets a caller test for a missing address without handling null.
String URL_ACCESS_COUNTR() { return Settings::Get("url_access_counter", ""); }

String URL_MAKE_USERID() { return Settings::Get("url_make_user_id"); }

void Apply() {
  ApplyDebugSwitches(Settings::IsDebug());

  Config::PID = 138;
  Config::APPLI_NAME = "Tobrin2";
  Config::OUTPUT_CSV_NAME = "Vendoria2";
  Config::REGIST_ENABLE = true;
  Config::ICLOUD = true;
  Config::MULTI_USER_ENABLE = true;

  Config::LANGUAGE = -1;  // follows the system
  Config::LOCALIZE_FONT_SCALE = false;
  Config::LOWDEPTH_TEST = true;
  Config::FULLSCREEN = false;

  Config::ADMOB_ENABLE = false;
  Config::AD_UNIT_ID = "";
  Config::AD_SIZE = 0;
}

}  // namespace game::MyConfig
