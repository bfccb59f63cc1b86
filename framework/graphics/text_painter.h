#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/graphics/graphics.h"
#include "framework/media/font.h"
#include "platform/text/glyphs.h"
#include "platform/text/label.h"

namespace fw {

// The fonts of a drawing context, and its ways of putting a string on the target: a label at
// once, a label after the batched meshes, a text image, or a task recorded on the target image.
class TextPainter {
 public:
  // Copies of the text in another colour that go beneath it.
  enum class Effect { Outline, Shadow };

  struct Placement {
    const TextFormat* format = nullptr;
    float x = 0;
    float y = 0;
    int anchor = 0;
  };

  explicit TextPainter(Graphics& g) : g_(g) {}

  void Init();
  void Reset();

  const Font& GetFont() const { return font_; }
  void SetFont(const Font& font);
  void PushFont();
  void PopFont();
  size_t FontCount() const { return fontStack_.size(); }
  void PushFontTexture(bool use);
  void PopFontTexture();

  void DrawString(const String& str, const Placement& at);
  void DrawString(const String& str, Placement at, Effect effect, int effectColor);
  void DrawLaidOut(const String& str, const Placement& at);
  void DrawLaidOut(const String& str, Placement at, Effect effect, int effectColor);
  void DrawBoxed(const String& str, Placement at, float width, std::optional<Effect> effect = {},
                 int effectColor = 0);

  void DrawQueuedLabels();
  void DropQueuedLabels() { glTextCount_ = 0; }

  // The calling thread's overrides of the automatic text layout.
  static std::vector<bool>& AutoTextLayoutStack();

 private:
  // A translated text, measured at most once however many copies of it are drawn.
  struct Line {
    String text;
    std::optional<float> width;
    bool outlinedTexture = false;
  };

  // The size of a text on the target, and the shift that centres it when it had to be narrowed.
  struct DeviceSize {
    int pixels = 0;
    float shareOfHeight = 1;
  };

  struct GLText {
    platform::TextStyle style;
    std::u16string text;
    Vec2 position;  // from the corner of the clip
    ColorF color;
    Rectangle clip;
  };

  void DrawLine(Line& line, Placement at);
  void DrawOnScreen(Line& line, const Placement& at);
  void RecordOnImage(const String& text, const Placement& at);
  Vec2 TopLeftOf(Line& line, const Placement& at) const;
  DeviceSize SizeOnTarget() const;
  ColorF TextColor() const;
  void DrawLabel(const String& text, const Vec2& corner, int pixelSize);
  void DrawFontTexture(const Line& line, const Vec2& corner, int pixelSize);

  Graphics& g_;
  Font font_;
  std::vector<Font> fontStack_;
  std::vector<bool> useFontTextureStack_;
  std::vector<GLText> glTextList_;  // entries past the count keep their storage for reuse
  size_t glTextCount_ = 0;
  platform::LabelRun labelRun_;  // holds texts only while the queue is drawn
};

}  // namespace fw
