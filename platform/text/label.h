#pragma once

#include <string_view>
#include <vector>

#include "platform/gpu/gpu.h"
#include "platform/text/glyphs.h"

namespace platform {

// Texts drawn one after another in the GUI pass, each with its top-left corner on the pixel of the
// GUI group nearest to (x, y). Texts that follow one another in one colour go to the GPU as one
// draw: the run holds them until the colour changes, the glyph atlas has to start again, or it is
// sent. Nothing else may reach the GPU while it holds texts, the GUI group included, so send it
// first. A text that was drawn before costs one lookup. UI thread only.
class LabelRun {
 public:
  LabelRun() = default;
  ~LabelRun() { Send(); }
  LabelRun(const LabelRun&) = delete;
  LabelRun& operator=(const LabelRun&) = delete;

  void Draw(const TextStyle& style, std::u16string_view text, float x, float y, const Color& color);
  void Send();
  // Forgets what is held.
  void Drop();

 private:
  const Texture* texture_ = nullptr;  // the glyph atlas's, while quads are held
  Color color_;
  std::vector<GuiQuad> quads_;  // keeps its storage from run to run
};

// A run of this text alone.
void DrawLabel(const TextStyle& style, std::u16string_view text, float x, float y,
               const Color& color);

}  // namespace platform
