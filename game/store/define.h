/*
 * Holds the numbers and fixed texts that tune the game, with no logic of its own. In the tables
 * the position is the key, be it business level, weather, customer kind or floor, so the order of
 * entries is part of their meaning. Each table takes its length from its own list: a dropped entry
 * still compiles, and shifts every later one. Sales battle months count from 1 but
 * CElapsedTime::GetMonth() from 0, so 8 here is 7 there.
 */
#pragma once

#include "game/core/prelude.h"

// The game's balance values. Tables "by business level" run from deep recession to bubble, tables
// "by weather" over sun, cloud, rain and snow.
namespace game::Define {

inline constexpr const char* TITLE_NAME = "ベンド";

// The start of a game and the limits of the store.
inline constexpr int FIRST_MONEY = 2000;
inline constexpr int FIRST_HEART = 20;
inline constexpr int FIRST_DPOINT = 200;
inline constexpr int FIRST_FNUM = 5;
inline constexpr int FIRST_BFNUM = 0;
inline constexpr int FIRST_HNNUM = 12;
inline constexpr int FIRST_STEP = 2;      // for each floor; stairs and escalators count apart
inline constexpr int FIRST_ELEVATOR = 2;  // for each floor
// Demolition refuses to take out an entrance while only two stand, even for a move. A store with
// just this many can therefore neither remove nor shift one.
inline constexpr int FIRST_ENTRANCE = 2;
// With the basements below this makes 28 floors. FLOOR_BOUNUS_LIKE has 28 entries to match, so a
// change to either limit calls for a change to that table.
inline constexpr int GROUND_MAX_FLOOR = 20;
inline constexpr int UNDERGROUND_MAX_FLOOR = 8;
inline constexpr int HOUSENUMBER_MAX = 24;
inline constexpr int STEP_MAX = 5;
inline constexpr int ELEVATOR_MAX = 5;
inline constexpr int ENTRANCE_MAX = 4;
inline constexpr int VEHICLE_MAX = 1;
inline constexpr int DEPART_MAX_LV = 5;
inline constexpr int ENDING_YEAR = 15;
inline constexpr int MAX_AREA_LV = 10;
inline constexpr int MAX_CHARACTER = 300;
inline constexpr int OFF_CUSTOMER = 15;
inline constexpr int TENANT_LV_MAX = 10;
inline constexpr int MAX_TENANT_PARAM = 9999;

// The final score.
inline constexpr double SCORE_PROFIT_MULTIPLIER = 0.1;
inline constexpr double SCORE_HEART_MULTIPLIER = 1.0;
// Taken as weights of one sum, a single rank counts as much as 10000 of profit (10000 * 0.1) or
// ten floors (10 * 100).
inline constexpr double SCORE_RANK_MULTIPLIER = 1000.0;
inline constexpr double SCORE_QUESTIONNAIRE_MULTIPLIER = 100.0;
inline constexpr double SCORE_FLOOR_MULTIPLIER = 100.0;
inline constexpr double SCORE_TENANT_MULTIPLIER = 100.0;

// Sales battles and rankings.
inline constexpr FixedArray SALE_BATTLE_MONTH{8, 12};  // counted from 1
inline constexpr float SALE_BATTLE_BONUS_MULTIPLIER = 0.5f;
inline constexpr float RANKING_ALL_FLOOR_MULTIPLIER = 2.0f;
inline constexpr float RANKING_SINGLE_FLOOR_MULTIPLIER = 0.5f;
inline constexpr float RANKING_MULTIPLE_FLOOR_MULTIPLIER = 1.0f;
inline constexpr float RANKING_ALL_TENANT_MULTIPLIER = 2.0f;
inline constexpr float RANKING_FOOD_TENANT_MULTIPLIER = 1.5f;
inline constexpr float RANKING_DAILY_TENANT_MULTIPLIER = 1.2f;
inline constexpr float RANKING_ELECTRIC_TENANT_MULTIPLIER = 0.8f;
inline constexpr float RANKING_BEAUTY_TENANT_MULTIPLIER = 0.6f;
inline constexpr float RANKING_ENTERTAIN_TENANT_MULTIPLIER = 1.0f;
inline constexpr float RANKING_FACILITY_TENANT_MULTIPLIER = 1.1f;
inline constexpr int RANKING_REWARD_MULTIPLIER = 100;

// Shops.
inline constexpr int SLOT_UPPOINT = 5;
// Of the 5 in SLOT_UPPOINT these shares are 5, 2.5 and 1. In integer division the middle one drops
// to 2.
inline constexpr FixedArray SLOT_UPPOINT_RATE{100, 50, 20};               // percent, by hobby
// The steps grow steeply: the first three come to 175 together, the last two to 1000.
inline constexpr FixedArray SLOT_TORELEASE_VALUE{25, 50, 100, 400, 600};  // by open slots
inline constexpr FixedArray QUALITY_REQUIRE_QUESTIONAIRE_LV{100, 300, 500, 1000, 2000};
inline constexpr int TENANT_COST_FLOOR_RATE = 50;
inline constexpr int TENANTMOVE_COST = 50;
inline constexpr int TENANT_DESTRUCT_BONUS = 50;
// FloorBonus::Tier is the index. Its STREET_LEVEL is 3, one past the end, so that tier must be
// ruled out before the lookup. Floor 18 is HIGH and reads 30, floor 13 is MIDDLE and reads 20.
inline constexpr FixedArray FLOOR_BOUNUS_FLOOR{30, 20, 10};  // high floors, middle ones, basements
// The values dip and rise again: entry 0 gives 30, entries 6 to 10 give 5, and the last three give
// 50.
inline constexpr FixedArray FLOOR_BOUNUS_LIKE{30, 25, 25, 25, 15, 15, 5,  5,  5,  5,
                                              5,  15, 15, 15, 15, 20, 20, 20, 20, 30,
                                              30, 30, 40, 40, 40, 50, 50, 50};  // by floor
inline constexpr int MERCHANT_SPSHOP_MAX_BUY = 3;
inline constexpr int TOPIC_BONUS_MULTIPLIER = 2;
// Counted in ticks this is half a week, as CElapsedTime::FRAME_NUM is 600.
inline constexpr int MAX_TOPIC_BONUS_FRAME = 300;
inline constexpr int TENANT_SHUTTER_ANIME_TIME = 35;
inline constexpr int TENANT_MAX_FILL_ANIM = 15;
inline constexpr int TENANT_MAX_GAUGE_SHOW_CNT = 45;
inline constexpr int TENANT_MAX_HEART_POP_CNT = 20;
inline constexpr int MAX_QUEUE_NUM = 15;
// This table and the two after it have five entries each and belong together by index: entry 0 has
// 2 across between 60 and 90, entry 1 has 3 between 45 and 90. Change their lengths together.
inline constexpr FixedArray MAX_TENANT_YOKO_QUEUE_NUM{2, 3, 4, 4, 4};
inline constexpr FixedArray QUEUE_START_LINE_X{60, 45, 50, 60, 60};
inline constexpr FixedArray QUEUE_END_LINE_X{90, 90, 90, 90, 90};
inline constexpr int EF_EQUIPBONUS_TIME = 20;
inline constexpr int EF_EQUIPBONUS_STOP_TIME = 25;
inline constexpr int MAX_OPEN_FRAME = 40;
inline constexpr int SERVICE_ICON_SHOW_FRAME = 150;
inline constexpr int TENANT_INFO_SHOW_TIME = 60;

// How customers arrive and behave.
inline constexpr int VEHICLE_SPAWN_FRAME = 300;
inline constexpr int BALANCE_POINT_PERCENT_MULTIPIER = 10;
inline constexpr int MAX_SAME_TIME_IN_DEPART = 10;
inline constexpr int MAX_RANDOM_COME_CHANCE = 3;
inline constexpr FixedArray BUSINESS_APPEAR_CHANCE_BONUS{-10, -5, 0, 5, 10};
// Unlike the arrival bonus above, this one is lopsided: a deep recession takes 20 away, while a
// bubble adds only 15.
inline constexpr FixedArray BUSINESS_HASHIGO_BONUS{-20, -10, 0, 5, 15};
inline constexpr FixedArray BUSINESS_BUYNUM_BONUS{-3, -1, 0, 1, 3};
// Snow is the only weather that lowers the chance; rain is the neutral case, not cloud.
inline constexpr FixedArray WEATHER_APPEAR_CHANCE_BONUS{20, 10, 0, -15};
inline constexpr int FEVER_APPEAR_CHANCE_BONUS = 20;
inline constexpr int FEVER_DUPLICATE_BONUS = 2;
inline constexpr int FEVER_CUSTOMER_SPEED_BONUS = 25;
inline constexpr int FEVER_HEART_GAUGE_BONUS = 20;
inline constexpr float FEVER_BUY_NUM_MULTIPLIER = 1.5f;
// The customer kinds stand in the same order as in the CHARA_TIME tables. Those have a fourth
// entry for clerks and this one does not, so a clerk must not be looked up here.
inline constexpr FixedArray MAX_DUPLICATE_NUM{0, 2, 3};  // one-time, regular, satisfied
inline constexpr int INIT_COME_LEFT = 2;
inline constexpr int MAX_BONUS_COME_LEFT_BUSINESS = 2;
inline constexpr int MAX_BONUS_COME_LEFT_WEATHER = 2;
inline constexpr FixedArray HOBBY_RATE{100, 50, 30};
inline constexpr FixedArray HOBBY_TOPIC_RATE{5, 4, 3};
inline constexpr int FUKIDASHI_SHOW_RATE = 15;

// Popularity; the tables go by business level.
inline constexpr FixedArray SALEPID_BUILD_TENANT{200, 400, 600, 800, 1000};
// Negative, so adding it lowers popularity. The level makes no difference, yet all five entries
// are needed for a lookup by level to stay in range.
inline constexpr FixedArray SALEPID_BUILD_DESTRUCT{-300, -300, -300, -300, -300};
inline constexpr FixedArray SALEPID_BUILD_REGULAR{500, 500, 500, 500, 500};
inline constexpr FixedArray SALEPID_BUILD_SPFLOOR{100, 100, 100, 100, 100};
inline constexpr int SALE_ADD_SPFLOOR_NEW = 1000;
inline constexpr int SALE_ADD_SEASON = 1000;
inline constexpr FixedArray PARAM_SALE_SUMMER{800, 1000, 1200, 1850, 2500};
// Up to the middle level each entry is a quarter above its summer counterpart (800 to 1000); at
// the bubble the lead narrows to a fifth (2500 to 3000).
inline constexpr FixedArray PARAM_SALE_YEAR_END{1000, 1250, 1500, 2250, 3000};
inline constexpr int DEPART_FEVERP_INIT = 15000;
// From the initial 15000, fifty such additions reach the maximum of 40000.
inline constexpr int DEPART_FEVERP_ADD = 500;
inline constexpr int DEPART_FEVERP_MAX = 40000;

// Rewards.
inline constexpr int CLERK_HEART_GET = 1;
inline constexpr int CLERK_DPOINT_GET = 50;
inline constexpr int DPOINT_INIT_BUILD_BONUS = 50;
inline constexpr int DPOINT_INIT_SPFLOOR_BONUS = 100;
inline constexpr int DPOINT_INIT_BUILD_FACILITY_FLOOR_BONUS = 50;
inline constexpr int REGULAR_UP_HEART_BONUS = 30;
inline constexpr int REGULAR_UP_DPOINT_BONUS = 50;
inline constexpr int SATISFY_UP_HEART_BONUS = 50;
inline constexpr int SATISFY_UP_DPOINT_BONUS = 100;

// Walking speeds on a floor, inside a shop and out of it. IKKEN is a one-time customer; the night
// begins at closing time.
inline constexpr float CHARA_V_IKKEN = 2.0f;
inline constexpr float CHARA_V_REGULAR = 4.0f;
inline constexpr float CHARA_V_SATISFY = 5.0f;
inline constexpr float CHARA_V_CLERK = 4.0f;
inline constexpr float CHARA_V_TENANT_IN_IKKEN = 2.0f;
inline constexpr float CHARA_V_TENANT_IN_REGULAR = 4.0f;
inline constexpr float CHARA_V_TENANT_IN_SATISFY = 5.0f;
inline constexpr float CHARA_V_TENANT_IN_CLERK = 4.0f;
// Out of a shop every kind moves at the same 13, by day and by night; the kinds differ only on the
// floor and inside the shop.
inline constexpr float CHARA_V_TENANT_OUT_IKKEN = 13.0f;
inline constexpr float CHARA_V_TENANT_OUT_REGULAR = 13.0f;
inline constexpr float CHARA_V_TENANT_OUT_SATISFY = 13.0f;
inline constexpr float CHARA_V_TENANT_OUT_CLERK = 13.0f;
inline constexpr float NIGHT_CHARA_V_IKKEN = 13.0f;
inline constexpr float NIGHT_CHARA_V_REGULAR = 13.0f;
inline constexpr float NIGHT_CHARA_V_SATISFY = 13.0f;
// Clerks keep their daytime pace after closing, while customers go from between 2 and 5 up to 13.
inline constexpr float NIGHT_CHARA_V_CLERK = 4.0f;
inline constexpr float NIGHT_CHARA_V_TENANT_IN_IKKEN = 13.0f;
inline constexpr float NIGHT_CHARA_V_TENANT_IN_REGULAR = 13.0f;
inline constexpr float NIGHT_CHARA_V_TENANT_IN_SATISFY = 13.0f;
inline constexpr float NIGHT_CHARA_V_TENANT_IN_CLERK = 4.0f;
inline constexpr float NIGHT_CHARA_V_TENANT_OUT_IKKEN = 13.0f;
inline constexpr float NIGHT_CHARA_V_TENANT_OUT_REGULAR = 13.0f;
inline constexpr float NIGHT_CHARA_V_TENANT_OUT_SATISFY = 13.0f;
inline constexpr float NIGHT_CHARA_V_TENANT_OUT_CLERK = 13.0f;

// Ticks to pass one floor: one-time customer, regular, satisfied customer, clerk.
inline constexpr FixedArray CHARA_TIME_STAIR{33, 27, 21, 27};
inline constexpr FixedArray CHARA_TIME_ESCALATOR{28, 23, 18, 23};
// The same for every kind, so slow walkers gain the most: over ten floors a one-time customer
// needs 200 ticks instead of 330 by stairs, a satisfied one 200 instead of 210.
inline constexpr FixedArray CHARA_TIME_ELEVATOR{20, 20, 20, 20};
// At night customers need far less time, but clerks only drop from 27 to 25. In a week of 600
// ticks a clerk climbs 24 floors and a customer 60.
inline constexpr FixedArray NIGHT_CHARA_TIME_STAIR{10, 10, 10, 25};
inline constexpr FixedArray NIGHT_CHARA_TIME_ESCALATOR{8, 8, 8, 20};
inline constexpr FixedArray NIGHT_CHARA_TIME_ELEVATOR{5, 5, 5, 5};

inline constexpr FixedArray VEHICLE_VX{20, 25, 28, 20, 20, 20, 25};

// A service challenge draws 1 to 100; each threshold that it passes raises the result by one.
inline constexpr FixedArray SERVICE_ADD_PERCENT{5, 75, 100};  // by result
// Every draw from 1 up passes both thresholds, so the result is always 2 and adds 100.
inline constexpr FixedArray SERVICE_SUCCESS_RATE_VERY_EASY{0, 0};
// A draw of 5 passes neither threshold and adds 5, a draw of 30 passes only the first and adds 75,
// and a draw of 60 passes both and adds 100.
inline constexpr FixedArray SERVICE_SUCCESS_RATE_EASY{10, 50};
inline constexpr FixedArray SERVICE_SUCCESS_RATE_NORMAL{20, 70};
inline constexpr FixedArray SERVICE_SUCCESS_RATE_MODERATE{30, 80};
// The upper threshold equals that of MODERATE, so the best result is equally likely in both. Only
// the share of worst results grows, from about 30 to about 50 in a hundred.
inline constexpr FixedArray SERVICE_SUCCESS_RATE_HARD{50, 80};
inline constexpr FixedArray SERVICE_SUCCESS_RATE_VERY_HARD{60, 90};

// The most that advertisements add to one kind of customer in a month.
inline constexpr int AD_MAX_BONUS_BUYNUM = 5;
inline constexpr int AD_MAX_BONUS_HASHIGORATE = 50;
inline constexpr int AD_MAX_BONUS_APPEAR_RATE = 20;
inline constexpr int AD_MAX_BONUS_SPEED = 100;
inline constexpr int AD_MAX_BONUS_HEART_GAUGE = 50;
inline constexpr int AD_MAX_BONUS_CAN_COME = 2;
inline constexpr int AD_MAX_BONUS_DUPLICATE = 1;

// The rival.
inline constexpr int RIVAL_INIT_APPEAR_DEPART_LV = 3;
inline constexpr FixedArray RIVAL_DELAY_APPEAR_MONTH{5, 8};
inline constexpr float RIVAL_INIT_PARAM_MULTIPLIER = 1.0f;
// At 1.0 the factor changes nothing, so a specialty gets no extra weight until this is raised.
inline constexpr float RIVAL_INIT_SPECIALTY_PARAM_MULTIPLIER = 1.0f;
inline constexpr FixedArray RIVAL_BASE_NAME_FRONT{
    "ﾃﾞｺﾎﾞｺ", "ﾆｺﾆｺ",  "ｺﾜｲｰ", "ｽﾏｲﾙ",   "ﾋﾟｮｺﾋﾟｮｺ", "ﾏﾝﾏﾐｰｱ", "ｴｽﾌﾟﾚｯｿ", "ﾛｯﾃﾝ",
    "ﾊﾞｰﾆｰ",  "ﾀﾃｼﾞﾏ", "ﾚｱ",   "ﾐﾃﾞｨｱﾑ", "ｳｪﾙﾀﾞﾝ",   "ｻｰﾛｲﾝ",  "ｱﾆﾏﾙ",    "ﾋﾟｰﾁｸ"};
// Sixteen endings and sixteen beginnings give 256 names when one of each is joined. The katakana
// is half-width, which keeps a joined name narrow.
inline constexpr FixedArray RIVAL_BASE_NAME_BACK{
    "王国", "屋",   "百貨店", "ﾏﾙｼｪ",      "ﾏｰﾄ",    "ﾏｰｹｯﾄ",  "ﾗﾝﾄﾞ", "ﾊﾟｰｸ",
    "道場", "帝国", "ﾜｰﾙﾄﾞ",  "ﾋﾞﾙﾃﾞｨﾝｸﾞ", "ｱﾍﾞﾆｭｰ", "ﾚﾝｼﾞｬｰ", "ﾁｪｰﾝ", "店"};

// Texts.
inline constexpr FixedArray BUSINESS_COMMENT_WORST{"大不況です…", "じっと耐えましょう。"};
// Each business level has its own pair of lines, from WORST to BUBBLE, so a sixth level would need
// a table of its own.
inline constexpr FixedArray BUSINESS_COMMENT_BAD{"世間は不況の様です。", "影響がでそうです。"};
inline constexpr FixedArray BUSINESS_COMMENT_NORMAL{"景気はそこそこです。", "普通にいきましょう。"};
inline constexpr FixedArray BUSINESS_COMMENT_GOOD{"景気は好景気です。", "強気にいきましょう。"};
inline constexpr FixedArray BUSINESS_COMMENT_BUBBLE{"景気は絶好調！", "街はバブル気分です。"};
// The blanks around some labels belong to the text and even out the widths; trimming them shifts
// what is drawn.
inline constexpr FixedArray BUILD_CATEGORY{"移動/通路", " 食事/電化 ", "日用/美容", " 娯楽",
                                           " 設備"};
// The labels carry no id and are told apart by position alone, so inserting one in the middle
// renumbers all that follow.
inline constexpr FixedArray DEPART_RANKUP_CONDITION{
    "月間売上",       "テナントの数",       "おたより達成数",    "常連数",
    "専門フロア数",   "最大テナントレベル", "満足した人数",      "VIP人数",
    "イベント開催数", "ライバル撤退数",     "テナント合計レベル"};
inline constexpr const char* SHARE_CAPTURE_TEXT =
    "あなたも店長になって\n一番人気なデパートをつくりましょう。\n#ペルモテック";

}  // namespace game::Define
