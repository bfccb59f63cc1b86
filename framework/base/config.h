// The framework's build and run settings. They are written at start-up, when the game lays its own
// values over these defaults with Create, and read from anywhere afterwards.
#pragma once

#include <functional>

#include "framework/base/string.h"

namespace fw::Config {

inline constexpr int APPLITYPE_DOCOMO = 0;
inline constexpr int APPLITYPE_SOFTBANK = 1;
inline constexpr int APPLITYPE_ANDROID = 2;
inline constexpr int APPLITYPE_IPHONE = 3;

inline constexpr int BUILDTYPE_NORMAL = 0;
inline constexpr int BUILDTYPE_AMAZON = 1;
inline constexpr int BUILDTYPE_AU = 2;
inline constexpr int BUILDTYPE_SUGO = 3;

// ---- Platform, build and product ----

// Chooses resource formats and URLs, and stays ANDROID on a desktop: IS_DEVICE tells the two apart.
inline int APPLI_TYPE = APPLITYPE_ANDROID;
inline constexpr bool IS_DEVICE = false;
inline int BUILD_TYPE = BUILDTYPE_NORMAL;
inline int APPLI_VERSION = 100;
inline int PID = 25;
inline String PID_NAME = "cGlk";
inline String APPLI_NAME = "qx_android_ja";
inline String APP_ID;
inline String CGI_COMMON_QUERY;
inline String OUTPUT_CSV_NAME = "output";
inline bool ZARNU_EDITOR = false;

// ---- Debugging. The switches do not follow DEBUG: a game that turns it off turns them off too.
// ----

inline bool DEBUG = true;
inline bool PTW = false;  // A debug build without the visible aids.
inline bool PRINT = true;
inline bool COUNT_ENABLE = true;
inline bool USE_UNUSE_CHECK = true;
inline bool DEBUG_CMD = true;
inline bool DEBUG_CMD_DEV = true;
inline bool SHOW_DEBUG = true;
inline bool SHOW_FPS = true;
inline bool MUTE_SE = true;
inline bool FPS_UNLIMITED = false;
inline bool DEBUG_FAST = true;
inline bool DEBUG_SLOW = true;
inline bool FAST_LOADER = false;
inline bool LOG_COMPRESS = true;

// ---- Storage, modules and text ----

inline bool USE_HEAP_STORAGE = true;
inline String ROOT_FOLDER = "";
inline bool MULTIPLE_PACKAGE = false;
inline bool MULTI_USER_ENABLE = false;
inline bool SAVEDATA_LOCALIZE = false;
inline int LANGUAGE = -1;  // -1 chosen at run time, 0 Japanese, 1 English.
inline bool TRANSLATE = true;

// ---- Display and advertising ----

inline bool FULLSCREEN = false;
inline bool LANDSCAPE_GAME = false;
inline bool LOWDEPTH_TEST = false;
inline bool FRAMEWORK = false;
inline bool LOCALIZE_FONT_SCALE = false;
inline bool ICLOUD = false;
inline bool ADMOB_ENABLE = false;
inline String AD_UNIT_ID = "";
inline int AD_SIZE = 0;
inline int AD_LOCATION = 1;

// ---- Servers. Init builds these; each stays null while the settings file names no host for it.
// ----

inline bool REGIST_ENABLE = false;
inline String PELMO_ACOUNT_SERVER;
inline String NUMB_SERVER;
inline String URL_PACKAGE;
inline String URL_REGIST;
inline String URL_RANKING;
inline String URL_REGIST_SCORE;
inline String URL_GET_SCORE;
inline String URL_DATA;
inline String URL_SITE;
inline String URL_SP;
inline String URL_PHP;
inline String URL_VERSIONUP;

// ---- Statistics of the drawing layer ----

inline int drawImageCount_ = 0;
inline int drawStringCount_ = 0;
inline int drawShapeCount_ = 0;
inline int drawImageArea_ = 0;
inline int drawSourceImageArea_ = 0;
inline int createImageArea_ = 0;
inline int checkCount_ = 0;  // Drawn frames, for the expiry of images.

// ---- For a game's own use: the framework reads none of these ----

inline int REGIST_WAIT = 30;
inline bool POST_MARK = true;
inline bool USE_MEMORY = true;
inline bool USE_MEXA_UNIT1 = true;
inline bool NUMPADCONTROL = false;
inline bool FAST_BRIGHTNESS = true;
inline bool MU_VC_APPEND_JA = false;
inline bool LOG_TAPJOY = true;
inline bool LOG_STORE = true;
inline bool TRACE_URL = true;
inline bool DEBUG_UID = true;
inline String UID = "debug0000001";
inline bool DEBUG_SEND_SC = false;
inline bool SHOW_MEM = false;
inline bool SHOW_GUIDEPOINT = true;
inline bool DEBUG_MONEYUP = true;
inline bool INTERNET = true;

// Runs `applyGameSettings`, which assigns the settings above. It cannot change APPLI_TYPE, nor, in
// a module hosted by another application, the host's debug, editor and advertising settings.
void Create(const std::function<void()>& applyGameSettings);

// Builds the server URLs from the hosts in the settings file.
void Init(const String& sourceUrl = nullptr);

// The name with this platform's resource extensions: ".gif" becomes ".png", ".mld" ".ogg".
String ConvertExtension(const String& file);

String GetPlatform();
bool CheckVRAM();

// The value of a line "key = letters0" of config.inf in the settings folder, or null.
String GetConfigValue(const String& key);

}  // namespace fw::Config
