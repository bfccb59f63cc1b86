#pragma once

#include <array>

namespace fw {

// Indexes into a sprite, and the texture ids that stand for something other than an image.
struct SpriteSlots {
  enum : int {
    SP_FRAME_NO,
    SP_TEX_ID,
    SP_U,
    SP_V,
    SP_W,
    SP_H,
    SP_TRANS_X,
    SP_TRANS_Y,
    SP_REVERS_U,
    SP_REVERS_V,
    SP_BLEND,
    SP_COLOR,
    SP_END
  };

  static constexpr int TEXID_NONE = -1;
  static constexpr int TEXID_FRECT = -2;
  static constexpr int TEXID_RECT = -3;
  static constexpr int TEXID_LINE = -4;
  static constexpr int TEXID_HIDELINE = -8;
  static constexpr int TEXID_HIDERECT = -9;

  static constexpr int BLEND_NONE = 0;
  static constexpr int BLEND_ALPHA = 1;
  static constexpr int BLEND_ADD = 2;
  static constexpr int BLEND_SUBTRACT = 3;
};

// What one layer of an animation shows at one frame. A layer that has nothing there gives a sprite
// that is false in a condition and reads as a placeholder: no texture, and all sizes 0.
class Sprite : public SpriteSlots {
 public:
  using Record = std::array<int, SP_END>;

  Sprite() = default;
  explicit Sprite(const Record& record) : value_(record), present_(true) {}

  explicit operator bool() const { return present_; }
  int operator[](int slot) const { return value_.at(slot); }
  int& operator[](int slot) { return value_.at(slot); }
  bool operator==(const Sprite& other) const {
    return present_ == other.present_ && value_ == other.value_;
  }

  int FrameNo() const { return value_[SP_FRAME_NO]; }
  int TexId() const { return value_[SP_TEX_ID]; }
  int U() const { return value_[SP_U]; }
  int V() const { return value_[SP_V]; }
  int W() const { return value_[SP_W]; }
  int H() const { return value_[SP_H]; }
  int X() const { return value_[SP_TRANS_X]; }
  int Y() const { return value_[SP_TRANS_Y]; }
  int TransX() const { return X(); }
  int TransY() const { return Y(); }
  int ReverseU() const { return value_[SP_REVERS_U]; }
  int ReverseV() const { return value_[SP_REVERS_V]; }
  int Blend() const { return value_[SP_BLEND]; }
  int Color() const { return value_[SP_COLOR]; }

  bool IsImage() const { return TexId() >= 0; }
  bool IsShape() const { return TexId() <= TEXID_FRECT && TexId() >= TEXID_LINE; }
  bool IsVisible() const { return IsImage() || IsShape(); }
  bool IsDepthMarker() const { return TexId() == TEXID_HIDELINE || TexId() == TEXID_HIDERECT; }

 private:
  Record value_ = {0, TEXID_NONE};
  bool present_ = false;
};

}  // namespace fw
