/*
 * Builds and runs the message box behind the game's notices, questions, manual save and demolition
 * choice. A Make function creates a window of one kind, and an Init function fills in its text and
 * flags. Describe binds the widgets to those fields by address, so that later changes show in the
 * same layout. OnUpdate moves the highlight and, in a save window, steps the save. OnClick carries
 * out a demolition itself, while OnTouch turns the answer keys into a closed window, with a result
 * if a question was asked.
 */
#include "game/screens/dialogs/sub_form_message_window_sub.h"

#include "framework/app/application.h"
#include "framework/base/log.h"
#include "game/building/tenant_map.h"
#include "game/core/app_data.h"
#include "game/core/data/chip_model_data.h"
#include "game/core/data/data.h"
#include "game/core/data/thumbnail_data.h"
#include "game/core/screen_bridge.h"
#include "game/screens/runtime/layout.h"
#include "game/store/store_commands.h"
#include "res/com.h"
#include "res/game.h"
#include "res/thumbnail.h"

namespace game {
namespace {

using namespace ui;

constexpr Key::ID kYes = Key::_0;
constexpr Key::ID kNo = Key::_1;
constexpr Key::ID kTenant = Key::_2;
constexpr Key::ID kStep = Key::_3;
constexpr Key::ID kOk = Key::_4;

constexpr int kPlain = 0;
constexpr int kLit = 1;
constexpr int kFrameBlue = Rgb(91, 138, 204);
constexpr int kAnswerBlue = Rgb(5, 107, 208);
constexpr int kOkBlue = Rgb(0, 112, 192);
// An answer takes taps a little beside its face and well above and below it.
constexpr Margin kAnswerReach = {10, 10, 40, 40};
constexpr Margin kFaceOnly = {};

Widget Answer(int dx, Key::ID key, const char* caption, int color, Binding<int> frame,
              Margin reach = kAnswerReach) {
  // `pops` is off because OnTouch closes the window itself, with the result that belongs to the
  // key. `frame` is a binding, so HighlightSelected can light a button that is already laid out;
  // the OK button gets a fixed kLit instead.
  return Animation(Center(dx, 48, 96, 32), RESGAME_SEB::BUTTON_M, {.frame = frame})
      .Button(key, {.margin = reach, .pops = false})
      .With({TextBox(Center(0, 0, 75, 12), caption, {.color = color})});
}

// A model names its icon, and the icon's row in the thumbnail table names the picture.
int ThumbnailOf(const ChipModelData& model) { return Data::thumbnailData()[model.iconId_].img_; }

Widget Thumbnail(int dx, Key::ID key, Binding<int> image) {
  return Animation(Center(dx, 5, 120, 64), RESTHUMBNAIL_SEB::THUMBNAIL, {.image = image})
      .Scale(60)
      .Button(key, {.pops = false});
}

}  // namespace

Layout SubFormMessageWindowSub::Describe() {
  Widget choices = Box(Center(0, 10, 200, 65), {kWhite});
  choices.With({
      TextBox(Center(-53, -26, 85, 12), &tenantName_),
      TextBox(Center(53, -26, 85, 12), &tenantStep_),
      Thumbnail(-53, kTenant, &tenantId_),
      Thumbnail(53, kStep, &stepId_),
  });
  // Unlike the bound fields, this flag and `messageType` are read once, as the layout is built, so
  // both must be set before Describe runs.
  const Margin yesReach = yesOnItsFaceOnly_ ? kFaceOnly : kAnswerReach;
  Widget body = Box(TopLeft(8, 29, 223, 96), {kFrameBlue, kWhite});
  body.With({
      TextBox(Center(0, 0, 200, 66), &message_, {.lineSpace = 10}).Dx(&offsetX_).Dy(&offsetY_),
      choices.If(&showTenant_),
      Answer(-65, kYes, "はい", kAnswerBlue, &yesButtonFrame_, yesReach).If(&showYesNO_),
      Answer(63, kNo, "いいえ", kAnswerBlue, &noButtonFrame_).If(&showYesNO_),
      Answer(0, kOk, "了解", kOkBlue, kLit).If(&showOK_),
  });
  return {
      .rightKey = messageType == MESSAGE_TYPE::DESTROY ? SoftLabel::MODORU : SoftLabel::NONE,
      .widgets = {Window(RESCOM_IMG::WINDOW_BASE3, {0, 46, 236, 216}, &title_).With({body})},
  };
}

auto SubFormMessageWindowSub::MakeDialog(const String& text, BUTTON_ID buttons) -> Ptr {
  auto window = std::make_shared<SubFormMessageWindowSub>(MESSAGE_TYPE::MESSAGE);
  window->InitDialog(text, buttons);
  return window;
}

auto SubFormMessageWindowSub::MakeConfirmDialog(const String& text, BUTTON_ID buttons) -> Ptr {
  return MakeDialog(text, buttons);
}

auto SubFormMessageWindowSub::MakeDeclinableQuestion(const String& text) -> Ptr {
  auto window = MakeConfirmDialog(text);
  // Without this flag OnTouch ignores the back key and the question stays open.
  window->backAnswersNo_ = true;
  return window;
}

auto SubFormMessageWindowSub::MakeSpendingQuestion(const String& text) -> Ptr {
  auto window = MakeConfirmDialog(text);
  window->yesOnItsFaceOnly_ = true;
  return window;
}

auto SubFormMessageWindowSub::MakeSaveDialog() -> Ptr {
  auto window = std::make_shared<SubFormMessageWindowSub>(MESSAGE_TYPE::SAVE);
  // With no button offered, OnTouch cannot close the window until StepSave turns `showOK_` on.
  window->InitDialog(LT("ゲームセーブ中"), BUTTON_ID::NONE);
  return window;
}

auto SubFormMessageWindowSub::MakeEndDialog() -> Ptr {
  auto window = std::make_shared<SubFormMessageWindowSub>(MESSAGE_TYPE::END);
  window->InitDialog(LT("ゲーム終了します。"), BUTTON_ID::YES_NO);
  return window;
}

auto SubFormMessageWindowSub::MakeDestroyDialog(int addressX, int addressY, int tenantId,
                                                int stepId) -> Ptr {
  auto window = std::make_shared<SubFormMessageWindowSub>(MESSAGE_TYPE::DESTROY);
  window->InitDestroyDialog(addressX, addressY, tenantId, stepId);
  return window;
}

// Expects a fresh window: YES_NO and OK each turn on their own buttons and leave the other flag as
// it was, which is false by default.
void SubFormMessageWindowSub::InitDialog(const String& text, BUTTON_ID buttons) {
  message_ = text;
  offsetY_ = 0;
  showTenant_ = false;
  result_ = kNoResult;
  switch (buttons) {
    case BUTTON_ID::NONE:
      showOK_ = false;
      showYesNO_ = false;
      maxResult_ = 1;
      break;
    case BUTTON_ID::YES_NO:
      showYesNO_ = true;
      maxResult_ = 2;
      // Yes starts as the lit answer, and stays so until the focus or a click selects another key.
      select_ = static_cast<int>(kYes);
      break;
    case BUTTON_ID::OK:
      title_ = "確認";  // translated where it is drawn
      showOK_ = true;
      maxResult_ = 1;
      break;
  }
}

void SubFormMessageWindowSub::InitDestroyDialog(int addressX, int addressY, int tenantId,
                                                int stepId) {
  constexpr int kRoomForChoices = -35;
  message_ = LT("どちらを撤去しますか ");
  showTenant_ = true;
  showOK_ = false;
  showYesNO_ = false;
  result_ = kNoResult;
  addressX_ = addressX;
  addressY_ = addressY;
  maxResult_ = 2;
  // Lifts the text by 35, clear of the names and thumbnails that Describe puts in the middle of
  // the body.
  offsetY_ = kRoomForChoices;
  const ChipModelData& tenant = Data::chipModelData()[tenantId];
  const ChipModelData& step = Data::chipModelData()[stepId];
  tenantName_ = tenant.name_;
  tenantId_ = ThumbnailOf(tenant);
  tenantStep_ = step.name_;
  stepId_ = ThumbnailOf(step);
}

void SubFormMessageWindowSub::OnUpdate() {
  // The focus is read before the highlight is set, so a move shows in the same update. Without a
  // focus the last selection stands.
  if (const auto& focus = keyFocus_.RectFocus()) select_ = static_cast<int>(focus->keyId);
  HighlightSelected();
  if (messageType == MESSAGE_TYPE::SAVE) StepSave();
}

// Another key leaves the buttons as they were.
void SubFormMessageWindowSub::HighlightSelected() {
  const auto selected = static_cast<Key::ID>(select_);
  if (selected != kYes && selected != kNo) return;
  yesButtonFrame_ = selected == kYes ? kLit : kPlain;
  noButtonFrame_ = selected == kNo ? kLit : kPlain;
}

// Counts down first, so that the window is seen open before the save holds up the game.
void SubFormMessageWindowSub::StepSave() {
  // Takes one step per update. From 5 the count reaches 0 on the fifth update, the sixth saves,
  // and the seventh shows the OK button.
  switch (saveState_) {
    case SAVE_COUNTING:
      --countDown_;
      if (countDown_ <= 0) saveState_ = SAVE_DUE;
      break;
    case SAVE_DUE:
      SaveNow();
      // Moves on whether or not the save succeeded, so a failed save is not repeated and the
      // player can still close the window.
      saveState_ = SAVE_FINISHED;
      break;
    case SAVE_FINISHED:
      showOK_ = true;
      break;
  }
}

void SubFormMessageWindowSub::SaveNow() {
  const auto saveGame = [] { App().SaveGame(/*automatic=*/false, /*immediate=*/true); };
  if (Guarded("manual save", saveGame)) {
    message_ = LT("ゲームセーブ完了");
    return;
  }
  message_ = LT("セーブに失敗しました");
  // The failure message is already set, and the outcome of this second save does not change it.
  Guarded("system save after a failed game save", [] { App().SaveSystem(); });
}

bool SubFormMessageWindowSub::OnClick(Key::ID key) {
  App().PlaySe(AppData::RESSOUND_SE_BUTTON);
  select_ = static_cast<int>(key);
  // The type is checked as well as the key, so that digits 2 and 3 demolish nothing in other
  // windows. A destroy window has both button flags off, so OnTouch does not pop it a second time.
  if (messageType == MESSAGE_TYPE::DESTROY && (key == kTenant || key == kStep)) Demolish(key);
  return SubFormEx::OnClick(key);
}

void SubFormMessageWindowSub::Demolish(Key::ID key) {
  const auto kind = key == kStep ? Demolition::STEP : Demolition::TENANT;
  StoreCommands::Remove(kind, {addressX_, addressY_});
  if (key == kStep) TenantMap::GetInstance().ChMoveGround();
  // Closes without a result, since the choice has already been carried out here.
  Pop();
}

// A key acts only while its button shows: the digit keys of a keyboard press any of them.
bool SubFormMessageWindowSub::OnTouch(Key::ID key) {
  Log::Info(String("On Touch ") + Key::NameOf(key));
  if (showYesNO_ && key == kYes) {
    // Only the quit window acts on its yes here; the other questions just hand back the result.
    if (messageType == MESSAGE_TYPE::END) app_->Terminate();
    Pop(RESULT_ID::YES);
  } else if (showYesNO_ && (key == kNo || (key == Key::BACK && backAnswersNo_))) {
    Pop(RESULT_ID::NO);
  } else if (showOK_ && key == kOk) {
    Pop();
  }
  return false;
}

FormPtr Screens::OkDialog(const String& text) { return SubFormMessageWindowSub::MakeDialog(text); }

FormPtr Screens::SaveDialog() { return SubFormMessageWindowSub::MakeSaveDialog(); }

// Both model ids index the chip model table, and x and y give the cell that Demolish passes to
// StoreCommands::Remove.
FormPtr Screens::DestroyDialog(int x, int y, int tenantModelId, int stepModelId) {
  return SubFormMessageWindowSub::MakeDestroyDialog(x, y, tenantModelId, stepModelId);
}

}  // namespace game
