#pragma once

#include <string>
#include <vector>

#include "framework/media/text_block.h"

namespace fw {

struct MarkupTag;

// Turns one marked-up text into positioned blocks.
class Typesetter {
 public:
  // A zero-width mark at the end of a phrase, where a Japanese line that words wrap may end: the
  // phrase after it moves to the next line whole when it does not fit. It is never drawn.
  static constexpr char16_t kPhraseMark = u'\u200B';

  struct Settings {
    Font font;
    int color = 0;
    float width = -1;  // negative: unbounded
    float height = -1;
    int lineSpace = 0;
    int anchor = 0;
    bool multiLine = true;
    bool spacesSeparateWords = false;
    bool wrapWords = false;
    bool hangPunctuation = false;
  };
  struct Result {
    std::vector<TextBlock> blocks;
    float widestLine = 0;
  };

  static Result Run(const Settings& settings, const String& text);

 private:
  Typesetter(const Settings& settings, const String& text);

  // These take the index of what they set and answer the index that follows it.
  size_t SetNext(size_t index);
  size_t SetCharacter(size_t index);

  void ApplyTag(const MarkupTag& tag);
  void SetFontSize(int size);
  void RestoreFontSize();
  void SetAlignment(const String& letters);
  void SetPictograph(const MarkupTag& tag, size_t index);
  float PictographAdvance(const std::vector<String>& fields) const;
  size_t CombiningLength(size_t index) const;
  float CharacterAdvance(std::u16string_view character) const;
  bool Overflows(float advance) const;
  bool WordMovesToNextLine(size_t index);
  float WordWidth(size_t index) const;
  TextBlock& CurrentBlock();
  void Advance(TextBlock& block, float advance);
  void BreakLine();
  void PlaceLine();
  void AlignVertically(float totalHeight);

  const Settings& settings_;
  const std::u16string text_;
  Result result_;
  TextBlock style_;  // what the next block starts as
  int anchor_ = 0;
  bool wrapWords_ = false;
  bool atWordStart_ = true;
  bool needsNewBlock_ = true;
  size_t lineFirstBlock_ = 0;
  int lineTop_ = 0;
  int lineHeight_ = 0;
  float lineWidth_ = 0;
};

}  // namespace fw
