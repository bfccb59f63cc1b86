/*
 * Draws a window with one of two score pages in the middle of the view, and flips between them on
 * left or right. Init loads the backdrop's resources and Finish disposes of them, so the form can
 * only be drawn between the two. Draw moves the graphics origin to the corner of a box 240 units
 * square, and the drawing methods below it use fixed coordinates inside that box.
 */
#include "game/screens/ending/rank_form.h"

#include "framework/app/canvas.h"
#include "framework/graphics/graphics.h"
#include "framework/media/resource_manager.h"
#include "framework/media/seb.h"
#include "framework/media/text_format.h"
#include "game/core/app_data.h"
#include "game/core/res.h"
#include "game/screens/runtime/form_manager.h"
#include "game/screens/runtime/game_view.h"
#include "res/com.h"

namespace game {
namespace {

constexpr int kBoxSide = 240;
constexpr int kLiftBelowTitle = 13;
constexpr int kWindowW = 200;
constexpr int kWindowH = 170;
constexpr int kArrowY = 42;
constexpr int kLeftArrowX = 44;
constexpr int kRightArrowX = 193;
constexpr int kLeftArrowFrame = 3;
constexpr int kRightArrowFrame = 1;
constexpr int kBobPeriod = 20;
constexpr int kBobSlowness = 5;
constexpr int kCentreX = 120;
constexpr int kHeadingY = 59;
constexpr int kBackdropX = 29;
constexpr int kBackdropY = 78;
constexpr int kNameY = 166;
constexpr int kScoreY = 186;
constexpr int kScoreLabelX = 58;
constexpr int kScoreRight = 186;
const int kHeadingColour = MyFormBase::Color(60, 100, 200);
const int kNameColour = MyFormBase::Color(0, 0, 60);
const int kValueColour = MyFormBase::Color(200, 100, 60);

// The best score's name is in string slot 0, the money page's in slot 1.
constexpr int kNameSlots[RankForm::kPageCount] = {SYSSAVES::HIGHSCORE_NAME,
                                                  SYSSAVES::MONEY_HIGHSCORE_NAME};

}  // namespace

RankForm::RankForm() : MyFormBase(AppData::FORMID_RANK) {}

bool RankForm::Init() {
  MyFormBase::Init();
  chara_ = -1;
  resEvent_ = std::make_shared<ResourceManager>("img2.inf", "seb2.inf");
  resEvent_->SetRecordNameBits(0);
  resEvent_->Load(AppData::RS_RESOURCE, RSRES::EVENT);
  ChangeState(STATE_TOP);
  return true;
}

void RankForm::ChangeState(int state) {
  // The state is stored first, because SetSoftLabel reads state_ to choose the labels.
  state_ = state;
  SetSoftLabel();
}

void RankForm::SetSoftLabel() {
  if (state_ == STATE_TOP) MyFormBase::SetSoftLabel(SoftLabel::NONE, SoftLabel::MODORU);
}

bool RankForm::Update() {
  MyFormBase::Update();
  CountFrame(frame_);
  if (state_ != STATE_TOP) return true;

  const bool turned =
      canvas_->CheckKeyRepeat(Canvas::KEY_LEFT) || canvas_->CheckKeyRepeat(Canvas::KEY_RIGHT);
  // A page turn wins over the back key when both come in the same frame.
  if (turned) {
    // With two pages, left and right come to the same: 0 becomes 1 and 1 becomes 0, so either key
    // also goes round. More pages would need the direction.
    page_ = 1 - page_;
  } else if (AppData::IsPushSoftLabel(SoftLabel::MODORU)) {
    formMan_->Pop();
  }
  return true;
}

void RankForm::Draw(Graphics& g) {
  const GameView& view = GameView::GetInstance();
  const int left = (view.GetGameWidth() - kBoxSide) / 2;
  // In a view 320 high, (320 - 240) / 2 + 13 puts the top of the box at 53.
  const int top = (view.GetGameHeight() - kBoxSide) / 2 + kLiftBelowTitle;
  g.SetOrigin(left, top);
  // The caller's Graphics keeps its origin after this method, so it is put back even when drawing
  // throws. Otherwise whatever is drawn next would be shifted.
  try {
    DrawPage(g);
  } catch (...) {
    g.SetOrigin(0, 0);
    throw;
  }
  g.SetOrigin(0, 0);
}

void RankForm::DrawPage(Graphics& g) {
  if (state_ != STATE_TOP) return;
  const GameView& view = GameView::GetInstance();
  g.SetColor(Graphics::BLACK);
  // The fill starts at minus the origin to reach the corner of the view. With the origin at (40,
  // 53), starting at (0, 0) would leave strips uncovered at the left and the top.
  g.FillRect(static_cast<float>(-g.GetOriginX()), static_cast<float>(-g.GetOriginY()),
             static_cast<float>(view.GetGameWidth()), static_cast<float>(view.GetGameHeight()));

  // The tab separates the values for "<0>" and "<1>": page_ 0 gives "1" and "2", and a title that
  // ends in "1/2".
  const String pages = String::ValueOf(page_ + 1) + "\t" + String::ValueOf(kPageCount);
  const String title = LT("ハイスコア <0>/<1>", pages);
  DrawWindow(g, kWindowW, kWindowH, title);
  AddPageArrows(g);
  g.DrawString(LT("最高クリアポイント"), kCentreX, kHeadingY,
               Graphics::ANCHOR_TOP | Graphics::ANCHOR_CENTER, kHeadingColour);
  Deref(resEvent_).DrawSeb(g, kBackdropX, kBackdropY, RESEVENT_SEB_BG, frame_);
  // kNameSlots has one entry for each page, so page_ has to stay 0 or 1 here.
  g.DrawString(apdat_->GetSysString(kNameSlots[page_]), kCentreX, kNameY,
               Graphics::ANCHOR_TOP | Graphics::ANCHOR_CENTER, kNameColour);
  DrawBest(g);
}

void RankForm::AddPageArrows(Graphics& g) const {
  const Seb& arrow = Deref(Res::GetSeb(RESCOM_SEB::BARW));
  // Frames 0 to 19 give steps 0, 1, 2 and 3 for five frames each, then it starts again; frame 33
  // gives 13 / 5 = 2. The left arrow subtracts the step and the right one adds it, so they move
  // apart together.
  const int bob = frame_ % kBobPeriod / kBobSlowness;
  GameView::AddTouch(g, Key::STATE::DLGPAGE, kLeftArrowX - bob, kArrowY, arrow, kLeftArrowFrame,
                     Key::LEFT);
  GameView::AddTouch(g, Key::STATE::DLGPAGE, kRightArrowX + bob, kArrowY, arrow, kRightArrowFrame,
                     Key::RIGHT);
}

void RankForm::DrawBest(Graphics& g) const {
  g.DrawString(LF(",-10,"), LT("ﾊｲｽｺｱ"), kScoreLabelX, kScoreY, Graphics::ANCHOR_DEFAULT,
               kHeadingColour);
  // The money page has never been given an amount of its own.
  const String value = page_ == 0 ? UNI("P", apdat_->GetHighScore()) : YEN(0);
  // The amount is anchored at its right end, so a longer one grows to the left, towards its label.
  g.DrawString(LF(",+10,"), value, kScoreRight, kScoreY,
               Graphics::ANCHOR_TOP | Graphics::ANCHOR_RIGHT, kValueColour);
}

bool RankForm::Finish() {
  MyFormBase::Finish();
  // The member is emptied before Dispose is called, so a second Finish finds null and skips it.
  // The temporary pointer keeps its hold on the set until the call returns.
  if (resEvent_) std::exchange(resEvent_, nullptr)->Dispose();
  return true;
}

}  // namespace game
