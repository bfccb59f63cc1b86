/*
 * Turns a string into labels, text images, laid-out markup or tasks recorded on the target image.
 * DrawString translates the text and hands it to DrawLine, which sends markup to the layout and
 * otherwise draws on the screen or records on the image, as the context's state decides. Outlines
 * and shadows are copies drawn beneath the text. A LocalizedFontScope alters font and placement
 * for the length of a draw, so measuring and drawing must both happen inside it. During GL
 * rendering labels wait in a queue until DrawQueuedLabels is called.
 */
#include "framework/graphics/text_painter.h"

#include <algorithm>

#include "framework/base/hooks.h"
#include "framework/base/profiler.h"
#include "framework/graphics/diagnostics.h"
#include "framework/graphics/draw_scopes.h"
#include "framework/graphics/font_texture_cache.h"
#include "framework/graphics/offscreen.h"
#include "framework/graphics/painters.h"
#include "framework/graphics/text_observer.h"
#include "framework/media/text_format.h"
#include "framework/media/text_layout.h"

namespace fw {
namespace {

using Placement = TextPainter::Placement;

constexpr int kPercent = 100;
constexpr int kKeepFontSize = -1;
// The same slack as in measuring, so that a text is drawn at the size it was measured at.
constexpr float kPixelSizeSlack = 0.001f;
constexpr int kCentredOrBottom = Graphics::ANCHOR_MIDDLE | Graphics::ANCHOR_BOTTOM;

constexpr Vec2i kOutlineDirections[] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0},
                                        {1, 0},   {-1, 1}, {0, 1},  {1, 1}};
constexpr Vec2i kShadowDirections[] = {{1, 0}, {0, 1}, {1, 1}};

// Outside Japanese, applies the format or the reduced font size to a draw, and then undoes it.
class LocalizedFontScope {
 public:
  // Changes `at` in place, so the text must be placed from `at` after this has run. The format is
  // taken out first, so that a nested draw cannot apply it again. In Japanese the format is
  // skipped, yet one that names a size still prevents the reduction.
  LocalizedFontScope(Font& font, Placement& at) : font_(font) {
    const TextFormat* format = std::exchange(at.format, nullptr);
    if (format && !Hooks::Get().IsJapanese()) ApplyFormat(*format, at);
    const bool formatSetsSize = format && format->GetFont() != kKeepFontSize;
    if (!formatSetsSize && font.IsNeedLocalizeScale()) Reduce(at);
  }
  // Undoes only what this scope did: a nested scope that took no lock leaves the outer one's in
  // place.
  ~LocalizedFontScope() {
    if (locked_) Font::UnlockLocalizeSetting();
    if (ownSize_) font_.SetSize(*ownSize_);
  }
  LocalizedFontScope(const LocalizedFontScope&) = delete;
  LocalizedFontScope& operator=(const LocalizedFontScope&) = delete;

 private:
  void Resize(int size) {
    ownSize_ = font_.GetSize();
    font_.SetSize(size);
  }

  void ApplyFormat(const TextFormat& format, Placement& at) {
    const int size = format.GetFont();
    if (size != kKeepFontSize && size != font_.GetSize()) Resize(size);
    at = {nullptr, format.GetX(at.x), format.GetY(at.y), format.GetAnchor(at.anchor)};
  }

  void Reduce(Placement& at) {
    const int fullHeight = font_.GetHeight();
    Resize(font_.GetLocalizeScale());
    // Text placed by its top moves down by half the height it loses: from 24 to 18, by 3. For the
    // other anchors TopLeftOf works from the reduced height.
    if (!(at.anchor & kCentredOrBottom)) at.y += (fullHeight - font_.GetHeight()) * 0.5f;
    Font::LockLocalizeSetting();
    locked_ = true;
  }

  Font& font_;
  std::optional<int> ownSize_;
  bool locked_ = false;
};

const String& OrNull(const String& str) {
  static const String kNull = "null";
  return str.IsNull() ? kNull : str;
}

String Translated(const String& str) { return Hooks::Get().TranslateText(OrNull(str), true); }

// Call only while `textObserver` is set, since calling an empty std::function throws.
void ReportText(std::u16string_view text, const platform::TextStyle& style, const Vec2& position,
                const Rectangle& clip) {
  textObserver(text,
               {ToInt(clip.left + position.x), ToInt(clip.top + position.y),
                ToInt(platform::MeasureText(style, text)), style.pixelSize},
               {clip.left, clip.top, clip.Width(), clip.Height()});
}

bool HasMarkupToLayOut(const String& text) {
  return Graphics::PeekAutoTextLayout() && text.Contains(u'<');
}

// Calls `draw` with the place of each copy of an effect, ring by ring from the inside.
template <typename Draw>
void ForEachCopy(TextPainter::Effect effect, const Placement& at, Draw draw) {
  const auto directions = effect == TextPainter::Effect::Outline
                              ? std::span<const Vec2i>(kOutlineDirections)
                              : kShadowDirections;
  // A width of 2 at quality 1 gives two rings, at distances 1 and 2: 16 copies for an outline, 6
  // for a shadow.
  const int rings = Graphics::GetOutlineQuality() + 1;
  for (int ring = 1; ring <= rings; ++ring) {
    const float distance = ring * Graphics::GetOutlineWidth() / rings;
    for (const auto [right, down] : directions) {
      draw(Placement{nullptr, at.x + right * distance, at.y + down * distance, at.anchor});
    }
  }
}

}  // namespace

std::vector<bool>& TextPainter::AutoTextLayoutStack() {
  thread_local std::vector<bool> stack;
  return stack;
}

void TextPainter::Init() {
  SetFont(Font());
  // SetFont keeps the painter's own texture flag whatever font it is given, so the default is set
  // separately.
  font_.useFontTexture_ = Graphics::DefaultUseFontTexture;
  useFontTextureStack_.clear();
}

void TextPainter::Reset() {
  Font::UnlockLocalizeSetting();
  Font::ClearLocalizeSettings();
  AutoTextLayoutStack().clear();
  TextLayout::SetPictographVisible(true);
  fontStack_.clear();
  font_.Init();
}

void TextPainter::SetFont(const Font& font) {
  const bool useFontTexture = font_.useFontTexture_;
  font_.Copy(font);
  font_.useFontTexture_ = useFontTexture;
  font_.AdjustFontSize(g_.GetScale());
}

void TextPainter::PushFont() { fontStack_.push_back(font_); }

void TextPainter::PopFont() {
  if (const auto font = PopFrom(fontStack_)) SetFont(*font);
}

void TextPainter::PushFontTexture(bool use) {
  useFontTextureStack_.push_back(std::exchange(font_.useFontTexture_, use));
}

void TextPainter::PopFontTexture() {
  if (const auto use = PopFrom(useFontTextureStack_)) font_.useFontTexture_ = *use;
}

void TextPainter::DrawString(const String& str, const Placement& at) {
  Line line = {Translated(str)};
  DrawLine(line, at);
}

void TextPainter::DrawString(const String& str, Placement at, Effect effect, int effectColor) {
  Line line = {Translated(str)};
  if (HasMarkupToLayOut(line.text)) {
    DrawLaidOut(line.text, at, effect, effectColor);
    return;
  }
  // One scope spans the copies and the text, so that they share a size and the width kept in
  // `line` stays right for each of them.
  const LocalizedFontScope localized(font_, at);
  {
    const ColorScope color(g_, effectColor);
    // A font texture can carry the outline in its image, so one draw replaces the rings of copies.
    if (effect == Effect::Outline && font_.useFontTexture_) {
      Line outline = {.text = line.text, .outlinedTexture = true};
      DrawLine(outline, at);
    } else {
      ForEachCopy(effect, at, [&](const Placement& copy) { DrawLine(line, copy); });
    }
  }
  DrawLine(line, at);
}

void TextPainter::DrawLaidOut(const String& str, const Placement& at) {
  TextLayout::Draw(at.format, g_, OrNull(str), at.x, at.y, g_.GetColor(), at.anchor);
}

void TextPainter::DrawLaidOut(const String& str, Placement at, Effect effect, int effectColor) {
  const String text = Translated(str);
  // Colour tags would override the effect's colour, so only the text on top keeps them.
  const String oneColor = TextLayout::RemoveColorTag(text);
  const LocalizedFontScope localized(font_, at);
  {
    const ColorScope color(g_, effectColor);
    ForEachCopy(effect, at, [&](const Placement& copy) { DrawLaidOut(oneColor, copy); });
  }
  DrawLaidOut(text, at);
}

void TextPainter::DrawBoxed(const String& str, Placement at, float width,
                            std::optional<Effect> effect, int effectColor) {
  const int givenAnchor = at.anchor;
  if (!(at.anchor & (Graphics::ANCHOR_TOP | kCentredOrBottom)))
    at.anchor |= Graphics::ANCHOR_MIDDLE;
  const LocalizedFontScope localized(font_, at);
  const int height = font_.GetHeight();
  at.y += Graphics::GetAnchorPosition(0, 0, 0, height, givenAnchor).y;

  const auto drawBox = [&](const Placement& box, int color) {
    TextLayout::Draw(g_, OrNull(str), box.x, box.y, width, height, color, Graphics::GetLineSpace(),
                     box.anchor);
  };
  const int textColor = g_.GetColor();
  if (effect) {
    // Pictographs appear once, with the text on top. The earlier setting returns before that text
    // is drawn, even if a copy throws.
    const bool showedPictographs = TextLayout::IsPictographVisible();
    const ScopeExit restore([&] { TextLayout::SetPictographVisible(showedPictographs); });
    TextLayout::SetPictographVisible(false);
    ForEachCopy(*effect, at, [&](const Placement& copy) { drawBox(copy, effectColor); });
  }
  drawBox(at, textColor);
}

void TextPainter::DrawLine(Line& line, Placement at) {
  const bool spacedLines = Graphics::GetLineSpace() != 0 && line.text.Contains(u'\n');
  // Decided before the font scope is made, so that the layout receives `at` with its format still
  // in it.
  if (spacedLines || HasMarkupToLayOut(line.text)) {
    DrawLaidOut(line.text, at);
    return;
  }
  const auto sample = Profiler::BeginSample("DrawString");
  const LocalizedFontScope localized(font_, at);
  const RenderMatrixScope placed(g_, at.x, at.y);
  if (g_.IsGUI()) {
    DrawOnScreen(line, at);
  } else if (g_.GetRenderImage()) {
    RecordOnImage(line.text, at);
  }
}

void TextPainter::DrawOnScreen(Line& line, const Placement& at) {
  const DeviceSize size = SizeOnTarget();
  if (size.pixels <= 0) return;
  Vec2 corner = TopLeftOf(line, at);
  // Narrowed text is lower than its line and moves down by half the difference: height 20 with a
  // share of 0.5 gives 5.
  corner.y += font_.GetHeight() * (1 - size.shareOfHeight) / 2;
  if (font_.useFontTexture_) {
    DrawFontTexture(line, corner, size.pixels);
  } else {
    DrawLabel(line.text, corner, size.pixels);
  }
  Diagnostics::CountString();
}

void TextPainter::RecordOnImage(const String& text, const Placement& at) {
  const DeviceSize size = SizeOnTarget();
  if (size.pixels <= 0) return;
  Font font = font_;
  font.SetSize(size.pixels, false);
  const float y = at.y + (font.GetHeight() - font_.GetHeight() * size.shareOfHeight) / 2;
  const float density = g_.GetOffscreen() ? g_.GetOffscreen()->GetUseDensity() : 1;
  g_.GetRenderImage()->AddTextRenderTask(
      {text, density * at.x, density * y, at.anchor, g_.GetColor(), font});
}

Vec2 TextPainter::TopLeftOf(Line& line, const Placement& at) const {
  Vec2 corner = {at.x, at.y};
  if (at.anchor & (Graphics::ANCHOR_CENTER | Graphics::ANCHOR_RIGHT)) {
    // Measured only when the anchor needs it, then kept for later copies. A text 30 wide at 100
    // starts at 85 when centred, at 70 when right-aligned.
    if (!line.width) line.width = font_.StringWidthF(line.text);
    corner.x -= at.anchor & Graphics::ANCHOR_CENTER ? *line.width / 2 : *line.width;
  }
  const int height = font_.GetHeight();
  if (at.anchor & Graphics::ANCHOR_MIDDLE) {
    corner.y -= height / 2.0f;
  } else if (at.anchor & Graphics::ANCHOR_BOTTOM) {
    corner.y -= height;
  } else if (g_.IsFontScaleOffsetEnable()) {
    // A font that the language has scaled stays centred on the line it would have filled.
    const int unscaledHeight = font_.GetUnscaledHeight();
    // Both heights are whole numbers, so the half is cut: 30 against 25 gives 2, while the middle
    // anchor keeps halves.
    corner.y += font_.GetOffset() + (unscaledHeight - height) / 2;
  }
  return corner;
}

// Glyphs cannot be stretched, so they take the smaller of the two scales of a character's box.
TextPainter::DeviceSize TextPainter::SizeOnTarget() const {
  // The factors are the growth of a box of width w and height 2w. With m[0] = 1, m[4] = 2 and the
  // others 0, across is 1 and down is 2, so a font of height 20 gets 20 pixels and a share of 0.5.
  const Matrix::Values& m = g_.GetScreenMatrix().GetValues();
  const float across = m[0] + m[3] * 2;  // the box is half as wide as it is high
  const float down = m[4] + m[1] / 2;
  const float factor = std::min(across, down);
  // Refuses a factor that is not a number as well as zero and negative ones, so a zero `down`
  // never reaches the division. The callers skip a size of 0 pixels.
  if (!(factor > 0)) return {};
  return {ToInt(factor * font_.GetHeight() + kPixelSizeSlack), factor / down};
}

ColorF TextPainter::TextColor() const {
  const ColorF color = Graphics::ArgbToColor(g_.GetColor());
  const RenderMode& mode = g_.GetPaintState().render;
  // Strength above FULL counts as FULL. At half of FULL, ADD halves the alpha alone and REPL
  // halves red, green and blue; other modes leave the colour unchanged.
  const float share = static_cast<float>(std::min(mode.src, RenderMode::FULL)) / RenderMode::FULL;
  switch (mode.op) {
    case RenderMode::ADD:
      return {color.r, color.g, color.b, color.a * share};
    case RenderMode::REPL:
      return {color.r * share, color.g * share, color.b * share, color.a};
    default:
      return color;
  }
}

void TextPainter::DrawLabel(const String& text, const Vec2& corner, int pixelSize) {
  platform::TextStyle style = {font_.UpdateGUIFont(), pixelSize, font_.GetFontStyle()};
  // A reused slot still holds its old label, so every field must be set below. The clip is stored
  // too, as the context's may have changed by the time the queue is drawn.
  if (glTextCount_ == glTextList_.size()) glTextList_.emplace_back();
  GLText& label = glTextList_[glTextCount_++];
  label.style = std::move(style);
  label.text = text.View();
  label.position = g_.GetTransPointGUI(corner.x, corner.y);
  label.color = TextColor();
  label.clip = g_.GetClipRegion();
  if (!g_.IsGLRender()) DrawQueuedLabels();
}

// Labels that follow one another in one group and colour go to the GPU as one draw. The run is
// sent before the group changes, which reaches the GPU. If a label throws, the run's texts are
// dropped, so that they cannot be drawn later and out of order.
void TextPainter::DrawQueuedLabels() {
  const ScopeExit dropHeld([this] { labelRun_.Drop(); });
  std::optional<Rectangle> group;
  // The count is zeroed before the first draw, so a label that throws does not leave the queue to
  // be drawn again. The span points into the list: nothing called in this loop, the observer
  // included, may queue a label, which could move or overwrite entries.
  for (const GLText& label : std::span(glTextList_).first(std::exchange(glTextCount_, 0))) {
    if (label.clip != group) {
      labelRun_.Send();
      Graphics::OpenGUIGroup(label.clip);
      group = label.clip;
    }
    labelRun_.Draw(label.style, label.text, label.position.x, label.position.y, label.color);
    Diagnostics::LogDrawCall("* DrawString");
    if (textObserver) ReportText(label.text, label.style, label.position, label.clip);
  }
  labelRun_.Send();
}

void TextPainter::DrawFontTexture(const Line& line, const Vec2& corner, int pixelSize) {
  const ColorF color = TextColor();
  const float outline = line.outlinedTexture ? Graphics::GetOutlineWidth() : 0;
  // The image is sized in target pixels but drawn in the context's units: at a scale of 200
  // percent, an image 80 wide covers 40 units.
  const float scale = g_.GetScale() / kPercent;
  const ImagePtr image = FontTextureCache::GetInstance().Get(
      {.text = line.text,
       .color = Graphics::ColorToArgb(color),
       .pixelSize = pixelSize * Font::GetFontTextureScale() / kPercent,
       .bold = line.outlinedTexture,
       .outlinePixels = ToInt(outline * scale),
       .outlineQuality = Graphics::GetOutlineQuality()});
  if (!image) return;

  g_.PushRenderMode();
  const ScopeExit restoreMode([&] { g_.PopRenderMode(); });
  const int alpha = ToInt(color.a * RenderMode::FULL);
  if (alpha < RenderMode::FULL) g_.SetRenderMode(Graphics::OP_ADD, alpha);
  g_.DrawScaledImage(image, corner.x - outline, corner.y - outline, image->Width() / scale,
                     image->Height() / scale, 0, 0, image->Width(), image->Height());
}

}  // namespace fw
