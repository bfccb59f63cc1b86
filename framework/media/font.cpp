/*
 * Turns a font's size, style and language into pixel heights, typefaces and text widths. SetSize
 * computes the used height from the nominal size and the font's own copy of the global scale,
 * which UpdateFontScale renews. The measuring methods translate the text, hand markup to
 * TextLayout, and otherwise adapt a copy of the font to the language before MeasureVerbatim. The
 * default typeface and the localization settings are shared by all fonts, and the typeface is
 * looked up on the UI thread.
 */
#include "framework/media/font.h"

#include "framework/base/config.h"
#include "framework/base/hooks.h"
#include "framework/graphics/graphics.h"
#include "framework/media/measures.h"
#include "framework/media/media_hooks.h"
#include "framework/media/text_format.h"
#include "framework/media/text_layout.h"

namespace fw {
namespace {

constexpr FixedArray<int, 3> kPresetHeights{12, 24, 30};
constexpr FixedArray<platform::FontStyle, 3> kStyles{
    platform::FontStyle::kPlain, platform::FontStyle::kBold, platform::FontStyle::kItalic};
constexpr int kOffsetReferenceHeight = 12;
constexpr int kSmallestLocalizedSize = 6;
constexpr double kLocalizeRatio = 0.83;
constexpr double kLocalizeSlack = 0.1;
constexpr int kEditorFontTextureScale = 75;

String defaultTypefaceLanguage;
platform::TypefacePtr defaultTypeface;
std::vector<bool> localizeSettings;
bool localizeSettingLocked = false;

// Most specific first: "Fonts/default-fr-fr", "Fonts/default-fr", "Fonts/default".
std::vector<String> TypefaceNames(const String& languageCode) {
  const String base = "Fonts/default";
  std::vector<String> names;
  if (!languageCode.IsEmpty()) {
    const Array<String> parts = languageCode.ToLower().Trim().Split(u'-');
    if (parts.Length() >= 2) names.push_back(base + "-" + parts[0] + "-" + parts[1]);
    names.push_back(base + "-" + parts[0]);
  }
  if (Hooks::Get().IsJapanese()) names.push_back(base + "-ja");
  names.push_back(base);
  return names;
}

platform::TypefacePtr LoadDefaultTypeface(const String& languageCode) {
  for (const String& name : TypefaceNames(languageCode)) {
    // A language pack supplies the code, which must not lead out of the font folder.
    if (name.Contains("..")) continue;
    if (platform::TypefacePtr typeface = platform::LoadTypeface(name.Utf8())) return typeface;
  }
  return nullptr;
}

bool NeedsTextLayout(const String& text) {
  return Graphics::PeekAutoTextLayout() && text.Contains(u'<');
}

int PixelsOf(int size, bool usePreset) {
  // Size 1 is 24 pixels as a preset and 1 pixel otherwise; size 14 is 14 pixels either way.
  return usePreset && size < kPresetHeights.Length() ? kPresetHeights[size] : size;
}

}  // namespace

Font::Font() { Init(); }

void Font::Init() {
  disposed_ = false;
  face_ = FACE_PROPORTIONAL;
  SetSize(SIZE_SMALL);
  SetStyle(STYLE_PLAIN);
}

// The face and the disposed state stay as they are.
void Font::Set(const Font& font) {
  useFontTexture_ = font.useFontTexture_;
  SetSize(font.size_, font.usePreset_);
  SetStyle(font.style_);
}

bool Font::Equals(const Font& font) const {
  return face_ == font.face_ && size_ == font.size_ && style_ == font.style_;
}

void Font::SetSize(int size, bool usePreset) {
  // Size 1 at a global scale of 50 gives 24 * 50 / 100 = 12; the integer division drops any
  // fraction.
  usedSize_ = PixelsOf(size, usePreset) * fontScale_ / 100;
  size_ = size;
  usePreset_ = usePreset;
}

int Font::GetUnscaledHeight() const { return PixelsOf(size_, usePreset_); }

void Font::SetStyle(int style) {
  // Checked before it is stored, as GetFontStyle indexes kStyles with no check of its own.
  CheckIndex(style, kStyles.size());
  style_ = style;
}

platform::FontStyle Font::GetFontStyle() const { return kStyles[style_]; }

// An offset of 1 moves a 12 pixel font down by 1 and a 24 pixel font by 2.
float Font::GetOffset() const { return requestFontOffset_ * usedSize_ / kOffsetReferenceHeight; }

void Font::Draw(Graphics& g, const String& text, float x, float y) const {
  g.PushFont(*this);
  // Pops the font even if drawing throws.
  const ScopeExit pop([&] { g.PopFont(); });
  g.DrawString(text, x, y + GetOffset());
}

int Font::StringWidth(const TextFormat* lf, const String& text) const {
  if (text.IsNull() || disposed_) return 0;
  return CallOnUiThread(
      [&] { return WholeUnits(StringWidthF(lf, Hooks::Get().TranslateText(text, true))); });
}

float Font::StringWidthF(const TextFormat* lf, const String& text) const {
  if (text.IsNull() || disposed_) return 0;
  return CallOnUiThread([&] {
    const String shown = LT_DISABLE_TEXTLAYOUT ? text : Hooks::Get().TranslateText(text, true);
    if (NeedsTextLayout(shown)) return StringWidthF2(lf, shown);
    // Adapting a copy leaves this font's own size as the caller set it.
    Font sized = *this;
    sized.AdaptToLanguage(lf);
    return sized.MeasureVerbatim(shown.View());
  });
}

int Font::StringWidth2(const TextFormat* lf, const String& text) const {
  return WholeUnits(StringWidthF2(lf, text));
}

float Font::StringWidthF2(const TextFormat* lf, const String& text) const {
  if (text.IsNull() || disposed_) return 0;
  return CallOnUiThread([&] { return TextLayout::StringWidthF(lf, *this, text); });
}

float Font::MeasureVerbatim(std::u16string_view text) const {
  const float ratio = Hooks::Get().GetScaleRatio(false);
  if (disposed_ || ratio <= 0) return 0;
  // Measures at the scaled pixel size and scales the result back: at a ratio of 200 a font of 12
  // is measured at 24 pixels, and a width of 50 becomes 50 * 100 / 200 = 25 units.
  const int pixelSize = WholePixels(ratio * usedSize_ / 100);
  std::u16string measured(text);
  if (useFontTexture_) {
    const int size = pixelSize * GetFontTextureScale() / 100;
    return MediaHooks::GetInstance().fontTextureWidth(measured, size) * 100 / ratio;
  }
  // Spaces are measured as full stops, so each counts with the width of a full stop.
  std::ranges::replace(measured, u' ', u'.');
  return CallOnUiThread([&] {
    return platform::MeasureText({UpdateGUIFont(), pixelSize, GetFontStyle()}, measured) * 100 /
           ratio;
  });
}

bool Font::AdaptToLanguage(const TextFormat* lf) {
  if (lf && lf->GetFont() != -1) {
    // The format's size wins over localized scaling. In Japanese the font keeps its size even
    // then, and the result is false in both cases.
    if (!Hooks::Get().IsJapanese() && lf->GetFont() != size_) SetSize(lf->GetFont());
    return false;
  }
  if (!IsNeedLocalizeScale()) return false;
  SetSize(GetLocalizeScale());
  return true;
}

void Font::AdjustFontSize(float scaleRatio) {
  UpdateFontScale();
  scale_ = scaleRatio / 100;
}

void Font::UpdateFontScale() {
  if (fontScale_ == requestFontScale_) return;
  fontScale_ = requestFontScale_;
  SetSize(size_);
}

platform::TypefacePtr Font::GetDefaultGUIFont() {
  return CallOnUiThread([] {
    const String languageCode = MediaHooks::GetInstance().languageCode();
    if (languageCode != defaultTypefaceLanguage) {
      defaultTypeface = LoadDefaultTypeface(languageCode);
      // Stored even when no typeface loaded, so the search is not repeated until the language
      // changes.
      defaultTypefaceLanguage = languageCode;
      // Cached layouts were made with the previous typeface.
      TextLayout::ClearCache();
    }
    return defaultTypeface;
  });
}

String Font::GetFontKey(const platform::TypefacePtr& typeface) {
  return typeface ? String(platform::TypefaceName(*typeface)) : "*";
}

int Font::GetFontTextureScale() { return Config::ZARNU_EDITOR ? kEditorFontTextureScale : 100; }

bool Font::IsNeedLocalizeScale() const {
  // The setting pushed last overrides the configured one; the lock, Japanese and heights under 6
  // rule scaling out regardless.
  const bool enabled =
      localizeSettings.empty() ? Config::LOCALIZE_FONT_SCALE : localizeSettings.back();
  return enabled && !localizeSettingLocked && !Hooks::Get().IsJapanese() &&
         usedSize_ >= kSmallestLocalizedSize;
}

// A height of 12 gives 12 * 0.83 + 0.1 = 10.06, so 10. The smallest height allowed, 6, gives 5,
// which is still above the preset numbers 0 to 2 when SetSize receives it.
int Font::GetLocalizeScale() const { return ToInt(usedSize_ * kLocalizeRatio + kLocalizeSlack); }

void Font::LockLocalizeSetting() { localizeSettingLocked = true; }

void Font::UnlockLocalizeSetting() { localizeSettingLocked = false; }

void Font::PushLocalizeSetting(bool scale) { localizeSettings.push_back(scale); }

void Font::PopLocalizeSetting() {
  if (!localizeSettings.empty()) localizeSettings.pop_back();
}

void Font::ClearLocalizeSettings() { localizeSettings.clear(); }

}  // namespace fw
