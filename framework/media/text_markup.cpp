/*
 * Reads the tags of marked-up text, strips them, and keeps the tables of pictographs and word
 * replacements that all text layouts share. Parsing only finds a tag's kind and cuts out its
 * value; numbers, colours and fields are read from that value when asked for. Stripping goes
 * another way: it scans a whole string, takes each bracketed stretch apart and lets a predicate
 * decide whether it goes. A pictograph's tag fields are laid over the defaults stored with the
 * pictograph.
 */
#include "framework/media/text_markup.h"

#include <algorithm>
#include <map>

#include "framework/base/boxed_values.h"
#include "framework/base/string_util.h"
#include "framework/graphics/graphics.h"
#include "framework/media/pictograph.h"
#include "framework/media/text_layout.h"

namespace fw {
namespace {

using Kind = MarkupTag::Kind;
using Text = std::u16string_view;

struct TagSyntax {
  Text opening;  // up to the "=", or the whole of a tag without a value
  Kind kind;
};

// No opening is the start of another, so the order of the entries does not matter.
constexpr TagSyntax kTags[] = {
    {u"<co=", Kind::kColor},       {u"</co>", Kind::kEndColor}, {u"<si=", Kind::kSize},
    {u"</si>", Kind::kEndSize},    {u"<st=", Kind::kStyle},     {u"</st>", Kind::kEndStyle},
    {u"<bl=", Kind::kBlink},       {u"</bl>", Kind::kEndBlink}, {u"<po=", Kind::kPosition},
    {u"<pic=", Kind::kPictograph}, {u"<bo=", Kind::kBorder},    {u"</bo>", Kind::kEndBorder},
};

// A map leaves its entries in place, so a pointer to a pictograph survives adding others, but not
// removing that one or clearing the table.
std::map<String, Pictograph> pictographs;
// Kept in the order of registration, which is the order they are applied in.
std::vector<std::pair<String, String>> replaceWords;

// A tag taken apart: "</co>" closes, and "<co=1,2,3>" has a value.
struct TagParts {
  // The views point into the scanned text and must not outlive it.
  bool closes = false;
  Text name;
  std::optional<Text> value;

  // Whether there is a value made only of ASCII letters, digits and the given signs.
  bool HasValueOf(Text signs) const {
    return value && !value->empty() && std::ranges::all_of(*value, [&](char16_t c) {
             return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z') ||
                    (c >= u'A' && c <= u'Z') || signs.find(c) != Text::npos;
           });
  }
  // For "co" with the sign "," both "<co=1,2,3>" and "</co>" match, but "<co>" and "</co=1>" do
  // not.
  bool IsPair(Text tagName, Text signs) const {
    return name == tagName && (closes ? !value : HasValueOf(signs));
  }
};

TagParts TakeApart(Text inside) {
  TagParts parts{.closes = inside.starts_with(u'/')};
  if (parts.closes) inside.remove_prefix(1);
  // Only the first "=" splits, so "pic=a,3" gives the name "pic" and the value "a,3". Without one,
  // the whole rest is the name.
  const size_t equals = inside.find(u'=');
  parts.name = inside.substr(0, equals);
  if (equals != Text::npos) parts.value = inside.substr(equals + 1);
  return parts;
}

String RemoveTagsIf(const String& source, bool (*matches)(const TagParts&)) {
  if (!source.Contains(u'<')) return source;
  const Text text = source.View();
  std::u16string kept;
  for (size_t i = 0; i < text.size(); ++i) {
    // A "<" that is never closed is ordinary text.
    const size_t end = text[i] == u'<' ? text.find(u'>', i) : Text::npos;
    if (end != Text::npos && matches(TakeApart(text.substr(i + 1, end - i - 1)))) {
      // The loop's own step then moves past the ">".
      i = end;
    } else {
      // Only this one character is kept before the scan goes on, so a tag right behind a stray "<"
      // is still found: removing colour tags from "<<co=1>x" leaves "<x".
      kept += text[i];
    }
  }
  return kept;
}

int ReadNumber(const String& text, int radix = 10) {
  return JInteger::TryParseInt(text.Trim(), radix).value_or(0);
}

}  // namespace

std::optional<MarkupTag> MarkupTag::Parse(Text piece) {
  for (const TagSyntax& syntax : kTags) {
    if (!piece.starts_with(syntax.opening)) continue;
    Text value = piece.substr(syntax.opening.size());
    // Drops the closing ">", so "<co=ff0000>" gives "ff0000". After an end tag nothing is left,
    // and removing from an empty view is undefined.
    if (!value.empty()) value.remove_suffix(1);
    return MarkupTag{syntax.kind, std::u16string(value)};
  }
  return std::nullopt;
}

int MarkupTag::Number() const { return ReadNumber(value); }

int MarkupTag::Color() const {
  // Without a comma the value is hexadecimal, with commas it is decimal: "ff8000" and "255,128,0"
  // are the same colour.
  if (!value.Contains(u',')) return Graphics::BLACK | ReadNumber(value, 16);
  std::vector<String> rgb = Fields();
  // Makes the three indexes below valid for a list of any length; fields past the third are
  // dropped.
  rgb.resize(3);
  return Graphics::BLACK |
         ((ReadNumber(rgb[0]) << 16) + (ReadNumber(rgb[1]) << 8) + ReadNumber(rgb[2]));
}

std::vector<String> MarkupTag::Fields() const {
  std::vector<String> fields;
  for (const String& field : value.Split(u',')) fields.push_back(field.Trim());
  return fields;
}

PictographUse::PictographUse(const Pictograph& pictograph, const std::vector<String>& fields) {
  enum Field : size_t { kKey, kFrame, kWait, kX, kY };
  // A missing or empty field takes the pictograph's own setting: "k,2,,5" sets frame 2 and x 5 and
  // leaves wait and y as they were.
  const auto read = [&](size_t field, int fallback) {
    return field < fields.size() && !fields[field].IsEmpty() ? JInteger::ParseInt(fields[field])
                                                             : fallback;
  };
  // Tested before read, which would throw on this sign.
  const bool animated = kFrame < fields.size() && fields[kFrame].View() == u"∞";
  frame = animated ? Pictograph::kAnimated : read(kFrame, pictograph.Frame);
  // Drawing divides by wait, so it must not be 0.
  wait = std::max(read(kWait, pictograph.Wait), 1);
  x = read(kX, pictograph.X);
  y = read(kY, pictograph.Y);
}

String TextLayout::Replace(const String& text, const String& args) {
  String replaced = StringUtil::Replace(text, args);
  // Each replacement works on the result of the one before: with a to b and then b to c, "a" ends
  // as "c".
  for (const auto& [from, to] : replaceWords) replaced = StringUtil::Replace(replaced, from, to);
  return replaced;
}

void TextLayout::SetReplaceWord(const String& from, const String& to) {
  const auto known = std::ranges::find(replaceWords, from, &std::pair<String, String>::first);
  if (known == replaceWords.end()) {
    replaceWords.emplace_back(from, to);
  } else {
    // A word set again keeps its place in the order.
    known->second = to;
  }
}

String TextLayout::RemoveTag(const String& text) {
  return RemoveTagsIf(text, [](const TagParts& tag) {
    constexpr Text kNames[] = {u"co", u"si", u"st", u"bl", u"po", u"pic", u"bo", u"br"};
    // A tag without a value goes too, such as "<br>" or an end tag, but one with an empty value,
    // such as "<co=>", stays.
    return std::ranges::count(kNames, tag.name) > 0 && (!tag.value || tag.HasValueOf(u"-+,"));
  });
}

String TextLayout::RemovePositionTag(const String& text) {
  return RemoveTagsIf(text, [](const TagParts& tag) { return tag.IsPair(u"po", u""); });
}

String TextLayout::RemoveColorTag(const String& text) {
  return RemoveTagsIf(text, [](const TagParts& tag) { return tag.IsPair(u"co", u","); });
}

Pictograph& TextLayout::AddPictograph(const String& key, SebPtr seb, int frame, int wait, int x,
                                      int y, int margin) {
  // A key in use gets the new pictograph in the same entry, so pointers handed out earlier now
  // show the new one.
  return pictographs
      .insert_or_assign(key, Pictograph(key, std::move(seb), frame, wait, x, y, margin))
      .first->second;
}

Pictograph* TextLayout::GetPictograph(const String& key) {
  const auto found = pictographs.find(key);
  return found == pictographs.end() ? nullptr : &found->second;
}

void TextLayout::RemovePictograph(const String& key) { pictographs.erase(key); }

void TextLayout::ClearPictographs() { pictographs.clear(); }

}  // namespace fw
