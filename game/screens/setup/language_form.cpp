/*
 * Lets the player pick, download or write a language pack through the platform's own panel. A
 * screen draws the button with DrawButton and passes its touches to OnButtonTouchEvent, which
 * pushes the form. The form opens the panel on its first update, polls it on later ones, acts on
 * the answer and pops itself. Downloads and template uploads go on in an HttpForm of their own.
 * The callback given with the button is shared by all the forms and runs after a new pack has been
 * set.
 */
#include "game/screens/setup/language_form.h"

#include "framework/app/canvas.h"
#include "framework/app/zozovura.h"
#include "framework/base/boxed_values.h"
#include "framework/base/config.h"
#include "framework/base/settings.h"
#include "framework/graphics/graphics.h"
#include "framework/io/storage.h"
#include "framework/language/pack_files.h"
#include "framework/language/pack_template_writer.h"
#include "framework/media/seb.h"
#include "framework/native/pelmo_plugin.h"
#include "framework/online/http.h"
#include "framework/online/pelmo_base.h"
#include "framework/surface/touch_component.h"
#include "framework/surface/touch_event.h"
#include "game/online/http_form.h"
#include "game/screens/runtime/form_manager.h"
#include "game/screens/runtime/game_view.h"
#include "game/screens/runtime/sub_form_dialog.h"

namespace game {
namespace {

// The id and the value together identify the button, so drawing, registering and checking touches
// must use the same pair.
constexpr int kButtonId = 3;
constexpr int kButtonValue = 20160614;

// The panel's answers other than the index of a language.
enum : int { kDownloadPack = -1, kMakeTemplate = -2, kOpenHelp = -3 };

constexpr int kPackVersion = 115;
constexpr uint32_t kHashBasis = 2166136261u;
constexpr uint32_t kHashPrime = 16777619u;

// Any 32-bit hash serves, as long as both requests for one text send the same one.
int TextHash(const String& text) {
  // This is 32-bit FNV-1a. Unsigned arithmetic wraps as the hash needs, and the cast to uint8_t
  // keeps bytes above 127 from turning negative.
  uint32_t hash = kHashBasis;
  for (const char byte : text.Utf8()) hash = (hash ^ static_cast<uint8_t>(byte)) * kHashPrime;
  return static_cast<int>(hash);
}

// Sends the text when the server asks for it.
void Offer(PelmoBase& client, const String& name, const String& text) {
  const int hash = TextHash(text);
  if (client.ConnectLangPackCheck(name, kPackVersion, hash)) {
    client.ConnectLangPackSet(name, kPackVersion, hash, text);
  }
}

// The requests of an upload log in by themselves, but a login that fails there lets them go on
// without one. So the upload logs in first: a failed login ends it with the login's error, and no
// page opens.
void LogInForTheUpload(PelmoBase& client) {
  if (!client.IsLogin()) client.ConnectLogin(/*enforce=*/true, /*retry=*/false);
}

// The worker's side of a template upload. Separated records go as a second file.
void UploadTemplate(bool japanese, HttpForm::ResultData& data) {
  const Language::PackTemplate pack = Language::MakeLangPackTemplate(japanese, kPackVersion, true);
  PelmoBase& client = PelmoBase::GetInstance();
  LogInForTheUpload(client);
  // Without separated records there is one file, under its own name, and "copyFile" stays unset.
  if (pack.copyData.IsNull()) {
    Offer(client, pack.file, pack.orgData);
    data.Add("orgFile", pack.file);
    return;
  }
  // "pack.csv" becomes "pack(org).csv" and "pack(cpy).csv". A name without a dot is used whole as
  // the stem.
  const int dot = pack.file.LastIndexOf(u'.');
  const String stem = dot < 0 ? pack.file : pack.file.Substring(0, dot);
  const String original = stem + "(org).csv";
  const String copy = stem + "(cpy).csv";
  Offer(client, original, pack.orgData);
  Offer(client, copy, pack.copyData);
  // PushTemplateUpload reads these keys back to open the page.
  data.Add("orgFile", original);
  data.Add("copyFile", copy);
}

String TextIn(const HttpForm::ResultData& data, const String& key) {
  // A missing key gives a default String. A value that is present must have been added as a
  // String, or the cast throws.
  return data.HasKey(key) ? std::any_cast<String>(data.Get(key)) : String();
}

// None when the player has none, or when it cannot be read.
std::optional<Language::OfferedLanguage> CustomPack() {
  constexpr int kDataFolder = Storage::MEDIA_DATAFOLDER;
  const String location = Language::GetCustomLanguagePackLocation();
  // Both the remembered location and the saved file are needed.
  if (location.IsNull() || !Storage::Exists(kDataFolder, Language::CUSTOM_LANG_FILE)) return {};

  std::optional<Language::OfferedLanguage> pack;
  Guarded("reading the custom language pack", [&] {
    // pack is filled last, so a failure at any step before leaves it empty and the list goes
    // without a custom entry.
    const auto data = Storage::Read(kDataFolder, /*security=*/false, Language::CUSTOM_LANG_FILE);
    const Language::LanguagePackInfo info = Language::GetLanguagePackInfo(data.value());
    String label = String("") + info.Title;
    // A pack titled "A" by "B" is listed as "A@B".
    if (!info.Author.IsNull()) label = label + "@" + info.Author;
    pack = {label, location, info.Code};
  });
  return pack;
}

void DrawButtonPicture(Graphics& g, int x, int y, bool isTouched) {
  constexpr float kScale = 0.5f;
  constexpr float kTouchedScale = 0.55f;
  // A touched button grows by a tenth and is tinted, while its touch area keeps the half-size
  // measure.
  const float scale = isTouched ? kTouchedScale : kScale;
  if (isTouched) g.PushBlendMode(Graphics::BLEND_COLOR, 255, 255, 255, 128);
  g.PushMatrix(Matrix::Scale(scale, scale));
  Zozovura::ButtonLanguage().Draw(g, x, y);
  g.PopMatrix();
  if (isTouched) g.PopBlendMode();
}

void RecommendAutoTextLayoutOnce() {
  static bool warningTextLayout = false;
  // The flag is set even when the layout is enabled, so the check is made only once.
  if (std::exchange(warningTextLayout, true) || Graphics::IsAutoTextLayout()) return;
  PelmoPlugin::ShowToast(
      "自動テキストレイアウトが無効になっています。\n"
      "Graphics.SetAutoTextLayout() を使って有効にする事を推奨します。");
}

}  // namespace

void LanguageForm::DrawButton(Graphics& g, Callback callback, int anchor) {
  // Turns a length of the view into the game's units and picks a position on it. A length of 400
  // gives 200 for the middle, 380 for the far end and 20 otherwise; the middle bit wins over the
  // end bit.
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
  // Without language switching no touch area is added either, so the button is neither seen nor
  // felt.
  if (!Language::IsLanguageSwitch()) return;
  // Stored on every draw, so the button drawn last decides what runs after a change of language.
  callback_ = std::move(callback);

  g.PushOrigin(0, 0);
  DrawButtonPicture(g, x, y, view_->CheckTouch(kButtonId, kButtonValue));
  const Sprite face = Zozovura::ButtonLanguage().GetSprite(0, 0);
  // Offsets and sizes are halved to match the picture's normal scale of 0.5.
  view_->AddTouchComponent(kButtonId, x + face.X() / 2, y + face.Y() / 2, face.W() / 2,
                           face.H() / 2, kButtonValue);
  g.PopOrigin();
  if (Config::DEBUG) RecommendAutoTextLayoutOnce();
}

bool LanguageForm::OnButtonTouchEvent(const TouchEvent& e) {
  // True leaves the event to others. The button's own events all return false, but only the
  // release opens the form.
  if (!e.component || e.component->id != kButtonId || e.component->value != kButtonValue)
    return true;
  if (e.type == TouchEvent::TYPE_UP) {
    FormManager::GetInstance().Push(std::make_shared<LanguageForm>());
  }
  return false;
}

bool LanguageForm::Init() {
  MyFormBase::Init();
  // Falls back when templates cannot be made; the mode after a failed download stays as it is.
  if (mode_ == kWithTemplates && !Language::IsLanguageCreate()) mode_ = kWithoutTemplates;
  return true;
}

bool LanguageForm::Update() {
  MyFormBase::Update();
  if (!std::exchange(start_, true)) {
    OpenPanel();
  } else if (PelmoPlugin::IsLanguagePanelFinish()) {
    // A missing result counts as an empty answer. That, or a null first entry, closes the form
    // without any action.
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
  // The custom pack comes last. The panel answers with an index into this list, so names and
  // languages_ must keep the same order.
  if (const auto custom = CustomPack()) languages_.AddElement(*custom);

  Array<String> names(static_cast<int>(languages_.size()));
  // The first language stays selected if none of the files is the one in use.
  int inUse = 0;
  for (int i = 0; i < names.Length(); ++i) {
    names[i] = languages_[i].title;
    if (languages_[i].file == Language::GetLanguagePackFile()) inUse = i;
  }
  // An address that is already set is kept; otherwise the panel starts with the custom pack's
  // location.
  if (langDownloadUrl_.IsNull()) langDownloadUrl_ = Language::GetCustomLanguagePackLocation();
  PelmoPlugin::StartLanguagePanel(names, inUse, langDownloadUrl_, mode_);
}

void LanguageForm::ActOn(int choice, const String& argument) {
  // The three special answers are negative, so whatever reaches the last branch is taken as an
  // index into languages_.
  if (choice == kMakeTemplate) {
    PushTemplateUpload(argument == "ja");
  } else if (choice == kDownloadPack) {
    langDownloadUrl_ = argument;
    PushDownload(argument);
  } else if (choice == kOpenHelp) {
    if (const String url = Settings::Get("url_language_help"); !url.IsNull())
      canvas_->OpenBrowser(url);
  } else if (const String& file = languages_[choice].file;
             file != Language::GetLanguagePackFile()) {
    // Choosing the language in use does nothing, and the callback runs only if the new pack could
    // be set.
    if (Language::SetLanguagePack(file, std::nullopt, /*save=*/true) && callback_) callback_();
  }
}

// The upload runs on the transmission form's worker; the page opens only after it succeeded.
void LanguageForm::PushTemplateUpload(bool japanese) {
  // Neither function captures this form, which pops itself right after the push while the
  // transmission goes on.
  auto upload = [japanese](HttpForm&, HttpForm::ResultData& data) {
    UploadTemplate(japanese, data);
  };
  auto openPage = [](HttpForm&, HttpForm::ResultData& data) {
    // Without a second file, the page gets a default String as its second name.
    PelmoBase::GetInstance().ConnectLangPackWeb(TextIn(data, "orgFile"), TextIn(data, "copyFile"));
  };
  Push(std::make_shared<HttpForm>(upload, openPage));
}

// A plain request, without the server protocol's checks. A failure reopens the panel behind a
// dialog that says what went wrong.
void LanguageForm::PushDownload(const String& location) {
  // Shared by both functions: the download fills it and the installation reads it. Each holds a
  // reference, so it lives as long as they do.
  const auto pack = std::make_shared<std::optional<Bytes>>();
  auto download = [location, pack](HttpForm&, HttpForm::ResultData&) {
    *pack = Http::Connect(location, std::nullopt, false);
  };
  auto install = [location, pack](HttpForm& form, HttpForm::ResultData& data) {
    if (!data.Succeed) {
      auto again = std::make_shared<LanguageForm>();
      again->mode_ = kAfterFailedDownload;
      // The panel's form goes first, so that the dialog lies on top of it.
      form.Push(again);
      form.Push(SubFormDialog::MakeDialog(data.Error, SubFormDialog::BUTTON_ID::OK));
      return;
    }
    // The location is passed with the bytes, so the pack is set under the address it came from.
    if (Language::SetLanguagePack(location, *pack, /*save=*/true) && callback_) callback_();
  };
  const auto transmission = std::make_shared<HttpForm>(download, install);
  // Leaves a failed request to the function above, which shows its own dialog; it must be set
  // before the form is pushed.
  transmission->ProcessError = false;
  Push(transmission);
}

}  // namespace game
