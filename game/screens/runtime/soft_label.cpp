/*
 * Maps soft key ids to caption texts, and recognises a press by comparing the wanted caption with
 * what the left and right soft keys show at that moment.
 */
#include "game/screens/runtime/soft_label.h"

#include "framework/app/canvas.h"

namespace game {

const String& SoftLabel::Caption(SOFT label) {
  // Indexed by SOFT, so the entries must keep the order of the enum, including the empty one for
  // MAX.
  static const Array<String> captions = {
      "",         "決定",    "終了",   "戻る",     "はい", "いいえ", "確認", "セーブ",
      "メニュー", "ﾊﾟｽﾜｰﾄﾞ", "改名",   "設定",     "ｻｲﾄ",  "出発",   "次へ", "OK",
      "装備",     "あける",  "編成",   "ﾎﾞｰﾅｽ",    "後で", "ｻﾎﾟｰﾄ",  "復元", "おまかせ",
      "全部",     "撤去",    "解雇",   "利用規約", "切替", "ｽｷｯﾌﾟ",  "停止", "ﾎﾞｰﾅｽ情報",
      "STAT",     "一覧",    "ソート", "ショップ", ""};
  return captions[label];
}

bool SoftLabelControll::IsPushSoftLabel(SoftLabel::SOFT softlabel, int key) {
  Canvas& canvas = Canvas::GetInstance();
  const String& caption = SoftLabel::Caption(softlabel);
  // The caption is compared first, so that the press of a soft key showing something else is not
  // consumed.
  if (canvas.GetSoftLabelL() == caption && canvas.CheckKeyPulse(Canvas::KEY_SOFT1)) return true;
  if (canvas.CheckKeyPulse(key)) return true;
  return canvas.GetSoftLabelR() == caption && canvas.CheckKeyPulse(Canvas::KEY_SOFT2);
}

}  // namespace game
