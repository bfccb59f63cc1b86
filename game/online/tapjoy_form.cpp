#include "game/online/tapjoy_form.h"

#include "framework/app/canvas.h"
#include "framework/base/graph.h"
#include "framework/graphics/graphics.h"
#include "framework/io/storage.h"
#include "framework/language/pelmo_text.h"
#include "framework/media/resource_manager.h"
#include "framework/media/seb.h"
#include "framework/media/text_layout.h"
#include "game/core/app_data.h"
#include "game/online/connect_form.h"
#include "game/online/my_tapjoy.h"
#include "game/screens/dialogs/sub_form_message_window_sub.h"
#include "game/screens/runtime/form_manager.h"
#include "game/screens/runtime/game_view.h"
#include "game/screens/runtime/sub_form.h"
#include "res/billing.h"
#include "res/com.h"

namespace game {
namespace {

constexpr int kAreaSide = 240;
constexpr int kAreaDrop = 13;
constexpr int kSebVersion = 3;
constexpr int kTitleFrame = 1;
constexpr int kTitleY = 8;
constexpr int kTitleOutline = Graphics::GetColorOfRGB(81, 45, 27);
constexpr int kBoxType = 8;
// The window and its inner box.
constexpr int kWindowTop = 22;
constexpr int kWindowHalfWidth = 110;
constexpr int kWindowHeight = 99;
constexpr int kBoxInset = 6;
constexpr int kBoxFoot = 21;
// The arrival, from the inner box's corner.
constexpr int kItemGlow = 13;  // of the common set
constexpr int kStillFrames = 20;
constexpr int kSparkleFirst = 4;
constexpr int kSparkleEnd = 20;
constexpr int kSparkleFrameLength = 4;
// The count slides in from the left.
constexpr int kCountX = 167;
constexpr int kCountClipX = 117;
constexpr int kCountClipWidth = 100;
constexpr int kCountClipHeight = 16;
constexpr int kCountSlide = -80;
constexpr int kCountSlideFrames = 10;
constexpr int kCountColor = Graphics::GetColorOfRGB(0, 128, 255);
constexpr int kMessageColor = Graphics::GetColorOfRGB(55, 55, 55);
constexpr int kMessageWidth = 100;
constexpr int kMessageHeight = 30;
constexpr int kMessageLineSpace = 4;

void SaveEverything() {
  App().SaveGame(/*automatic=*/false, /*immediate=*/true);
  App().SaveSystem();
}

}  // namespace

TapjoyForm::TapjoyForm(int type) : MyFormBase(FORMID_TAPJOY), type_(type) {}

bool TapjoyForm::OnTheStack(int type) {
  for (const FormPtr& form : FormManager::GetInstance().Forms()) {
    const auto* tapjoy = dynamic_cast<const TapjoyForm*>(form.get());
    if (tapjoy && tapjoy->type_ == type) return true;
  }
  return false;
}

void TapjoyForm::ShowOfferwall() {
  MyTapjoy::GetInstance();
  if (OnTheStack(TYPE_OFFERWALL)) return;
  FormManager::GetInstance().Push(std::make_shared<TapjoyForm>(TYPE_OFFERWALL));
}

bool TapjoyForm::AcquireBalance() {
  if (MyTapjoy::GetInstance().GetBalance() < 1 || OnTheStack(TYPE_GET_TAP_JOY)) return false;
  FormManager::GetInstance().Push(std::make_shared<TapjoyForm>(TYPE_GET_TAP_JOY));
  return true;
}

bool TapjoyForm::Init() {
  MyFormBase::Init();
  tapjoy_ = &MyTapjoy::GetInstance();
  if (type_ == TYPE_OFFERWALL) {
    tapjoy_->ShowOffers();
    return true;
  }
  balance_ = tapjoy_->GetBalance();
  if (balance_ < 1) {
    Pop();
    return true;
  }
  const std::optional<Bytes> data = Storage::Read(Storage::MEDIA_RESOURCE, false, "billing.dat");
  if (!data) throw IOException("billing.dat is missing");
  auto set = std::make_shared<ResourceManager>();
  set->SetRecordNameBits(0);
  set->Load(*data);
  resBilling_ = std::move(set);
  return true;
}

bool TapjoyForm::Update() {
  MyFormBase::Update();
  if (type_ == TYPE_OFFERWALL) {
    UpdateOfferwall();
  } else {
    UpdateReport();
  }
  return true;
}

void TapjoyForm::UpdateOfferwall() {
  switch (tapjoy_->GetOfferState()) {
    case Tapjoy::OfferState::Start:
    case Tapjoy::OfferState::Disp:
      return;
    case Tapjoy::OfferState::Failed:
      Pop();
      formMan_->Push(SubFormMessageWindowSub::MakeDialog(
          LT("通信に失敗しました"), SubFormMessageWindowSub::BUTTON_ID::YES_NO));
      return;
    case Tapjoy::OfferState::None:
      Pop();
      return;
  }
}

// A tap before the arrow has come shows the whole report; one after it hands the balance over.
void TapjoyForm::UpdateReport() {
  if (frame_ == 0) apdat_->PlaySe(AppData::RESSOUND_SE_BUTTON);
  frame_ = NextFrame(frame_);
  if (frame_ >= MAKET_ITEM_GET_END_FRAME2) {
    if (const SebPtr& arrow = apdat_->resCom().seb[RESCOM_SEB::BARW]) arrow->Frame();
  }
  if (!canvas_->CheckKeyPulse(Canvas::KEY_SELECT)) return;
  if (frame_ < MAKET_ITEM_GET_END_FRAME2) {
    frame_ = MAKET_ITEM_GET_END_FRAME2;
    return;
  }
  SaveEverything();
  tapjoy_->SubBalance(balance_);
  Pop();
}

bool TapjoyForm::Finish() {
  MyFormBase::Finish();
  if (resBilling_) resBilling_->Dispose();
  resBilling_ = nullptr;
  return true;
}

// ---- Drawing ----

void TapjoyForm::Draw(Graphics& g) {
  MyFormBase::Draw(g);
  const GameView& view = GameView::GetInstance();
  g.SetOrigin((view.GetGameWidth() - kAreaSide) / 2,
              (view.GetGameHeight() - kAreaSide) / 2 + kAreaDrop);
  const ScopeExit back([&g] { g.SetOrigin(0, 0); });
  if (type_ == TYPE_OFFERWALL) {
    ConnectForm::DrawConnect(g);
    return;
  }
  if (resBilling_) DrawReport(g);
}

void TapjoyForm::DrawReport(Graphics& g) {
  const int cx = CenterX_();
  apdat_->resCom().DrawSeb(g, cx - kAreaSide / 2, 0, RESCOM_SEB::WINDOW, kTitleFrame);
  g.SetColor(Graphics::WHITE);
  g.DrawStringBold(PelmoText::LT("報告"), cx, kTitleY, kTitleOutline, Graphics::ANCHOR_CENTER);
  SubForm::DrawWndBox(g, kBoxType);
  const int left = cx - kWindowHalfWidth + kBoxInset;
  const int top = kWindowTop + kBoxInset;
  DrawArrival(g, left, top);
  DrawCount(g, top);
  if (frame_ >= MAKET_ITEM_GET_END_FRAME) DrawMessage(g, left, top);
  if (frame_ >= MAKET_ITEM_GET_END_FRAME2) {
    const int right = cx + kWindowHalfWidth;
    const int bottom = kWindowTop + kWindowHeight;
    apdat_->resCom().DrawSeb(g, right - 17, bottom - 12, RESCOM_SEB::BARW);
  }
  GameView::AddTouch(Key::STATE::DLGCMD);
}

void TapjoyForm::DrawArrival(Graphics& g, int left, int top) {
  ResourceManager& billing = *resBilling_;
  ResourceManager& com = apdat_->resCom();
  billing.DrawSeb(g, left + 4, top + 6, RESBILLING_SEB::FOUNDATION);
  const Seb& jumper = Deref(billing.seb[RESBILLING_SEB::JUMP_ASSIST01]);
  const int jumpFrame = frame_ < kStillFrames ? 0 : frame_ % std::max(jumper.GetMaxFrame(), 1);
  billing.DrawSeb(g, left + 46, top + 70, RESBILLING_SEB::JUMP_ASSIST01, jumpFrame);
  if (kItemGlow < com.seb.Length() && com.seb[kItemGlow])
    com.DrawSeb(g, left + 34, top + 15, kItemGlow);
  billing.DrawSeb(g, left + 44, top + 17, RESBILLING_SEB::GET);
  if (frame_ >= kSparkleFirst && frame_ < kSparkleEnd) {
    const int sparkle = (frame_ - kSparkleFirst) / kSparkleFrameLength;
    billing.DrawSeb(g, left + 32, top + 23, RESBILLING_SEB::EFFECT00, sparkle);
  }
  if (frame_ == kSparkleFirst) apdat_->PlaySe(AppData::RESSOUND_SE_BUTTON);
}

void TapjoyForm::DrawCount(Graphics& g, int top) {
  const int slide = frame_ < kCountSlideFrames
                        ? Graph::Easing(kCountSlide, 0, kCountSlideFrames, frame_, kCountSlide)
                        : 0;
  g.PushClip(kCountClipX, top + 16, kCountClipWidth, kCountClipHeight);
  g.SetColor(kCountColor);
  g.DrawString(LT("ｸﾘｽﾀﾙ <0>個", String::ValueOf(balance_)), kCountX + slide, top + 16,
               Graphics::ANCHOR_TOP | Graphics::ANCHOR_CENTER);
  g.PopClip();
}

// Revealed downwards, a pixel a frame.
void TapjoyForm::DrawMessage(Graphics& g, int left, int top) {
  const int messageTop = top + 41;
  const int reveal =
      std::min(frame_ - MAKET_ITEM_GET_END_FRAME, GameView::GetInstance().GetGameHeight());
  g.PushClip(0, messageTop, GameView::GetInstance().GetGameWidth(), reveal);
  TextLayout::Draw(g, PelmoText::LT("アイテムが無事に\n届きました"), left + 98, messageTop,
                   kMessageWidth, kMessageHeight, kMessageColor, kMessageLineSpace,
                   Graphics::ANCHOR_DEFAULT);
  g.PopClip();
}

}  // namespace game
