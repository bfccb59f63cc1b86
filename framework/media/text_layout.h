#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/base/types.h"
#include "framework/media/font.h"
#include "framework/media/text_block.h"

namespace fw {

struct Pictograph;

// A text box: translates a text, applies its markup, breaks it into lines, shrinks it to fit and
// reveals it like a typewriter. Nothing shows until `Frame` or `Flush` has run.
//
// Markup: <br>, <co=colour></co>, <bo=outline colour></bo>, <si=size></si>, <st=style></st>,
// <bl=blink steps></bl>, <po=l|c|r t|m|b> and <pic=key,frame,wait,x,y>. A colour is RRGGBB or
// R,G,B.
class TextLayout {
 public:
  static constexpr float kUnbounded = -1;
  static constexpr int DEFAULT_CACHE_SIZE = 20;

  // Shrinks to fit in every language but Japanese.
  TextLayout();
  TextLayout(bool autoScale, bool localizeFontEnable);
  void Init();
  void Dispose();

  // Lays the text out and restarts the typewriter.
  void SetText(const String& text);
  const String& GetText() const { return text_; }

  // Settings take effect at the next `SetText`.
  void SetColor(int color) { color_ = color; }
  int GetColor() const { return color_; }
  void SetAnchor(int anchor) { anchor_ = anchor; }
  int GetAnchor() const { return anchor_; }
  void SetLineSpace(int lineSpace) { lineSpace_ = lineSpace; }
  int GetLineSpace() const { return lineSpace_; }
  void SetSize(float width, float height);
  void SetMultiLine(bool enable) { multiLine_ = enable; }
  // Lets "、" and "。" hang past the end of a line.
  void SetTextFormat(bool enable) { format_ = enable; }
  void SetLocalizeFontEnable(bool enable) { localizeFontEnable_ = enable; }
  void SetGraphicsScale(float scaleRatio) { scaleRatio_ = scaleRatio; }
  void SetFont(const Font& font);
  void SetFontSize(int size);
  Font& GetFont() { return font_; }
  // In debug builds, frames the box in red when its text shrank below `size` (-1: shrank at all).
  void SetTextCheckSize(int size);

  // The typewriter. A speed of 1000 is 20 characters a second in Japanese and 30 otherwise.
  void SetSpeed(int speed);
  int GetSpeed() const { return speed_; }
  void Frame();
  void Reset();
  void Flush();
  bool IsEnd() const;

  void Draw(Graphics& g, float dx, float dy, int scrollV = 0);

  int GetHeight() const;
  // The height of the part that the typewriter has reached by now.
  int GetNextHeight() const;
  int GetLineHeight() const;
  int GetLineStep() const { return GetLineHeight() + lineSpace_; }
  // -1 without a text.
  int GetRenderingFontSize() const;
  int GetTextWidth() const;
  float GetTextWidthF() const { return textWidth_; }
  int GetRenderingWidth() const { return static_cast<int>(width_); }
  int GetRenderingHeight() const { return static_cast<int>(height_); }
  float GetRenderingWidthF() const { return width_; }
  float GetRenderingHeightF() const { return height_; }
  const std::vector<TextBlock>& Blocks() const { return textBlocks_; }

  // One-shot drawing and measuring in the context's font, through a cache of layouts. `lf` may be
  // null. A line space of 0 keeps the text on one line and shrinks it to the width.
  static void Draw(Graphics& g, const String& text, float x, float y, int color, int anchor);
  static void Draw(const TextFormat* lf, Graphics& g, const String& text, float x, float y,
                   int color, int anchor);
  static void Draw(Graphics& g, const String& text, float x, float y, float w, float h, int color,
                   int lineSpace, int anchor);
  static void Draw(const TextFormat* lf, Graphics& g, const String& text, float x, float y, float w,
                   float h, int color, int lineSpace, int anchor);
  static int StringWidth(const Font& font, const String& text);
  static int StringWidth(const TextFormat* lf, const Font& font, const String& text);
  static float StringWidthF(const Font& font, const String& text);
  static float StringWidthF(const TextFormat* lf, const Font& font, const String& text);

  // Everything that decides how a one-shot text is laid out.
  struct CacheKey {
    float Width = kUnbounded;
    float Height = kUnbounded;
    int Color = 0;
    int LineSpace = 0;
    int Anchor = 0;
    int Font = 0;
    float ScaleRatio = 0;
    String Text;

    bool operator==(const CacheKey&) const = default;
  };
  static std::shared_ptr<TextLayout> SearchCache(const CacheKey& key);
  static void AddCache(const CacheKey& key, std::shared_ptr<TextLayout> layout);
  static void ClearCache();
  static void SetCacheSize(int size);
  static int GetCacheSize();

  // Fills "<0>", "<1>"... from the tab-separated `args`, then applies the replace words.
  static String Replace(const String& text, const String& args = {});
  static void SetReplaceWord(const String& from, const String& to);
  static String RemoveTag(const String& text);
  static String RemovePositionTag(const String& text);
  static String RemoveColorTag(const String& text);

  static Pictograph& AddPictograph(const String& key, SebPtr seb, int frame, int wait, int x, int y,
                                   int margin);
  static Pictograph* GetPictograph(const String& key);
  static void RemovePictograph(const String& key);
  static void ClearPictographs();
  static void SetPictographVisible(bool visible) { pictographVisible_ = visible; }
  static bool IsPictographVisible() { return pictographVisible_; }
  static void SetRenderRectVisible(bool visible) { renderRectVisible_ = visible; }
  static bool GetRenderRectVisible() { return renderRectVisible_; }

 private:
  static constexpr int kPerCharacter = 1000;  // the unit of position and speed

  static std::shared_ptr<TextLayout> CachedLayout(const CacheKey& key);

  void SetReplacedText(const String& text);
  void Clear();
  void LayOut();
  void Rescale(float scaleRatio);
  void MakeTextBlocks(Font font);
  void ShrinkToFit();
  bool IsBounded() const { return width_ != kUnbounded && height_ != kUnbounded; }
  int PositionByClock() const;
  void DrawBlocks(Graphics& g, float x, float y, int scrollV) const;
  void DrawDebugFrames(Graphics& g, float x, float y) const;

  static inline bool pictographVisible_ = true;
  static inline bool renderRectVisible_ = false;

  std::vector<TextBlock> textBlocks_;
  Font font_;
  String text_;  // not yet translated
  int color_ = 0;
  int lineSpace_ = 0;
  int anchor_ = 0;
  float width_ = kUnbounded;
  float height_ = kUnbounded;
  float textWidth_ = 0;
  float scaleRatio_ = 0;  // percent; the scale that the blocks were laid out for
  int length_ = 0;        // characters to reveal
  int pos_ = 0;           // thousandths of a character
  int speed_ = 0;         // thousandths of a character in 50 ms
  int64_t beginTime_ = 0;
  int frame_ = 0;
  int draw_ = 0;
  int textCheckSize_ = 0;
  bool flushed_ = false;
  bool format_ = true;
  bool autoScale_ = false;
  bool multiLine_ = true;
  bool localizeFontEnable_ = true;
  bool adjustFontSize_ = false;
  bool overArea_ = false;
};

}  // namespace fw
