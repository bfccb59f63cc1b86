// The font and text calls of a drawing context, which its TextPainter carries out.

#include "framework/graphics/font_texture_cache.h"
#include "framework/graphics/painters.h"

namespace fw {

using Effect = TextPainter::Effect;

// The font is held by the text painter and not by the context itself. The width calls below
// measure with it, so set the font before measuring.
const Font& Graphics::GetFont() const { return painters_->text.GetFont(); }

void Graphics::SetFont(const Font& font) { painters_->text.SetFont(font); }

void Graphics::PushFont() { painters_->text.PushFont(); }

// Saves the current font before replacing it, so that one PopFont undoes both steps.
void Graphics::PushFont(const Font& font) {
  PushFont();
  SetFont(font);
}

void Graphics::PushFont(int fontSize) {
  // Has to be a copy: GetFont gives a reference to the font in use, and the size must change only
  // in the font that is pushed.
  Font font = GetFont();
  font.SetSize(fontSize);
  PushFont(font);
}

void Graphics::PopFont() { painters_->text.PopFont(); }

void Graphics::PushFontTexture(bool use) { painters_->text.PushFontTexture(use); }

void Graphics::PopFontTexture() { painters_->text.PopFontTexture(); }

// Works on the cache shared by the whole process, so one call serves all contexts.
void Graphics::RemoveExpiredFontTextures() { FontTextureCache::GetInstance().RemoveExpired(); }

void Graphics::PushAutoTextLayout(bool enable) {
  // The stack belongs to the TextPainter class and not to this context's painter, so a setting
  // pushed here also holds for text drawn through other contexts until it is popped.
  TextPainter::AutoTextLayoutStack().push_back(enable);
}

// Returns the setting it removes, not the one that is then in force; PeekAutoTextLayout gives
// that. With an empty stack the answer is the default, autoTextLayout_, and nothing is removed.
bool Graphics::PopAutoTextLayout() {
  return PopFrom(TextPainter::AutoTextLayoutStack()).value_or(autoTextLayout_);
}

bool Graphics::PeekAutoTextLayout() {
  const std::vector<bool>& stack = TextPainter::AutoTextLayoutStack();
  // The last setting pushed wins, and the default counts only while none is pushed.
  return stack.empty() ? autoTextLayout_ : stack.back();
}

int Graphics::StringWidth(const String& text) const { return GetFont().StringWidth(text); }

// The format goes along as a pointer, because the font takes it as an optional extra. The result
// depends on the current font, as in the call without a format.
int Graphics::StringWidth(const TextFormat& lf, const String& text) const {
  return GetFont().StringWidth(&lf, text);
}

float Graphics::StringWidthF(const String& text) const { return GetFont().StringWidthF(text); }

float Graphics::StringWidthF(const TextFormat& lf, const String& text) const {
  return GetFont().StringWidthF(&lf, text);
}

void Graphics::DrawString(const String& str, float x, float y, int anchor, CallColor color) {
  // Must be a named object: it has to last until the painter has drawn, and a temporary would end
  // on this line.
  const ColorScope inColor(*this, color);
  painters_->text.DrawString(str, {nullptr, x, y, anchor});
}

void Graphics::DrawString(const TextFormat& lf, const String& str, float x, float y, int anchor,
                          CallColor color) {
  const ColorScope inColor(*this, color);
  // The same path as without a format, where a null pointer takes the place of &lf. The drawing
  // calls below differ in the same way.
  painters_->text.DrawString(str, {&lf, x, y, anchor});
}

// Numbers are turned into text and then drawn like any string. There is no colour argument here,
// so the context's current colour applies.
void Graphics::DrawString(int64_t value, float x, float y, int anchor) {
  painters_->text.DrawString(String::ValueOf(value), {nullptr, x, y, anchor});
}

void Graphics::DrawString(const TextFormat& lf, int64_t value, float x, float y, int anchor) {
  painters_->text.DrawString(String::ValueOf(value), {&lf, x, y, anchor});
}

void Graphics::DrawChars(std::span<const char16_t> data, float x, float y, int off, int len) {
  // The whole span is copied first and the part is cut from the copy, so off and len count from
  // the start of data. A long span costs a full copy even when len is small.
  DrawString(String(std::u16string(data.begin(), data.end())).Substring(off, len), x, y);
}

// Differs from DrawString only in going through the painter's DrawLaidOut. The calls below whose
// names end in 2 take the same way, and those without it use DrawString.
void Graphics::DrawString2(const String& str, float x, float y, int anchor, CallColor color) {
  const ColorScope inColor(*this, color);
  painters_->text.DrawLaidOut(str, {nullptr, x, y, anchor});
}

void Graphics::DrawString2(const TextFormat& lf, const String& str, float x, float y, int anchor,
                           CallColor color) {
  const ColorScope inColor(*this, color);
  painters_->text.DrawLaidOut(str, {&lf, x, y, anchor});
}

// Here color goes to the painter together with the effect. No ColorScope is opened, so the
// context's own colour is left as it is, unlike in DrawString with a colour.
void Graphics::DrawStringBold(const String& str, float x, float y, int color, int anchor) {
  painters_->text.DrawString(str, {nullptr, x, y, anchor}, Effect::Outline, color);
}

void Graphics::DrawStringBold(const TextFormat& lf, const String& str, float x, float y, int color,
                              int anchor) {
  painters_->text.DrawString(str, {&lf, x, y, anchor}, Effect::Outline, color);
}

void Graphics::DrawStringBold2(const String& str, float x, float y, int color, int anchor) {
  painters_->text.DrawLaidOut(str, {nullptr, x, y, anchor}, Effect::Outline, color);
}

void Graphics::DrawStringBold2(const TextFormat& lf, const String& str, float x, float y, int color,
                               int anchor) {
  painters_->text.DrawLaidOut(str, {&lf, x, y, anchor}, Effect::Outline, color);
}

// The same call as DrawStringBold but for the effect, so position, anchor and color are passed on
// in the same way.
void Graphics::DrawStringShadow(const String& str, float x, float y, int color, int anchor) {
  painters_->text.DrawString(str, {nullptr, x, y, anchor}, Effect::Shadow, color);
}

void Graphics::DrawStringShadow(const TextFormat& lf, const String& str, float x, float y,
                                int color, int anchor) {
  painters_->text.DrawString(str, {&lf, x, y, anchor}, Effect::Shadow, color);
}

// Combines the shadow effect with DrawLaidOut; the anchor is again passed on unchanged for the
// painter to apply.
void Graphics::DrawStringShadow2(const String& str, float x, float y, int color, int anchor) {
  painters_->text.DrawLaidOut(str, {nullptr, x, y, anchor}, Effect::Shadow, color);
}

void Graphics::DrawStringShadow2(const TextFormat& lf, const String& str, float x, float y,
                                 int color, int anchor) {
  painters_->text.DrawLaidOut(str, {&lf, x, y, anchor}, Effect::Shadow, color);
}

// The width is handed to the painter beside the position, not inside it, and no effect is named.
// There is no colour argument, so set the context's colour beforehand.
void Graphics::DrawText(const String& str, float x, float y, float width, int anchor) {
  painters_->text.DrawBoxed(str, {nullptr, x, y, anchor}, width);
}

void Graphics::DrawText(const TextFormat& lf, const String& str, float x, float y, float width,
                        int anchor) {
  painters_->text.DrawBoxed(str, {&lf, x, y, anchor}, width);
}

// The order of the arguments matters: width comes before color, and as a number converts silently
// between float and int, swapping the two would still compile.
void Graphics::DrawTextBold(const String& str, float x, float y, float width, int color,
                            int anchor) {
  painters_->text.DrawBoxed(str, {nullptr, x, y, anchor}, width, Effect::Outline, color);
}

void Graphics::DrawTextBold(const TextFormat& lf, const String& str, float x, float y, float width,
                            int color, int anchor) {
  painters_->text.DrawBoxed(str, {&lf, x, y, anchor}, width, Effect::Outline, color);
}

void Graphics::DrawTextShadow(const String& str, float x, float y, float width, int color,
                              int anchor) {
  painters_->text.DrawBoxed(str, {nullptr, x, y, anchor}, width, Effect::Shadow, color);
}

// Ends in the same DrawBoxed call as the plain and bold versions, so a change to how text is boxed
// belongs in the painter and reaches all of them.
void Graphics::DrawTextShadow(const TextFormat& lf, const String& str, float x, float y,
                              float width, int color, int anchor) {
  painters_->text.DrawBoxed(str, {&lf, x, y, anchor}, width, Effect::Shadow, color);
}

}  // namespace fw
