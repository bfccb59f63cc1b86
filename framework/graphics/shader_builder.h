#pragma once

#include <set>
#include <span>
#include <string>

#include "framework/graphics/paint_state.h"
#include "framework/graphics/shader_manager.h"

namespace fw {

class Image;

// An image that mixes solid and translucent texels is batched as two parts, the solid one first.
enum class OpaTransOrder { Whole = -1, Solid = 1, Translucent = 2 };

// What one draw asks of its shader, beyond the state of its context.
struct ShaderRequest {
  std::span<const ColorF> colors;  // of the vertices, when they may differ from white
  float alpha = 1;
  bool clipRegion = false;  // the draw writes the clip into the stencil
  OpaTransOrder opaTransOrder = OpaTransOrder::Whole;
  bool clearDepth = false;
  bool clearColor = false;
  bool clearStencil = false;
};

// Reduces a draw to feature bits, and turns feature bits into a shader and its name.
class ShaderBuilder {
 public:
  static constexpr int NAMEBIT_GUI = 1 << 0;
  static constexpr int NAMEBIT_SETCLIP = 1 << 1;
  static constexpr int NAMEBIT_USECLIP = 1 << 2;
  static constexpr int NAMEBIT_MASKMODE = 1 << 3;
  static constexpr int NAMEBIT_TEXTURE = 1 << 4;
  static constexpr int NAMEBIT_BLEND = 1 << 5;
  static constexpr int NAMEBIT_ADD = 1 << 6;
  static constexpr int NAMEBIT_SUB = 1 << 7;
  static constexpr int NAMEBIT_OPAQUE = 1 << 8;
  static constexpr int NAMEBIT_TRANSPARENT = 1 << 9;
  static constexpr int NAMEBIT_ALPHATEST = 1 << 10;
  static constexpr int NAMEBIT_OPATRANS1 = 1 << 11;
  static constexpr int NAMEBIT_OPATRANS2 = 1 << 12;
  static constexpr int NAMEBIT_INDEX0 = 1 << 13;  // one translucent pass
  static constexpr int NAMEBIT_INDEX1 = 1 << 14;  // the source's pass of two
  static constexpr int NAMEBIT_INDEX2 = 1 << 15;  // the destination's pass of two
  static constexpr int NAMEBIT_UNTICOLOR = 1 << 16;
  static constexpr int NAMEBIT_CLEAR_COLOR = 1 << 17;
  static constexpr int NAMEBIT_CLEAR_DEPTH = 1 << 18;
  static constexpr int NAMEBIT_CLEAR_STENCIL = 1 << 19;
  static constexpr int NAMEBIT_CLEAR =
      NAMEBIT_CLEAR_COLOR | NAMEBIT_CLEAR_DEPTH | NAMEBIT_CLEAR_STENCIL;

  // Alphas below the first count as invisible, and above the second as solid.
  static constexpr float ALPHA_VISIBLE = 0.01f;
  static constexpr float ALPHA_SOLID = 0.99f;

  ShaderBuilder(const PaintState& state, Image* image, const ShaderRequest& request);

  int GetNameId() const { return bits_; }
  std::string GetName() const { return GetName(bits_); }
  ShaderPtr ToShader() const;

  static std::string GetName(int nameBits);
  static Shader Describe(int nameBits);
  // The shader as readable text.
  static std::string GetCode(int nameBits);
  static std::set<int> AllVariants();
  // Writes the text of every variant below "shader/" in the data folder.
  static void OutputShaders();

 private:
  int bits_ = 0;
};

}  // namespace fw
