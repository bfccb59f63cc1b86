/*
 * Names the single bits of several int flag words and offers one helper that tests and sets a bit
 * in one step. The constants are grouped by the word they belong to, and numbering starts again at
 * bit 0 in each group, so a constant has meaning only together with its own word. Code that must
 * act once passes the word and the bit to FirstTime and acts when it returns true. Nothing here
 * holds state: the words belong to the caller.
 */
#pragma once

namespace game {

// The bits of the store's flag words, reached as members of `PlayerData`.
struct StoreFlags {
  // `flg_eventAct`: things that are shown once in a game.
  static constexpr int EVENT_ACT_ENDING = 1 << 0;
  static constexpr int EVENT_ACT_RIVALAPPEAR = 1 << 1;
  static constexpr int EVENT_ACT_INIT_BUILD_MENU = 1 << 2;
  static constexpr int EVENT_ACT_INIT_BUILDSTEP = 1 << 3;
  static constexpr int EVENT_ACT_INIT_BUILDEQUIP = 1 << 4;
  static constexpr int EVENT_ACT_INIT_BUILDSPECIAL = 1 << 5;
  // Bits 6 and 7 have no name in this group. Positions are written out, not counted up, so a new
  // constant must take a free bit and leave the others where they are.
  static constexpr int EVENT_ACT_INIT_BUYTENANT2 = 1 << 8;
  static constexpr int EVENT_ACT_INIT_NONROUTE_GROUND = 1 << 9;
  static constexpr int EVENT_ACT_INIT_BADTIME = 1 << 11;
  static constexpr int EVENT_ACT_INIT_RAIN = 1 << 12;
  static constexpr int EVENT_ACT_INIT_FEVER = 1 << 13;
  static constexpr int EVENT_ACT_INIT_REGULARBONUS = 1 << 14;
  static constexpr int EVENT_ACT_INIT_CLERK = 1 << 15;
  static constexpr int EVENT_ACT_OPENMENU_SPECIAL = 1 << 16;
  static constexpr int EVENT_ACT_INIT_SALE = 1 << 18;
  // Bits 19 to 21 are likewise unnamed, as are 10 and 17 above.
  static constexpr int EVENT_ACT_NOCLERK = 1 << 22;
  static constexpr int EVENT_ACT_INIT_NOROUTETENANT = 1 << 23;
  static constexpr int EVENT_ACT_INIT_SCCESSSERVICE = 1 << 24;
  static constexpr int EVENT_ACT_INIT_CLERK_SELECT = 1 << 25;
  static constexpr int EVENT_ACT_RANKUP_MERCHANT = 1 << 26;
  static constexpr int EVENT_ACT_INIT_SALE_GAUGE = 1 << 27;
  static constexpr int EVENT_ACT_INIT_BUILD = 1 << 28;
  // Bit 29 is the highest in this word. With a 32-bit int, only bit 30 is left above it before the
  // sign bit.
  static constexpr int EVENT_ACT_INIT_OPEN_DEPART_RANKUP = 1 << 29;

  // `flg_eventAct2`
  static constexpr int EVENT_ACT2_INIT_SDEVELOP = 1 << 0;
  static constexpr int EVENT_ACT2_INIT_FALSE_SERVICE = 1 << 1;
  static constexpr int EVENT_ACT2_INIT_SELECT_OUT = 1 << 2;
  static constexpr int EVENT_ACT2_INIT_LVUP = 1 << 3;
  static constexpr int EVENT_ACT2_INIT_ADVER = 1 << 4;
  static constexpr int EVENT_ACT2_INIT_SPFLOOR_D = 1 << 5;
  static constexpr int EVENT_ACT2_INIT_RANKUP = 1 << 6;
  static constexpr int EVENT_ACT2_ADVER0 = 1 << 7;
  static constexpr int EVENT_ACT2_GO_1STAR = 1 << 8;
  static constexpr int EVENT_ACT2_INIT_RANKING = 1 << 9;
  static constexpr int EVENT_ACT2_INIT_REGULAR = 1 << 10;
  static constexpr int EVENT_ACT2_RBONUS_FRIEND = 1 << 11;
  static constexpr int EVENT_ACT2_RBONUS_MONEY = 1 << 12;
  static constexpr int EVENT_ACT2_RBONUS_HEART = 1 << 13;
  static constexpr int EVENT_ACT2_RBONUS_TENANT = 1 << 14;
  // This group runs from bit 0 to bit 15 without a gap, so the next free one is 16.
  static constexpr int EVENT_ACT2_CHANGE_T = 1 << 15;

  // `flg_eventAct3`
  static constexpr int EVENT_ACT3_INIT_SPFLOOR = 1 << 0;
  static constexpr int EVENT_ACT3_INIT_TICOME_500OVER = 1 << 1;
  static constexpr int EVENT_ACT3_INIT_TICOME_5000OVER = 1 << 2;
  // Tested when a vehicle stop is built. Its value, 8, is also that of EVENT_ACT2_INIT_LVUP: the
  // compiler accepts either with either word, so a mix-up would silently test the wrong event.
  static constexpr int EVENT_ACT3_BUILD_VEHICLE = 1 << 3;
  static constexpr int EVENT_ACT3_INIT_VEHICLE_SETTING = 1 << 4;
  static constexpr int EVENT_ACT3_INIT_BADBUSINESS = 1 << 7;
  static constexpr int EVENT_ACT3_INIT_LOSTITEM = 1 << 8;
  // A different bit in a different word from EVENT_ACT_INIT_FEVER, which is bit 13 of
  // flg_eventAct; setting one leaves the other clear.
  static constexpr int EVENT_ACT3_INIT_FEVER = 1 << 9;
  static constexpr int EVENT_ACT3_INIT_QUALITY100 = 1 << 10;
  static constexpr int EVENT_ACT3_INIT_TOPIC200 = 1 << 11;
  static constexpr int EVENT_ACT3_INIT_REGI100 = 1 << 12;
  static constexpr int EVENT_ACT3_INIT_LV10TENANT = 1 << 13;
  static constexpr int EVENT_ACT3_BUILD_MOVIE = 1 << 14;
  static constexpr int EVENT_ACT3_BUILD_HOSPITAL = 1 << 15;
  static constexpr int EVENT_ACT3_BUILD_AQUARIUM = 1 << 16;
  static constexpr int EVENT_ACT3_BUILD_CAJINO = 1 << 17;
  static constexpr int EVENT_ACT3_BUILD_PURANETA = 1 << 18;
  static constexpr int EVENT_ACT3_BUILD_COVINI = 1 << 19;
  static constexpr int EVENT_ACT3_BUILD_SERVICECOUNTER = 1 << 20;
  static constexpr int EVENT_ACT3_ALLREGULAR = 1 << 21;
  static constexpr int EVENT_ACT3_ALLSATISFY = 1 << 22;
  static constexpr int EVENT_ACT3_RANKING1 = 1 << 23;
  static constexpr int EVENT_ACT3_INIT_VIP_APPEAR = 1 << 24;
  static constexpr int EVENT_ACT3_ESTER_EGG = 1 << 25;
  static constexpr int EVENT_ACT3_INIT_EVENT_BOX_FOUND = 1 << 26;
  static constexpr int EVENT_ACT3_INIT_EVENT_AREA_MAX_LV = 1 << 27;
  static constexpr int EVENT_ACT3_FORCE_WIN_SALE_RANKING = 1 << 28;

  // `flg_game`
  static constexpr int GAME_OPEN_SALE = 1 << 0;
  static constexpr int GAME_RANK_TOP = 1 << 1;
  static constexpr int GAME_SHOW_RANKING = 1 << 2;
  static constexpr int GAME_SHOW_BEST_PROFIT = 1 << 3;
  // The five bits of this group are independent and can be set together, which gives 31.
  static constexpr int GAME_COMPLETE_ALL_TUTORIAL = 1 << 4;

  // `flg_newMark`: the "new" badges of menu entries.
  static constexpr int NEWMARK_VEHICLE = 1 << 0;
  static constexpr int NEWMARK_ACTION = 1 << 1;
  static constexpr int NEWMARK_RANKUP = 1 << 2;
  static constexpr int NEWMARK_MERCHANT = 1 << 3;
  static constexpr int NEWMARK_GORRAX = 1 << 4;
  static constexpr int NEWMARK_CLERKCHANGE = 1 << 5;
  static constexpr int NEWMARK_AD = 1 << 6;
  // Badges combine freely: NEWMARK_ACTION with NEWMARK_AD is 2 + 64 = 66, and clearing one must
  // mask out its bit alone to keep the rest.
  static constexpr int NEWMARK_EVENT = 1 << 7;
};

// The flag words of things that are shown once in a game: `flg_eventAct`, `flg_eventAct2` and
// `flg_eventAct3`.
enum class ShownOnce { EVENT_ACT, EVENT_ACT2, EVENT_ACT3 };

// Sets `bit` in `flags`; true when it was still clear.
inline bool FirstTime(int& flags, int bit) {
  // Has to be read before the bit is set, or the answer would be false every time. With flags 5
  // and bit 8 the result is true and flags becomes 13; a second call finds the bit and returns
  // false. Because the caller's word changes, this must not be used merely to look. A mask of
  // several bits gives true only when all of them were clear.
  const bool first = (flags & bit) == 0;
  flags |= bit;
  return first;
}

}  // namespace game
