#pragma once

#include "framework/entities/core/entity_fwd.h"
#include "framework/graphics/matrix.h"
#include "framework/graphics/rectangle.h"
#include "framework/media/media_fwd.h"
#include "game/core/app_constants.h"
#include "game/core/prelude.h"

namespace fw {
class FormBase;
class Sprite;
}  // namespace fw

namespace game {

class ChipModelData;

// The drawing helpers that the screens share. AppData inherits them, and is their usual prefix.
// Scales are percentages, anchors are the bits of Graphics, and a size of -1 is the sprite's own.
struct AppDrawing : AppConstants {
  static constexpr int kOwnSize = -1;
  static constexpr int kAnchorLeft = 1;
  static constexpr int kAnchorTopLeft = 17;
  static constexpr int kMoneyDigits = 61;  // RESCOM_SEB::NUM5

  // --- Numbers ---
  // A character is frame (code - '0') of the animation `seb` of rm, or of the common set when rm
  // is null. DrawNumImage gives the width drawn.

  static int DrawNumImage(Graphics& g, int seb, int64_t value, int x, int y, int padding = 0,
                          int anchor = kAnchorLeft, const ResourceManager* rm = nullptr,
                          int scale = 100, int w = kOwnSize, int h = kOwnSize);
  static int DrawNumImage(Graphics& g, int seb, const String& header, int64_t value,
                          const String& footer, int x, int y, int padding = 0,
                          int anchor = kAnchorLeft, const ResourceManager* rm = nullptr,
                          int scale = 100, int w = kOwnSize, int h = kOwnSize);
  // The text may also hold blanks, "," and "/".
  static int DrawNumImage(Graphics& g, int seb, const String& value, int x, int y, int padding = 0,
                          int anchor = kAnchorTopLeft, const ResourceManager* rm = nullptr,
                          int scale = 100);
  static int GetNumImageWidth(int seb, int64_t value, const String& header, const String& footer,
                              int padding, int scale);
  // Digits and " +,-/G" at a fixed advance: 8 when w is -1, else the width of the first glyph.
  static void DrawNumberStringImg(Graphics& g, int seb, const String& numString, float x, float y,
                                  int anchor, int w = kOwnSize, int h = kOwnSize);

  // A negative amount is drawn as 0.
  static void DrawMoney(Graphics& g, int x, int y, int value, int anchor = kAnchorTopLeft,
                        int seb = kMoneyDigits, bool yenMark = true);
  static void DrawScaledMoney(Graphics& g, int x, int y, int value, int scale,
                              int anchor = kAnchorTopLeft, int seb = kMoneyDigits,
                              bool yenMark = true);
  static void DrawMoneyBar(Graphics& g, int x, int y);
  // This game's gauges are sprites, so this draws nothing.
  static void DrawGauge(Graphics&, int /*x*/, int /*y*/, int /*w*/, int /*value*/, int /*max*/,
                        int /*color*/) {}
  static void DrawAppliVersion(Graphics& g);

  // --- Text ---

  // The first form remembers the size that ResetFontSize goes back to.
  static void SetFontSize(Graphics& g, int size);
  static void SetFontSize(Graphics& g, Font f, int size);
  static void ResetFontSize(Graphics& g);
  static TextFormat LF(const String& format);

  static String Get_removeTagStr(const String& text);
  static ImagePtr Get_ImageFromTagStr(const String& text);
  // The number of lines that hold a picture tag.
  static int Get_picTagNum(const String& text);

  // --- Speech balloons ---

  // The ids of the balloon records that have any bit of flag.
  static Array<int> getFukidashiList(int flag);
  static Balloon& balloon_();
  // The line of a balloon record, or a free text, with the tail at (dx, dy).
  static void DrawFukidashi(Graphics& g, int dx, int dy, int fukidashiId);
  static void DrawFukidashi(Graphics& g, int dx, int dy, const String& text);

  // The balloons with a built-in text (FUKIDASHI_...), `time` frames after they appeared.
  static void DrawFukidashi(Graphics& g, int x, int y, int fukidashiId, int time);
  static void DrawScaledFukidashi(Graphics& g, int x, int y, int fukidashiId, int time, int scale);
  static int GetFukidashiY(int y, int fukidashiId, int time);
  static int GetScaledFukidashiY(int y, int fukidashiId, int time, int scale);
  static void DrawFukidashiWindow(Graphics& g, int x, int y, int width, bool tail = true);
  static void DrawScaledFukidashiWindow(Graphics& g, int x, int y, int width, bool tail, int scale);
  static int GetFukidashiPriority(int fukidashi) { return fukidashi == -1 ? -1 : 0; }
  // Whether balloon src may replace balloon dest; -1 is no balloon.
  static bool CheckFukidashiPriority(int src, int dest) {
    return GetFukidashiPriority(src) >= GetFukidashiPriority(dest);
  }

  // --- Windows and commands ---

  static void DrawWindow(Graphics& g, int GWidth, int GHeight, int GTop, const String& T_S,
                         bool center = false);
  // How tall the plate is that DrawWindow draws for that height; 0 before the pictures load.
  static int WindowPlateHeight(int GHeight);
  // head is the first of the four corner frames.
  static void DrawBox(Graphics& g, int BoxX1, int BoxY1, int BoxX2, int BoxY2, int head = 0);
  // A one-unit outline whose corners are drawn only once, so that it can be translucent.
  static void DrawRect3(Graphics& g, int x, int y, int width, int height);
  static void BeginWindow(Graphics& g);
  static void EndWindow(Graphics& g);

  // A menu command, highlighted when active, with the finger cursor while `form` is on top. Each
  // form gives the command's touch box. lf may be null.
  static BoxI DrawCommand(Graphics& g, const String& str, float x, float y, int anchor, bool active,
                          int margin, bool cursor, const FormBase* form, int frame);
  static BoxI DrawCommand(Graphics& g, const String& str, float x, float y, float w, int anchor,
                          bool active, bool cursor, const FormBase* form, int frame);
  static BoxI DrawCommand(const TextFormat* lf, Graphics& g, const String& str, int x, int y,
                          int anchor, bool active, int margin, bool cursor, const FormBase* form,
                          int frame, std::optional<int> activeColor = {});
  static BoxI DrawSelect(const TextFormat* lf, Graphics& g, const String& str, int x, int y, int w,
                         int anchor, bool active, bool cursor, const FormBase* form, int frame);

  static void DrawScrollBar(Graphics& g, int x, int y, int width, int height, int max, int numView,
                            int pos, int alpha = 255);
  static void DrawHorizontalScrollBar(Graphics& g, int x, int y, int width, int height, int max,
                                      int numView, int pos, int alpha = 255);
  static void DrawVerticalScrollSeb(Graphics& g, int x, int y, int h, int value, int maximum,
                                    int largeChange, int seb, int type);
  static void DrawVerticalScroll(Graphics& g, int x, int y, int w, int h, int value, int maximum,
                                 int largeChange);
  static void DrawVerticalScroll2(Graphics& g, int x, int y, int w, int h, int value, int maximum,
                                  int largeChange);

  // --- Gradients and filters ---

  static void FillGradientRect(Graphics& g, int x, int y, int w, int h, int color1, int color2,
                               int easing);
  static void FillGradientRect(Graphics& g, int x, int y, int w, int h, int red1, int green1,
                               int blue1, int red2, int green2, int blue2, int easing = 0);
  // color1 at the top and the bottom, color2 in the middle.
  static void FillGradientRect2(Graphics& g, int x, int y, int w, int h, int color1, int color2,
                                int easing);
  static void DrawScreenFilter(Graphics& g, int color, int alpha);
  // A chequerboard of `fineness` squares across.
  static void DrawPlaidScreenFilter(Graphics& g, int color1 = ColorDarkGray,
                                    int color2 = ColorBlack, int alpha = 255, int fineness = 5);
  // True in the frames in which the main screen is drawn for the blur.
  static bool CheckMainBlurDraw();

  // On a view too narrow for the side soft keys, what is drawn between these two goes to an image
  // whose bottom `height` rows are then squeezed in. Draw with the context that each returns.
  static Graphics& BeginTempRender(Graphics& g);
  static Graphics& EndTempRender(Graphics& g, int height);

  // The smallest box around both.
  static BoxI CompositeRect(const BoxI& rc1, const BoxI& rc2);
  static std::optional<BoxI> CompositeRect(const std::optional<BoxI>& rc1,
                                           const std::optional<BoxI>& rc2);

  // --- Frames of animations ---

  // Every layer cut from img.
  static void DrawSeb(Graphics& g, float x, float y, const Seb& seb, const ImagePtr& img,
                      int frame);
  // The top-left part of a frame, in thousandths of its size. Gives the box that it covers, and
  // only measures when g is null.
  static BoxI DrawSeb(Graphics* g, int x, int y, const Seb& seb, const Array<ImagePtr>& imgs,
                      int frame, int w1000, int h1000, int maxWidth = kOwnSize,
                      int maxHeight = kOwnSize);

  // Every layer, or one, stretched to a size.
  static void DrawSebScale(Graphics& g, int x, int y, const Seb& seb, int frame, int width,
                           int height);
  static void DrawSebScale(Graphics& g, int x, int y, const Seb& seb, int frame, int lay, int width,
                           int height);
  // The same from another part of the image; each -1 keeps the layer's own value.
  static void DrawSebScale(Graphics& g, float x, float y, float width, float height, const Seb& seb,
                           int frame, int sx, int sy, int swidth, int sheight);
  static void DrawSebScale(Graphics& g, float x, float y, float width, float height, const Seb& seb,
                           int frame, int line, int sx, int sy, int swidth, int sheight);
  // Scaled about (x, y).
  static void DrawSebScale(Graphics& g, float x, float y, const Seb& seb, int frame, int scale);
  static void DrawSebScale(Graphics& g, float x, float y, const Seb& seb, const ImagePtr& img,
                           int frame, int scale);
  static void DrawScaledSprites(Graphics& g, float x, float y, const Seb& seb,
                                const Array<ImagePtr>& imgs, int frame, int scale,
                                int beginLayer = 0, int endLayer = 100);

  // Mirrors the layers' positions about x, but not their pictures.
  static void DrawSebReverse(Graphics& g, int x, int y, const Seb& seb, int frame,
                             const Array<ImagePtr>& imgs);
  // Tiles an area with a frame's first layer, with one sprite, or with a whole frame.
  static void DrawSebRepeat(Graphics& g, const ResourceManager& res, int x, int y, int seb,
                            int frame, int width, int height);
  static void DrawSebRepeat(Graphics& g, const ResourceManager& res, int x, int y, const Sprite& sp,
                            int width, int height);
  static void DrawSebRepeat(Graphics& g, int x, int y, const Seb& seb, int frame, int width,
                            int height);
  static BoxI GetBRectSeb(const Seb& seb, int x, int y, int frame);

  // A part of img, with the blend and the flips of sp.
  static void DrawSpriteImage(Graphics& g, float x, float y, int u, int v, int w, int h,
                              const Sprite& sp, const ImagePtr& img);
  static void DrawScaledSpriteImage(Graphics& g, float x, float y, int u, int v, int w, int h,
                                    const Sprite& sp, const ImagePtr& img, int scale);

  // --- Shops and people ---

  // A model with its clerk, as the information screens show it. Null draws nothing.
  static void DrawTenantImg(Graphics& g, int x, int y, const ChipModelData* c_data);
  // A model centred at the bottom of a box.
  static void DrawRewardTenant(Graphics& g, int tenantId, int x, int y, int w, int h);

  // imgIds holds an image of the character set for each of the first three layers.
  static void DrawScaledHuman(Graphics& g, int x, int y, int sebId, int frame, int chara, int scale,
                              Eye eye, int flag, const Array<int>& imgIds);
  // The same with the images of customer record `chara`.
  static void DrawScaledHuman(Graphics& g, int x, int y, int sebId, int frame, int chara, int scale,
                              int flag);
  // A character of the entity framework: the body of set `sebId` turned to the entity's direction
  // (or to `dir`), with the entity's images.
  static void DrawScaledHuman(Graphics& g, int x, int y, int sebId, int frame,
                              const ecs::Entity& entity, int scale);
  static void DrawScaledHuman(Graphics& g, int x, int y, int sebId, int dir, int frame,
                              const ecs::Entity& entity, int scale);

  static int GetRotateBody(int baseSeb, int dir);
  static int GetCharaMotionFrame(int motionId, int frame);
  static int GetCharaMotionLength(int motionId);
  static int GetEnemyRotateBody(int baseSeb, int dir);
  static int GetEnemyMotionFrame(int motionId, int frame);
  static int GetEnemyMotionLength(int motionId);

  // --- The isometric grid ---

  // `dir` quarter turns, 0 to 3; any other value leaves the point as it is.
  template <typename T>
  static constexpr Coordinates<T> RotatePoint(T x, T y, int dir) {
    if (dir == 1) return {-y, x};
    if (dir == 2) return {-x, -y};
    if (dir == 3) return {y, -x};
    return {x, y};
  }
  static Vec2i RotateCellPoint(int x, int y, int dir);
  static constexpr int kCellStepX = 30;
  static constexpr int kCellStepY = 15;
  static int GetIsometricX(int xi, int yi) { return (xi - yi) * kCellStepX; }
  static int GetIsometricY(int xi, int yi) { return (xi + yi) * kCellStepY; }
  static Vec2i GetCellCenter(int xi, int yi, int ofsx = 0, int ofsy = 0);
  static Vec2i GetCellLocation(int x, int y, int stepX = kCellStepX, int stepY = kCellStepY);
};

}  // namespace game
