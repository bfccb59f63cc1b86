/*
 * Gives the game its shared compile-time numbers: ids, flag bits, colours, layout sizes, column
 * indexes and animation tables. AppConstants has no data of its own per object, so inheriting it
 * only brings the names into scope. The unscoped enums have int as their type, so their values
 * serve directly as array indexes and as entries of int tables. Several enums and tables are tied
 * by position alone: an entry added to one needs its partner at the same place in the other. An
 * enumerator without a value is one more than the last, so an insertion in the middle renumbers
 * those after it.
 */
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <numeric>
#include <span>

#include "game/core/save_slots.h"

namespace game {

// The resource sets, numbered like the records of the resource store.
struct RSRES {
  // The order must match RESOURCE_FILE_NAMES: CHARA is 0 and pairs with "chara", LOAD is 14 and
  // pairs with "load". MAX is the number of sets, 15, and not a set itself.
  enum : int {
    CHARA,
    COM,
    GAME,
    EVENT,
    SELECT,
    SOUND,
    TITLE,
    XLS,
    EFFECT,
    GAUGE,
    TENANT,
    THUMBNAIL,
    FORMEDITOR,
    CLERK,
    LOAD,
    MAX
  };
};

// An opaque colour as an ARGB int.
constexpr int Rgb(int red, int green, int blue) {
  // The alpha byte is written as an unsigned literal because 0xFF000000 is too large for a
  // positive int; the cast makes the colour a negative int. Nothing masks the channels, so each
  // must be within 0 to 255 or it spills into its neighbour. Rgb(255, 0, 60) gives 0xFFFF003C.
  return static_cast<int>(0xFF000000u) | red << 16 | green << 8 | blue;
}

// The ids from First up to, but not including, End.
template <int First, int End>
constexpr std::array<int, End - First> IdRange() {
  // The length is part of the type, so an End below First does not compile, and an equal one gives
  // an empty array. IdRange<7, 10>() holds 7, 8 and 9.
  std::array<int, End - First> ids{};
  std::iota(ids.begin(), ids.end(), First);
  return ids;
}

// The constants that the whole game shares. AppData inherits them, and is their usual prefix.
struct AppConstants {
  using RSRES = game::RSRES;
  using RSSYS = game::RSSYS;
  using SYSSAVEI = game::SYSSAVEI;
  using SYSSAVES = game::SYSSAVES;
  using SYSSAVEB = game::SYSSAVEB;
  using SAVEI = game::SAVEI;
  using SAVEL = game::SAVEL;
  using SAVES = game::SAVES;
  using SAVEB = game::SAVEB;

  // 115 reads as 1.15. The minor part must stay below 100, or it would carry into the major.
  static constexpr int APPLI_VERSION = 115;  // major * 100 + minor
  static constexpr int REGIST_WAIT = 30;     // boots between two sign-up requests

  // Every sub-screen shares FORMID_SUB; FORMID_SELECT is the main store screen.
  enum : int {
    // AppData's PopSubForms picks the forms to close by FORMID_SUB, so a sub-screen with an id of
    // its own would stay open after RemoveAllSubForms.
    FORMID_BOOT,
    FORMID_TITLE,
    FORMID_RANK,
    FORMID_SUB,
    FORMID_DEBUG,
    FORMID_EQUIPMENT,
    FORMID_SELECTAREA,
    FORMID_SELECT,
    FORMID_SELECTSTAGE,
    FORMID_SHOP,
    FORMID_QUEST,
    FORMID_ROOM,
    FORMID_ENDING,
    FORMID_PRINT,
    FORMID_TRANS,
    FORMID_QUEST_PRO
  };

  // The two record stores and the names of their records.
  enum : int { RS_SYSTEM, RS_RESOURCE };
  // These index SAVE_FILE_NAMES. The automatic record of a slot lies two after its ordinary one:
  // RSSYS_SAVE2 is 2 and RSSYS_AUTO2 is 4.
  enum : int { RSSYS_SYSSAVE, RSSYS_SAVE1, RSSYS_SAVE2, RSSYS_AUTO1, RSSYS_AUTO2 };
  static constexpr std::array SAVE_FILE_NAMES = {"system", "save1", "save2", "auto1", "auto2"};
  static constexpr std::array RESOURCE_FILE_NAMES = {
      "chara",  "com",   "game",   "event",     "select",     "sound", "title", "xls",
      "effect", "gauge", "tenant", "thumbnail", "formEditor", "clerk", "load"};
  // Indexed by store, then by record: RSFILENAMESS[RS_RESOURCE][RSRES::GAME] is "game". Spans let
  // rows of 5 and 15 names share one table; they own nothing and point into the two static arrays
  // above. Neither index is checked.
  static constexpr std::span<const char* const> RSFILENAMESS[] = {SAVE_FILE_NAMES,
                                                                  RESOURCE_FILE_NAMES};

  // Values of SYSSAVEI::QUALITY.
  enum : int { PRIORITY_DRAW, PRIORITY_PERFORMANCE };

  // Bits of SYSSAVEI::FLAG.
  static constexpr int FLAG_FIRST_BOOT = 2;
  // Each flag needs a bit of its own, since FlagOn ORs it in and FlagOff masks it out: FlagOn(4)
  // turns 2 into 6, and FlagOff(2) then leaves 4. The word is kept in the system save, so a
  // changed bit would alter the meaning of existing records.
  static constexpr int FLAG_SAVE_EXIST = 4;
  static constexpr int FLAG_REVIEW = 8;
  static constexpr int FLAG_SHOW_SOFTKEY = 256;
  static constexpr int FLAG_ENDING = 2048;

  // The indexes of the sound set: music first, then effects.
  enum : int {
    // BGM and SE are cut from this list at RESSOUND_SE_BUTTON, so new music belongs before that
    // entry and new effects after it.
    RESSOUND_BGM_TITLE_MAE,
    RESSOUND_BGM_TITLE_USHIRO,
    RESSOUND_BGM_MAIN_NORMAL,
    RESSOUND_BGM_MAIN_UPPER_ALL,
    RESSOUND_BGM_MAIN_UPPER_MAE,
    RESSOUND_BGM_MAIN_UPPER_USHIRO,
    RESSOUND_BGM_MAIN_DOWNER,
    RESSOUND_SE_BUTTON,
    RESSOUND_SE_00_KIRAN1,
    RESSOUND_SE_03_MISS,
    RESSOUND_SE_06_DECIDE,
    RESSOUND_SE_09_BU,
    RESSOUND_SE_YOROKOBI,
    RESSOUND_SE_KANASHIMI,
    RESSOUND_SE_LEVELUP,
    RESSOUND_SE_RELEASE_SY,
    RESSOUND_SE_KIRAN2,
    RESSOUND_SE_KENKYU_HP,
    RESSOUND_SE_BORN_GS,
    RESSOUND_SE_SECCHI,
    RESSOUND_SE_SMOKE,
    RESSOUND_SE_MEDALGAME_GK,
    RESSOUND_SE_COIN_MF,
    RESSOUND_SE_CHIME_MP,
    RESSOUND_SE_LEVEL_UP_SK,
    RESSOUND_SE_PINGPONG_YS,
    RESSOUND_SE_RIVAL_YS,
    // This is 27, and it also sizes playSeTable_ and playSeTime_ in AppData, which therefore have
    // places for the music ids too.
    RESSOUND_END
  };
  // Ids 0 to 6. The first effect serves as the open end, so music added before it is taken in
  // without a change here.
  static constexpr auto BGM = IdRange<RESSOUND_BGM_TITLE_MAE, RESSOUND_SE_BUTTON>();
  // Ids 7 to 26. An index into this array is not a sound id: SE[0] is 7.
  static constexpr auto SE = IdRange<RESSOUND_SE_BUTTON, RESSOUND_END>();
  static constexpr int VOLUME_PER_LEVEL = 51;  // level 5 is the mixer's full 255

  // A dark grey, not pure black; COLOR_FONT_BLACK is darker still, with 30 in each channel.
  static constexpr int ColorBlack = Rgb(50, 50, 50);
  static constexpr int ColorWhite = Rgb(255, 255, 255);
  static constexpr int ColorDarkGray = Rgb(96, 96, 96);
  static constexpr int ColorLightGray = Rgb(154, 154, 154);
  static constexpr int ColorRed = Rgb(255, 0, 60);
  static constexpr int ColorYellow = Rgb(255, 255, 0);
  static constexpr int ColorLightBlue = Rgb(98, 205, 255);
  static constexpr int COLOR_FUKIDASHI1 = Rgb(18, 0, 192);
  static constexpr int COLOR_FUKIDASHI2 = Rgb(172, 173, 176);
  static constexpr int COLOR_COMMAND_TEXT = Rgb(0, 128, 255);
  static constexpr int COLOR_COMMAND_BG = Rgb(255, 255, 0);
  // Slightly blue, unlike the pure ColorWhite, so the two names are not interchangeable.
  static constexpr int COLOR_WHITE = Rgb(243, 249, 255);
  static constexpr int COLOR_SELECT_BG = Rgb(255, 157, 187);
  static constexpr int COLOR_SELECT_TEXT = Rgb(255, 255, 255);
  static constexpr int COLOR_FONT_BLACK = Rgb(30, 30, 30);
  static constexpr int COLOR_AQUA = Rgb(211, 234, 255);
  static constexpr int DEF_SCROLL_BAR_BORDER_COLOR = Rgb(227, 227, 227);
  static constexpr int DEF_SCROLL_BAR_BG_COLOR = Rgb(201, 182, 146);
  static constexpr int DEF_SCROLL_BAR_COLOR = Rgb(235, 122, 0);
  static constexpr int DEF_SCROLL_BAR_KNOB_BORDER_COLOR = Rgb(0, 159, 33);
  static constexpr int DEF_SCROLL_BAR_KNOB_BG_COLOR = Rgb(0, 235, 48);

  // The square in which windows are laid out; the logical screen is 40 units taller.
  static constexpr int VIEW_X = 0;
  static constexpr int VIEW_Y = 0;
  static constexpr int VIEW_W = 240;
  // Derived from the top edge so that the bottom edge stays at 240: a VIEW_Y of 20 would give a
  // height of 220.
  static constexpr int VIEW_H = 240 - VIEW_Y;
  static constexpr int UNDER_WINDOW_H = 147;
  static constexpr int FILL_MARGIN_W = 4;
  static constexpr int FILL_MARGIN_H = 1;

  // Display switches: balloons, money figures over shops, customers' shopping bags.
  static constexpr int FLG_FUKIDASHI_DISP = 1;
  static constexpr int FLG_NYUUKIN = 1;
  static constexpr int FLG_SHOPPING_BAG = 1;

  static constexpr int MAX_STAR = 5;
  static constexpr int EVA_MAX = 1000;
  static constexpr int GAMEEVA_MAX = 100;
  // AppData::GetStaminaMax returns this. At GetStaminaRecoveryTime's 900 seconds a point, filling
  // up from 0 takes 18000 seconds, or five hours.
  static constexpr int MAX_STAMINA_NUM_LV2 = 20;

  // TIMING_END, 5, sizes AppData's checkScriptData_, which has one list of records for each value,
  // TIMING_NONE included.
  enum : int { TIMING_NONE, TIMING_FRAME, TIMING_WEEK, TIMING_MONTH, TIMING_3MONTH, TIMING_END };

  enum : int {
    REPORT_PURCHASE,
    REPORT_CHARGE,
    REPORT_BUILD,
    REPORT_MAINTENANCE,
    REPORT_INVEST,
    REPORT_PRIZE,
    REPORT_ETC,
    REPORT_CUSTOMER,
    REPORT_END
  };
  // AppData's recordReports_ is nested by term, then type, then REPORT_ item, which makes 2 * 2 *
  // 8 = 32 totals. The three END values are its sizes, so a new entry has to go before them.
  enum : int { REPORTTERM_MONTH, REPORTTERM_YEAR, REPORTTERM_END };
  enum : int { REPORTTYPE_IN, REPORTTYPE_OUT, REPORTTYPE_END };

  // The store's indicators.
  enum : int {
    PITO_MONEY,
    PITO_HEART,
    PITO_DPOINT,
    PITO_CLERK,
    PITO_TENANT,
    PITO_WEATHER,
    PITO_ECONOMY,
    PITO_STAR,
    PITO_REGULAR,
    PITO_RIVAL
  };

  // The kinds of a draw-pool row, and its columns.
  enum : int {
    GOBJTYPE_FUKIDASHI,
    GOBJTYPE_HUMAN,
    GOBJTYPE_MAPCHIP,
    GOBJTYPE_GAME,
    GOBJTYPE_COM,
    GOBJTYPE_SATISFACTION,
    GOBJTYPE_LANTERN,
    GOBJTYPE_CAMERA,
    GOBJTYPE_LODGING_NEXT
  };
  // Sixteen bits cover kinds numbered 0 to 15; the last kind, GOBJTYPE_LODGING_NEXT, is 8.
  static constexpr int GOBJTYPEBITS_ALL = 0xFFFF;
  enum : int {
    // Not interchangeable with the ZSOP_ columns below. DEPTH to Y are 2 to 6 in both, but the id
    // is column 1 here and 0 there, and column 7 is DARK here and W there.
    GOBJP_TYPE,
    GOBJP_ID,
    GOBJP_DEPTH,
    GOBJP_SEB,
    GOBJP_FRAME,
    GOBJP_X,
    GOBJP_Y,
    GOBJP_DARK,
    GOBJP_LAYER,
    GOBJP_END
  };

  // The two depth-sorted lists, and the columns of one of their objects.
  enum : int { ZSOP_TYPE_DYNAMIC, ZSOP_TYPE_STATIC, ZSOP_TYPE_END };
  enum : int {
    // The columns run from 0 to 18, so ZSOP_END, 19, is the length of a full row.
    ZSOP_ID,
    ZSOP_RES,
    ZSOP_DEPTH,
    ZSOP_SEB,
    ZSOP_FRAME,
    ZSOP_X,
    ZSOP_Y,
    ZSOP_W,
    ZSOP_H,
    ZSOP_SX,
    ZSOP_SY,
    ZSOP_SW,
    ZSOP_SH,
    ZSOP_LAYER,
    ZSOP_ALPHA,
    ZSOP_COLOR,
    ZSOP_ANGLE,
    ZSOP_IMG_RES,
    ZSOP_SKEW,
    ZSOP_END
  };

  // The balloons with a built-in text.
  enum : int {
    FUKIDASHI_DOKOIKU,
    FUKIDASHI_KAERU,
    FUKIDASHI_KAENAI,
    FUKIDASHI_IRASSYAI,
    FUKIDASHI_HOKANIHA,
    FUKIDASHI_ARIGATOU,
    FUKIDASHI_KONNICHIHA,
    FUKIDASHI_MATAKIMASU,
    FUKIDASHI_MP_TOUCH,
    FUKIDASHI_SOUBICYU,
    // The five PLUS entries are consecutive, 10 to 14, so the one for n is FUKIDASHI_PLUS1 + n -
    // 1: for 3 that is 12, FUKIDASHI_PLUS3. They must stay together and in order for this to hold.
    FUKIDASHI_PLUS1,
    FUKIDASHI_PLUS2,
    FUKIDASHI_PLUS3,
    FUKIDASHI_PLUS4,
    FUKIDASHI_PLUS5,
    FUKIDASHI_STAGEHAKKEN,
    FUKIDASHI_LACK_MONEY,
    FUKIDASHI_END
  };

  // How a person is drawn.
  enum class Eye { Normal, Joy, Relax };
  // This and the next flag are separate bits and can be combined: 3 sets both.
  static constexpr int HUMAN_FLAG_INVISIBLE_EQUIP = 1;
  static constexpr int HUMAN_FLAG_INVISIBLE_SHADOW = 2;
  enum : int {
    BODYSET_WALK,
    BODYSET_BUMP,
    BODYSET_DIE,
    BODYSET_HAPPY,
    // The explicit values leave gaps: 4 to 36 and 39 to 40 have no name here. CHARA_MOTSETS has
    // rows for 0 to 3 only, so the sets from 37 on must not index it.
    BODYSET_WAIT_R = 37,
    BODYSET_WAIT_L,
    BODYSET_WALK_R = 41,
    BODYSET_WALK_L
  };
  enum : int { ENEMYSET_WALK, ENEMYSET_HIT, ENEMYSET_ATTACK, ENEMYSET_FLEE, ENEMYSET_KNIGHT_WALK };

  // The motions of people and of the enemies of the mini-game: the frames of each motion, its
  // speed in ticks for a frame and its body set, and for each set its right- and left-facing
  // motion.
  enum : int { CHARAPARAM_SPEED, CHARAPARAM_SET };
  // These are the two places of a MotionPair in ENEMY_PARAMS: ENEMY_PARAMS[2][ENEMYPARAM_SPEED] is
  // 6. The MOTSETS tables use the same type differently, with the right-facing motion at 0 and the
  // left-facing one at 1.
  enum : int { ENEMYPARAM_SPEED, ENEMYPARAM_SET };
  using Motions = std::initializer_list<int>;
  using MotionPair = std::array<int, 2>;
  static constexpr std::array CHARA_MOTION_SEB_TABLE = {6, 9};
  // Even rows face right and odd rows left, and a left row is the right one with 5 added to each
  // frame: 0, 1, 0, 2 becomes 5, 6, 5, 7. The rows differ in length, so a player must use size().
  // An initializer_list does not own its numbers; these last because the table is static.
  static constexpr std::array<Motions, 8> CHARA_MOTIONS = {{{0, 1, 0, 2},
                                                            {5, 6, 5, 7},
                                                            {0},
                                                            {5},
                                                            {0, 1, 0, 1, 0, 1, 0, 2},
                                                            {5, 6, 5, 6, 5, 6, 5, 7},
                                                            {0, 1, 2, 3},
                                                            {5, 6, 7, 8}}};
  // Indexed by BODYSET_WALK to BODYSET_HAPPY. Dying to the left is CHARA_MOTSETS[BODYSET_DIE][1],
  // motion 5: its 8 frames at the 2 ticks of CHARA_PARAMS[5] last 16 ticks.
  static constexpr std::array<MotionPair, 4> CHARA_MOTSETS = {{{0, 1}, {2, 3}, {4, 5}, {6, 7}}};
  // Row for row with CHARA_MOTIONS, so a motion added there needs its speed and set here. Both
  // facings of an action carry the same values, which keeps their timing equal.
  static constexpr std::array<MotionPair, 8> CHARA_PARAMS = {{{6, BODYSET_WALK},
                                                              {6, BODYSET_WALK},
                                                              {4, BODYSET_BUMP},
                                                              {4, BODYSET_BUMP},
                                                              {2, BODYSET_DIE},
                                                              {2, BODYSET_DIE},
                                                              {2, BODYSET_HAPPY},
                                                              {2, BODYSET_HAPPY}}};
  // The left rows again add 5 to the right ones. The attack rows run backwards, 21 before 20, so
  // the order within a row matters and must not be sorted.
  static constexpr std::array<Motions, 10> ENEMY_MOTIONS = {{{0, 1},
                                                             {5, 6},
                                                             {10, 11, 10, 11, 10, 11},
                                                             {15, 16, 15, 16, 15, 16},
                                                             {21, 20},
                                                             {26, 25},
                                                             {0, 1},
                                                             {5, 6},
                                                             {0, 1, 0, 2},
                                                             {5, 6, 5, 7}}};
  // Indexed by ENEMYSET_: set n has motions 2n and 2n + 1, so ENEMYSET_ATTACK, 2, gives 4 and 5.
  static constexpr std::array<MotionPair, 5> ENEMY_MOTSETS = {
      {{0, 1}, {2, 3}, {4, 5}, {6, 7}, {8, 9}}};
  // Rows 6 and 7 are the motions of ENEMYSET_FLEE but name the walking set: fleeing shows the
  // walking frames at 2 ticks each instead of 4, twice as fast. The set in a row can thus differ
  // from the set that led to the motion.
  static constexpr std::array<MotionPair, 10> ENEMY_PARAMS = {{{4, ENEMYSET_WALK},
                                                               {4, ENEMYSET_WALK},
                                                               {6, ENEMYSET_HIT},
                                                               {6, ENEMYSET_HIT},
                                                               {4, ENEMYSET_ATTACK},
                                                               {4, ENEMYSET_ATTACK},
                                                               {2, ENEMYSET_WALK},
                                                               {2, ENEMYSET_WALK},
                                                               {6, ENEMYSET_KNIGHT_WALK},
                                                               {6, ENEMYSET_KNIGHT_WALK}}};
};

}  // namespace game
