/*
 * Builds the player's message: the failure, a cause when the reason is one of two known kinds,
 * then the folder.
 */
#include "game/core/write_failure.h"

#include "framework/language/language.h"

namespace game {

String WriteFailureMessage(const WriteFailedException& error) {
  String message = Language::LT("セーブデータを書き込めません。");
  if (error.GetReason() == WriteFailedException::Reason::kNoRoom) {
    message += "<br>" + Language::LT("ディスクに空きがありません。");
  } else if (error.GetReason() == WriteFailedException::Reason::kReadOnly) {
    // This line announces a place, which the folder appended below supplies.
    message += "<br>" + Language::LT("次の場所は書き込み禁止です。");
  }
  return message + "<br>" + error.Folder();
}

}  // namespace game
