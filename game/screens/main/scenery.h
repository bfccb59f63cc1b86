#pragma once

#include "framework/media/media_fwd.h"
#include "game/core/prelude.h"

namespace game {

class SelectForm;

// The sky and the land behind the store. Night falls in the second half of each business day.
class Scenery {
 public:
  explicit Scenery(SelectForm& screen) : screen_(screen) {}

  void Init();
  void UpdateSky();
  // With the clouds and the street.
  void DrawEnviroment(Graphics& g);
  // The colour, with its strength in alpha, that the season lays over the whole game view.
  static int SeasonTint();

  // The display y of the line that the scenery stands on, and the height of the land above it.
  static int GroundY();
  static int LandHeight();

  bool flg_night = false;

 private:
  void DrawSky(Graphics& g, int imageId, int layer) const;
  void DrawSunAndMoon(Graphics& g) const;
  void DrawMountains(Graphics& g) const;
  void DrawGround(Graphics& g) const;

  SelectForm& screen_;
};

}  // namespace game
