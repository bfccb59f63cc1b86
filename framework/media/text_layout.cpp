// A text box's settings, its fitting and its typewriter.
#include "framework/media/text_layout.h"

#include <algorithm>

#include "framework/base/config.h"
#include "framework/base/hooks.h"
#include "framework/base/jsystem.h"
#include "framework/base/profiler.h"
#include "framework/graphics/graphics.h"
#include "framework/media/measures.h"
#include "framework/media/media_hooks.h"
#include "framework/media/typesetter.h"

namespace fw {
namespace {

constexpr int kSpeedMillis = 50;    // the time that the speed is given for
constexpr float kRounding = 0.01f;  // of summed advances; not enough to count as sticking out

// English wraps at its spaces, and a Japanese text at the ends of phrases where they are marked.
bool WrapsWords(const String& shown, bool hasWords) {
  // Phrase marks turn on wrapping by words even where spaces do not separate words.
  if (shown.Contains(Typesetter::kPhraseMark)) return true;
  return hasWords && shown.Contains(u' ');
}

}  // namespace

TextLayout::TextLayout() : TextLayout(!Hooks::Get().IsJapanese(), true) {}

TextLayout::TextLayout(bool autoScale, bool localizeFontEnable)
    : autoScale_(autoScale), localizeFontEnable_(localizeFontEnable) {
  Init();
}

// A Japanese line never begins with a full stop or a comma: they hang past its end.
constexpr bool kHangsPunctuation = true;

// Leaves autoScale_, localizeFontEnable_ and scaleRatio_ as they are. The starting speed reveals
// one character every 50 ms.
void TextLayout::Init() {
  font_ = Font();
  color_ = Graphics::BLACK;
  lineSpace_ = Graphics::GetLineSpace();
  anchor_ = Graphics::ANCHOR_DEFAULT;
  SetSize(kUnbounded, kUnbounded);
  speed_ = kPerCharacter;
  frame_ = 0;
  draw_ = 0;
  textCheckSize_ = 0;
  format_ = kHangsPunctuation;
  multiLine_ = true;
  adjustFontSize_ = false;
  Clear();
}

void TextLayout::Dispose() {
  Clear();
  font_.Dispose();
}

void TextLayout::Clear() {
  text_ = "";
  textBlocks_.clear();
  textWidth_ = 0;
  length_ = 0;
  overArea_ = false;
  Reset();
}

void TextLayout::SetSize(float width, float height) {
  width_ = width;
  height_ = height;
}

void TextLayout::SetFont(const Font& font) {
  // A new font has not had its size corrected for the global scale yet, so the next wrapped text
  // must do it again.
  adjustFontSize_ = false;
  font_ = Font();
  font_.Set(font);
}

void TextLayout::SetFontSize(int size) {
  adjustFontSize_ = false;
  font_.SetSize(size);
}

void TextLayout::SetTextCheckSize(int size) {
  if (Config::DEBUG) textCheckSize_ = size;
}

void TextLayout::SetText(const String& text) {
  CallOnUiThread([&] { SetReplacedText(Replace(text.IsNull() ? "" : text)); });
}

void TextLayout::SetReplacedText(const String& text) {
  text_ = text;
  Reset();
  // The flag is set only for wrapped text, and then stops later texts from correcting the same
  // font again. With a height of 25 and a scale of 125, the two divisions give 20 and then 16.
  if (multiLine_ && !std::exchange(adjustFontSize_, true)) {
    // Wrapped text ignores the global font scale, which sizing the font applies once more.
    const int scale = Font::requestFontScale_;
    font_.SetSize(Div(Div(font_.GetHeight() * 100, scale) * 100, scale), false);
  }
  LayOut();
}

void TextLayout::LayOut() {
  MakeTextBlocks(font_);
  // An unbounded height is -1, so such a box is never shrunk, not even to its width.
  if (autoScale_ && height_ > 0) ShrinkToFit();
  overArea_ = IsBounded() && std::ranges::any_of(textBlocks_, [this](const TextBlock& block) {
                return block.x_ + block.width_ > width_ + kRounding || block.Bottom() > height_;
              });
  // Counted last, because ShrinkToFit replaces the blocks.
  length_ = 0;
  for (const TextBlock& block : textBlocks_) length_ += block.RevealLength();
}

void TextLayout::ShrinkToFit() {
  const auto tooLarge = [this] {
    // Wrapped text may exceed the height by one unit: in a box of 40, a height of 41 stays and 42
    // shrinks. A single line is judged by its width alone.
    return multiLine_ ? height_ + 1 < GetHeight() : width_ > 0 && width_ + kRounding < textWidth_;
  };
  Font font = font_;
  // The full size has already been laid out by LayOut, so the search starts one below it. Each
  // pass rewrites the blocks and textWidth_, which tooLarge reads before the next one.
  for (int size = font_.GetUnscaledHeight() - 1; size >= 1 && tooLarge(); --size) {
    font.SetSize(size, false);
    MakeTextBlocks(font);
  }
  // Takes in the tolerated unit, or text that is too high even at size 1, so that LayOut does not
  // report it as sticking out below.
  if (multiLine_) height_ = std::max<float>(height_, GetHeight());
}

// The font is a copy: adapting it leaves font_ at the requested size, so repeated layouts do not
// reduce it further and further.
void TextLayout::MakeTextBlocks(Font font) {
  const auto sample = Profiler::BeginSample("makeTextBlocks");
  if (localizeFontEnable_) font.AdaptToLanguage(nullptr);
  font.AdjustFontSize(scaleRatio_);
  const bool hasWords = !MediaHooks::GetInstance().isJapaneseStyleTextLayout();
  // Translated at each layout, since text_ keeps the untranslated text.
  const String shown = Hooks::Get().TranslateText(text_, true);
  const Typesetter::Settings settings{.font = font,
                                      .color = color_,
                                      .width = width_,
                                      .height = height_,
                                      .lineSpace = lineSpace_,
                                      .anchor = anchor_,
                                      .multiLine = multiLine_,
                                      .spacesSeparateWords = hasWords,
                                      .wrapWords = multiLine_ && WrapsWords(shown, hasWords),
                                      .hangPunctuation = format_};
  Typesetter::Result result = Typesetter::Run(settings, shown);
  textBlocks_ = std::move(result.blocks);
  textWidth_ = result.widestLine;
}

// GetSpeed returns the converted number. Passing that back in would raise it again, from 1500 to
// 2250.
void TextLayout::SetSpeed(int speed) { speed_ = Hooks::Get().IsJapanese() ? speed : speed * 3 / 2; }

int TextLayout::PositionByClock() const {
  // At speed 1000, 125 ms give 2500, which is two and a half characters. The value is clamped
  // before it is narrowed to int, and a clock that was set back gives 0.
  const int64_t position = speed_ * (JSystem::CurrentTimeMillis() - beginTime_) / kSpeedMillis;
  return static_cast<int>(std::clamp<int64_t>(position, 0, length_ * kPerCharacter));
}

void TextLayout::Frame() {
  // 0 means not started. Dating the start back by 50 ms makes the first frame show a character at
  // speed 1000 already.
  if (beginTime_ == 0) beginTime_ = JSystem::CurrentTimeMillis() - kSpeedMillis;
  if (!flushed_) pos_ = PositionByClock();
  for (TextBlock& block : textBlocks_) {
    // For a blink_ of 3 the counter runs from 0 to 5, three steps for each half. The doubling is
    // done in 64 bits so that a large blink_ cannot overflow it.
    if (block.blink_ > 0) block.blinkCnt_ = (block.blinkCnt_ + 1) % (2 * int64_t{block.blink_});
  }
  if (MediaHooks::GetInstance().isCommonFramesUpdate() && frame_ < INT_MAX) ++frame_;
}

void TextLayout::Reset() {
  pos_ = 0;
  beginTime_ = 0;
  flushed_ = false;
}

void TextLayout::Flush() {
  // Uses the length of the current text, so it has to follow SetText, which also undoes an earlier
  // flush.
  pos_ = length_ * kPerCharacter;
  flushed_ = true;
}

// An empty text is at its end from the start, as both sides are 0.
bool TextLayout::IsEnd() const { return pos_ >= length_ * kPerCharacter; }

int TextLayout::GetHeight() const {
  float bottom = 0;
  for (const TextBlock& block : textBlocks_) {
    if (!block.text_.IsEmpty()) bottom = std::max(bottom, block.Bottom());
  }
  return CoveringUnits(bottom);
}

int TextLayout::GetNextHeight() const {
  // Reads the clock itself, so the result can be ahead of the position that the last Frame stored.
  int remaining = (flushed_ ? pos_ : PositionByClock()) / kPerCharacter;
  int bottom = 0;
  for (const TextBlock& block : textBlocks_) {
    // A block counts in full once its first character is due: with 5 characters due and blocks of
    // 3 and 4, both count.
    if (remaining <= 0) break;
    if (!block.text_.IsEmpty()) bottom = std::max(bottom, ToInt(block.Bottom()));
    remaining -= block.text_.Length();
  }
  return bottom;
}

int TextLayout::GetLineHeight() const {
  return textBlocks_.empty() ? font_.GetHeight() : GetRenderingFontSize();
}

int TextLayout::GetRenderingFontSize() const {
  // The first block stands for the whole text, even if markup gives later blocks another size.
  return textBlocks_.empty() ? -1 : textBlocks_.front().font_.GetHeight();
}

int TextLayout::GetTextWidth() const { return CoveringUnits(textWidth_); }

}  // namespace fw
