#pragma once

// The slot numbers of the two saves. They are the stored format: append, never renumber.

namespace game {

// The records of the save store.
struct RSSYS {
  enum : int { SYSSAVE, SAVE1, SAVE2, AUTO1, AUTO2 };
};

// The system save's ints.
struct SYSSAVEI {
  enum : int {
    VER,
    FLAG,
    DLCNT,
    BGM_LEVEL,  // 0 to 5
    SE_LEVEL,   // 0 to 5
    REGIST_WAIT,
    SAVE1_DATE,  // year * 10000 + month * 100 + week; -1 for an empty slot
    SAVE2_DATE,
    AUTO1_DATE,
    AUTO2_DATE,
    CURRENT_SAVE,
    OPEN_HIGHSPEED,
    GORRAX,
    FRIEND_BONUS_COUNT,
    VIBRATION,
    SAVEDATA_VERSION,
    SCREEN_ORIENTATION,
    CURRENCY,  // 1 shows money divided by 100, with the second currency mark
    PADMODE,
    INTERSTITIAL,
    AGREE_KIYAKU,
    READ_WEB_PAGE,
    STORE_PELMO_LIMIT,
    TWITTED,
    LANDSPACE,
    REVIEWED_COIN_GET,
    REVIEWED,
    FIRST_BOOT = 28,
    BUILD_HINT = 30,
    SCREEN,  // 0 is full screen
    ZOOM_OUT,
    QUALITY,  // PRIORITY_DRAW or PRIORITY_PERFORMANCE
    END
  };
};

// The system save's longs. Times are in seconds.
enum : int {
  SYSSAVEL_STAMINA_TIME,
  SYSSAVEL_STAMINA_NOW,
  SYSSAVEL_TIME_SERVER,
  SYSSAVEL_TIME_APPLI,
  SYSSAVEL_TIME_REFRESH,
  SYSSAVEL_TIME_LAST,
  SYSSAVEL_NEXT_MON,
  SYSSAVEL_BOOT_COUNT,
  SYSSAVEL_HIGHSCORE,
  SYSSAVEL_NET_HIGHSCORE,
  SYSSAVEL_MONEY_HIGHSCORE,
  SYSSAVEL_MONEY_NET_HIGHSCORE,
  SYSSAVEL_SAVE_DATE,
  SYSSAVEL_END
};

// The system save's texts.
struct SYSSAVES {
  enum : int {
    HIGHSCORE_NAME,
    MONEY_HIGHSCORE_NAME,
    SAVE1_NAME,
    SAVE2_NAME,
    SAVE1_MONEY,
    SAVE2_MONEY,
    AUTO1_NAME,
    AUTO2_NAME,
    AUTO1_MONEY,
    AUTO2_MONEY,
    ERROR,
    USER_ID,
    BOOT_TIMEZONE,
    SAVE_ERROR,
    END
  };
};

// The system save's byte arrays.
struct SYSSAVEB {
  enum : int {
    CHARAS,
    EMPLOY,
    PELMO_SERVICE,
    GAME_SLOT,
    DISCOVER_TENANT,   // a byte for each model: 1 when a finished game found it
    DISCOVER_SPFLOOR,  // the same for special floors
    VISITORS,
    MAX
  };
};

// The child trees of the two saves.
enum : int { SYSSAVEP_END };
enum : int { SAVEP_EVENT_NUM, SAVEP_END };

// The game save's ints. The record holds one more, which is always 0.
struct SAVEI {
  enum : int {
    FLAG,
    QUALITY,
    GAME_SPEED,  // 0 normal, 1 fast
    RIDE_TALK_CHARA = 4,
    SAVEDATA_VERSION,
    TALK_CHARA,
    SCALE,  // the store view's zoom in percent
    HEART,
    DPOINT,
    STAR,
    WEEK,   // 0 to 3
    MONTH,  // 0 to 11
    YEAR,   // from 1
    TIME,
    ENDING,
    MAX
  };
};

struct SAVEL {
  enum : int { MONEY, LEVEL, ELAPSED_TIME, END };
};

struct SAVES {
  enum : int { NAME, END };
};

// The game save's blocks, one for each owner of state.
struct SAVEB {
  enum : int {
    DEPART,
    PLAYERDATA,
    CUSTOMER_OBJ,
    CUSTOMERDATA,
    CAMERA,
    VEHICLE,
    APART,
    EVENT,
    DELAY_EVENTS,
    RIVAL,
    PELMO_SERVICE,
    QUESTIONNAIRE,
    CHIPMODEL,
    TUTORIAL,
    INFOBAR,
    VIP,
    END
  };
};

}  // namespace game
