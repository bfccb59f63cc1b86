#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/graphics/derived_versions.h"
#include "framework/graphics/mesh_builder.h"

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

}  // namespace
}  // namespace fw::test
