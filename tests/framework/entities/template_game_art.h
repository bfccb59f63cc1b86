/*
 * Paints small pictures pixel by pixel from arithmetic and registers them, with sprites that refer
 * to them, in the resource sets of a test fixture. Each picture function gives a colour rule to
 * Picture, which evaluates it for the whole rectangle. DefineTemplateArt then stores the images
 * and defines sprites whose texId is an image slot of the same set. The numbers in Art are what
 * the run's script hands to the world's factories, so they and the definitions must change
 * together.
 */
#pragma once

// The pictures of the template game's test run, drawn in code: a grass tile, a tree, a crate,
// people, slimes, a stone, sparks, debris, a button, a bubble and a gauge.

#include <cstdlib>
#include <functional>
#include <vector>

#include "framework/entities/kinds/component_type.h"
#include "tests/framework/entities/template_game_fixture.h"

namespace ecs::test {

// Sprite and image numbers of the run's resource sets.
struct Art {
  static constexpr int kGround = 0;  // GAME
  static constexpr int kTree = 1;
  static constexpr int kCrate = 2;
  // First of four consecutive sprites, so kWalker plus a direction selects a facing. kSlime works
  // the same way over 4 to 7, which is why kStone starts at 8.
  static constexpr int kWalker = 0;  // CHARA: right, left, up, down
  static constexpr int kSlime = 4;
  static constexpr int kStone = 8;
  static constexpr int kSpark = 0;  // EFFECT
  static constexpr int kDust = 1;
  // An image slot, not a sprite number; no sprite defined here refers to it.
  static constexpr int kDebrisImage = 27;
  static constexpr int kButton = 2;  // COM
  static constexpr int kBubble = 3;
  static constexpr int kGauge = 0;  // GAUGE
  static constexpr int kGaugeImage = 0;
};

// All four channels are zero, alpha included, so the pixel is transparent.
constexpr int kClear = 0;

// Packs an opaque ARGB colour: Rgb(80, 170, 80) gives 0xFF50AA50. Nothing is masked, so each
// channel must lie in 0 to 255; a blue of 256 would set the lowest bit of green.
inline int Rgb(int r, int g, int b) { return static_cast<int>(0xFF000000u | r << 16 | g << 8 | b); }

// Calls paint row by row with x running fastest. Only the width is passed on, so the number of
// colours has to carry the height.
inline fw::ImagePtr Picture(int width, int height, const std::function<int(int x, int y)>& paint) {
  std::vector<int> argb;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) argb.push_back(paint(x, y));
  }
  return fw::test::ImageOfColors(width, argb);
}

// An isometric diamond of grass, 48 by 24, with a darker rim.
inline fw::ImagePtr GrassTile() {
  return Picture(48, 24, [](int x, int y) {
    // Counting y twice makes the diamond twice as wide as high: row 12 is filled from x = 0, while
    // row 0 holds the single pixel x = 24.
    const int reach = std::abs(x - 24) + 2 * std::abs(y - 12);
    if (reach > 24) return kClear;
    if (reach > 22) return Rgb(40, 110, 60);
    // The run test counts pixels of exactly Rgb(80, 170, 80) in its screenshot, so a new shade
    // here needs the same change there.
    return (x + y) % 7 == 0 ? Rgb(110, 190, 90) : Rgb(80, 170, 80);
  });
}

inline fw::ImagePtr Trunk() {
  return Picture(4, 10, [](int x, int) { return x == 0 ? Rgb(90, 50, 40) : Rgb(130, 80, 50); });
}

inline fw::ImagePtr Crown() {
  return Picture(14, 12, [](int x, int y) {
    const int dx = x - 7;
    const int dy = y - 6;
    // The radius is about 6.3, so the disc covers columns 1 to 13 and is cut flat by the picture's
    // last row.
    if (dx * dx + dy * dy > 40) return kClear;
    return dx + dy < -2 ? Rgb(90, 200, 100) : Rgb(30, 120, 70);
  });
}

inline fw::ImagePtr Crate() {
  return Picture(12, 12, [](int x, int y) {
    const bool edge = x == 0 || y == 0 || x == 11 || y == 11 || x == y;
    return edge ? Rgb(110, 60, 40) : Rgb(200, 140, 70);
  });
}

// Four people side by side, one for each facing: right, left, up, down.
inline fw::ImagePtr Walkers() {
  // Indexed by facing, in the order in which DefineTemplateArt cuts the strip with u = 8 * facing.
  const int shirts[] = {Rgb(230, 60, 90), Rgb(240, 150, 40), Rgb(70, 110, 230), Rgb(150, 70, 210)};
  return Picture(32, 14, [shirts](int x, int y) {
    const int facing = x / 8;
    const int column = x % 8;
    if (y < 5) return column >= 2 && column <= 5 ? Rgb(250, 210, 170) : kClear;  // head
    if (y < 11) return column >= 1 && column <= 6 ? shirts[facing] : kClear;
    return column == 2 || column == 5 ? Rgb(60, 50, 90) : kClear;  // legs
  });
}

inline fw::ImagePtr Slime() {
  return Picture(12, 9, [](int x, int y) {
    const int dx = x - 6;
    const int dy = y - 5;
    // Doubling dy squashes the circle to a half-width of 6 and a half-height of about 4.
    if (dx * dx + 2 * dy * dy > 36 || y > 8) return kClear;
    if ((x == 4 || x == 8) && y == 4) return Rgb(20, 20, 40);
    return Rgb(90, 200, 230);
  });
}

inline fw::ImagePtr Stone() {
  return Picture(5, 5, [](int x, int y) {
    return (x + y) % 4 == 0 ? Rgb(230, 230, 240) : Rgb(140, 140, 160);
  });
}

// Four frames of a spark, 6 by 6 each, side by side.
inline fw::ImagePtr Sparks() {
  return Picture(24, 6, [](int x, int y) {
    const int frame = x / 6;
    const int dx = std::abs(x % 6 - 3);
    const int dy = std::abs(y - 3);
    // The frame number is also the radius of the diamond: frame 0 lights one pixel, and frame 3
    // reaches the cell's left and top edges.
    return dx + dy <= frame ? Rgb(255, 240, 120) : kClear;
  });
}

inline fw::ImagePtr Dust() {
  return Picture(3, 3, [](int x, int y) { return x == 1 || y == 1 ? Rgb(250, 200, 90) : kClear; });
}

inline fw::ImagePtr ButtonFace() {
  return Picture(32, 14, [](int x, int y) {
    if (x == 0 || y == 0 || x == 31 || y == 13) return Rgb(20, 90, 100);
    return y < 3 ? Rgb(255, 250, 230) : Rgb(245, 235, 205);
  });
}

inline fw::ImagePtr Bubble() {
  return Picture(16, 10, [](int x, int y) {
    // Row 9 is settled first because the body's white at the end would otherwise fill the whole
    // row.
    if (y == 9) return x >= 6 && x <= 8 ? Rgb(255, 255, 255) : kClear;  // the tail
    if ((x == 0 || x == 15) && (y == 0 || y == 8)) return kClear;
    if ((x == 4 || x == 8 || x == 12) && y == 4) return Rgb(40, 40, 60);
    return Rgb(255, 255, 255);
  });
}

// A gauge: its frame in the upper half, its fill in the lower half after a clear inset of 2.
inline fw::ImagePtr GaugePicture() {
  return Picture(24, 8, [](int x, int y) {
    if (y < 4) return y == 0 || y == 3 || x == 0 || x == 23 ? Rgb(30, 40, 60) : Rgb(70, 70, 90);
    // The fill spans x = 2 to 21, which is 20 pixels; the run test expects that width from a full
    // gauge.
    return x < 2 || x > 21 ? kClear : Rgb(255, 200, 40);
  });
}

inline void DefineTemplateArt(TemplateGameTest& test) {
  test.SetImage(RSRES::GAME, 0, GrassTile());
  test.SetImage(RSRES::GAME, 1, Trunk());
  test.SetImage(RSRES::GAME, 2, Crown());
  test.SetImage(RSRES::GAME, 3, Crate());
  test.Define(RSRES::GAME, Art::kGround, 1, {{{.texId = 0, .x = -24, .y = -12, .w = 48, .h = 24}}});
  // Two layers: a still trunk, and a crown that moves one pixel to the right at frame 1, so the
  // tree sways. The tree takes images 1 and 2, hence the crate is sprite 2 but image 3.
  test.Define(RSRES::GAME, Art::kTree, 2,
              {{{.frame = 0, .texId = 1, .x = -2, .y = -10, .w = 4, .h = 10}},
               {{.frame = 0, .texId = 2, .x = -7, .y = -20, .w = 14, .h = 12},
                {.frame = 1, .texId = 2, .x = -6, .y = -20, .w = 14, .h = 12}}});
  // The offsets put the bottom centre of the crate on the entity's position.
  test.Define(RSRES::GAME, Art::kCrate, 1, {{{.texId = 3, .x = -6, .y = -12, .w = 12, .h = 12}}});

  test.SetImage(RSRES::CHARA, 0, Walkers());
  test.SetImage(RSRES::CHARA, 1, Slime());
  test.SetImage(RSRES::CHARA, 2, Stone());
  for (int facing = 0; facing < 4; ++facing) {
    test.Define(RSRES::CHARA, Art::kWalker + facing, 2,
                {{{.frame = 0, .texId = 0, .x = -4, .y = -14, .u = 8 * facing, .w = 8, .h = 14},
                  {.frame = 1, .texId = 0, .x = -4, .y = -15, .u = 8 * facing, .w = 8, .h = 14}}});
    // All four facings share one picture; they exist so that kSlime plus any direction is a
    // defined sprite.
    test.Define(RSRES::CHARA, Art::kSlime + facing, 2,
                {{{.frame = 0, .texId = 1, .x = -6, .y = -9, .w = 12, .h = 9},
                  {.frame = 1, .texId = 1, .x = -6, .y = -8, .w = 12, .h = 9}}});
  }
  test.Define(RSRES::CHARA, Art::kStone, 1, {{{.texId = 2, .x = -2, .y = -2, .w = 5, .h = 5}}});

  test.SetImage(RSRES::EFFECT, 0, Sparks());
  test.SetImage(RSRES::EFFECT, 1, Dust());
  test.SetImage(RSRES::EFFECT, Art::kDebrisImage, Dust());
  std::vector<SpriteKey> spark;
  for (int frame = 0; frame < 4; ++frame) {
    spark.push_back({.frame = frame, .texId = 0, .x = -3, .y = -3, .u = 6 * frame, .w = 6, .h = 6});
  }
  test.Define(RSRES::EFFECT, Art::kSpark, 4, {spark});
  test.Define(RSRES::EFFECT, Art::kDust, 6, {{{.texId = 1, .x = -1, .y = -1, .w = 3, .h = 3}}});

  test.SetImage(RSRES::COM, 0, ButtonFace());
  test.SetImage(RSRES::COM, 1, Bubble());
  test.Define(RSRES::COM, Art::kButton, 1, {{{.texId = 0, .w = 32, .h = 14}}});
  test.Define(RSRES::COM, Art::kBubble, 1, {{{.texId = 1, .x = -8, .y = -10, .w = 16, .h = 10}}});

  test.SetImage(RSRES::GAUGE, Art::kGaugeImage, GaugePicture());
  // The frame is layer 0 and the fill is layer 1, cut from v = 4. The script reads the fill's
  // width at index 1.
  test.Define(RSRES::GAUGE, Art::kGauge, 1,
              {{{.texId = 0, .w = 24, .h = 4}}, {{.texId = 0, .v = 4, .w = 24, .h = 4}}});
}

}  // namespace ecs::test
