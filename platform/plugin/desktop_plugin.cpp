#include "platform/plugin/desktop_plugin.h"

#include <algorithm>
#include <array>
#include <sstream>
#include <utility>

#include "platform/clock/clock.h"
#include "platform/gpu/basic_gpu.h"
#include "platform/gpu/screen_copy.h"
#include "platform/plugin/list_panel.h"
#include "platform/plugin/list_text.h"
#include "platform/plugin/message_box.h"
#include "platform/plugin/text_panel.h"

namespace platform {
namespace {

constexpr int kModalFrameMillis = 33;
// The game behind a blocking panel is a soft picture under its veil, kept small.
constexpr int kBackdropReduction = 4;
constexpr int kShortToastMillis = 2500;
constexpr int kLongToastMillis = 6000;
constexpr int kLongToast = 1;

enum LanguageMode { kWithPacks, kRetryLocation, kLanguagesOnly };
// The entries that follow the languages.
enum PackEntry { kLoadPack, kEnglishTemplate, kJapaneseTemplate, kAboutPacks };

struct StandardButton {
  int answer = 0;
  const char* japanese = "";
  const char* english = "";
};

constexpr StandardButton kOkButton = {Plugin::kOk, "OK", "OK"};
constexpr StandardButton kYesButton = {Plugin::kYes, "はい", "Yes"};
constexpr StandardButton kNoButton = {Plugin::kNo, "いいえ", "No"};
constexpr StandardButton kCancelButton = {Plugin::kCancel, "キャンセル", "Cancel"};

constexpr std::array<int, 3> kCaptionAnswers = {Plugin::kYes, Plugin::kNo, Plugin::kCancel};
constexpr int kNoAnswer = 0;
constexpr int kNoOfYesNo = 1;  // the place of no in a yes/no box's row

// From left to right, which is the order of the captions too.
std::vector<StandardButton> ButtonsOf(int type) {
  if (type == Plugin::kYesNo) return {kYesButton, kNoButton};
  if (type == Plugin::kYesNoCancel) return {kCancelButton, kNoButton, kYesButton};
  return {kOkButton};
}

// A yes/no box can come up under a key meant for the game, as the question before quitting does
// after a back key, so its keys start on no: yes takes a move of the focus first. A box of three
// starts on its last button.
int FirstFocusOf(int type) {
  if (type == Plugin::kYesNo) return kNoOfYesNo;
  const int last = static_cast<int>(ButtonsOf(type).size()) - 1;
  return type == Plugin::kYesNoCancel ? last : 0;
}

const Ramp& AwningOf(int type) {
  if (type == Plugin::kError) return palette::kRed;
  return type == Plugin::kWarning ? palette::kGold : palette::kTeal;
}

}  // namespace

DesktopPlugin::DesktopPlugin(Window& window) : window_(window) {
  InstallPlugin(this);
  window_.SetOverlay(this);
}

DesktopPlugin::~DesktopPlugin() {
  window_.SetOverlay(nullptr);
  InstallPlugin(nullptr);
}

std::string DesktopPlugin::Pick(const char* japanese, const char* english) const {
  return japanese_ ? japanese : english;
}

int DesktopPlugin::showDialog(int type, const std::string& title, const std::string& message,
                              const std::optional<std::string>& buttons) {
  const std::vector<StandardButton> standard = ButtonsOf(type);
  std::istringstream given(buttons.value_or(""));
  std::vector<std::string> captions;
  for (const StandardButton& button : standard) {
    std::string caption;
    std::getline(given, caption, ',');
    captions.push_back(caption.empty() ? Pick(button.japanese, button.english) : caption);
  }

  MessageBox box(title, message, captions, FirstFocusOf(type), AwningOf(type));
  RunModal(box);
  // A caller's three captions answer yes, no and cancel in their order, and closing such a box
  // answers none of them: each may mean something that cannot be undone.
  const bool ownCaptions = type == kYesNoCancel && buttons.has_value();
  if (!box.Chosen()) {
    if (ownCaptions) return kNoAnswer;
    return type == kYesNo ? kNo : kCancel;
  }
  if (ownCaptions) return kCaptionAnswers.at(*box.Chosen());
  return standard[*box.Chosen()].answer;
}

std::string DesktopPlugin::imeOnBlock(const std::string& text, int /*displayMode*/, int inputMode) {
  TextPanel panel({.title = Pick("入力", "Input"),
                   .text = text,
                   .mode = inputMode,
                   .positive = "OK",
                   .negative = Pick(kCancelButton.japanese, kCancelButton.english)});
  RunModal(panel);
  return panel.IsConfirmed() ? panel.Text() : text;
}

void DesktopPlugin::showToast(const std::string& text, int duration) {
  toasts_.Add(text, duration == 0 ? kShortToastMillis : kLongToastMillis);
}

std::string DesktopPlugin::showInputPanel(const InputRequest& request) {
  TextPanel panel(request);
  RunModal(panel);
  return panel.Result();
}

void DesktopPlugin::startInputPanel(const InputRequest& request) {
  inputResult_.reset();
  textPanel_.reset();  // first, since it turns the input method off
  textPanel_ = std::make_unique<TextPanel>(request);
}

bool DesktopPlugin::isInputPanelFinish() {
  if (textPanel_ && textPanel_->IsFinished()) {
    inputResult_ = textPanel_->Result();
    textPanel_.reset();
  }
  return !textPanel_;
}

void DesktopPlugin::startLanguagePanel(const std::vector<std::string>& languages, int index,
                                       const std::string& customPackLocation, int mode) {
  languageResult_.reset();
  languageCount_ = static_cast<int>(languages.size());
  packLocation_ = customPackLocation;
  if (mode == kRetryLocation) {
    AskForPackLocation();
    return;
  }
  std::vector<std::string> entries = languages;
  if (mode == kWithPacks) {
    entries.push_back(Pick("言語パックを読み込む…", "Load a language pack…"));
    entries.push_back(Pick("翻訳用のひな形（英語）", "Template to translate (English)"));
    entries.push_back(Pick("翻訳用のひな形（日本語）", "Template to translate (Japanese)"));
    entries.push_back(Pick("言語パックについて", "About language packs"));
  }
  languagePanel_ = std::make_unique<ListPanel>(Pick("言語 / Language", "Language"), entries, index,
                                               Pick("戻る", "Back"));
}

void DesktopPlugin::AskForPackLocation() {
  locationPanel_.reset();
  locationPanel_ = std::make_unique<TextPanel>(
      InputRequest{.title = Pick("言語パックの場所", "Location of the pack"),
                   .text = packLocation_,
                   .positive = Pick("読み込む", "Load"),
                   .negative = Pick("戻る", "Back")});
}

bool DesktopPlugin::isLanguagePanelFinish() {
  if (languagePanel_ && languagePanel_->IsFinished()) {
    ActOnLanguageChoice(languagePanel_->ChosenEntry());
    languagePanel_.reset();
  }
  if (locationPanel_ && locationPanel_->IsFinished()) {
    const OptionalText code = locationPanel_->IsConfirmed() ? OptionalText("-1") : std::nullopt;
    languageResult_ = ListText({code, locationPanel_->Text()});
    locationPanel_.reset();
  }
  return !languagePanel_ && !locationPanel_;
}

void DesktopPlugin::ActOnLanguageChoice(std::optional<int> entry) {
  if (!entry || *entry < languageCount_) {
    languageResult_ = ListText({entry ? OptionalText(std::to_string(*entry)) : std::nullopt, ""});
    return;
  }
  switch (*entry - languageCount_) {
    case kLoadPack:
      AskForPackLocation();
      break;
    case kEnglishTemplate:
      languageResult_ = ListText({"-2", "en"});
      break;
    case kJapaneseTemplate:
      languageResult_ = ListText({"-2", "ja"});
      break;
    case kAboutPacks:
      languageResult_ = ListText({"-3", ""});
      break;
  }
}

void DesktopPlugin::startActivity(const Intent& intent) {
  if (intent.action != Intent::ACTION_SEND) return;
  if (intent.extras.contains(Intent::EXTRA_STREAM)) {
    const std::string& path = intent.extras.at(Intent::EXTRA_STREAM);
    showToast(Pick("画像を保存しました\n", "Picture saved as\n") + path, kLongToast);
  } else if (intent.extras.contains(Intent::EXTRA_TEXT)) {
    std::string text = intent.extras.at(Intent::EXTRA_TEXT);
    std::ranges::replace(text, '\t', '\n');
    showToast(text, kLongToast);
  }
}

Panel* DesktopPlugin::OpenPanel() const {
  if (textPanel_) return textPanel_.get();
  if (locationPanel_) return locationPanel_.get();
  return languagePanel_.get();
}

void DesktopPlugin::HandleInput(const Event& event) {
  if (Panel* panel = OpenPanel()) panel->HandleInput(event);
}

void DesktopPlugin::Draw() {
  Panel* panel = OpenPanel();
  KeepBackdrop(panel != nullptr || !toasts_.IsEmpty());
  DrawAbove(panel);
}

// A panel may open during the next frame, with the game's last frame behind it. Where the screen
// keeps what it showed and nothing is drawn over the game, the screen itself holds that frame
// until then, so it is copied only if a panel opens; otherwise it is copied now, before the
// panels and toasts.
void DesktopPlugin::KeepBackdrop(bool drawsOverGame) {
  const bool screenKeepsFrame = dynamic_cast<BasicGpu&>(GetGpu()).KeepsScreen();
  if (screenKeepsFrame && !drawsOverGame) {
    gameFrameOnScreen_ = PixelRect{0, 0, window_.Width(), window_.Height()};
    return;
  }
  gameFrameOnScreen_.reset();
  CopyScreen(lastGameFrame_, kBackdropReduction);
}

// Before the game draws its next frame into the screen, which a panel opened by its update, its
// touches or its language does not wait for. A screen of another size since then has lost it.
void DesktopPlugin::TakeBackdropFromScreen() {
  const std::optional<PixelRect> shown = std::exchange(gameFrameOnScreen_, std::nullopt);
  if (!shown) return;
  if (*shown != PixelRect{0, 0, window_.Width(), window_.Height()}) {
    lastGameFrame_.reset();
    return;
  }
  const ScopedTarget onScreen(nullptr);
  CopyScreen(lastGameFrame_, kBackdropReduction);
}

// Blurs the small copy once, so that its pixels do not show as blocks when it is stretched.
void DesktopPlugin::SoftenBackdrop() {
  if (!lastGameFrame_) return;
  const ScopedTarget onBackdrop(lastGameFrame_);
  GetGpu().Blur();
  lastGameFrame_->SetFilter(TextureFilter::Linear);
}

void DesktopPlugin::DrawAbove(Panel* panel) {
  shownTexts_.clear();
  if (panel == nullptr && toasts_.IsEmpty()) return;
  PanelPainter painter;
  if (panel != nullptr) panel->Draw(painter);
  toasts_.Draw(painter);
  shownTexts_ = painter.Texts();
}

// A loop of its own, since it may be called in the middle of a frame, or before the first.
void DesktopPlugin::RunModal(Panel& panel) {
  TakeBackdropFromScreen();
  SoftenBackdrop();
  const ScopedTarget onScreen(nullptr);
  std::vector<Event> forFrameLoop;
  while (!panel.IsFinished()) {
    GetGpu().SetGuiGroup(std::nullopt);
    GetGpu().Clear({.color = palette::kTeal.light});
    if (lastGameFrame_) {
      const GuiQuad whole = {.right = float(window_.Width()), .bottom = float(window_.Height())};
      GetGpu().DrawGui(*lastGameFrame_, {&whole, 1}, false);
    }
    DrawAbove(&panel);
    OnModalFrame(panel);
    window_.Present();
    Sleep(kModalFrameMillis);

    while (!panel.IsFinished()) {
      const std::optional<Event> event = window_.NextEvent();
      if (!event) break;
      if (event->IsInput()) {
        panel.HandleInput(*event);
        continue;
      }
      forFrameLoop.push_back(*event);
      if (event->type == Event::Type::Close) panel.Dismiss();
    }
  }
  for (Event& event : forFrameLoop) window_.Post(std::move(event));
}

}  // namespace platform
