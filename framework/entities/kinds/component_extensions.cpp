/*
 * Edits the command lists of behaviours and humans, and answers small questions about cells and
 * positions, working on the components passed in and keeping no state of its own. Commands enter
 * at the front or the back and are removed by the number in their first entry, which is first
 * turned into an index.
 */
#include "framework/entities/kinds/component_extensions.h"

#include "framework/base/fast_math.h"
#include "framework/entities/collections/pools.h"

namespace ecs {
namespace {

constexpr int kAllLayers = -1;

// The position of the first command named `scr`, or -1.
template <typename List>
int FindCommand(const List& scripts, int count, int scr) {
  // Reads entry 0 of each command it passes, so a command must never be empty. The first match
  // wins: for commands starting 7, 3, 7, a search for 7 gives 0.
  for (int index = 0; index < count; ++index) {
    if (scripts[index][0] == scr) return index;
  }
  return -1;
}

}  // namespace

void AiComponentExtension::AddCommand(AIComponent& ai, Command command, bool first) {
  if (first) {
    AddCommandFirst(ai, std::move(command));
  } else {
    AddCommandLast(ai, std::move(command));
  }
}

void AiComponentExtension::AddCommandFirst(AIComponent& ai, Command command) {
  ai.scripts.InsertElementAt(std::move(command), 0);
}

void AiComponentExtension::AddCommandLast(AIComponent& ai, Command command) {
  ai.scripts.Add(std::move(command));
}

void AiComponentExtension::RemoveCommandAt(AIComponent& ai, int index) {
  // This check also makes RemoveCommand harmless when nothing matches, since the -1 from the
  // search ends here.
  if (index < 0 || index >= ai.scripts.Count()) return;
  // The array goes back to the pool before its place is removed; afterwards the index would name
  // the next command.
  collections::Pools::Return(std::move(ai.scripts[index]));
  ai.scripts.RemoveElementAt(index);
}

void AiComponentExtension::RemoveAllCommands(AIComponent& ai) {
  while (!ai.scripts.IsEmpty()) RemoveCommandAt(ai, 0);
  ai.scripts.Clear();
}

void AiComponentExtension::RemoveCommand(AIComponent& ai, int scr) {
  RemoveCommandAt(ai, FindCommand(ai.scripts, ai.scripts.Count(), scr));
}

void HumanComponentExt::AddCommand(HumanComponent& human, Command command, bool first) {
  if (first) {
    AddCommandFirst(human, std::move(command));
  } else {
    AddCommandLast(human, std::move(command));
  }
}

void HumanComponentExt::AddCommandFirst(HumanComponent& human, Command command) {
  human.scripts.InsertElementAt(std::move(command), 0);
}

void HumanComponentExt::AddCommandLast(HumanComponent& human, Command command) {
  human.scripts.Add(std::move(command));
}

void HumanComponentExt::RemoveCommand(HumanComponent& human, int scr) {
  const int index = FindCommand(human.scripts, human.scripts.Size(), scr);
  if (index >= 0) human.scripts.RemoveElementAt(index);
}

bool CellComponentExtension::HasChildren(const CellComponent& cell) {
  return cell.children && !cell.children->IsEmpty();
}

// Children without a map chip are skipped, and the first match in list order is returned. The
// child list must exist, so ask HasChildren first if it may be null.
EntityPtr CellComponentExtension::SearchChildHasMapChipOf(const CellComponent& cell, int dataId) {
  for (const EntityPtr& child : fw::Deref(cell.children)) {
    const auto chip = fw::Deref(child).mapChip();
    if (chip && chip->dataId == dataId) return child;
  }
  return nullptr;
}

// The last child in the list counts as the top one, so the order of adding matters.
EntityPtr CellComponentExtension::GetTopChild(const CellComponent& cell) {
  const EntityList& children = fw::Deref(cell.children);
  return children.IsEmpty() ? nullptr : children.LastElement();
}

void PositionComponentExtension::Set(PositionComponent& position, float x, float y, float z) {
  position.x = x;
  position.y = y;
  position.z = z;
}

// Leaves out the root, which is enough for comparing distances: from (0, 0, 0) to (3, 4, 0) this
// gives 25 and Distance gives 5. The offsets are not counted.
float PositionComponentExtension::SqrDistance(const PositionComponent& src,
                                              const PositionComponent& dst) {
  const float dx = src.x - dst.x;
  const float dy = src.y - dst.y;
  const float dz = src.z - dst.z;
  return dx * dx + dy * dy + dz * dz;
}

float PositionComponentExtension::Distance(const PositionComponent& src,
                                           const PositionComponent& dst) {
  return fw::FastMath::Sqrt(SqrDistance(src, dst));
}

// The braces make an array holding the one value -1, not an array of a given size.
void SebComponentExt::InitLayers(SebComponent& seb) { seb.layers = IntArray{kAllLayers}; }

}  // namespace ecs
