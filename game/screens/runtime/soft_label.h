#pragma once

// The captions of the soft keys. They are source texts, translated when they are drawn.

#include "game/core/prelude.h"

namespace game {
namespace SoftLabel {

enum SOFT : int {
  NONE,
  KETTEI,
  SYURYOU,
  MODORU,
  HAI,
  IIE,
  KAKUNIN,
  SAVE,
  MENU,
  PASSWORD,
  RENAME,
  SETTING,
  SITE,
  GO,
  NEXT,
  OK,
  EQUIPMENT,
  OPEN,
  EDIT,
  BONUS,
  AFTER,
  SUPPORT,
  RESTORE,
  OMAKASE,
  ALL,
  REMOVAL,
  DISMISSAL,
  RIYOU_KIYAKU,
  KIRIKAE,
  SKIP,
  SUSPEND,
  BONUSINFO,
  TENANT_STAT,
  CLERK_LIST,
  SORT,
  MERCHANT,
  MAX,  // no key
};

// Empty for NONE and MAX.
const String& Caption(SOFT label);

}  // namespace SoftLabel

namespace SoftLabelControll {

// Whether the soft key with this caption, or one of `key`, was pressed. Consumes the press.
bool IsPushSoftLabel(SoftLabel::SOFT softlabel, int key = 0);

}  // namespace SoftLabelControll
}  // namespace game
