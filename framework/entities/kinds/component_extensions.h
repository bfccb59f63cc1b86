// Operations on single components: the command lists of characters, cell links, distances.
#pragma once

#include "framework/entities/kinds/components.h"

namespace ecs {

struct AiComponentExtension {
  static void ChangeState(AIComponent& ai, int state) { ai.state = state; }
  static void AddCommand(AIComponent& ai, Command command, bool first);
  static void AddCommandFirst(AIComponent& ai, Command command);
  static void AddCommandLast(AIComponent& ai, Command command);
  // Gives the command's array back to the shared pool; a position outside the list does nothing.
  static void RemoveCommandAt(AIComponent& ai, int index);
  static void RemoveFirstCommand(AIComponent& ai) { RemoveCommandAt(ai, 0); }
  static void RemoveAllCommands(AIComponent& ai);
  // The first command whose entry 0 is `scr`.
  static void RemoveCommand(AIComponent& ai, int scr);
};

struct HumanComponentExt {
  static void ChangeState(HumanComponent& human, int state) { human.state = state; }
  static void AddCommand(HumanComponent& human, Command command, bool first);
  static void AddCommandFirst(HumanComponent& human, Command command);
  static void AddCommandLast(HumanComponent& human, Command command);
  // The first command whose entry 0 is `scr`; its array is not pooled.
  static void RemoveCommand(HumanComponent& human, int scr);
};

struct CellComponentExtension {
  static bool HasChildren(const CellComponent& cell);
  static bool HasParent(const CellComponent& cell) { return cell.parent != nullptr; }
  // The first child with a map chip of that data id, or null.
  static EntityPtr SearchChildHasMapChipOf(const CellComponent& cell, int dataId);
  // The last child, or null.
  static EntityPtr GetTopChild(const CellComponent& cell);
};

struct PositionComponentExtension {
  static void Set(PositionComponent& position, float x, float y, float z);
  // Without the offsets.
  static float SqrDistance(const PositionComponent& src, const PositionComponent& dst);
  static float Distance(const PositionComponent& src, const PositionComponent& dst);
};

struct SebComponentExt {
  static void InitLayers(SebComponent& seb);
};

struct GaugeComponentExtension {
  static bool Check(const GaugeComponent& gauge, int bit) { return (gauge.flag & bit) != 0; }
};

}  // namespace ecs
