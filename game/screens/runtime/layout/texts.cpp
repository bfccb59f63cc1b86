// Text boxes, labels, numbers and balloons.

#include "framework/media/seb.h"
#include "game/screens/runtime/form_texts.h"
#include "game/screens/runtime/layout/layout_view.h"
#include "game/screens/runtime/my_balloon.h"
#include "game/screens/runtime/my_text_layout.h"
#include "game/screens/runtime/num_image.h"
#include "game/screens/runtime/random.h"

namespace game::ui {
namespace {

// Replaces the color's own alpha and keeps its red, green and blue.
int WithAlpha(int color, int alpha) {
  const Graphics::ARGB parts = Graphics::GetColorElements(color);
  return Graphics::GetColorOfRGB(parts.R, parts.G, parts.B, alpha);
}

// Puts the border into the text as markup for the text layout. An empty text would come back as
// bare tags and no longer be empty, so test for emptiness before calling this.
String Bordered(const String& text, int color, int alpha) {
  if (color == kNoColor) return text;
  const Graphics::ARGB parts = Graphics::GetColorElements(color);
  return String("<bo=") + parts.R + ", " + parts.G + ", " + parts.B + ", " + alpha + " >" + text +
         "</bo>";
}

// A text whose only placeholder was left unfilled shows nothing.
String Translated(const String& source) {
  if (source.IsEmpty()) return "";
  const String text = FormTexts::LT("<0>", source);
  return text == "<0>" ? "" : text;
}

// A key frame's text goes before the widget's own unless it is null. One that is empty but not
// null still counts, and blanks the widget while that key frame holds.
String TextOf(const Drawing& d, const Text& own) {
  return Translated(d.key && !d.key->text.IsNull() ? d.key->text : own(d.row));
}

// Draws with the style's font, first its shadow and then the text.
template <typename DrawAt>
void DrawStyled(const Drawing& d, const TextStyle& style, DrawAt drawAt) {
  d.g.PushFont(style.font);
  const ScopeExit popFont([&] { d.g.PopFont(); });
  if (style.shadow != kNoColor)
    drawAt(d.box.Moved(1, 1), WithAlpha(style.shadow, d.alpha), kNoColor);
  drawAt(d.box, WithAlpha(style.color(d.row), d.alpha), style.border(d.row));
}

class TextLook : public LookOf<TextLook> {
 public:
  // A box is laid out within its width and height and gets its border through markup. A label is
  // one string drawn from a point, and its border is drawn by DrawStringBold.
  enum class Form { Box, Label };

  TextLook(Form form, Text text, TextStyle style)
      : form_(form), text_(std::move(text)), style_(std::move(style)) {}

  void Draw(const Drawing& d) override {
    const String text = ShownText(d);
    if (text.IsEmpty() || d.alpha <= 0) return;
    DrawStyled(d, style_, [&](const Area& box, int color, int border) {
      if (form_ == Form::Box) {
        TextLayout::Draw(d.g, Bordered(text, border, d.alpha), box.x, box.y, box.w, box.h, color,
                         style_.lineSpace, style_.anchor);
        return;
      }
      d.g.SetColor(color);
      if (border == kNoColor) {
        d.g.DrawString(text, box.x, box.y, style_.anchor);
      } else {
        d.g.DrawStringBold(text, box.x, box.y, WithAlpha(border, d.alpha), style_.anchor);
      }
    });
  }

  String ShownText(const Drawing& d) const override { return TextOf(d, text_); }

 private:
  Form form_;
  Text text_;
  TextStyle style_;
};

// Keeps its text layout between draws and moves it on by one frame at each draw, so typing stands
// still while the widget is not drawn. The screen asks about it and finishes it through the
// Typewriter interface.
class TypedTextLook final : public LookOf<TypedTextLook>, public Typewriter {
 public:
  TypedTextLook(Text text, TextStyle style) : text_(std::move(text)), style_(std::move(style)) {}

  // The view keeps a plain pointer to this look, so the look must stay at its address for as long
  // as the view uses it.
  void Attach(LayoutView& view, const WidgetNode& /*node*/) override { view.Register(*this); }

  void Draw(const Drawing& d) override {
    drawnAt_ = d.view.DrawCount();
    row_ = d.row;
    // Compares the untranslated text of the binding, not the text shown. A binding that gives a
    // different string at each draw would therefore start over each time and never get past its
    // beginning.
    if (!layout_ || text_(row_) != source_) Restart(d);
    layout_->Frame();
    d.g.PushFont(style_.font);
    layout_->Draw(d.g, d.box.x, d.box.y);
    d.g.PopFont();
  }

  String ShownText(const Drawing& d) const override { return TextOf(d, text_); }

  // A text that has changed since the last draw has not even begun.
  bool IsTyping(const LayoutView& view) const override {
    // A text that was not part of the latest draw does not count as typing: drawn at 41 with the
    // count now at 42, it gives false.
    return layout_ && drawnAt_ == view.DrawCount() && (!layout_->IsEnd() || text_(row_) != source_);
  }

  void Flush() override {
    // Before the first draw there is no layout yet, and nothing to finish.
    if (layout_) layout_->Flush();
  }

 private:
  void Restart(const Drawing& d) {
    source_ = text_(row_);
    // Replaces any earlier layout, so typing begins again from the first letter. Color, alpha and
    // size are set only here; later changes to them show only after the next restart.
    MyTextLayout& layout = layout_.emplace();
    layout.isOneCharacterAtATime = true;
    layout.SetFontSize(style_.font);
    layout.SetLineSpace(style_.lineSpace);
    layout.SetColor(WithAlpha(style_.color(row_), d.alpha));
    layout.SetSize(d.box.w, d.box.h);
    layout.SetAnchor(style_.anchor);
    layout.SetSpeed(style_.typing);
    layout.SetText(Bordered(ShownText(d), style_.border(row_), d.alpha));
  }

  Text text_;
  TextStyle style_;
  std::optional<MyTextLayout> layout_;
  String source_;  // of what is being typed
  int row_ = kNoRow;
  int drawnAt_ = 0;
};

class NumberLook : public LookOf<NumberLook> {
 public:
  NumberLook(SebRef digits, Binding<int> value, int anchor)
      : digits_(std::move(digits)), value_(std::move(value)), anchor_(anchor) {}

  void Draw(const Drawing& d) override {
    // The id serves twice: it finds the digits' animation, and it tells NumImage which one to draw
    // from that animation's manager.
    const int id = d.IdOf(digits_.id);
    const SebPtr seb = id < 0 ? nullptr : Res::FindSeb(digits_.set, id);
    if (!seb) return;
    const PaintScope paint(d);
    NumImage::Draw(d.g, Deref(seb->GetManager()), id, int64_t{value_(d.row)}, d.box.x, d.box.y,
                   {.anchor = anchor_, .scale = d.scale});
  }

  String ShownText(const Drawing& d) const override { return String::ValueOf(value_(d.row)); }

 private:
  SebRef digits_;
  Binding<int> value_;
  int anchor_;
};

class SpeechLook : public LookOf<SpeechLook> {
 public:
  SpeechLook(Text text, int anchor) : text_(std::move(text)), anchor_(anchor) {}

  // The balloon is made once, at its first showing, and then only given its text.
  void Draw(const Drawing& d) override {
    const String text = ShownText(d);
    // The balloon is kept while there is no text, and is used again when text returns.
    if (text.IsEmpty()) return;
    if (!balloon_) balloon_.emplace();
    balloon_->SetText(text);
    balloon_->Draw(d.g, d.box.x, d.box.y, anchor_);
  }

  String ShownText(const Drawing& d) const override { return TextOf(d, text_); }

 private:
  Text text_;
  int anchor_;
  std::optional<MyBalloon> balloon_;
};

// For widgets that pass just the box's x and y to their drawing and leave alignment to the anchor,
// so a size in the place would mean nothing.
Place AsPoint(Place place) {
  place.w = 0;
  place.h = 0;
  return place;
}

}  // namespace

Widget TextBox(Place place, Text text, TextStyle style) {
  // A positive typing value selects the typed look and is also the speed given to its layout.
  if (style.typing > 0) return TypedTextLook::Make(place, text, style);
  return TextLook::Make(place, TextLook::Form::Box, text, style);
}

Widget Label(Place place, Text text, TextStyle style) {
  return TextLook::Make(AsPoint(place), TextLook::Form::Label, text, style);
}

Widget Number(Place place, SebRef digits, Binding<int> value, int anchor) {
  return NumberLook::Make(AsPoint(place), digits, value, anchor);
}

Widget Speech(Place place, Text text, int anchor) {
  return SpeechLook::Make(AsPoint(place), text, anchor);
}

// Picks anew at each call, so keep the result if the text is to stay the same. The list must hold
// at least one text; with three, the index is drawn from 0 to 2.
String OneOf(std::initializer_list<const char*> texts) {
  const Array<const char*> pool(texts);
  return pool[MyFormEditor::Random::Get(0, pool.Length() - 1)];
}

}  // namespace game::ui
