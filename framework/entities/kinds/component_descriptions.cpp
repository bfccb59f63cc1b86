// The debug text of each component class.

#include "framework/entities/core/description.h"
#include "framework/entities/kinds/components.h"

namespace ecs {

// The text is built as a chain: the component's name, then its labelled values in the order
// written, and Text() last to give the string. The other methods here follow the same pattern and
// change nothing in the component.
fw::String PositionComponent::Describe() const {
  return Description("Position")
      .Field("x", x)
      .Field("y", y)
      .Field("z", z)
      .Field("offsetX", offsetX)
      .Field("offsetY", offsetY)
      .Field("offsetZ", offsetZ)
      .Field("parent", parent)
      .Text();
}

fw::String SpeedComponent::Describe() const {
  return Description("Speed").Field("vx", vx).Field("vy", vy).Field("vz", vz).Text();
}

fw::String CameraComponent::Describe() const {
  return Description("Camera").Field("angle", angle).Field("scale", scale).Text();
}

fw::String DepthComponent::Describe() const {
  return Description("Depth").Field("depth", depth).Field("extra", extra).Text();
}

// A missing child list is counted as 0, which keeps this usable on a cell that has none. The text
// therefore cannot tell a null list from an empty one, just as CellComponentExtension::HasChildren
// answers false for both.
fw::String CellComponent::Describe() const {
  return Description("Cell")
      .Field("xi", xi)
      .Field("yi", yi)
      .Field("parent", parent)
      .Count("children", children ? children->Size() : 0)
      .Text();
}

fw::String DirectionComponent::Describe() const {
  return Description("Direction").Field("dir", dir).Field("locked", locked).Text();
}

fw::String MapChipComponent::Describe() const {
  return Description("MapChip").Field("dataId", dataId).Field("staffId", staffId).Text();
}

// The chips and areas are given by length alone, so the entities in the map are not written out.
// Look into mapChips itself to see what a cell holds.
fw::String MapComponent::Describe() const {
  return Description("Map")
      .Field("width", width)
      .Field("height", height)
      .Field("sizeW", sizeW)
      .Field("sizeH", sizeH)
      .Field("stepX", stepX)
      .Field("stepZ", stepZ)
      .Field("areaWidth", areaWidth)
      .Field("areaHeight", areaHeight)
      .Count("mapChips", mapChips.Length())
      .Count("areas", areas.Length())
      .Text();
}

// The layers are passed as an array. After SebComponentExt::InitLayers it holds the single entry
// -1, which stands for all layers and is not a layer number.
fw::String SebComponent::Describe() const {
  return Description("Seb")
      .Field("res", res)
      .Field("id", id)
      .Field("frame", frame)
      .Field("layers", layers)
      .Text();
}

fw::String ColorComponent::Describe() const {
  return Description("Color").Field("r", r).Field("g", g).Field("b", b).Field("a", a).Text();
}

// The lists are passed whole, not counted as the map's are, so this text can grow with them.
fw::String ImageComponent::Describe() const {
  return Description("Image")
      .Field("resIds", resIds)
      .Field("texIds", texIds)
      .Field("texUList", texUList)
      .Field("texVList", texVList)
      .Field("texWList", texWList)
      .Field("texHList", texHList)
      .Text();
}

fw::String AnimationComponent::Describe() const {
  return Description("Animation").Field("rate", rate).Field("backup", backup).Text();
}

// The name alone is written, so the text shows that the component is present and nothing more.
// Invisible, Player and Input do the same.
fw::String SyncAnimationComponent::Describe() const { return Description("SyncAnimation").Text(); }

fw::String InvisibleComponent::Describe() const { return Description("Invisible").Text(); }

// The type is converted to an int first, so the text carries its number and must be matched
// against the type's declaration to be read.
fw::String ModifyAnimationComponent::Describe() const {
  return Description("ModifyAnimation")
      .Field("type", static_cast<int>(type))
      .Field("x", x)
      .Field("y", y)
      .Field("z", z)
      .Field("scaleX", scaleX)
      .Field("scaleY", scaleY)
      .Field("angle", angle)
      .Field("frame", frame)
      .Field("maxFrame", maxFrame)
      .Field("anchor", anchor)
      .Field("destroy", destroy)
      .Field("loop", loop)
      .Field("alpha", alpha)
      .Text();
}

// The values are listed by hand, separately from the Fields list of the class. A field added there
// does not appear here until it gets its own line, and changing this text does not alter what
// Fields hands to a form.
fw::String HumanComponent::Describe() const {
  // Commands are only counted, and the level is not part of the text; read it with GetLevel. The
  // state is a bare number to be looked up among the STATE_ constants: 2 is attacking, 4 is flying
  // away.
  return Description("Human")
      .Count("scripts", scripts.Size())
      .Field("charaDataId", charaDataId)
      .Field("exp", exp)
      .Field("state", state)
      .Field("posOffsetX", posOffsetX)
      .Field("posOffsetZ", posOffsetZ)
      .Field("attackFrame", attackFrame)
      .Field("opponent", opponent)
      .Field("imgIds", imgIds)
      .Field("frontResIds", frontResIds)
      .Field("frontImgIds", frontImgIds)
      .Field("backResIds", backResIds)
      .Field("backImgIds", backImgIds)
      .Field("frame", frame)
      .Field("animType", animType)
      .Field("invincibleTime", invincibleTime)
      .Field("formationIndex", formationIndex)
      .Field("dashSpeed", dashSpeed)
      .Text();
}

// Covers the same three values as the class's Fields list. The target is a pair of indexes, to be
// read together.
fw::String MonsterComponent::Describe() const {
  return Description("Monster")
      .Field("dataId", dataId)
      .Field("targetXi", targetXi)
      .Field("targetYi", targetYi)
      .Text();
}

// The commands are given as a count, so two behaviours with different commands of the same number
// look alike here. Their contents have to be read from scripts, where the first entry of a command
// is the number it is searched by.
fw::String AIComponent::Describe() const {
  return Description("AI")
      .Count("scripts", scripts.Count())
      .Field("state", state)
      .Field("priorityState", priorityState)
      .Field("nextState", nextState)
      .Field("phase", phase)
      .Field("phaseBackup", phaseBackup)
      .Field("subject", subject)
      .Field("subject2", subject2)
      .Field("subject3", subject3)
      .Field("subject4", subject4)
      .Field("work1", work1)
      .Field("work2", work2)
      .Field("loopCounter", loopCounter)
      .Text();
}

// The ids appear in slot order: weapon, shield, hat, cloth. A position in the list is thus the
// slot number, and reordering the ids would change their meaning.
fw::String EquipComponent::Describe() const {
  return Description("Equip").Field("dataIds", dataIds).Text();
}

// The stats are left out and paramSet is not touched, so this works even while the set is null,
// when count() or GetValue would have to dereference it.
fw::String ParameterComponent::Describe() const {
  return Description("Parameter").Count("extras", extras.Size()).Text();
}

// The flag is printed as one number that has to be split into bits: 6 is fixed (2) plus active
// (4), so such an enemy waits for players without being a boss.
fw::String EnemyComponent::Describe() const {
  return Description("Enemy")
      .Field("level", level)
      .Field("flag", flag)
      .Field("state", state)
      .Field("frame", frame)
      .Field("dataId", dataId)
      .Field("target", target)
      .Text();
}

// The queue reports its size in its own type, and the cast turns it into the int that the other
// counts use.
fw::String BattleComponent::Describe() const {
  return Description("Battle").Count("opponents", static_cast<int>(opponents.size())).Text();
}

fw::String PlayerComponent::Describe() const { return Description("Player").Text(); }

fw::String InputComponent::Describe() const { return Description("Input").Text(); }

// The value is what CreateButton compares when uniqueValue is set, so it is the one to look at
// when a button has replaced another. The id plays no part in that choice.
fw::String ButtonComponent::Describe() const {
  return Description("Button")
      .Field("id", id)
      .Field("value", value)
      .Field("dynamic", dynamic)
      .Field("autoDestroy", autoDestroy)
      .Field("scale", scale)
      .Field("text", text)
      .Field("textOffsetX", textOffsetX)
      .Field("textOffsetY", textOffsetY)
      .Field("parent", parent)
      .Field("offsetX", offsetX)
      .Field("offsetY", offsetY)
      .Field("isHover", isHover)
      .Text();
}

// Labels keep the spelling of the fields: frameMax here and in Gauge, but maxFrame in Effect,
// Projectile and ModifyAnimation. A search through debug text for a length in frames has to try
// both.
fw::String FukidashiComponent::Describe() const {
  return Description("Fukidashi")
      .Field("dataId", dataId)
      .Field("type", type)
      .Field("frame", frame)
      .Field("frameMax", frameMax)
      .Field("offX", offX)
      .Field("offY", offY)
      .Field("offZ", offZ)
      .Field("parent", parent)
      .Text();
}

fw::String GaugeComponent::Describe() const {
  return Description("Gauge")
      .Field("gaugeType", gaugeType)
      .Field("fromPt", fromPt)
      .Field("toPt", toPt)
      .Field("maxPt", maxPt)
      .Field("frame", frame)
      .Field("frameMax", frameMax)
      .Field("offX", offX)
      .Field("offY", offY)
      .Field("offZ", offZ)
      .Field("flag", flag)
      .Field("option", option)
      .Field("option2", option2)
      .Field("parent", parent)
      .Text();
}

fw::String GarbageComponent::Describe() const {
  return Description("Garbage").Field("frame", frame).Text();
}

fw::String EffectComponent::Describe() const {
  return Description("Effect")
      .Field("type", type)
      .Field("value", value)
      .Field("depth", depth)
      .Field("frame", frame)
      .Field("maxFrame", maxFrame)
      .Field("parent", parent)
      .Text();
}

fw::String ProjectileComponent::Describe() const {
  return Description("Projectile")
      .Field("speed", speed)
      .Field("maxHeight", maxHeight)
      .Field("frame", frame)
      .Field("maxFrame", maxFrame)
      .Field("parent", parent)
      .Text();
}

fw::String BulletComponent::Describe() const {
  return Description("Bullet").Field("dataId", dataId).Text();
}

// The frame is the one value here that CreateEmitter does not take as an argument; the rest can be
// compared directly with what the caller passed.
fw::String EmitterComponent::Describe() const {
  return Description("Emitter")
      .Field("category", category)
      .Field("type", type)
      .Field("interval", interval)
      .Field("frame", frame)
      .Field("maxEmitNum", maxEmitNum)
      .Field("arg1", arg1)
      .Text();
}

// The offsets have the same labels as those of Position but are separate values, so go by the
// leading name when both texts are printed together.
fw::String CollisionComponent::Describe() const {
  return Description("Collision")
      .Field("radius", radius)
      .Field("offsetX", offsetX)
      .Field("offsetY", offsetY)
      .Field("offsetZ", offsetZ)
      .Field("visited", visited)
      .Text();
}

fw::String DropComponent::Describe() const {
  return Description("Drop")
      .Field("type", type)
      .Field("value", value)
      .Field("x0", x0)
      .Field("z0", z0)
      .Field("frame", frame)
      .Text();
}

}  // namespace ecs
