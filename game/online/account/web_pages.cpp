/*
 * Draws the shared web button with its touch region, and adds the post that enciphers one value to
 * a routine. The enciphered text reaches later stages through a string that they share with the
 * post.
 */
#include "game/online/account/web_pages.h"

#include "framework/base/config.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/matrix.h"
#include "framework/media/seb.h"
#include "framework/media/sprite.h"
#include "framework/online/pelmo_base.h"
#include "game/screens/runtime/game_view.h"
#include "game/screens/runtime/key.h"

namespace game {
namespace {

constexpr float kHalf = 0.5f;
constexpr float kPressedScale = 1.1f;
constexpr int kPressedLight = 128;
constexpr int kFull = 255;

}  // namespace

void DrawWebButton(Graphics& g, int x, int y, Seb& picture, int touchValue) {
  g.PushOrigin(0, 0);
  const bool pressed = GameView::GetInstance().CheckTouch(Key::STATE::DLGSEL, touchValue);
  const fw::Sprite first = picture.GetSprite(0, 0);
  if (pressed) {
    g.PushBlendMode(Graphics::BLEND_COLOR, kFull, kFull, kFull, kPressedLight);
    g.PushMatrix(fw::Matrix::Scale(kPressedScale, kPressedScale));
  }
  g.PushMatrix(fw::Matrix::Scale(kHalf, kHalf));
  picture.Draw(g, x, y);
  g.PopMatrix();
  // Popped in the reverse of the order pushed, and under the same condition, so that the stacks
  // end as they began.
  if (pressed) {
    g.PopMatrix();
    g.PopBlendMode();
  }
  // The region is halved like the picture: a 200 by 80 sprite offset by (10, 4) is touched over
  // 100 by 40 at (x + 5, y + 2). It does not grow while pressed.
  GameView::AddTouch(g, Key::STATE::DLGSEL, x + first.TransX() / 2, y + first.TransY() / 2,
                     first.W() / 2, first.H() / 2, touchValue);
  g.PopOrigin();
}

void AddEncipher(PageRoutine& routine, ValueOf value, const char* kind, const char* code,
                 Filled into, ShowFailure fail) {
  routine.Post([] { return NumbPage("getEncKeyOpenSSL.php"); },
               [value = std::move(value), kind] {
                 // Called only when the post is made up, so the value may come from an earlier
                 // stage.
                 return fw::Array<String>{value(), kind};
               },
               [into = std::move(into), code, fail = std::move(fail)](const String& answer) {
                 if (answer.IsEmpty()) {
                   fail(code);
                   return false;
                 }
                 *into = answer;
                 return true;
               });
}

String NumbPage(const char* page) { return fw::Config::NUMB_SERVER + page; }

String AccountPage(const char* page) { return fw::Config::PELMO_ACOUNT_SERVER + page; }

String FriendIdText() {
  const String id = fw::PelmoBase::GetInstance().GetFriendId();
  return id.IsNull() ? String("") : id;
}

}  // namespace game
