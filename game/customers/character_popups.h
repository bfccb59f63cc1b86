#pragma once

#include "game/customers/character.h"

// What is drawn around a character, each piece only while it applies. `at` is the display point
// between its feet.
namespace game::CharacterPopups {

// What is drawn during its life fades with a character.
class Translucency {
 public:
  Translucency(Graphics& g, int alpha);
  ~Translucency();
  Translucency(const Translucency&) = delete;
  Translucency& operator=(const Translucency&) = delete;

 private:
  Graphics& g_;
};

// All that a customer shows, back to front.
void DrawAll(Graphics& g, const Character& customer, Pixel at);
void Draw_fukidashi(Graphics& g, const Character& person, Pixel at);

}  // namespace game::CharacterPopups
