/*
 * Decides from the name a driver reports whether render targets are composed on the CPU or left to
 * the renderer, and words that choice for the log. The log note settles the choice through the
 * same function that callers use, so the two agree. Only fetching the name needs a current GL
 * context; the rest works on plain strings.
 */
#include "platform/gpu/gl/gl_renderer_kind.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <cctype>

namespace platform {
namespace {

// Lower case. Mesa's three software rasterisers, the one that ships with browsers, and the word
// with which other drivers name theirs ("Software Rasterizer", "Apple Software Renderer").
constexpr std::array<std::string_view, 5> kSoftwareNameParts = {"llvmpipe", "softpipe", "swrast",
                                                                "swiftshader", "software"};

std::string LowerCase(std::string_view text) {
  std::string lower(text);
  // The lambda takes unsigned char because std::tolower is undefined for negative values other
  // than EOF, which a plain char can hold.
  std::ranges::transform(lower, lower.begin(),
                         [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

}  // namespace

bool IsSoftwareRenderer(std::string_view renderer) {
  const std::string name = LowerCase(renderer);
  // A part may stand anywhere: "Apple Software Renderer" is lowered and matches "software" at
  // offset 6.
  const auto named = [&](std::string_view part) { return name.find(part) != std::string::npos; };
  return std::ranges::any_of(kSoftwareNameParts, named);
}

std::string CurrentRendererName() {
  const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  // glGetString gives null on an error, and a std::string must not be built from null. The empty
  // name matches no part, so `ByRenderer` then settles on `RendererOnly`.
  return name ? name : "";
}

TargetDrawing SettledTargetDrawing(TargetDrawing asked, std::string_view renderer) {
  if (asked != TargetDrawing::ByRenderer) return asked;
  return IsSoftwareRenderer(renderer) ? TargetDrawing::ComposedWherePossible
                                      : TargetDrawing::RendererOnly;
}

std::string TargetDrawingNote(TargetDrawing asked, std::string_view renderer) {
  const bool composes =
      SettledTargetDrawing(asked, renderer) == TargetDrawing::ComposedWherePossible;
  std::string note = "renderer \"" + std::string(renderer) + "\": ";
  note += composes ? "render targets are composed on the CPU where they can be"
                   : "render targets are drawn by the renderer";
  // Tests `asked`, since the settled value no longer tells whether a setting or the renderer's
  // name decided.
  if (asked != TargetDrawing::ByRenderer) {
    note += " (as the settings ask)";
  } else {
    note += IsSoftwareRenderer(renderer) ? " (it renders on the CPU)" : " (it renders on a GPU)";
  }
  return note;
}

}  // namespace platform
