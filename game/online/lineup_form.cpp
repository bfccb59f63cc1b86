/*
 * Presents the first entry of a lineup and takes the choice between opening its page and leaving.
 * Update advances frame_, from which DrawText works out how much of the text to uncover; when the
 * last step has had its time it sets push_, and from then on Update reads keys and Draw registers
 * touch areas. Keys and touches share select_, where a value below EntryCount() means an entry and
 * EntryCount() itself means the button.
 */
#include "game/online/lineup_form.h"

#include "framework/app/canvas.h"
#include "framework/graphics/graphics.h"
#include "framework/io/storage.h"
#include "framework/language/pelmo_text.h"
#include "framework/media/font.h"
#include "framework/media/image.h"
#include "framework/media/resource_manager.h"
#include "framework/media/seb.h"
#include "framework/surface/touch_option.h"
#include "game/core/app_data.h"
#include "game/screens/runtime/form_manager.h"
#include "game/screens/runtime/game_view.h"

namespace game {
namespace {

constexpr int kTextColor = Graphics::GetColorOfRGB(255, 255, 254);
constexpr int kHighlight = Graphics::GetColorOfRGB(255, 187, 76);
constexpr int kButtonEdge = Graphics::GetColorOfRGB(79, 79, 79);
constexpr int kButtonBody = Graphics::GetColorOfRGB(55, 27, 23);
constexpr int kHeadingRise = 31;
constexpr int kHeadingOutline = Graphics::GetColorOfRGB(81, 45, 27);
constexpr int kStripFoot = 30;  // the room below the strip, for the button
constexpr int kTouchHeight = 77;
// The picture, the text and the button, from the strip's corner.
constexpr int kImageX = 5;
constexpr int kImageY = 9;
constexpr int kTextX = 73;
constexpr int kTextY = 10;
constexpr int kTextWidth = 160;
constexpr int kTextHeight = 58;
constexpr int kTextLineSpace = 8;
constexpr int kHighlightY = 8;
constexpr int kHighlightWidth = 160;
constexpr int kHighlightHeight = 61;
constexpr int kButtonX = 49;
constexpr int kButtonY = 109;
constexpr int kButtonWidth = 148;
constexpr int kButtonHeight = 37;
constexpr int kLabelY = 123;
constexpr int kLabelMargin = 5;
// A text of two lines is revealed in two steps, any other in three.
constexpr int kTwoLinesLow = 37;
constexpr int kTwoLinesHigh = 46;
// Clip heights in pixels, one per step; both lists end at the full height of the text box, 58.
const std::vector<int> kTwoSteps = {29, 58};
const std::vector<int> kThreeSteps = {19, 38, 58};

}  // namespace

// Accepts the 65,536 values from VALUE_SELECT on: VALUE_SELECT + 0xFFFF still passes, VALUE_SELECT
// + 0x10000 does not.
bool LineupForm::IsSelectValue(int type) {
  const int offset = type - GameView::VALUE_SELECT;
  return offset >= 0 && offset < 0x10000;
}

int LineupForm::GetTouchValue(int type, int index) {
  if (IsSelectValue(type)) return select_;
  return MyFormBase::GetTouchValue(Key::TypeOf(type), index);
}

void LineupForm::SetTouchValue(int type, int value) {
  if (IsSelectValue(type)) {
    select_ = value;
    return;
  }
  MyFormBase::SetTouchValue(type, value);
}

bool LineupForm::Init() {
  MyFormBase::Init();
  auto set = std::make_shared<ResourceManager>();
  set->SetRecordNameBits(0);
  const std::optional<Bytes> data =
      Storage::Read(Storage::MEDIA_RESOURCE, false, "lineup_layout.dat");
  // Thrown before the static layout is assigned, so a missing file leaves that pointer as it was.
  if (!data) throw IOException("lineup_layout.dat is missing");
  set->Load(*data);
  resLineupLayout_ = std::move(set);
  if (const LineupManager* lineup = LineupManager::GetInstance()) {
    linups_ = lineup->GetShowableLineups();
  }
  // Starts on the button, so a select key pressed right after the reveal leaves the screen instead
  // of opening the browser.
  select_ = EntryCount();
  // The draw has just raised the show counters.
  apdat_->SaveSystem();
  SetSoftLabel(SoftLabel::NONE, SoftLabel::NONE);
  return true;
}

bool LineupForm::Update() {
  MyFormBase::Update();
  frame_ = NextFrame(frame_);
  bool result = true;
  if (push_) {
    const int choices = EntryCount() + 1;
    // Adding EntryCount() is one step back modulo choices, without going negative: with 2 entries,
    // 0 becomes 2 and 2 becomes 4 % 3 = 1.
    if (canvas_->CheckKeyPulse(Canvas::KEY_UP)) select_ = (select_ + EntryCount()) % choices;
    // EntryCount() + 2 is one more than choices, hence one step forward: with 2 entries, 2 becomes
    // 6 % 3 = 0.
    if (canvas_->CheckKeyPulse(Canvas::KEY_DOWN)) select_ = (select_ + EntryCount() + 2) % choices;
    if (canvas_->CheckKeyPulse(Canvas::KEY_SELECT)) {
      if (select_ >= EntryCount()) {
        result = Pop();
      } else {
        canvas_->OpenBrowser(linups_.at(select_)->GetURL());
      }
    }
  }
  formMan_->DrawAllForms();
  SetSoftLabel(SoftLabel::NONE, SoftLabel::NONE);
  return result;
}

bool LineupForm::Finish() {
  MyFormBase::Finish();
  // The layout is static, so this drops it for any other instance too; DrawStrip needs it and
  // relies on Init having loaded it.
  if (resLineupLayout_) resLineupLayout_->Dispose();
  resLineupLayout_ = nullptr;
  if (LineupManager* lineup = LineupManager::GetInstance()) lineup->UnloadImage();
  return true;
}

// ---- Drawing ----

void LineupForm::Draw(Graphics& g) {
  MyFormBase::Draw(g);
  Font::PushLocalizeSetting(true);
  // Undoes the font setting on the early return below as well.
  const ScopeExit pop([] { Font::PopLocalizeSetting(); });
  const Strip strip = DrawStrip(g);
  // Everything further down uses linups_.front(), which needs at least one entry.
  if (linups_.empty()) return;
  if (const ImagePtr& image = linups_.front()->GetImage()) {
    g.DrawImage(image, strip.left + kImageX, strip.top + kImageY);
  }
  // Painted before the text, so that the highlight lies behind it.
  if (push_ && select_ < EntryCount()) {
    g.FillRect(strip.left + kTextX, strip.top + kHighlightY, kHighlightWidth, kHighlightHeight,
               kHighlight);
  }
  // Done once, on the first draw that has an entry; later draws reuse the layout and its steps.
  if (!lay_) LayOutText();
  DrawText(g, strip);
  if (push_) DrawButton(g, strip);
}

// The heading, and the strip stretched across the view from frame 0 of the banner animation.
LineupForm::Strip LineupForm::DrawStrip(Graphics& g) {
  const GameView& view = GameView::GetInstance();
  const int width = view.GetGameWidth();
  const Seb& banner = Deref(resLineupLayout_->seb[RESLINEUPLAY_SEB_BG]);
  const Sprite sprite = banner.GetSprite(0, 0);
  Strip strip;
  strip.height = sprite.H();
  // Centres the strip together with the 30 pixels kept below it: a view 240 high and a strip of
  // 110 give (240 - 110 - 30) / 2 = 50.
  strip.top = (view.GetGameHeight() - strip.height - kStripFoot) / 2;
  // The contents sit in a centred column 240 wide, while the strip's picture spans the full view:
  // at a width of 320, left is 40.
  strip.left = (width - 240) / 2;
  // Outlined, so that it reads over whatever screen lies below.
  g.SetColor(Graphics::WHITE);
  g.DrawStringBold(PelmoText::LT("オススメアプリ情報"), CenterX_(), strip.top - kHeadingRise,
                   kHeadingOutline, Graphics::ANCHOR_CENTER | Graphics::ANCHOR_TOP);
  if (sprite.IsImage()) {
    g.DrawScaledImage(banner.GetImage(sprite.TexId()), 0, strip.top, width, strip.height,
                      sprite.U(), sprite.V(), sprite.W(), sprite.H());
  }
  return strip;
}

void LineupForm::LayOutText() {
  lay_.emplace();
  lay_->SetSize(kTextWidth, kTextHeight);
  lay_->SetAnchor(Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE);
  lay_->SetColor(kTextColor);
  lay_->SetLineSpace(kTextLineSpace);
  lay_->SetText(linups_.front()->GetExplain());
  lay_->Flush();
  const int height = lay_->GetHeight();
  // A height of 40 falls within 37 to 46 and gets two steps; 20 or 58 gets three.
  clip_ = height >= kTwoLinesLow && height <= kTwoLinesHigh ? kTwoSteps : kThreeSteps;
}

// Step by step, once the first frames have passed; the last step lets touches and keys act.
void LineupForm::DrawText(Graphics& g, const Strip& strip) {
  if (frame_ < kRevealDelay) return;
  // Step 0 covers frames 10 to 19, step 1 frames 20 to 29. With three steps the heights are 19, 38
  // and 58 from frames 10, 20 and 30.
  const int step = (frame_ - kRevealDelay) / kRevealStep;
  const int last = static_cast<int>(clip_.size()) - 1;
  // The step number keeps growing after the reveal, so it is held at the last height.
  const int height = clip_.at(std::min(step, last));
  g.PushClip(0, strip.top + kTextY, GameView::GetInstance().GetGameWidth(), height);
  lay_->Draw(g, strip.left + kTextX, strip.top + kTextY);
  g.PopClip();
  // One full step after the last height appeared: frame 40 with three steps, frame 30 with two.
  // Draw tests push_ right after this call, so the button shows in the same pass.
  if (step >= static_cast<int>(clip_.size())) push_ = true;
}

void LineupForm::DrawButton(Graphics& g, const Strip& strip) {
  const int width = GameView::GetInstance().GetGameWidth();
  // The strip's touch value is plain VALUE_SELECT, which stands for entry 0, the one on show.
  GameView::AddTouch(g, Key::STATE::DLGCMD, 0, strip.top, width, kTouchHeight,
                     GameView::VALUE_SELECT);
  const int x = strip.left + kButtonX;
  const int y = strip.top + kButtonY;
  g.FillRect(x, y, kButtonWidth, kButtonHeight, kButtonEdge);
  g.FillRect(x + 1, y + 1, kButtonWidth - 2, 1, kButtonBody);
  // Together with the row above, this fills rows 1 to 35 of the 37 and leaves a one-pixel edge all
  // round.
  g.FillRect(x + 1, y + 2, kButtonWidth - 2, kButtonHeight - 3, kButtonBody);
  g.SetColor(kTextColor);
  const BoxI command =
      DrawCommand(g, PelmoText::LT("タイトル画面へ"), width / 2, strip.top + kLabelY,
                  Graphics::ANCHOR_CENTER | Graphics::ANCHOR_TOP, select_ == EntryCount(),
                  kLabelMargin, /*cursor=*/false);
  // The touch area follows the label's box plus margins, not the rectangle painted above. Its
  // value carries EntryCount(), so with one entry it is VALUE_SELECT | 1.
  GameView::AddTouch(
      g, Key::STATE::DLGCMD, command.x, command.y, command.width, command.height,
      GameView::VALUE_SELECT | EntryCount(),
      TouchOption::Create()->Flag(TouchOption::FLAG_TOUCH_F_RECT)->Margin(50, 50, 10, 20));
}

}  // namespace game
