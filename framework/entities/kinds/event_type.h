// The template game's event types. They convert to the integers that the event manager keys on.
#pragma once

namespace ecs {

struct EventType {
  enum Value : int {
    PlaceMapChip = 0,
    PlaceMapChips = 1,
    CameraTouchDown = 2,
    CameraTouchDrag = 3,
    CameraTouchClick = 4,
    CursorEnterLand = 5,
    CursorLeaveLand = 6,
    ChangeMapChip = 7,
    ChangeMapChips = 8,
    // (TouchEvent)
    TouchEvent = 9,
    PlaceLand = 10,
    // (TouchEvent, EntityPtr)
    ButtonTouch = 11,
    Construction = 12,
    CursorCellChange = 13,
    // (EntityPtr, int the old cell key)
    CellChange = 14,
    Damage = 15,
    // (EntityPtr)
    Dropoff = 16,
    TownhallTouch = 17,
    TownCreate = 18,
    DestructMapChips = 19,
    ReplaceMapChips = 20,
    // (EntityPtr, int parameter id)
    GetExp = 21,
    Wound = 22,
    // (EntityPtr)
    ProjectileImpact = 23,
    MonsterDown = 24,
    CameraTouchPinch = 25,
    GrowNature = 26,
    // (int)
    ScreenOrientate = 27,
    TownAttack = 28,
    // (EntityPtr, EntityPtr)
    Collide = 29,
    HumanDead = 30,
    ReturnFromQuest = 31,
  };
};

}  // namespace ecs
