/*
 * Checks how a renderer's name decides whether it counts as software, and how that verdict settles
 * the way of drawing to a target when the setting leaves the choice open. The tests pass names as
 * plain strings, so they need no GL context.
 */
#include "platform/gpu/gl/gl_renderer_kind.h"

#include <gtest/gtest.h>

#include <string_view>

namespace platform {
namespace {

// Names as drivers give them.
struct Renderer {
  std::string_view name;
  bool software = false;
};

// The AMD entry holds "LLVM" and the Intel one "Mesa", as software entries do, yet both must give
// false, so neither word can decide alone. An empty name counts as no software renderer.
constexpr Renderer kRenderers[] = {
    {"llvmpipe (LLVM 15.0.7, 256 bits)", true},
    {"softpipe", true},
    {"Mesa DRI swrast", true},
    {"Google SwiftShader", true},
    {"ANGLE (Google, Vulkan 1.3.0 (SwiftShader Device (Subzero) (0x0000C0DE)), SwiftShader driver)",
     true},
    {"Software Rasterizer", true},
    {"Apple Software Renderer", true},
    {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
    {"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.7, DRM 3.49, 6.1.0)", false},
    {"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", false},
    {"Mali-G52", false},
    {"virgl (Mesa Intel(R) Xe Graphics)", false},
    {"", false},
};

TEST(RendererKindTest, SoftwareRenderersAreKnownByTheirNames) {
  for (const Renderer& renderer : kRenderers) {
    // The check compares two bools, so without the trace a failure would not tell which name it
    // was.
    SCOPED_TRACE(renderer.name);
    EXPECT_EQ(IsSoftwareRenderer(renderer.name), renderer.software);
  }
}

// The renderer's kind settles only the way left to it; a way asked for stands on any renderer.
TEST(RendererKindTest, OnlyTheWayLeftToTheRendererIsSettledByIt) {
  constexpr std::string_view kSoftware = "llvmpipe (LLVM 15.0.7, 256 bits)";
  constexpr std::string_view kGpu = "NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2";
  EXPECT_EQ(SettledTargetDrawing(TargetDrawing::ByRenderer, kSoftware),
            TargetDrawing::ComposedWherePossible);
  EXPECT_EQ(SettledTargetDrawing(TargetDrawing::ByRenderer, kGpu), TargetDrawing::RendererOnly);
  for (const std::string_view renderer : {kSoftware, kGpu}) {
    // Two names by two ways make four checks, among them ComposedWherePossible kept on a GPU,
    // where ByRenderer would give RendererOnly.
    for (const TargetDrawing asked :
         {TargetDrawing::ComposedWherePossible, TargetDrawing::RendererOnly}) {
      EXPECT_EQ(SettledTargetDrawing(asked, renderer), asked) << renderer;
    }
  }
  // Only a phrase is looked for, so the rest of the note may be reworded freely.
  EXPECT_NE(TargetDrawingNote(TargetDrawing::ByRenderer, kGpu).find("drawn by the renderer"),
            std::string::npos);
  EXPECT_NE(TargetDrawingNote(TargetDrawing::RendererOnly, kSoftware).find("as the settings ask"),
            std::string::npos);
}

}  // namespace
}  // namespace platform
