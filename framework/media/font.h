#pragma once

#include "framework/base/types.h"
#include "framework/media/media_fwd.h"
#include "platform/text/glyphs.h"

namespace fw {

// A text size and style, as a value. Every font is set in the default typeface of the current
// language. The class also owns the global settings that make translated text fit.
class Font {
 public:
  // Presets: 12, 24 and 30 pixels.
  static constexpr int SIZE_SMALL = 0;
  static constexpr int SIZE_MEDIUM = 1;
  static constexpr int SIZE_LARGE = 2;
  static constexpr int STYLE_PLAIN = 0;
  static constexpr int STYLE_BOLD = 1;
  static constexpr int STYLE_ITALIC = 2;
  static constexpr int FACE_SYSTEM = 0;
  static constexpr int FACE_MONOSPACE = 1;
  static constexpr int FACE_PROPORTIONAL = 2;

  // Small, plain and proportional.
  Font();
  void Init();
  // Takes the other font's size and style, but sizes them under this font's own scale.
  void Set(const Font& font);
  // Takes everything.
  void Copy(const Font& font) { *this = font; }
  bool Equals(const Font& font) const;
  // A disposed font measures 0.
  void Dispose() { disposed_ = true; }

  int GetSize() const { return size_; }
  // With `usePreset`, sizes 0 to 2 name a preset; everything else is pixels.
  void SetSize(int size, bool usePreset = true);
  int GetStyle() const { return style_; }
  void SetStyle(int style);
  int GetFace() const { return face_; }
  void SetFace(int face) { face_ = face; }
  int GetHeight() const { return usedSize_; }
  // The height before the global font scale.
  int GetUnscaledHeight() const;
  float GetWidth() const { return usedSize_ * 0.5f; }
  float GetOffset() const;

  // Draws with the top-left corner at (x, y), leaving the context's own font as it was.
  void Draw(Graphics& g, const String& text, float x, float y) const;

  // Widths of the translated text in logical units. `lf` may be null.
  int StringWidth(const String& text) const { return StringWidth(nullptr, text); }
  int StringWidth(const TextFormat* lf, const String& text) const;
  float StringWidthF(const String& text) const { return StringWidthF(nullptr, text); }
  float StringWidthF(const TextFormat* lf, const String& text) const;
  // Widths after the text layout has applied the markup.
  int StringWidth2(const String& text) const { return StringWidth2(nullptr, text); }
  int StringWidth2(const TextFormat* lf, const String& text) const;
  float StringWidthF2(const String& text) const { return StringWidthF(text); }
  float StringWidthF2(const TextFormat* lf, const String& text) const;
  // The width of exactly these characters at exactly this size: no translation and no markup.
  float MeasureVerbatim(std::u16string_view text) const;

  // Notes the drawing context's scale (percent) and catches up with the global font scale.
  void AdjustFontSize(float scaleRatio);
  void UpdateFontScale();

  platform::TypefacePtr GetFont() const { return UpdateGUIFont(); }
  platform::TypefacePtr UpdateGUIFont() const { return GetDefaultGUIFont(); }
  platform::FontStyle GetFontStyle() const;
  // Chosen anew, and the layout cache emptied, at the first call after a change of language.
  static platform::TypefacePtr GetDefaultGUIFont();
  static String GetFontKey(const platform::TypefacePtr& typeface);
  static int GetFontTextureScale();

  static void SetScale(int percent) { requestFontScale_ = percent; }
  // The downward shift of all text, for every 12 pixels of font height.
  static void SetOffset(float offset) { requestFontOffset_ = offset; }

  // Localized scaling draws other languages smaller than the Japanese text that they replace.
  bool IsNeedLocalizeScale() const;
  int GetLocalizeScale() const;
  // Takes the size that the format (which may be null) gives this language, or else the localized
  // size where that is needed. True in the latter case.
  bool AdaptToLanguage(const TextFormat* lf);
  static void LockLocalizeSetting();
  static void UnlockLocalizeSetting();
  static void PushLocalizeSetting(bool scale);
  static void PopLocalizeSetting();
  static void ClearLocalizeSettings();

  static inline int requestFontScale_ = 100;
  static inline float requestFontOffset_ = 0;
  // While set, `StringWidthF` does not translate.
  static inline bool LT_DISABLE_TEXTLAYOUT = false;

  int size_ = SIZE_SMALL;
  int usedSize_ = 0;  // pixels, after the preset and the global scale
  float scale_ = 1;
  bool useFontTexture_ = false;

 private:
  int style_ = STYLE_PLAIN;
  int face_ = FACE_PROPORTIONAL;
  int fontScale_ = requestFontScale_;
  bool usePreset_ = true;
  bool disposed_ = false;
};

}  // namespace fw
