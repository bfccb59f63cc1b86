// Lists every shader variant and writes it out as text, for inspection.

#include <fmt/format.h>

#include <vector>

#include "framework/graphics/shader_builder.h"
#include "framework/io/storage.h"

namespace fw {
namespace {

using Variants = std::vector<int>;

// Every way to take one alternative from each of the choices.
Variants Combine(std::initializer_list<Variants> choices) {
  // Starts from a single empty combination, since an empty list would leave nothing to extend.
  // Choices {0, 1} and {0, 2} grow it to 0, 1 and then to 0, 2, 1, 3. Duplicates are kept, and an
  // empty choice makes the whole result empty.
  Variants combined = {0};
  for (const Variants& alternatives : choices) {
    Variants extended;
    for (const int bits : combined) {
      for (const int alternative : alternatives) extended.push_back(bits | alternative);
    }
    combined = std::move(extended);
  }
  return combined;
}

// The names must stand in the order of the enumerators, one for each, because the value is used
// directly as an index.
template <typename Enum>
const char* NameOf(Enum value, std::initializer_list<const char*> names) {
  return names.begin()[static_cast<int>(value)];
}

}  // namespace

// Builds families of combinations and merges them in a set, which removes repeats. Listing the
// three clear bits three times gives 27 combinations but only the 7 non-empty subsets. The list is
// wider than what draws ask for: it has untinted shapes, for one, while FeatureBits sets that bit
// only with an image. A new feature bit has to be added to a family here to be exported.
std::set<int> ShaderBuilder::AllVariants() {
  const Variants clear = {NAMEBIT_CLEAR_COLOR, NAMEBIT_CLEAR_DEPTH, NAMEBIT_CLEAR_STENCIL};
  const Variants texture = {0, NAMEBIT_TEXTURE};
  const Variants colouring =
      Combine({texture, {0, NAMEBIT_USECLIP}, {0, NAMEBIT_BLEND, NAMEBIT_UNTICOLOR}});
  const Variants arithmetic =
      Combine({{NAMEBIT_ADD, NAMEBIT_SUB}, {NAMEBIT_INDEX0, NAMEBIT_INDEX1, NAMEBIT_INDEX2}});
  const Variants replacing = {0, NAMEBIT_OPAQUE};
  const Variants alphaType = {0, NAMEBIT_TRANSPARENT, NAMEBIT_ALPHATEST};
  const Variants part = {0, NAMEBIT_OPATRANS1, NAMEBIT_OPATRANS2};

  std::set<int> all;
  for (const Variants& family : {
           Combine({clear, clear, clear}),
           Combine({{0, NAMEBIT_GUI}, texture, {NAMEBIT_SETCLIP}, {0, NAMEBIT_MASKMODE}}),
           Combine({{NAMEBIT_GUI}, colouring, arithmetic}),
           Combine({{NAMEBIT_GUI}, colouring, replacing}),
           Combine({colouring, arithmetic, alphaType, part}),
           Combine({colouring, replacing, alphaType, alphaType, part}),
       }) {
    all.insert(family.begin(), family.end());
  }
  return all;
}

std::string ShaderBuilder::GetCode(int nameBits) {
  const Shader shader = Describe(nameBits);
  const platform::RenderState& state = shader.state;
  // The render state does not say whether colour is written, so this is read from the bits: a
  // clear keeps the colour unless it clears it, and a stencil write leaves it alone.
  const bool keepsColor = (nameBits & NAMEBIT_CLEAR) ? !(nameBits & NAMEBIT_CLEAR_COLOR)
                                                     : (nameBits & NAMEBIT_SETCLIP) != 0;
  std::string code = fmt::format("shader \"{}\" {{\n", shader.name);
  const auto line = [&](const char* key, const auto& value) {
    code += fmt::format("\t{} {}\n", key, value);
  };
  line("queue", shader.renderQueue);
  // The word lists here and below follow the order of their platform enums and must change along
  // with them.
  line("color", NameOf(state.colorSource, {"vertex", "texture", "tinted", "blended"}));
  line("keep", NameOf(state.alphaTest, {"all", "visible", "solid", "translucent"}));
  line("blend",
       NameOf(state.blending, {"off", "alpha", "add", "subtract", "subtract-over", "darken"}));
  line("stencil", NameOf(state.stencil, {"off", "test", "write-1", "write-0"}));
  line("depth-test", state.depthTest);
  line("depth-write", state.depthWrite);
  line("color-write", !keepsColor);
  return code + "}\n";
}

void ShaderBuilder::OutputShaders() {
  // The set yields its bits in ascending order, and each variant goes to a file named after its
  // shader.
  for (const int bits : AllVariants()) {
    const std::string code = GetCode(bits);
    Storage::Write(Storage::MEDIA_DATAFOLDER, false, "shader/" + GetName(bits) + ".shader",
                   Bytes(code.begin(), code.end()));
  }
}

}  // namespace fw
