#include "framework/form/gameover_form.h"

#include "framework/graphics/graphics.h"

namespace fw {
namespace {

constexpr int kDimAlpha = 192;
constexpr int kHalfWidth = 100;
constexpr int kHalfHeight = 55;
constexpr int kWidth = 200;
constexpr int kHeight = 110;
constexpr int kTextTop = 21;
constexpr int kTextHeight = 89;

}  // namespace

bool GameoverForm::Init() {
  LibraryFormBase::Init();
  SetSoftLabel("", "");
  return true;
}

bool GameoverForm::Update() {
  LibraryFormBase::Update();
  AdvanceFrame();
  return true;
}

void GameoverForm::Draw(Graphics& g) {
  LibraryFormBase::Draw(g);
  BeginWindowDrawing(g, kDimAlpha);
  const int left = LogicalWidth() / 2 - kHalfWidth;
  const int top = LogicalHeight() / 2 - kHalfHeight;
  DrawWindow(g, left, top, kWidth, kHeight);
  DrawTitle(g, LT("メッセージ"), left, top, kWidth);
  DrawTextBox(g, LT("ゲームを再起動して下さい。"), left, top + kTextTop, kWidth, kTextHeight,
              kTextColor);
  g.PopOrigin();
}

}  // namespace fw
