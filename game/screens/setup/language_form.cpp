#include "game/screens/setup/language_form.h"

#include "framework/app/canvas.h"
#include "framework/app/zozovura.h"
#include "framework/base/boxed_values.h"
#include "framework/base/config.h"
#include "framework/base/settings.h"
#include "framework/graphics/graphics.h"
#include "framework/io/storage.h"
#include "framework/language/pack_files.h"
#include "framework/media/seb.h"
#include "framework/native/pelmo_plugin.h"
#include "framework/surface/touch_component.h"
#include "framework/surface/touch_event.h"
#include "game/screens/runtime/form_manager.h"
#include "game/screens/runtime/game_view.h"

namespace game {
namespace {

constexpr int kButtonId = 3;
constexpr int kButtonValue = 20160614;

// The panel's answers other than the index of a language.
enum : int { kDownloadPack = -1, kMakeTemplate = -2, kOpenHelp = -3 };

// None when the player has none, or when it cannot be read.
std::optional<Language::OfferedLanguage> CustomPack() {
  constexpr int kDataFolder = Storage::MEDIA_DATAFOLDER;
  const String location = Language::GetCustomLanguagePackLocation();
  if (location.IsNull() || !Storage::Exists(kDataFolder, Language::CUSTOM_LANG_FILE)) return {};

  std::optional<Language::OfferedLanguage> pack;
  Guarded("reading the custom language pack", [&] {
    const auto data = Storage::Read(kDataFolder, /*security=*/false, Language::CUSTOM_LANG_FILE);
    const Language::LanguagePackInfo info = Language::GetLanguagePackInfo(data.value());
    String label = String("") + info.Title;
    if (!info.Author.IsNull()) label = label + "@" + info.Author;
    pack = {label, location, info.Code};
  });
  return pack;
}

void DrawButtonPicture(Graphics& g, int x, int y, bool isTouched) {
  constexpr float kScale = 0.5f;
  constexpr float kTouchedScale = 0.55f;
  const float scale = isTouched ? kTouchedScale : kScale;
  if (isTouched) g.PushBlendMode(Graphics::BLEND_COLOR, 255, 255, 255, 128);
  g.PushMatrix(Matrix::Scale(scale, scale));
  Zozovura::ButtonLanguage().Draw(g, x, y);
  g.PopMatrix();
  if (isTouched) g.PopBlendMode();
}

void RecommendAutoTextLayoutOnce() {
  static bool warningTextLayout = false;
  if (std::exchange(warningTextLayout, true) || Graphics::IsAutoTextLayout()) return;
  PelmoPlugin::ShowToast(
      "自動テキストレイアウトが無効になっています。\n"
      "Graphics.SetAutoTextLayout() を使って有効にする事を推奨します。");
}

}  // namespace

void LanguageForm::DrawButton(Graphics& g, Callback callback, int anchor) {
  const auto along = [anchor](int pixels, int middleBit, int endBit) {
    constexpr int kInset = 20;
    const int length = ToInt(pixels * 100 / view_->GetScaleRatio() + 0.01f);
    if (anchor & middleBit) return length / 2;
    return anchor & endBit ? length - kInset : kInset;
  };
  DrawButton(g, along(view_->GetWidth(), Graphics::ANCHOR_CENTER, Graphics::ANCHOR_RIGHT),
             along(view_->GetHeight(), Graphics::ANCHOR_MIDDLE, Graphics::ANCHOR_BOTTOM),
             std::move(callback));
}

void LanguageForm::DrawButton(Graphics& g, int x, int y, Callback callback) {
  if (!Language::IsLanguageSwitch()) return;
  callback_ = std::move(callback);

  g.PushOrigin(0, 0);
  DrawButtonPicture(g, x, y, view_->CheckTouch(kButtonId, kButtonValue));
  const Sprite face = Zozovura::ButtonLanguage().GetSprite(0, 0);
  view_->AddTouchComponent(kButtonId, x + face.X() / 2, y + face.Y() / 2, face.W() / 2,
                           face.H() / 2, kButtonValue);
  g.PopOrigin();
  if (Config::DEBUG) RecommendAutoTextLayoutOnce();
}

bool LanguageForm::OnButtonTouchEvent(const TouchEvent& e) {
  if (!e.component || e.component->id != kButtonId || e.component->value != kButtonValue)
    return true;
  if (e.type == TouchEvent::TYPE_UP) {
    FormManager::GetInstance().Push(std::make_shared<LanguageForm>());
  }
  return false;
}

bool LanguageForm::Init() {
  MyFormBase::Init();
  if (mode_ == kWithTemplates && !Language::IsLanguageCreate()) mode_ = kWithoutTemplates;
  return true;
}

bool LanguageForm::Update() {
  MyFormBase::Update();
  if (!std::exchange(start_, true)) {
    OpenPanel();
  } else if (PelmoPlugin::IsLanguagePanelFinish()) {
    const Array<String> answer = PelmoPlugin::GetLanguagePanelResult().value_or(Array<String>());
    if (answer.HasIndex(0) && !answer[0].IsNull()) {
      ActOn(JInteger::ParseInt(answer[0]), answer.HasIndex(1) ? answer[1] : String());
    }
    Pop();
  }
  return true;
}

void LanguageForm::OpenPanel() {
  languages_ = Language::GetSystemLanguagePackFiles();
  if (const auto custom = CustomPack()) languages_.AddElement(*custom);

  Array<String> names(static_cast<int>(languages_.size()));
  int inUse = 0;
  for (int i = 0; i < names.Length(); ++i) {
    names[i] = languages_[i].title;
    if (languages_[i].file == Language::GetLanguagePackFile()) inUse = i;
  }
  if (langDownloadUrl_.IsNull()) langDownloadUrl_ = Language::GetCustomLanguagePackLocation();
  PelmoPlugin::StartLanguagePanel(names, inUse, langDownloadUrl_, mode_);
}

void LanguageForm::ActOn(int choice, const String& argument) {
  if (choice == kMakeTemplate) {
    // TODO(online): an HttpForm that uploads the template (Japanese for "ja") and opens its page.
  } else if (choice == kDownloadPack) {
    langDownloadUrl_ = argument;
    // TODO(online): an HttpForm that fetches and sets the pack, or reopens kAfterFailedDownload.
  } else if (choice == kOpenHelp) {
    if (const String url = Settings::Get("url_language_help"); !url.IsNull())
      canvas_->OpenBrowser(url);
  } else if (const String& file = languages_[choice].file;
             file != Language::GetLanguagePackFile()) {
    if (Language::SetLanguagePack(file, std::nullopt, /*save=*/true) && callback_) callback_();
  }
}

}  // namespace game
