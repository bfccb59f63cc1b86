#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "framework/base/types.h"
#include "framework/graphics/matrix.h"
#include "framework/graphics/paint_state.h"
#include "framework/graphics/rectangle.h"

namespace fw {

class Font;
class Image;
class Material;
class MeshManager;
class MeshRecord;
class Offscreen;
class TextFormat;
using ImagePtr = std::shared_ptr<Image>;
using MaterialPtr = std::shared_ptr<Material>;
using MeshRecordPtr = std::shared_ptr<MeshRecord>;

// The drawing context through which every screen draws. Colours are 0xAARRGGBB, angles are
// degrees and y points down. A pop of an empty stack does nothing, and pushes need not be
// balanced: every repaint starts afresh. UI thread only.
//
// The screen's context draws at once, except between BeginGLRender and EndGLRender, where it
// batches by material and depth layer. The contexts of offscreen targets always batch.
class Graphics {
 public:
  static constexpr int AQUA = 0xFF00FFFF;
  static constexpr int BLACK = 0xFF000000;
  static constexpr int BLUE = 0xFF0000FF;
  static constexpr int FUCHSIA = 0xFFFF00FF;
  static constexpr int GRAY = 0xFF808080;
  static constexpr int GREEN = 0xFF008000;
  static constexpr int LIME = 0xFF00FF00;
  static constexpr int MAROON = 0xFF800000;
  static constexpr int NAVY = 0xFF000080;
  static constexpr int OLIVE = 0xFF808000;
  static constexpr int PURPLE = 0xFF800080;
  static constexpr int RED = 0xFFFF0000;
  static constexpr int SILVER = 0xFFC0C0C0;
  static constexpr int TEAL = 0xFF008080;
  static constexpr int WHITE = 0xFFFFFFFF;
  static constexpr int YELLOW = 0xFFFFFF00;

  static constexpr int FLIP_NONE = 0;
  static constexpr int FLIP_HORIZONTAL = 1;
  static constexpr int FLIP_VERTICAL = 2;
  static constexpr int FLIP_ROTATE = 3;
  static constexpr int FLIP_ROTATE_LEFT = 4;
  static constexpr int FLIP_ROTATE_RIGHT = 5;

  static constexpr int ANCHOR_LEFT = 1;
  static constexpr int ANCHOR_CENTER = 2;
  static constexpr int ANCHOR_RIGHT = 4;
  static constexpr int ANCHOR_TOP = 16;
  static constexpr int ANCHOR_MIDDLE = 32;
  static constexpr int ANCHOR_BOTTOM = 64;
  static constexpr int ANCHOR_DEFAULT = ANCHOR_LEFT | ANCHOR_TOP;

  // OP_REPL below 255 darkens; translucency is OP_ADD with ratios that sum to 255.
  static constexpr int OP_REPL = RenderMode::REPL;
  static constexpr int OP_ADD = RenderMode::ADD;
  static constexpr int OP_SUB = RenderMode::SUB;

  static constexpr int BLEND_NONE = BlendMode::NONE;
  static constexpr int BLEND_COLOR = BlendMode::COLOR;
  static constexpr int BLEND_LIGHT = BlendMode::LIGHT;
  static constexpr int BLEND_GRAYSCALE = BlendMode::GRAYSCALE;

  static constexpr int ALL_MESHES = -1;

  // A colour for one call; without it the call uses the current colour.
  using CallColor = std::optional<int>;

  struct ARGB {
    int A = 0;
    int R = 0;
    int G = 0;
    int B = 0;
  };

  // --- Life cycle ---

  Graphics();                         // the screen
  explicit Graphics(ImagePtr image);  // collects meshes and text tasks for an image
  Graphics(Offscreen& offscreen, bool dynamic);
  virtual ~Graphics();
  Graphics(const Graphics&) = delete;
  Graphics& operator=(const Graphics&) = delete;

  // Binds the context to an image, or to the screen at its present size when there is none.
  void Init(ImagePtr image);
  void Init() { ResetRender(); }
  void ResetRender();
  void Dispose(bool keep = false);

  // Begins the meshes, resets the state, sets the default font and makes this context current.
  void BeginPaint(int meshId = ALL_MESHES);
  // Ends the meshes and any open GL-render bracket.
  void EndPaint(int meshId = ALL_MESHES);
  // The same pair for removing recorded geometry from kept meshes.
  void BeginAlterRender(int meshId = ALL_MESHES);
  void EndAlterRender(int meshId = ALL_MESHES);
  static Graphics* GetCurrent() { return current_; }

  bool IsGUI() const { return isGUI_; }
  bool IsRenderGUIMode() const { return state_.gui; }
  int GetWidth() const { return width_; }
  int GetHeight() const { return height_; }
  const ImagePtr& GetRenderImage() const { return render_; }  // null for the screen
  Offscreen* GetOffscreen() const { return offscreen_; }      // only for a dynamic layer
  const PaintState& GetPaintState() const { return state_; }
  int GetDepthBits() const;
  static inline int DepthBits = 0;  // of the screen; the shell sets it at start-up

  // Kept for callers written for phones, where they had an effect.
  void* GetGraphics() const { return nullptr; }
  void Lock() {}
  void Unlock(bool /*forced*/) {}
  void SetSharpnessEnable(bool /*enable*/, int /*quality*/ = 0, int /*w*/ = 0, int /*h*/ = 0) {}
  void disposeSharpnessBuffer() {}
  std::array<int, 4> GetSharpnessInfo() const { return {}; }
  void SetPictoColorEnabled(bool /*enable*/) {}
  void CopyArea(int /*x*/, int /*y*/, int /*width*/, int /*height*/, int /*dx*/, int /*dy*/) {}
  bool IsRenderModeEnable() const { return true; }
  bool CheckAlphaRectEnable() const { return true; }
  bool CheckTransparentImageEnable() const { return true; }
  void LinearFilter(bool enable) { linearFilter_ = enable; }
  bool IsLinearFilter() const { return linearFilter_; }
  static void SetRenderCache(bool enable) { renderCacheEnable_ = enable; }
  static bool IsRenderCache() { return renderCacheEnable_; }

  // --- Colours ---

  static constexpr int GetColorOfRGB(int r, int g, int b, int a = 255) {
    return ClampByte(a) << 24 | ClampByte(r) << 16 | ClampByte(g) << 8 | ClampByte(b);
  }
  static constexpr int GetColorOfName(int name) { return name; }
  static constexpr ARGB GetColorElements(int color) {
    return {color >> 24 & 0xFF, color >> 16 & 0xFF, color >> 8 & 0xFF, color & 0xFF};
  }
  static ColorF ArgbToColor(int argb);
  static ColorF RgbToColor(int rgb) { return ArgbToColor(rgb | BLACK); }
  static int ColorToArgb(const ColorF& color);
  static int ColorToRgb(const ColorF& color) { return ColorToArgb(color) | BLACK; }

  void SetColor(int color) { color_ = color; }
  void SetColor(int r, int g, int b, int a = 255) { color_ = GetColorOfRGB(r, g, b, a); }
  int GetColor() const { return color_; }

  // --- Flip, render and blend modes ---

  void SetFlipMode(int flipmode) { flipmode_ = flipmode; }
  int GetFlipMode() const { return flipmode_; }

  void SetRenderMode() { SetRenderMode(OP_REPL, RenderMode::FULL, 0); }
  void SetRenderMode(int op, int srcRatio);
  void SetRenderMode(int op, int srcRatio, int dstRatio);
  int GetRenderModeOperator() const { return state_.render.op; }
  int GetRenderModeSrcRatio() const { return state_.render.src; }
  int GetRenderModeDstRatio() const { return state_.render.dst; }
  void PushRenderMode();
  void PushRenderMode(int op, int srcRatio, int dstRatio);
  void PopRenderMode();

  void SetBlendMode(int mode, int color);
  void SetBlendMode(int mode, int r, int g, int b, int a);
  int GetBlendMode() const { return state_.blend.mode; }
  int GetBlendColor() const { return state_.blend.argb; }
  void PushBlendMode();
  void PushBlendMode(int mode, int color);
  void PushBlendMode(int mode, int r, int g, int b, int a);
  void PopBlendMode();

  // Forces a material on every draw; null ends that.
  void SetMaterial(MaterialPtr material);

  // EndState pops what was pushed since BeginState.
  void BeginState();
  void EndState();

  // --- Clip ---

  void SetClip(float x, float y, float w, float h);
  // Only this call intersects with the current clip; SetClip and PushClip replace it.
  void ClipRect(float x, float y, float width, float height, bool push = false);
  void PushClip();
  void PushClip(float x, float y, float w, float h);
  void PopClip();
  void ClearClip();
  // Both give the clip, in target pixels.
  BoxI GetClip() const;
  BoxF GetRenderRect() const { return clipRect_; }
  const Rectangle& GetClipRegion() const { return clipRegion_; }

  bool IsClipEnable() const { return state_.clipEnable; }
  bool SetClipEnable(bool enable);
  void PushClipEnable();
  bool PushClipEnable(bool enable);
  void PopClipEnable();
  // Every target of this platform has a stencil.
  bool IsStencil() const { return true; }
  bool CheckClip() const;

  // What is drawn between the begin and the end becomes the clip. Unless `clear`, the figures are
  // added to the clip rectangle; after SetFigureClipMode(false) they are cut out instead.
  void SetFigureClipBegin(bool clear);
  void SetFigureClipMode(bool clip);
  void SetFigureClipEnd();
  void ClearFigureClip();

  // --- Order of batched drawing ---

  MeshManager& GetMeshManager() const { return Deref(GetMeshManager(meshId_)); }
  MeshManager* FindMeshManager() const { return GetMeshManager(meshId_); }  // null after Dispose
  MeshManager* GetMeshManager(int id) const;  // null when there is none
  int GetMeshManagerCount() const { return static_cast<int>(meshManList_.size()); }
  void SetCurrentMeshManager(int id);

  // A larger depth is nearer.
  void SetDepth(float depth);
  float GetDepth() const { return setDepthValue_; }
  void SetDepthOffset(float offset);
  float GetDepthOffset() const { return depthOffset_; }
  void PushDepthOffset();
  void PushDepthOffset(float offset);
  void PopDepthOffset();
  void SetDepthScale(float scale) { depthScale_ = scale; }

  void SetRenderQueue(int queue) { state_.renderQueue = queue; }
  int GetRenderQueue() const { return state_.renderQueue; }
  void PushRenderQueue();
  void PushRenderQueue(int queue);
  void PopRenderQueue();

  void BeginGLRender(bool clipEnable);
  void EndGLRender(bool force);
  void FlushGLRender(bool meshOnly);
  bool IsGLRender() const { return glRender_; }
  void SetGLMatrix(const Matrix4& matrix) { glMatrix_ = matrix; }
  void SetCameraDepth(int depth) { cameraDepth_ = depth; }
  int GetCameraDepth() const { return cameraDepth_; }

  void BeginMeshRecord();
  MeshRecordPtr EndMeshRecord();

  // Bring the stencil, or the GUI group, in line with the clip.
  void UpdateGLClip();
  void UpdateGUIGroup();
  // The shell calls these before and after each repaint.
  static void InitGUIGroup();
  static void EndGUIGroup();

  // --- Coordinates ---

  void SetOrigin(float x, float y);
  int GetOriginX() const;
  int GetOriginY() const;
  float GetOriginFX() const { return origin_.x; }
  float GetOriginFY() const { return origin_.y; }
  void PushOrigin();
  void PushOrigin(float x, float y, bool concat = false);
  void PopOrigin();
  void Scale(float scaleRatio);  // percent
  float GetScale() const { return scale_; }
  void SetRenderRect(int x, int y, int w, int h);
  void ClearRenderRect();
  // Darkens the whole target and centres a render rectangle on it.
  void Screen(int w, int h);
  void UpdateWorldMatrix();
  void UpdateScreenMatrix();

  // Local matrices turn or scale each draw about its own position; the last pushed acts first.
  void SetMatrix(const Matrix& matrix = {});
  Matrix GetMatrix() const;
  void PushMatrix(const Matrix& matrix = {});
  void PopMatrix();
  void InsertMatrix(int index, const Matrix& matrix);
  void RemoveMatrix(int index);
  void ClearLocalMatrix();
  bool CheckLocalMatrix() const { return !localMatrixStack_.empty() || CheckLocalCoordinate(); }
  bool CheckLocalCoordinate() const { return !localCoordinates_.empty(); }
  Matrix GetLocalMatrix() const;
  const Matrix& GetScreenMatrix() const { return screenMatrix_; }

  // Makes the local matrices act about (x, y) for several draws together.
  void BeginLocalCoordination(float x = 0, float y = 0);
  // The same, but only when CheckLocalMatrix(), which they return; x and y then become 0.
  bool BeginLocalCoordinationIfNeeded(float& x, float& y);
  bool BeginLocalCoordinationIfNeeded(int& x, int& y);
  void EndLocalCoordination();

  // Moves a draw's position into the matrices when there are local ones.
  bool BeginRenderMatrix(float& x, float& y);
  void EndRenderMatrix();

  // In target pixels; the GUI forms count from the clip's corner and the GL forms have y upward.
  using Quad = std::array<Vec3, 4>;  // top-left, top-right, bottom-right, bottom-left
  Vec2 GetTransPoint(float x, float y) const { return screenMatrix_.Map(x, y); }
  RectangleF GetTransRect(const RectangleF& rect) const;
  RectangleF GetTransRect(float x, float y, float width, float height) const;
  Vec2 GetTransPointGUI(float x, float y) const;
  RectangleF GetTransRectGUI(const RectangleF& rect) const;
  RectangleF GetTransRectGUI(float x, float y, float width, float height) const;
  // Tells the tools that read the screen where a picture without words lies, by the name that
  // they know it by; the box is in this context's coordinates.
  void NamePicture(std::u16string_view name, const RectangleF& box) const;
  Vec3 GetTransPointGL(float x, float y, float z = 0) const;
  Quad GetTransRectGL(const RectangleF& rect) const;
  Quad GetTransRectGL(float x, float y, float width, float height, bool transform = true) const;

  // The top-left corner of a box that an anchor places at (x, y).
  static Vec2i GetAnchorPosition(int x, int y, int width, int height, int anchor);
  static Vec2 GetAnchorPositionF(float x, float y, float width, float height, int anchor);

  // --- Shapes ---

  void FillRect(float x, float y, float width, float height, CallColor color = {});
  void FillRectPoint(float left, float top, float right, float bottom, CallColor color = {});
  // The outline covers width + 1 by height + 1; that of DrawRect2 covers width by height.
  void DrawRect(float x, float y, float width, float height, CallColor color = {});
  void DrawRect2(float x, float y, float width, float height, CallColor color = {});
  void DrawRectPoint(float left, float top, float right, float bottom, CallColor color = {});
  void DrawLine(float x1, float y1, float x2, float y2, float lineWidth = 1, CallColor color = {});
  // Arcs start at the right and grow counter-clockwise.
  void DrawArc(float x, float y, float width, float height, float startAngle, float arcAngle,
               float lineWidth = 1);
  void DrawArc2(float x, float y, float width, float height, float startAngle, float arcAngle);
  void FillArc(float x, float y, float width, float height, float startAngle, float arcAngle,
               CallColor color = {});
  void FillRoundRect(float x, float y, float width, float height, float r, CallColor color = {});
  void FillTriangle(float x1, float y1, float x2, float y2, float x3, float y3,
                    CallColor color = {});
  void FillClipRect(float x, float y, float width, float height);  // in target pixels
  virtual void ClearRect(float x, float y, float width, float height);
  // A colour of -1 means opaque black.
  void GLClear(bool clearDepth, bool clearColor, bool clearStencil, int color = -1);

  // --- Images (a null image draws nothing) ---

  void DrawImage(const ImagePtr& image, float x, float y);
  void DrawImage(const ImagePtr& image, float dx, float dy, int sx, int sy, int width, int height);
  void DrawScaledImage(const ImagePtr& image, float dx, float dy, float width, float height, int sx,
                       int sy, int swidth, int sheight);
  // A rectangle of an image, in its pixels, and where it is drawn.
  struct ImageTile {
    BoxF destination;
    BoxF source;
  };
  // Draws each tile as DrawScaledImage would, in as few draws as the state allows.
  void DrawImageTiles(const ImagePtr& image, std::span<const ImageTile> tiles);
  void DrawImageRepeat(const ImagePtr& image, float x, float y, int sx, int sy, int width,
                       int height);
  void DrawImageArc(const ImagePtr& image, float x, float y, float startAngle, float arcAngle);
  void DrawImageArc(const ImagePtr& image, float x, float y, int sx, int sy, int width, int height,
                    float startAngle, float arcAngle);
  // For each vertex: x, y, z; u, v in texture pixels; one colour. The image, the texture
  // coordinates and the colours may each be absent. Local matrices act about the pivot.
  void DrawPolygons(const ImagePtr& image, std::span<const float> verticies,
                    std::span<const float> texCoords, std::span<const int> colors,
                    std::span<const int> indicies, std::optional<Vec2> pivot = {});
  void ImageCheckUse(const ImagePtr& image);
  // The units by which every image quad grows, half on each side.
  static void SetImageExpand(float expand) { imageExpand_ = expand; }
  static float GetImageExpand() { return imageExpand_; }

  // Cuts images, in drawing coordinates and without the stencil. NaN switches an axis off.
  void SetImageClip(float x, float y, float width, float height);
  void PushImageClip();
  void PushImageClip(float x, float y, float width, float height);
  void PopImageClip();
  void ClearImageClip();
  std::optional<BoxF> GetImageClip() const;

  // Hides this rectangle of the balloons that were drawn into the target image so far.
  void MaskBalloon(int x, int y, int width, int height);

  // --- Fonts ---

  const Font& GetFont() const;  // copy it to keep it
  void SetFont(const Font& font);
  void PushFont();
  void PushFont(const Font& font);
  void PushFont(int fontSize);  // 0, 1 and 2 are the presets of 12, 24 and 30
  void PopFont();
  void PushFontTexture(bool use);
  void PopFontTexture();
  static inline bool DefaultUseFontTexture = false;
  void SetFontScaleOffsetEnable(bool enable) { fontScaleOffsetEnable_ = enable; }
  bool IsFontScaleOffsetEnable() const { return fontScaleOffsetEnable_; }

  static void SetOutlineWidth(float width) { outlineWidth_ = width; }
  static float GetOutlineWidth() { return outlineWidth_; }
  static void SetOutlineQuality(int quality) { outlineQuality_ = quality; }
  static int GetOutlineQuality() { return outlineQuality_; }
  static void SetLineSpace(int lineSpace) { lineSpacing_ = lineSpace; }
  static int GetLineSpace() { return lineSpacing_; }
  // Whether strings with markup go through the text layout. The stack is per thread.
  static void SetAutoTextLayout(bool enable) { autoTextLayout_ = enable; }
  static bool IsAutoTextLayout() { return autoTextLayout_; }
  static void PushAutoTextLayout(bool enable);
  static bool PopAutoTextLayout();
  static bool PeekAutoTextLayout();
  // The shell calls this once a frame, after the update.
  static void RemoveExpiredFontTextures();

  // --- Text ---
  // Every text is translated first. A format `lf` adjusts languages other than Japanese. The "2"
  // forms always go through the text layout; `color` of a bold or shadow form is the outline's.

  int StringWidth(const String& text) const;
  int StringWidth(const TextFormat& lf, const String& text) const;
  float StringWidthF(const String& text) const;
  float StringWidthF(const TextFormat& lf, const String& text) const;

  void DrawString(const String& str, float x, float y, int anchor = ANCHOR_DEFAULT,
                  CallColor color = {});
  void DrawString(const TextFormat& lf, const String& str, float x, float y,
                  int anchor = ANCHOR_DEFAULT, CallColor color = {});
  void DrawString(int64_t value, float x, float y, int anchor = ANCHOR_DEFAULT);
  void DrawString(const TextFormat& lf, int64_t value, float x, float y,
                  int anchor = ANCHOR_DEFAULT);
  void DrawChars(std::span<const char16_t> data, float x, float y, int off, int len);
  void DrawString2(const String& str, float x, float y, int anchor = ANCHOR_DEFAULT,
                   CallColor color = {});
  void DrawString2(const TextFormat& lf, const String& str, float x, float y,
                   int anchor = ANCHOR_DEFAULT, CallColor color = {});

  void DrawStringBold(const String& str, float x, float y, int color, int anchor = ANCHOR_DEFAULT);
  void DrawStringBold(const TextFormat& lf, const String& str, float x, float y, int color,
                      int anchor = ANCHOR_DEFAULT);
  void DrawStringBold2(const String& str, float x, float y, int color, int anchor = ANCHOR_DEFAULT);
  void DrawStringBold2(const TextFormat& lf, const String& str, float x, float y, int color,
                       int anchor = ANCHOR_DEFAULT);
  void DrawStringShadow(const String& str, float x, float y, int color,
                        int anchor = ANCHOR_DEFAULT);
  void DrawStringShadow(const TextFormat& lf, const String& str, float x, float y, int color,
                        int anchor = ANCHOR_DEFAULT);
  void DrawStringShadow2(const String& str, float x, float y, int color,
                         int anchor = ANCHOR_DEFAULT);
  void DrawStringShadow2(const TextFormat& lf, const String& str, float x, float y, int color,
                         int anchor = ANCHOR_DEFAULT);

  // In a box one line high: the font shrinks until the text fits the width.
  void DrawText(const String& str, float x, float y, float width, int anchor = ANCHOR_DEFAULT);
  void DrawText(const TextFormat& lf, const String& str, float x, float y, float width,
                int anchor = ANCHOR_DEFAULT);
  void DrawTextBold(const String& str, float x, float y, float width, int color,
                    int anchor = ANCHOR_DEFAULT);
  void DrawTextBold(const TextFormat& lf, const String& str, float x, float y, float width,
                    int color, int anchor = ANCHOR_DEFAULT);
  void DrawTextShadow(const String& str, float x, float y, float width, int color,
                      int anchor = ANCHOR_DEFAULT);
  void DrawTextShadow(const TextFormat& lf, const String& str, float x, float y, float width,
                      int color, int anchor = ANCHOR_DEFAULT);

 private:
  // Each draws one kind of thing for the context, and keeps the buffers that this needs.
  friend class PolygonPainter;
  friend class ImagePainter;
  friend class TextPainter;
  struct Painters;
  friend class MeshManager;

  struct LocalMatrix {
    Matrix own;
    Matrix base;  // all the levels below
  };
  struct LocalCoordinate {
    int index = 0;  // the level of its translation
    int begin = 0;  // the first level pushed after it
  };
  struct StackState {
    size_t clip = 0;
    size_t font = 0;
    size_t renderMode = 0;
    size_t matrix = 0;
    size_t blendMode = 0;
    size_t clipEnable = 0;
    size_t origin = 0;
    size_t renderQueue = 0;
    size_t imageClip = 0;
  };

  static constexpr int ClampByte(int value) { return value < 0 ? 0 : value > 255 ? 255 : value; }

  Graphics(ImagePtr image, Offscreen* owner, bool dynamic, bool isGUI);
  void ClearStacks();
  void ResetRenderCache();
  void ForMeshManagers(int meshId, void (MeshManager::*step)());
  void FinishPaint(int meshId, void (MeshManager::*end)());
  void StoreClip(const BoxF& clip);
  void FlushBatches();
  // Other contexts only collect meshes, which are drawn later or never.
  bool DrawsToBoundTarget() const { return isGUI_ || offscreen_; }
  void WriteClipToStencil(const char* logLabel);
  static void OpenGUIGroup(const Rectangle& region);
  // The mesh y of the target's top edge. Static meshes hang from 0, so they survive a resize.
  float MeshBaseline() const { return dynamic_ ? height_ : 0; }
  void ApplyDepth(float depth);
  void RebuildLocalBases(size_t first);

  static inline Graphics* current_ = nullptr;
  static inline std::optional<Rectangle> guiGroupRect_;
  static inline bool renderCacheEnable_ = true;
  static inline float imageExpand_ = 0.2f;
  static inline float outlineWidth_ = 1;
  static inline int outlineQuality_ = 0;
  static inline int lineSpacing_ = 0;
  static inline bool autoTextLayout_ = false;

  ImagePtr render_;
  Offscreen* offscreen_ = nullptr;
  bool isGUI_ = false;
  int width_ = 0;
  int height_ = 0;
  std::unique_ptr<Painters> painters_;

  std::vector<std::unique_ptr<MeshManager>> meshManList_;
  int meshId_ = 0;
  bool dynamic_ = true;
  bool glRender_ = false;
  int glRenderCount_ = 0;
  Matrix4 glMatrix_;
  int cameraDepth_ = 0;

  PaintState state_;
  MaterialPtr renderForceMaterial_;
  int color_ = BLACK;
  int flipmode_ = FLIP_NONE;
  bool linearFilter_ = true;
  bool fontScaleOffsetEnable_ = true;

  BoxF clipRect_;
  Rectangle clipRegion_;
  std::optional<Rectangle> clipRegionGL_;  // what the stencil holds, when that is known
  bool useFigureClip_ = false;
  BoxF imageClip_;

  float depthOffset_ = 0;
  float depthScale_ = 100;
  float setDepthValue_ = 0;

  BoxI renderRect_;
  float scale_ = 100;
  Vec2 origin_;
  Matrix worldMatrix_;
  Matrix screenMatrix_;

  std::vector<LocalMatrix> localMatrixStack_;
  std::vector<LocalCoordinate> localCoordinates_;
  std::vector<std::optional<Matrix>> backupWorldMatrix_;  // one for each BeginRenderMatrix
  std::vector<RenderMode> renderModeStack_;
  std::vector<BlendMode> blendModeStack_;
  std::vector<BoxF> clipStack_;
  std::vector<BoxF> imageClipStack_;
  std::vector<bool> clipEnableStack_;
  std::vector<Vec2> originStack_;
  std::vector<float> depthOffsetStack_;
  std::vector<int> renderQueueStack_;
  std::vector<StackState> stackState_;
};

}  // namespace fw
