/*
 * Lays a pending data migration over a host form and checks on its progress at intervals. Update
 * and Draw take their cue from the state in migSave_ and return true when nothing is pending; Draw
 * returns false once it has painted the panel. Update watches the cancel key, the answer to the
 * cancel question and the clock, and leaves the actual work to a MigrationForm that it pushes with
 * a thread mode. Write and Load turn the same block into bytes and back.
 */
#include "game/online/migration/migration.h"

#include "framework/app/application.h"
#include "framework/app/zozovura.h"
#include "framework/base/jsystem.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/matrix.h"
#include "framework/language/pelmo_text.h"
#include "framework/media/seb.h"
#include "framework/media/text_layout.h"
#include "framework/surface/touch_event.h"
#include "game/core/app_data.h"
#include "game/online/migration/migration_form.h"
#include "game/online/online_view.h"
#include "game/online/pelmo_service.h"
#include "game/screens/dialogs/sub_form_message_window_sub.h"
#include "game/screens/runtime/form_manager.h"
#include "game/screens/runtime/game_view.h"
#include "game/screens/runtime/key.h"
#include "game/screens/runtime/soft_label.h"

namespace game {
namespace {

constexpr int kYes = 0;
constexpr float kHalf = 0.5f;
constexpr float kPressedScale = 1.1f;
constexpr int kPressedTint = 128;
constexpr int kFullColour = 255;

// The panel under a pending migration's text, centred across, in the lower half of the view.
constexpr int kPanelLeft = -105;
constexpr int kPanelTop = 120;
constexpr int kPanelWidth = 210;
constexpr int kPanelHeight = 80;
constexpr int kPanelRadius = 3;
constexpr int kPanelInset = 2;
constexpr int kInnerRadius = 2;
constexpr int kPanelTextInset = 5;
constexpr int kPanelContentHeight = 160;
constexpr int kTextLineSpace = 6;
constexpr int kInnerColour = 0xFF003C78;  // RGB 0, 60, 120

constexpr const char* kWaitingText =
    "移行先の端末を起動して、\nﾃﾞｰﾀｺｰﾄﾞを入力してください。\n\nﾃﾞｰﾀｺｰﾄﾞ『<co=255,255,0><0></co>』";
constexpr const char* kTakenText =
    "データの移行が完了しました。\nこちらのアプリは削除して下さい。\nﾃﾞｰﾀｺｰﾄﾞ『<0>』";
constexpr const char* kCancelQuestion = "データ移行を中止します";

}  // namespace

Migration::Migration() = default;

// The END constants size the arrays, so a new slot belongs before its END and should get its
// default here.
Property Migration::DefaultBlock() {
  Array<int> ints(MIGSAVEI_END);
  ints[MIGSAVEI_MIGRATION_VER] = MIGRATION_VER_DEFAULT;
  ints[MIGSAVEI_MIGRATION_STATE] = STATE_NONE;
  ints[MIGSAVEI_FORCE_MIGRATION] = 0;
  Array<String> strs(MIGSAVES_END);
  strs[MIGSAVES_MIGRATION_CODE] = "";
  return Property(Array<Property>(), std::move(ints), Array<int64_t>(), std::move(strs),
                  Array<std::optional<Bytes>>());
}

Migration& Migration::GetInstance() {
  if (!instance_) instance_ = std::make_unique<Migration>();
  return *instance_;
}

MyMigration& MyMigration::GetInstance() {
  // A plain Migration held in instance_ is destroyed and replaced here, so a reference to it taken
  // earlier no longer holds. Afterwards both GetInstance methods return the same object.
  if (!dynamic_cast<MyMigration*>(instance_.get())) instance_ = std::make_unique<MyMigration>();
  return static_cast<MyMigration&>(*instance_);
}

void MyMigration::Init() { Migration::Init(); }

void Migration::Init() {
  app_ = &IApplication::GetCurrentApp();
  fm_ = &FormManager::GetInstance();
  apdat_ = &AppData::GetInstance();
}

Bytes Migration::Write() {
  // Stamped at each write, so a block that still has the default version has not been through
  // Write.
  migSave_.ints[MIGSAVEI_MIGRATION_VER] = MIGRATION_VER_WRITTEN;
  PelmoBase& client = PelmoBase::GetInstance();
  if (!client.Check(PelmoService::FLAG_MIGRATION_SYSTEM_SAVE_DATA)) {
    client.On(PelmoService::FLAG_MIGRATION_SYSTEM_SAVE_DATA);
  }
  return migSave_.ToByteArray();
}

void Migration::Load(const Bytes& data) {
  // Rebuilt first, so that Load starts from arrays of full size with defaults, whatever the block
  // held before.
  migSave_ = DefaultBlock();
  migSave_.Load(data);
}

// A migration already taken still counts as pending, which keeps the panel up with its closing
// message.
bool Migration::IsPending() const { return State() == STATE_WAITING || State() == STATE_TAKEN; }

bool Migration::IsMigrationStarted() { return MyMigration::GetInstance().IsPending(); }

bool Migration::migrationReboot_() { return MigrationForm::GetMigrationReboot(); }

bool Migration::Update(FormBase& form) {
  // Comes before the pending test, so a closed question is cleared away even if the migration is
  // no longer pending.
  if (dialog_) AnswerCancelQuestion();
  if (!IsPending()) return true;
  const auto cancelKey = static_cast<SoftLabel::SOFT>(CANCEL_SOFT_KEY);
  form.SetSoftLabel(SoftLabel::Caption(SoftLabel::NONE), SoftLabel::Caption(cancelKey));
  if (AppData::IsPushSoftLabel(cancelKey)) {
    // A forced migration is cancelled at once; otherwise the player is asked, and the answer is
    // read in a later update.
    if (IsForced()) {
      PushMigrationThread(MigrationForm::THMODE_MIG_CANCEL);
    } else {
      dialog_ = SubFormMessageWindowSub::MakeConfirmDialog(PelmoText::LT(kCancelQuestion));
      dialog_->dialogId_ = DLGID_MIG_CANCEL;
      AppData::Push(dialog_);
    }
    return true;
  }
  const int64_t now = JSystem::CurrentTimeMillis();
  // Zero means that the clock has not started, so the first check comes a full interval after the
  // first pending update and not at once.
  if (migrationCheckTime_ == 0) migrationCheckTime_ = now;
  // While another form, such as the question or a running check, covers the host, no further check
  // is pushed on top of it.
  const bool onTop = fm_ && fm_->GetTopForm().get() == &form;
  if (onTop && now - migrationCheckTime_ > POLL_INTERVAL_MILLIS) {
    migrationCheckTime_ = now;
    PushMigrationThread(MigrationForm::THMODE_MIG_STATE);
  }
  return false;
}

// The host's update does not run while the question is on top, so this runs once it has closed.
void Migration::AnswerCancelQuestion() {
  // Moved out before anything is pushed, so that one answer acts once.
  const std::shared_ptr<SubForm> answered = std::move(dialog_);
  dialog_ = nullptr;
  if (answered->dialogId_ == DLGID_MIG_CANCEL && answered->result_ == kYes) {
    PushMigrationThread(MigrationForm::THMODE_MIG_CANCEL);
  }
}

void Migration::PushMigrationThread(int thMode) {
  // Works before Init as well, when fm_ is still null.
  FormManager& forms = fm_ ? *fm_ : FormManager::GetInstance();
  forms.Push(MigrationForm::CreateMigrationThread(thMode, Code()));
}

bool Migration::Draw(Graphics& g) {
  if (!IsPending()) return true;
  const online_view::Size logical = online_view::Logical();
  const int cx = logical.width / 2;
  // Centres a block 160 high, of which the panel is the lower half: in a view 240 high, top is 40
  // and the panel runs from 160 to 240.
  const int top = (logical.height - kPanelContentHeight) / 2;
  g.SetColor(Graphics::WHITE);
  MigrationForm::FillArcRect(g, cx + kPanelLeft, top + kPanelTop, kPanelWidth, kPanelHeight,
                             kPanelRadius);
  g.SetColor(kInnerColour);
  // Painted over the white shape and inset by 2 on each side, which leaves a white border around
  // 206 by 76 pixels.
  MigrationForm::FillArcRect(g, cx + kPanelLeft + kPanelInset, top + kPanelTop + kPanelInset,
                             kPanelWidth - 2 * kPanelInset, kPanelHeight - 2 * kPanelInset,
                             kInnerRadius);
  // IsPending let just two states through, so anything but waiting means taken here.
  const String text = PelmoText::LT(State() == STATE_WAITING ? kWaitingText : kTakenText, Code());
  TextLayout::Draw(g, text, static_cast<float>(cx + kPanelLeft + kPanelTextInset),
                   static_cast<float>(top + kPanelTop + kPanelTextInset),
                   static_cast<float>(kPanelWidth - 2 * kPanelTextInset),
                   static_cast<float>(kPanelHeight - 2 * kPanelTextInset), Graphics::WHITE,
                   kTextLineSpace, Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE);
  return false;
}

// The origin pushed here stays until the caller pops it, as the hosts expect. The picture is
// drawn for half size; a scale acts about the point where a picture is drawn.
void Migration::DrawButton(Graphics& g, int x, int y, int /*scale*/) {
  g.PushOrigin(0, 0, /*concat=*/false);
  const float px = static_cast<float>(x);
  const float py = static_cast<float>(y);
  // Read once and kept, so that the pushes and pops below match.
  const bool touched = GameView::GetInstance().CheckTouch(Key::STATE::DLGSEL, BUTTON_VALUE);
  if (touched) {
    g.PushBlendMode(Graphics::BLEND_COLOR, kFullColour, kFullColour, kFullColour, kPressedTint);
    // Combines with the half scale below, so a pressed button is drawn at 1.1 * 0.5 = 0.55 of the
    // picture's size.
    g.PushMatrix(Matrix::ScaleTemporary(kPressedScale, kPressedScale));
  }
  Seb& button = Zozovura::ButtonMigration();
  g.PushMatrix(Matrix::ScaleTemporary(kHalf, kHalf));
  button.Draw(g, px, py, 0);
  g.PopMatrix();
  if (touched) {
    g.PopMatrix();
    g.PopBlendMode();
  }
  // Offsets and sizes are halved to match the drawn picture: a sprite of 200 by 60 gives an area
  // of 100 by 30. The area does not grow while the button is pressed.
  const Sprite first = button.GetSprite(0, 0);
  GameView::AddTouch(g, Key::STATE::DLGSEL, x + first.X() / 2, y + first.Y() / 2, first.W() / 2,
                     first.H() / 2, BUTTON_VALUE);
}

bool Migration::OnTouchEvent(const TouchEvent& e) {
  // An event may have no component, hence the null test first. Events that belong elsewhere return
  // true, those of this button false.
  const bool ours =
      e.component && e.component->id == Key::STATE::DLGSEL && e.component->value == BUTTON_VALUE;
  if (!ours) return true;
  // The form opens when the finger lifts; the button's other events are taken without effect.
  if (e.type == TouchEvent::TYPE_UP)
    FormManager::GetInstance().Push(MigrationForm::CreateMigration());
  return false;
}

}  // namespace game
