/*
 * Shows the details of one advertisement. The constructor turns its record into texts once, and
 * Describe binds the widgets to them; only the icon is drawn from the record itself, by a hook. A
 * bonus number ties together the record's values, the finished texts and the table of captions,
 * while the table's own order decides where each line stands.
 */
#include "game/screens/notices/sub_form_ad_info_sub.h"

#include "game/core/data/data.h"
#include "game/screens/notices/ad_icon.h"
#include "game/screens/runtime/layout.h"
#include "res/com.h"
#include "res/form_editor.h"
#include "res/game.h"

namespace game {
namespace {

using namespace ui;

// The icon is drawn at twice its size in the sheet.
constexpr int kIconSize = 2 * AdData::ICON_SIZE;

// Each begins with its ..._ALL value.
constexpr FixedArray kGenderTexts{"全員", "男性に人気", "女性に人気"};
// The position in the list is the condition's distance from its ..._ALL value, so the order has to
// follow the constants.
constexpr FixedArray kAgeTexts{"全員", "若い人に人気", "大人に人気", "年配の方に人気"};

// The bonus is the index into the effect texts, so lines can be rearranged on the panel without
// touching the values.
struct EffectLine {
  int bonus;
  const char* caption;
};

// Down the left column, then down the right one.
constexpr FixedArray<EffectLine, AdData::BONUS_MAX> kEffectLines{{
    {AdData::BONUS_BUYNUM, "購入数:"},
    {AdData::BONUS_APPEAR_RATE, "出現率:"},
    {AdData::BONUS_HEART_GAUGE, "ﾊｰﾄｹﾞｰｼﾞ:"},
    {AdData::BONUS_HASHIGO_RATE, "はしご初期:"},
    {AdData::BONUS_SPEED, "ｽﾋﾟｰﾄﾞ:"},
    {AdData::BONUS_CAN_COME, "出現回数:"},
    {AdData::BONUS_DUPLICATE, "同時出現:"},
}};

// Zero or less means no effect and gives a dash. Purchases, visits and simultaneous visitors are
// counts, the other bonuses percentages: 5 becomes "+5回" for BONUS_CAN_COME, but "5%ｱｯﾌﾟ" for
// BONUS_SPEED.
String EffectText(int bonus, int value) {
  if (value < 1) return "-";
  switch (bonus) {
    case AdData::BONUS_BUYNUM:
      return FormTexts::Comma(value) + FormTexts::LT("ｱｯﾌﾟ");
    case AdData::BONUS_CAN_COME:
      return "+" + FormTexts::LT("<0>回", value);
    case AdData::BONUS_DUPLICATE:
      return "+" + FormTexts::LT("<0>人", value);
    default:
      return FormTexts::Comma(value) + FormTexts::LT("%ｱｯﾌﾟ");
  }
}

// The widgets keep pointers to the strings of this array, so it has to outlive them: pass the
// form's member, never a temporary.
Widget EffectsPanel(const FixedArray<String, AdData::BONUS_MAX>& effects) {
  constexpr int kLinesInColumn = 4;
  Widget heading = Box(TopLeft(0, 0, 212, 21), {Rgb(255, 251, 148)});
  heading.With({
      TextBox(TopLeft(31, 5, 70, 12), "広告効果", {.anchor = Anchor::Left}),
      Picture(TopLeft(8, 3, 20, 16), RESGAME_IMG::C_STATUS_ICON, {20, 0, 20, kFull}),
  });
  Widget sheet = Box(Center(0, 0, 213, 68), {Rgb(255, 252, 238)}).Add(heading);
  const TextStyle style = {.font = 10, .anchor = Anchor::Left};
  for (int i = 0; i < kEffectLines.Length(); ++i) {
    const int x = 5 + 107 * (i / kLinesInColumn);
    const int y = 23 + 12 * (i % kLinesInColumn);
    sheet.Add(TextBox(TopLeft(x, y, 60, 10), kEffectLines[i].caption, style));
    sheet.Add(TextBox(TopLeft(x + 63, y, 40, 10), &effects[kEffectLines[i].bonus], style));
  }
  return Box(TopLeft(15, 115, 217, 72), {kWhite}).Add(sheet);
}

Widget AudienceLine(int y, Text audience) {
  return Group(TopLeft(10, y, 100, 18))
      .With({
          Picture(TopLeft(0, 0, 12, 12), RESCOM_IMG::MINI_HEART),
          TextBox(TopLeft(15, 0, 85, 11), audience, {.font = 11, .anchor = Anchor::Left}),
          Box(TopLeft(0, 13, 100, 5), {Rgb(255, 212, 50)}),
      });
}

}  // namespace

// The id is used as an index into the advertisement table without a check, so it has to be a valid
// one.
SubFormAdInfoSub::SubFormAdInfoSub(int adId) : adId_(adId) {
  const AdData& ad = Data::adData()[adId];
  adname_ = ad.name_;
  // Taking away the ..._ALL value makes the condition count from 0. One outside the table leaves
  // the member's default text, and the same goes for the age below.
  const int gender = ad.gender_condition_ - AdData::GENDER_ALL;
  if (gender >= 0 && gender < kGenderTexts.Length()) gender_ = kGenderTexts[gender];
  const int age = ad.age_condition_ - AdData::AGE_ALL;
  if (age >= 0 && age < kAgeTexts.Length()) age_ = kAgeTexts[age];
  // Filled by bonus number, which is how EffectsPanel looks the texts up.
  for (int bonus = 0; bonus < AdData::BONUS_MAX; ++bonus) {
    effects_[bonus] = EffectText(bonus, ad.bonus_param[bonus]);
  }
}

Layout SubFormAdInfoSub::Describe() {
  Widget audience = Box(TopLeft(114, 30, 118, 85), {kWhite});
  audience.With({
      Box(TopLeft(2, 2, 114, 23), {Rgb(255, 230, 230)})
          .Add(TextBox(Center(0, 0, 110, 12), "人気の傾向", {.shadow = kWhite})),
      AudienceLine(32, &gender_),
      AudienceLine(59, &age_),
  });
  Widget window = Window(RESFORMEDITOR_IMG::WINDOW_BASE, {0, 20, 240, 240}, "広告詳細");
  window.With({
      EffectsPanel(effects_),
      audience,
      Picture(TopLeft(8, 31, 100, 21), RESGAME_IMG::WINDOW_03)
          .Add(TextBox(Center(0, -1, 93, 14), &adname_, {.font = 14, .border = kWhite})),
      Hook(TopLeft(29, 51, kIconSize, kIconSize), this, &SubFormAdInfoSub::OnDrawAdIcon),
  });
  return {.widgets = {window}};
}

// The record is looked up again by id at each drawing; DrawAdIcon leaves the square empty if there
// is no icon.
void SubFormAdInfoSub::OnDrawAdIcon(Graphics& g, int x, int y) {
  DrawAdIcon(g, Data::adData()[adId_], x, y, kIconSize);
}

}  // namespace game
