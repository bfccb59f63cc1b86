// The data of a generated map, and the abstract maker of such maps with the terrain numbers and the
// eight neighbour steps.
#pragma once

#include <array>
#include <memory>
#include <vector>

namespace ecs::map {

class Map {
 public:
  using Chips = std::vector<std::vector<std::vector<int>>>;
  using Heights = std::vector<std::vector<int>>;

  const Chips& chips() const { return chips_; }
  void set_chips(Chips chips) { chips_ = std::move(chips); }
  const Heights& heights() const { return heights_; }
  void set_heights(Heights heights) { heights_ = std::move(heights); }

 private:
  Chips chips_;
  Heights heights_;
};

class BaseMapGenerator {
 public:
  static constexpr int TYPE_WATER = 0;
  static constexpr int TYPE_GROUND = 1;
  static constexpr int TYPE_GRASS = 2;
  static constexpr int TYPE_SAND = 3;
  static constexpr int TYPE_ROCK = 4;
  static constexpr int TYPE_VOLCANO = 5;
  static constexpr int TYPE_SNOW = 6;
  static constexpr int TYPE_SWAMP = 7;
  static constexpr int TYPE_SNOW_SOIL = 8;
  static constexpr int TYPE_DESERT_SOIL = 9;
  static constexpr int TYPE_VOLCANO_SOIL = 10;
  static constexpr int TYPE_ROCKY_SOIL = 11;
  static constexpr int TYPE_SWAMP_SOIL = 12;
  static constexpr int TYPE_GRASSLAND_SOIL = 13;
  static constexpr int TYPE_END = 14;

  struct Step {
    int dx = 0;
    int dy = 0;
  };
  // Up, right, down, left, then the diagonals clockwise from up-right; rows grow downwards.
  static constexpr std::array<Step, 8> DIRECT = {
      {{0, -1}, {1, 0}, {0, 1}, {-1, 0}, {1, -1}, {1, 1}, {-1, 1}, {-1, -1}}};
  // Textures by terrain; nothing fills it.
  static const std::vector<std::vector<std::vector<int>>> TEXTURES;

  virtual ~BaseMapGenerator() = default;
  virtual std::unique_ptr<Map> Generate(int width, int height) = 0;
};

}  // namespace ecs::map
