#include "platform/gpu/gl/gl_programs.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <cmath>
#include <initializer_list>
#include <limits>
#include <stdexcept>
#include <string>

namespace platform {
namespace {

constexpr const char* kVertexSource = R"(#version 300 es
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 texCoord;
layout(location = 2) in vec4 color;
uniform mat4 transform;
uniform vec3 toDevice;
out vec2 uv;
out vec4 tint;
void main() {
  vec3 point = (transform * vec4(position, 1.0)).xyz * toDevice;
  gl_Position = vec4(point.xy - 1.0, clamp(point.z, -1.0, 1.0), 1.0);
  uv = texCoord;
  tint = color;
}
)";

constexpr const char* kFragmentTemplate = R"(#version 300 es
precision highp float;
uniform sampler2D picture;
uniform vec4 blendColor;
uniform vec2 tapOffset;
uniform vec2 alphaRange;
in vec2 uv;
in vec4 tint;
out vec4 result;
vec4 tap(float x, float y) {{ return texture(picture, uv + tapOffset * vec2(x, y)); }}
void main() {{
  vec4 texel = {texel};
  vec4 color = {color};
  {test}
  result = color;
}}
)";

const char* TexelExpression(bool fourTaps) {
  if (!fourTaps) return "texture(picture, uv)";
  return "(tap(-1.0, -1.0) + tap(1.0, -1.0) + tap(-1.0, 1.0) + tap(1.0, 1.0)) * 0.25";
}

const char* ColorExpression(ColorSource source) {
  switch (source) {
    case ColorSource::Vertex:
      return "tint";
    case ColorSource::Texture:  // drawn with a white tint
    case ColorSource::TextureTimesVertex:
      return "texel * tint";
    case ColorSource::BlendedTextureTimesVertex:
      break;
  }
  return "vec4(mix(texel.rgb, blendColor.rgb, blendColor.a), texel.a) * tint";
}

const char* TestStatement(bool alphaTested) {
  if (!alphaTested) return "";
  return "if (color.a < alphaRange.x || color.a > alphaRange.y) discard;";
}

// Alpha at or below this is seen through; above it, a fragment hides what lies behind.
constexpr float kMostTranslucentAlpha = 0.99f;
constexpr float kLeastVisibleAlpha = 0.01f;
constexpr float kBeyondAnyAlpha = std::numeric_limits<float>::infinity();

GLuint AttachShader(GLuint program, GLenum kind, const char* source) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  glDeleteShader(shader);
  return shader;
}

// A shader marked for deletion lives on while it is attached, and with it what the driver compiled
// from its source, which a linked program no longer needs.
void DetachShaders(GLuint program, std::initializer_list<GLuint> shaders) {
  for (const GLuint shader : shaders) glDetachShader(program, shader);
}

// From its first compile on, the compiler keeps the code of the language's built-in functions:
// several megabytes in Mesa, which it builds again in about 8 ms at the next compile once let go.
// The game links a handful of programs in all, each at its first use, so each link pays that
// rather than the whole run holding the code.
void ReleaseCompiler() { glReleaseShaderCompiler(); }

GLuint Link(const std::string& fragmentSource) {
  const GLuint program = glCreateProgram();
  const GLuint vertex = AttachShader(program, GL_VERTEX_SHADER, kVertexSource);
  const GLuint fragment = AttachShader(program, GL_FRAGMENT_SHADER, fragmentSource.c_str());
  glLinkProgram(program);
  DetachShaders(program, {vertex, fragment});
  ReleaseCompiler();
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (linked) return program;

  char log[1024] = "";
  glGetProgramInfoLog(program, sizeof log, nullptr, log);
  glDeleteProgram(program);
  throw std::runtime_error(fmt::format("cannot build a shader program: {}", log));
}

}  // namespace

const GlPrograms::Program& GlPrograms::Get(const Variant& wanted) {
  Variant variant = wanted;
  if (TintsWhite(variant.colorSource)) variant.colorSource = ColorSource::TextureTimesVertex;
  if (const auto found = programs_.find(variant); found != programs_.end()) return found->second;

  const GLuint name = Link(fmt::format(fmt::runtime(kFragmentTemplate),
                                       fmt::arg("texel", TexelExpression(variant.fourTaps)),
                                       fmt::arg("color", ColorExpression(variant.colorSource)),
                                       fmt::arg("test", TestStatement(variant.alphaTested))));
  return programs_[variant] = {.name = name,
                               .transform = glGetUniformLocation(name, "transform"),
                               .toDevice = glGetUniformLocation(name, "toDevice"),
                               .blendColor = glGetUniformLocation(name, "blendColor"),
                               .tapOffset = glGetUniformLocation(name, "tapOffset"),
                               .alphaRange = glGetUniformLocation(name, "alphaRange")};
}

// Each range keeps exactly the alpha values that its test names: "above 0.99" starts at the next
// float after it.
GlPrograms::AlphaRange GlPrograms::RangeOf(AlphaTest test) {
  switch (test) {
    case AlphaTest::Visible:
      return {kLeastVisibleAlpha, kBeyondAnyAlpha};
    case AlphaTest::Solid:
      return {std::nextafter(kMostTranslucentAlpha, kBeyondAnyAlpha), kBeyondAnyAlpha};
    case AlphaTest::Translucent:
      return {-kBeyondAnyAlpha, kMostTranslucentAlpha};
    case AlphaTest::Off:
      break;
  }
  return {-kBeyondAnyAlpha, kBeyondAnyAlpha};
}

void GlPrograms::DeleteAll() {
  for (const auto& [variant, program] : programs_) glDeleteProgram(program.name);
  programs_.clear();
}

}  // namespace platform
