#include "framework/app/drawing_logs.h"

#include <algorithm>

#include "framework/base/log.h"

namespace fw {
namespace {

void PrintDrawCalls() {
  int total = 0;
  String lines;
  for (const auto& [name, count] : Log::EndLogDrawCall()) {
    total += count;
    lines += "\n[" + String::ValueOf(count).PadLeft(2) + "] " + name;
  }
  Log::Info(String("========== DrawCallLog ==========\ncalls [") + total + "]" + lines);
}

// Farthest first, one line for each run of one image at one depth.
void PrintMeshes() {
  std::vector<Log::MeshLog> meshes = Log::EndLogMesh();
  std::ranges::stable_sort(meshes, std::greater(), &Log::MeshLog::Z);

  String text = "========== Mesh ==========";
  const Log::MeshLog* previous = nullptr;
  for (const Log::MeshLog& mesh : meshes) {
    if (!previous || previous->Image != mesh.Image || previous->Z != mesh.Z) {
      text += String("\n[") + mesh.Z + "] " + mesh.Image + " ";
    }
    text += String("(") + mesh.X + "," + mesh.Y + ")";
    previous = &mesh;
  }
  Log::Info(text);
}

}  // namespace

void PrintDrawingLogs() {
  if (Log::IsLoggingDrawCall) PrintDrawCalls();
  if (Log::IsLoggingMesh) PrintMeshes();
}

}  // namespace fw
