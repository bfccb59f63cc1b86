/*
 * Shows two rows, each a button with a caption and a hint, for the web account and the ranking.
 * OnUpdate writes the texts into the form's fields, Describe gives the text boxes the addresses of
 * those fields, and hooks let the buttons draw themselves. Touches go to the buttons first and
 * reach the window only when both let them pass.
 */
#include "tests/play/web_buttons_form.h"

#include "framework/graphics/graphics.h"
#include "game/online/account/login_form.h"
#include "game/online/account/ranking_form.h"
#include "game/screens/runtime/layout.h"
#include "res/com.h"

namespace play {
namespace {

using namespace game::ui;
using game::LoginForm;
using game::RankingForm;

constexpr int kFrameTeal = game::Rgb(38, 110, 120);
constexpr int kInk = game::Rgb(40, 40, 56);
constexpr int kHintInk = game::Rgb(96, 96, 120);
constexpr int kRowHeight = 40;
constexpr int kHintFont = 10;
constexpr const char* kScore = "12,345";

// A text of this window in the player's language, kept from translation by its mark.
fw::String Said(const char* japanese, const char* english) {
  return fw::String(game::MyFormBase::Jp() ? japanese : english) + u'\b';
}

Widget Row(int top, fw::String* caption, fw::String* hint, Widget button) {
  Widget row = Group(TopLeft(0, top, 200, kRowHeight));
  row.With({
      button,
      TextBox(TopLeft(44, 6, 156, 14), caption, {.color = kInk, .anchor = Anchor::Left}),
      TextBox(TopLeft(44, 21, 156, 12), hint,
              {.font = kHintFont, .color = kHintInk, .anchor = Anchor::Left}),
  });
  return row;
}

// Drops the fraction of the origin before adding: an origin of 12.7 and an offset of 10 give 22.
int InView(float origin, int at) { return static_cast<int>(origin) + at; }

}  // namespace

void WebButtonsForm::OnUpdate() {
  title_ = Said("Webアカウント", "Web account");
  // Asked anew at each update, so that the row follows a link made or dropped while the window is
  // open.
  linkState_ = LoginForm::IsLogined() ? Said("連携しています", "Linked")
                                      : Said("連携していません", "Not linked");
  linkHint_ = Said("タップでページを開く、5秒で解除", "Tap to open its page; hold 5 s to unlink");
  ranking_ = Said("ランキング", "Ranking");
  score_ = Said("タップでスコア 12,345 を登録", "Tap to register the score 12,345");
}

Layout WebButtonsForm::Describe() {
  Widget body = Box(TopLeft(8, 29, 223, 96), {kFrameTeal, kWhite});
  // The second row starts at 6 + 40 + 4 = 50 and ends at 90, which leaves 6 units under it in the
  // box of 96, as over the first.
  body.With({
      Row(6, &linkState_, &linkHint_, Hook(TopLeft(10, 6), this, &WebButtonsForm::DrawLinkButton)),
      Row(6 + kRowHeight + 4, &ranking_, &score_,
          Hook(TopLeft(10, 6), this, &WebButtonsForm::DrawRankingButton)),
  });
  return {
      .widgets = {Window(game::RESCOM_IMG::WINDOW_BASE3, {0, 46, 236, 216}, &title_).With({body})},
  };
}

// The buttons are placed in the whole view, as a host places them.
void WebButtonsForm::DrawLinkButton(fw::Graphics& g, int x, int y) {
  LoginForm::DrawButton(g, InView(g.GetOriginX(), x), InView(g.GetOriginY(), y));
}

void WebButtonsForm::DrawRankingButton(fw::Graphics& g, int x, int y) {
  RankingForm::DrawButton(g, InView(g.GetOriginX(), x), InView(g.GetOriginY(), y), kRankingType,
                          kScore, RankingForm::PROC_TYPE_SET_VIEW);
}

bool WebButtonsForm::OnTouchEvent(fw::TouchEvent& e) {
  // A false answer means that a button keeps the touch; the && stops there, and neither a later
  // button nor the window sees it.
  const bool forTheButtons = LoginForm::OnButtonTouch(e) && RankingForm::OnButtonTouch(e);
  return forTheButtons && SubFormEx::OnTouchEvent(e);
}

}  // namespace play
