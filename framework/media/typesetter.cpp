/*
 * Sets marked-up text in a single pass from left to right. SetNext sends each tag or character to
 * its handler, and the handlers fill the current block, which began as a copy of style_. Tags
 * leave finished blocks alone: they change style_ and ask for a new block. Blocks of the open line
 * have widths but no position until PlaceLine runs, at each break and once at the end;
 * AlignVertically then shifts all blocks by one offset.
 */
#include "framework/media/typesetter.h"

#include <algorithm>

#include "framework/media/anchor.h"
#include "framework/media/measures.h"
#include "framework/media/pictograph.h"
#include "framework/media/seb.h"
#include "framework/media/text_layout.h"
#include "framework/media/text_markup.h"

namespace fw {
namespace {

using Text = std::u16string_view;

constexpr size_t kLongestTag = 32;
constexpr char16_t kFirstCombinable = 256;
constexpr Text kHangingPunctuation = u"、。";
// The tags that take no room in a word.
constexpr Text kWidthlessTags[] = {u"<co=", u"<si=", u"<st=", u"<po=", u"<bl=", u"</"};

// Where content of length `used` starts in a box of length `room`; an unbounded box is a point.
float AlignedStart(float room, float used, bool centred, bool atEnd) {
  // With room 100 and used 40 the start is 30 centred and 60 at the end. With room -1 it is -20
  // and -40, so the content lies around or before the point.
  const float spare = std::max(room, 0.0f) - used;
  if (atEnd) return spare;
  return centred ? spare * 0.5f : 0;
}

// An unpaired surrogate counts as one unit, so the result never reaches past the end of the text.
size_t UnitsOfCharacter(Text text, size_t index) {
  const bool startsPair = (text[index] & 0xFC00) == 0xD800 && index + 1 < text.size() &&
                          (text[index + 1] & 0xFC00) == 0xDC00;
  return startsPair ? 2 : 1;
}

}  // namespace

// Line-break tags become newlines here, before any tag is parsed. settings_ is a reference, so the
// caller's settings must outlive the setter.
Typesetter::Typesetter(const Settings& settings, const String& text)
    : settings_(settings),
      text_(text.Replace("<br>", "\n").View()),
      style_{.font_ = settings.font, .color_ = settings.color},
      anchor_(settings.anchor),
      wrapWords_(settings.wrapWords),
      lineHeight_(settings.font.GetHeight()) {}

Typesetter::Result Typesetter::Run(const Settings& settings, const String& text) {
  Typesetter setter(settings, text);
  for (size_t index = 0; index < setter.text_.size();) index = setter.SetNext(index);
  // Read before PlaceLine, which moves lineFirstBlock_ to the end. With line height 20 and spacing
  // 4, "A\n" totals 24: the empty last line adds no height of its own.
  const bool lastLineHasBlocks = setter.lineFirstBlock_ < setter.result_.blocks.size();
  setter.PlaceLine();
  setter.AlignVertically(setter.lineTop_ + (lastLineHasBlocks ? setter.lineHeight_ : 0));
  return std::move(setter.result_);
}

size_t Typesetter::SetNext(size_t index) {
  // An opening bracket that is never closed, or whose content does not parse as a tag, is set as
  // ordinary text.
  const size_t close = text_[index] == u'<' ? text_.find(u'>', index) : Text::npos;
  if (close == Text::npos) return SetCharacter(index);
  if (close - index > kLongestTag) return index + 1;
  const auto tag = MarkupTag::Parse(Text(text_).substr(index, close - index + 1));
  if (!tag) return SetCharacter(index);

  needsNewBlock_ = true;
  if (tag->kind == MarkupTag::Kind::kPictograph) {
    SetPictograph(*tag, close);
  } else {
    ApplyTag(*tag);
  }
  return close + 1;
}

// Styles do not nest: an end tag returns to the value in the settings, not to the one before.
// After two colour tags, the first end tag already restores the base colour.
void Typesetter::ApplyTag(const MarkupTag& tag) {
  using Kind = MarkupTag::Kind;
  switch (tag.kind) {
    case Kind::kColor:
      style_.color_ = tag.Color();
      break;
    case Kind::kEndColor:
      style_.color_ = settings_.color;
      break;
    case Kind::kSize:
      SetFontSize(tag.Number());
      break;
    case Kind::kEndSize:
      RestoreFontSize();
      break;
    case Kind::kStyle:
      if (tag.Number() >= Font::STYLE_PLAIN && tag.Number() <= Font::STYLE_ITALIC)
        style_.font_.SetStyle(tag.Number());
      break;
    case Kind::kEndStyle:
      style_.font_.SetStyle(settings_.font.GetStyle());
      break;
    case Kind::kBlink:
      style_.blink_ = tag.Number();
      break;
    case Kind::kEndBlink:
      style_.blink_ = 0;
      break;
    case Kind::kPosition:
      SetAlignment(tag.value);
      break;
    case Kind::kBorder:
      style_.borderColor_ = tag.Color();
      break;
    case Kind::kEndBorder:
      style_.borderColor_ = std::nullopt;
      break;
    case Kind::kPictograph:
      break;
  }
}

void Typesetter::SetFontSize(int size) {
  if (size < 0) return;
  style_.font_.SetSize(size);
  // The height only grows within a line: fonts of 20, 30 and 20 give a line of 30. BreakLine
  // starts again from the font then in use.
  lineHeight_ = std::max(lineHeight_, style_.font_.GetHeight());
}

// The base size is copied and not set again: a font shrunk to 1 or 2 pixels would become a preset.
void Typesetter::RestoreFontSize() {
  // The end of a size must not end a style that is still open, so the style is carried over.
  const int style = style_.font_.GetStyle();
  style_.font_ = settings_.font;
  style_.font_.SetStyle(style);
  lineHeight_ = std::max(lineHeight_, style_.font_.GetHeight());
}

void Typesetter::SetAlignment(const String& letters) {
  struct Alignment {
    char16_t letter;
    int anchor;
    int group;
  };
  // Later entries win.
  constexpr Alignment kAlignments[] = {
      {u'l', Graphics::ANCHOR_LEFT, kHorizontalAnchors},
      {u'c', Graphics::ANCHOR_CENTER, kHorizontalAnchors},
      {u'r', Graphics::ANCHOR_RIGHT, kHorizontalAnchors},
      {u't', Graphics::ANCHOR_TOP, kVerticalAnchors},
      {u'm', Graphics::ANCHOR_MIDDLE, kVerticalAnchors},
      {u'b', Graphics::ANCHOR_BOTTOM, kVerticalAnchors},
  };
  // Each letter replaces only its own group, so "r" keeps the vertical anchor. The open line takes
  // the new anchor as a whole, because it is placed only when it ends.
  for (const Alignment& alignment : kAlignments) {
    if (letters.Contains(alignment.letter))
      anchor_ = (anchor_ & ~alignment.group) | alignment.anchor;
  }
  // Later lines stack from the top again: after "A\n", a tag for the right and "B", both letters
  // share the first row, A still at its old alignment.
  lineTop_ = 0;
}

void Typesetter::SetPictograph(const MarkupTag& tag, size_t index) {
  std::vector<String> fields = tag.Fields();
  const float advance = PictographAdvance(fields);
  const bool wordMoves = WordMovesToNextLine(index);
  if (wordMoves || Overflows(advance)) BreakLine();

  TextBlock& block = CurrentBlock();
  block.isPictograph_ = true;
  block.pictographParam_ = std::move(fields);
  block.borderColor_ = std::nullopt;
  Advance(block, advance);
  // An empty text block follows, and gives a line of pictographs its height.
  needsNewBlock_ = true;
  CurrentBlock();
}

// An unknown pictograph, or one without frames, takes no room. A frame number past the end is
// clamped: frame 9 of 4 is measured as frame 3.
float Typesetter::PictographAdvance(const std::vector<String>& fields) const {
  const Pictograph* pictograph = TextLayout::GetPictograph(fields.front());
  if (!pictograph || Deref(pictograph->Seb).GetMaxFrame() == 0) return 0;
  const PictographUse use(*pictograph, fields);
  const Seb& seb = *pictograph->Seb;
  const Rect bounds = use.frame == Pictograph::kAnimated
                          ? seb.GetBRect()
                          : seb.GetBRect(std::min(use.frame, seb.GetMaxFrame() - 1));
  const int right = CoveringUnits(pictograph->Transform.Map(bounds.Right(), bounds.Bottom()).x);
  const float scale = style_.font_.GetHeight() / kPictographFontHeight;
  return WholeUnits((pictograph->Margin + use.x + right) * scale);
}

size_t Typesetter::SetCharacter(size_t index) {
  if (text_[index] == kPhraseMark) {
    atWordStart_ = true;
    return index + 1;
  }
  // Marks join the block without an advance, so they can never be split from their character by a
  // line break.
  if (const size_t length = CombiningLength(index)) {
    CurrentBlock().text_ += text_.substr(index, length);
    return index + length;
  }

  const char16_t first = text_[index];
  const std::u16string character = text_.substr(index, UnitsOfCharacter(text_, index));
  float advance = first == u'\n' || first == u'\r' ? 0 : CharacterAdvance(character);
  bool breaks = first == u'\n' || Overflows(advance);
  // With width 100 and 95 used, a full stop of 20 stays on the line and lineWidth_ remains 95.
  const bool hangs =
      breaks && settings_.hangPunctuation && kHangingPunctuation.find(first) != Text::npos;
  if (hangs) {
    breaks = false;
    advance = 0;
  }
  if (first != u' ') {
    // The |= makes the call run even when a break is already due. It clears atWordStart_, without
    // which the next character would pass for the start of a word.
    breaks |= WordMovesToNextLine(index);
  } else if (settings_.spacesSeparateWords) {
    atWordStart_ = true;
    // A space that causes the break is swallowed, so the next line does not begin with it.
    if (breaks) advance = 0;
  }

  if (breaks) BreakLine();
  // Newlines, carriage returns and swallowed spaces stop here; hanging punctuation has no advance
  // either but must be drawn.
  if (advance > 0 || hangs) {
    TextBlock& block = CurrentBlock();
    block.text_ += character;
    Advance(block, advance);
  }
  return index + character.size();
}

// How many units from `index` on are marks that add no width to the character before them.
size_t Typesetter::CombiningLength(size_t index) const {
  constexpr size_t kMostMarks = 2;
  if (index == 0 || text_[index - 1] < kFirstCombinable || text_[index] < kFirstCombinable)
    return 0;
  // Each candidate is measured together with the character before it. If the widths are 20 alone,
  // 20 with one more and 40 with two, one unit is a mark.
  const auto widthWith = [&](size_t marks) {
    return style_.font_.MeasureVerbatim(Text(text_).substr(index - 1, marks + 1));
  };
  const float baseWidth = widthWith(0);
  size_t marks = 0;
  while (marks < kMostMarks && index + marks < text_.size() &&
         text_[index + marks] >= kFirstCombinable && widthWith(marks + 1) == baseWidth) {
    ++marks;
  }
  return marks;
}

// The glyph service does not kern, so a character is as wide alone as it is in a block.
float Typesetter::CharacterAdvance(Text character) const {
  return style_.font_.MeasureVerbatim(character);
}

bool Typesetter::Overflows(float advance) const {
  // A line that fits exactly must not break on the rounding of its summed advances.
  constexpr float kTolerance = 0.001f;
  return settings_.multiLine && settings_.width >= 0 &&
         lineWidth_ + advance > settings_.width + kTolerance;
}

bool Typesetter::WordMovesToNextLine(size_t index) {
  // The exchange uses up the word start, so only a word's first character can move the word.
  if (!wrapWords_ || !std::exchange(atWordStart_, false) || !Overflows(WordWidth(index)))
    return false;
  // If a word at the very start is wider than a line, word wrapping ends for the whole text, which
  // then breaks between characters.
  if (index == 0) wrapWords_ = false;
  return index != 0;
}

float Typesetter::WordWidth(size_t index) const {
  // The closing 0 only terminates the list for find_first_of.
  constexpr char16_t kWordEnds[] = {u' ', u'\n', kPhraseMark, 0};
  Text word = Text(text_).substr(index);
  word = word.substr(0, word.find_first_of(kWordEnds));
  // Punctuation that may hang past the edge takes no room at a line's end.
  if (settings_.hangPunctuation && !word.empty() &&
      kHangingPunctuation.find(word.back()) != Text::npos)
    word.remove_suffix(1);
  float width = 0;
  // Widthless tags are skipped up to their bracket, so two letters, a colour tag and two letters
  // of 10 each measure 40. All is measured in the present font, even past a size tag.
  while (!word.empty()) {
    const bool isTag = std::ranges::any_of(kWidthlessTags,
                                           [&](Text opening) { return word.starts_with(opening); });
    const size_t close = isTag ? word.find(u'>') : Text::npos;
    const size_t length = close == Text::npos ? UnitsOfCharacter(word, 0) : close + 1;
    if (close == Text::npos) width += CharacterAdvance(word.substr(0, length));
    word.remove_prefix(length);
  }
  return width;
}

// needsNewBlock_ starts out true, so back() is never called on an empty list. The reference holds
// only until the next block is added.
TextBlock& Typesetter::CurrentBlock() {
  if (std::exchange(needsNewBlock_, false)) result_.blocks.push_back(style_);
  return result_.blocks.back();
}

void Typesetter::Advance(TextBlock& block, float advance) {
  block.width_ += advance;
  lineWidth_ += advance;
  result_.widestLine = std::max(result_.widestLine, lineWidth_);
}

// PlaceLine must run first, as it reads the top, width and height that are reset below. The new
// line needs a new block, because a block has just one position.
void Typesetter::BreakLine() {
  PlaceLine();
  lineTop_ += lineHeight_ + settings_.lineSpace;
  lineWidth_ = 0;
  lineHeight_ = style_.font_.GetHeight();
  needsNewBlock_ = true;
}

void Typesetter::PlaceLine() {
  float x = AlignedStart(settings_.width, lineWidth_, anchor_ & Graphics::ANCHOR_CENTER,
                         anchor_ & Graphics::ANCHOR_RIGHT);
  for (; lineFirstBlock_ < result_.blocks.size(); ++lineFirstBlock_) {
    TextBlock& block = result_.blocks[lineFirstBlock_];
    block.x_ = x;
    // Smaller fonts are centred in the line: height 20 in a line of 31 starts 5 below its top.
    block.y_ = lineTop_ + (lineHeight_ - block.font_.GetHeight()) / 2;
    x += block.width_;
  }
}

void Typesetter::AlignVertically(float totalHeight) {
  float offset = AlignedStart(settings_.height, totalHeight, anchor_ & Graphics::ANCHOR_MIDDLE,
                              anchor_ & Graphics::ANCHOR_BOTTOM);
  // In a box of 50, text of 80 set to the middle would start at -15 and is held at 0. An unbounded
  // box keeps the negative offset.
  if (settings_.height >= 0) offset = std::max(offset, 0.0f);
  for (TextBlock& block : result_.blocks) block.y_ += offset;
}

}  // namespace fw
