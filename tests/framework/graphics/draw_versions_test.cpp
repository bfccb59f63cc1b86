#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "framework/base/config.h"
#include "framework/base/swallow.h"
#include "framework/graphics/derived_versions.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/mesh_builder.h"
#include "framework/graphics/mesh_manager.h"
#include "framework/graphics/offscreen.h"
#include "platform/gpu/basic_gpu.h"

namespace fw::test {
namespace {

using platform::DrawVersion;
using platform::Vertex;

const std::vector<Vertex> kQuad = {{.x = 0, .y = 0, .z = 5},
                                   {.x = 4, .y = 0, .z = 5},
                                   {.x = 4, .y = 4, .z = 5},
                                   {.x = 0, .y = 4, .z = 5}};
const std::vector<uint32_t> kQuadIndices = {0, 1, 2, 0, 2, 3};

// A draw known by its version is not read again, so every change to a group must end its version.
TEST(DrawVersionsTest, EveryChangeOfAGroupEndsItsVersion) {
  struct Change {
    std::string name;
    std::function<void(MeshBuilder::Group&)> apply;
  };
  const std::vector<Change> changes = {
      {"a vertex more", [](MeshBuilder::Group& group) { group.AddVertex(kQuad[0]); }},
      {"an index more", [](MeshBuilder::Group& group) { group.AddIndex(0); }},
      {"cleared", [](MeshBuilder::Group& group) { group.Clear(); }},
  };
  for (const Change& change : changes) {
    MeshBuilder::Group group(nullptr);
    for (const Vertex& vertex : kQuad) group.AddVertex(vertex);
    for (const uint32_t index : kQuadIndices) group.AddIndex(index);
    const DrawVersion before = group.Version();
    EXPECT_EQ(group.Version(), before) << "unchanged";
    change.apply(group);
    EXPECT_NE(group.Version(), before) << change.name;
    EXPECT_NE(group.Version(), platform::kUnversioned) << change.name;
  }
}

// The vertices and indices made anew each frame from a group keep their version only while they
// are what they were, byte for byte.
TEST(DrawVersionsTest, ADerivedDrawKeepsItsVersionOnlyWhileItsBytesAreAsTheyWere) {
  struct Case {
    std::string name;
    std::function<void(std::vector<Vertex>&, std::vector<uint32_t>&)> change;
    bool keeps = false;
  };
  const std::vector<Case> cases = {
      {"as it was", [](auto&, auto&) {}, true},
      {"a depth ranked anew", [](auto& vertices, auto&) { vertices[2].z = 7; }},
      {"a colour", [](auto& vertices, auto&) { vertices[0].color.g = 0.5f; }},
      {"zero of the other sign", [](auto& vertices, auto&) { vertices[0].x = -0.0f; }},
      {"a triangle left out", [](auto&, auto& indices) { indices.resize(3); }},
      {"the same count of other indices", [](auto&, auto& indices) { indices[5] = 1; }},
  };
  const DrawVersion group = platform::NewDrawVersion();
  for (const Case& test : cases) {
    DerivedVersions versions;
    const DrawVersion first = versions.Of(group, kQuad, kQuadIndices);
    versions.EndFrame();
    std::vector<Vertex> vertices = kQuad;
    std::vector<uint32_t> indices = kQuadIndices;
    test.change(vertices, indices);
    const DrawVersion next = versions.Of(group, vertices, indices);
    EXPECT_EQ(next == first, test.keeps) << test.name;
    EXPECT_NE(next, group) << test.name;
  }
}

// Versions are never shared by accident: another group's draw of the same bytes has its own.
TEST(DrawVersionsTest, TheSameBytesMadeFromAnotherGroupHaveAVersionOfTheirOwn) {
  DerivedVersions versions;
  const DrawVersion first = versions.Of(platform::NewDrawVersion(), kQuad, kQuadIndices);
  const DrawVersion second = versions.Of(platform::NewDrawVersion(), kQuad, kQuadIndices);
  EXPECT_NE(first, second);
}

// Notes the draws that reach it: their first vertex and their version.
class DrawNotingGpu final : public platform::BasicGpu {
 public:
  struct Noted {
    Vertex first;
    DrawVersion version = platform::kUnversioned;
  };

  DrawNotingGpu() : BasicGpu(kSide, kSide) {}

  platform::TexturePtr CreateTexture(int width, int height) override {
    return textures_->CreateTexture(width, height);
  }
  platform::TexturePtr CreateRenderTarget(int width, int height) override {
    return textures_->CreateRenderTarget(width, height);
  }
  int MaxTextureSize() const override { return textures_->MaxTextureSize(); }
  void Clear(const platform::ClearRequest&) override {}
  void Draw(const platform::DrawCall& call) override {
    draws.push_back({call.vertices.front(), call.version});
  }
  void SetGuiGroup(const std::optional<platform::PixelRect>&) override {}
  void DrawGui(const platform::Texture&, std::span<const platform::GuiQuad>, bool,
               const platform::Color&) override {}
  void Blur() override {}
  std::vector<uint8_t> ReadPixels(const platform::PixelRect& area) override {
    return std::vector<uint8_t>(platform::ByteCount(area));
  }
  void Flush() override {}

  static constexpr int kSide = 64;
  std::vector<Noted> draws;

 private:
  std::unique_ptr<platform::Gpu> textures_ = platform::MakeNullGpu(kSide, kSide);
};

// Draws the dynamic layer of an offscreen target frame by frame, and notes what reached the GPU.
class DynamicVersionsTest : public testing::Test {
 protected:
  using Noted = DrawNotingGpu::Noted;

  DynamicVersionsTest() {
    Config::PRINT = false;
    auto owned = std::make_unique<DrawNotingGpu>();
    gpu_ = owned.get();
    platform::InstallGpu(std::move(owned));
  }
  ~DynamicVersionsTest() override {
    Offscreen::DisposeAll();
    platform::InstallGpu(nullptr);
    Config::PRINT = print_;
    EXPECT_EQ(TakeSwallowedErrors(), std::vector<std::string>{});
  }

  // The draws of each frame, where `paint` draws the nth.
  std::vector<std::vector<Noted>> DrawFrames(size_t frames,
                                             const std::function<void(Graphics&, size_t)>& paint) {
    size_t frame = 0;
    const auto dynamics = [&](Graphics& g, Offscreen&) {
      paint(g, frame);
      return true;
    };
    const OffscreenPtr offscreen =
        Offscreen::CreateOffscreen(dynamics, nullptr, [] { return kLayout; });
    offscreen->SetDepthsRanked(true);
    std::vector<std::vector<Noted>> drawn;
    for (; frame < frames; ++frame) {
      gpu_->draws.clear();
      Offscreen::LayoutAll();
      Offscreen::RenderAll();
      drawn.push_back(gpu_->draws);
    }
    offscreen->Dispose();
    return drawn;
  }

 private:
  static constexpr Offscreen::Layout kLayout = {.width = 32, .height = 32};

  bool print_ = Config::PRINT;
  DrawNotingGpu* gpu_ = nullptr;
};

// The dynamic layer fills its groups again in every repaint: a sprite that stands still keeps its
// draw's version from frame to frame, and one that moves takes a new version with each move, even
// back to where it once was.
TEST_F(DynamicVersionsTest, ASpriteKeepsItsVersionOnlyWhileItStandsStill) {
  constexpr int kStillLayer = 1;
  constexpr int kMovingLayer = 2;
  constexpr size_t kFramesToSettle = 2;  // the first frames place the layers in depth
  const std::vector<int> movingX = {4, 4, 8, 4, 4};
  const auto frames = DrawFrames(movingX.size(), [&](Graphics& g, size_t frame) {
    g.GetMeshManager().SetDepthLayer(kStillLayer);
    g.FillRect(0, 0, 2, 2, Graphics::RED);
    g.GetMeshManager().SetDepthLayer(kMovingLayer);
    g.FillRect(movingX[frame], 10, 2, 2, Graphics::LIME);
  });

  for (size_t frame = kFramesToSettle; frame < frames.size(); ++frame) {
    const std::vector<Noted>& before = frames[frame - 1];
    const std::vector<Noted>& now = frames[frame];
    ASSERT_EQ(now.size(), 2) << frame;
    ASSERT_EQ(before.size(), 2) << frame;
    EXPECT_NE(now[0].version, platform::kUnversioned) << frame;
    EXPECT_EQ(now[0].version, before[0].version) << frame;
    const bool stoodStill = movingX[frame] == movingX[frame - 1];
    EXPECT_NE(now[1].version, platform::kUnversioned) << frame;
    EXPECT_EQ(now[1].version == before[1].version, stoodStill) << frame;
  }
  EXPECT_NE(frames[3][1].version, frames[1][1].version) << "back where it was";
}

}  // namespace
}  // namespace fw::test
