// The numbers of the template game's component kinds, entity kinds and resource sets.
#pragma once

#include "framework/entities/core/entity.h"

namespace ecs {

struct ComponentType {
  static constexpr int Position = 0;
  static constexpr int Speed = 1;
  static constexpr int Seb = 2;
  static constexpr int Camera = 3;
  static constexpr int Depth = 4;
  static constexpr int Cell = 5;
  static constexpr int Color = 6;
  static constexpr int Image = 7;
  static constexpr int Equip = 8;
  static constexpr int MapChip = 9;
  static constexpr int Animation = 10;
  static constexpr int Map = 11;
  static constexpr int Direction = 12;
  static constexpr int SyncAnimation = 13;
  static constexpr int Human = 14;
  static constexpr int ModifyAnimation = 15;
  static constexpr int Monster = 16;
  static constexpr int Button = 17;
  static constexpr int Fukidashi = 18;
  static constexpr int Gauge = 19;
  static constexpr int AI = 20;
  static constexpr int Invisible = 21;
  static constexpr int Garbage = 22;
  static constexpr int Parameter = 23;
  static constexpr int Enemy = 24;
  static constexpr int Battle = 25;
  static constexpr int Effect = 26;
  static constexpr int Projectile = 27;
  static constexpr int Input = 28;
  static constexpr int Bullet = 29;
  static constexpr int Player = 30;
  static constexpr int Emitter = 31;
  static constexpr int Collision = 32;
  // A kind without a class: nothing can be read back for it.
  static constexpr int Damage = 33;
  static constexpr int Drop = 34;
  static constexpr int Counts = 35;
};

struct MyEntityType : EntityType {
  // Declared, but no manager makes one.
  static constexpr int MapChip = 1;
};

// The game's resource sets, by the numbers under which the game keeps them.
struct RSRES {
  static constexpr int CHARA = 0;
  static constexpr int COM = 1;
  static constexpr int GAME = 2;
  static constexpr int EVENT = 3;
  static constexpr int SELECT = 4;
  static constexpr int SOUND = 5;
  static constexpr int TITLE = 6;
  static constexpr int XLS = 7;
  static constexpr int EFFECT = 8;
  static constexpr int GAUGE = 9;
  static constexpr int TENANT = 10;
  static constexpr int THUMBNAIL = 11;
  static constexpr int FORMEDITOR = 12;
  static constexpr int CLERK = 13;
  static constexpr int LOAD = 14;
  // No resource set.
  static constexpr int MAX = 15;
};

}  // namespace ecs
