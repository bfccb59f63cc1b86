#pragma once

// The curves, overlap tests and anchoring of the screens' widgets.

#include "framework/base/vector3d.h"
#include "framework/media/media_fwd.h"
#include "game/screens/runtime/rect.h"

namespace game {
namespace MyFormEditor::MyMath {

inline constexpr int ANCHOR_WIDTH_CENTER = 256;
inline constexpr int ANCHOR_HEIGHT_CENTER = 512;

// Slow, fast, slow; it arrives one frame before maxFrame.
int GetPosByCos(int maxFrame, int counter, int startPos, int endPos);
int64_t GetPosByCos(int maxFrame, int counter, int64_t startPos, int64_t endPos);
float GetPosByCos(int maxFrame, int counter, float startPos, float endPos);
Pos GetPosByCos(int maxFrame, int counter, const Pos& startPos, const Pos& endPos);
Vector3D GetPosByCos(int maxFrame, int counter, const Vector3D& startPos, const Vector3D& endPos);
// Linear; it arrives at maxFrame.
int GetPosConstant(int maxFrame, int counter, int startPos, int endPos);
float GetPosConstant(int maxFrame, int counter, float startPos, float endPos);
// Linear, but it arrives one frame early.
int GetPosConstSpeed(int maxFrame, int counter, int startPos, int endPos);
float GetPosConstSpeed(int maxFrame, int counter, float startPos, float endPos);
// Fast at first, and slowing to the end.
int GetPosByCosMaxToMinSpeed(int maxFrame, int counter, float startPos, float endPos);

// Touching edges do not count.
bool IsHit(int value1, int size1, int value2, int size2);
bool IsHit(int x1, int y1, int width1, int height1, int x2, int y2, int width2, int height2);
bool IsHit(const Rect& rect1, int x2, int y2, int width2, int height2);
bool IsHit(const Rect& rect1, const Rect& rect2);

// Here ANCHOR_CENTER centres both ways, and an edge's bit wins over it.
Pos GetAnchorPos(int object_w, int object_h, int offSet_x, int offSet_y, int drawArea_w,
                 int drawArea_h, int anchor);
// Centred in the game view.
Pos GetAnchorPos(int object_w, int object_h);
// Moves the origin to where an object is centred in the view, or in a band at its top.
Pos SetOffsetPosCenter(Graphics& g, int object_w, int object_h, int offSet_y = 0,
                       std::optional<int> drawArea_h = {});

// A filled regular polygon; `rot` is in radians.
void DrawCircle(Graphics& g, float centerX, float centerY, float radius, int vertexNum, float rot);

template <typename T>
constexpr T ClampMin(T source, T min) {
  return source < min ? min : source;
}

}  // namespace MyFormEditor::MyMath

// An older set, which eases along half a cosine wave and keeps to whole numbers.
namespace MyLib::MyMath {

using MyFormEditor::MyMath::GetPosByCosMaxToMinSpeed;
using MyFormEditor::MyMath::IsHit;

int GetPosByCos(int maxFrame, int counter, int startPos, int endPos);
float GetPosByCos(int maxFrame, int counter, float startPos, float endPos);
Pos GetPosByCos(int maxFrame, int counter, const Pos& startPos, const Pos& endPos);
Vector3D GetPosByCos(int maxFrame, int counter, const Vector3D& startPos, const Vector3D& endPos);
int GetDistance(const Pos& a, const Pos& b);
int GetDistance(const Vector3D& a, const Vector3D& b);

}  // namespace MyLib::MyMath

namespace MyMath = MyFormEditor::MyMath;

}  // namespace game
