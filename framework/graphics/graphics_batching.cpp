// Paints, mesh managers, depth and the GL-render bracket of a drawing context.

#include "framework/base/profiler.h"
#include "framework/graphics/graphics_hooks.h"
#include "framework/graphics/mesh_manager.h"
#include "framework/graphics/offscreen.h"
#include "framework/graphics/painters.h"
#include "framework/graphics/read_back.h"
#include "framework/media/texture.h"

namespace fw {
namespace {

// A flush on the screen takes the camera depth in hundredths of the whole depth range.
constexpr int kScreenDepthUnits = 100;

}  // namespace

// An id that is out of range, or whose slot is empty, is passed over without an error.
void Graphics::ForMeshManagers(int meshId, void (MeshManager::*step)()) {
  for (int id = 0; id < GetMeshManagerCount(); ++id) {
    const bool chosen = meshId == ALL_MESHES || meshId == id;
    if (chosen && meshManList_[id]) (*meshManList_[id].*step)();
  }
}

void Graphics::BeginPaint(int meshId) {
  // This must test `state_.gui` before the reset below, which sets the state afresh. In GUI mode
  // draws go out at once, so there are no meshes to begin.
  if (!state_.gui) ForMeshManagers(meshId, &MeshManager::BeginMesh);
  BeginAlterRender(meshId);
}

void Graphics::BeginAlterRender(int meshId) {
  ResetRender();
  if (const Font* font = GraphicsHooks::GetInstance().defaultFont()) SetFont(*font);
  if (meshId != ALL_MESHES && !state_.gui) SetCurrentMeshManager(meshId);
  current_ = this;
}

void Graphics::EndPaint(int meshId) {
  FinishPaint(meshId, &MeshManager::EndMesh);
  // An offscreen target composes its own meshes; an ordinary image has nobody else to do that.
  Texture* texture = render_ ? render_->GetImage().get() : nullptr;
  if (texture && !texture->IsRenderTarget()) RenderMeshesInto(*texture, *this);
}

void Graphics::EndAlterRender(int meshId) { FinishPaint(meshId, &MeshManager::EndAlterRender); }

void Graphics::FinishPaint(int meshId, void (MeshManager::*end)()) {
  if (state_.gui) return;
  ForMeshManagers(meshId, end);
  ForMeshManagers(ALL_MESHES, &MeshManager::ClearChangeMarks);
  // Forced, so that brackets still nested at the end of a paint close together.
  EndGLRender(true);
}

MeshManager* Graphics::GetMeshManager(int id) const {
  return id >= 0 && id < GetMeshManagerCount() ? meshManList_[id].get() : nullptr;
}

void Graphics::SetCurrentMeshManager(int id) {
  if (id < 0) ThrowBadIndex(id, GetMeshManagerCount());
  // Slots can stay null: asking for id 3 when only 0 exists makes four slots and leaves 1 and 2
  // empty, hence the null checks in the loops over this list.
  if (id >= GetMeshManagerCount()) meshManList_.resize(id + 1);
  if (!meshManList_[id]) meshManList_[id] = Deref(meshManList_[0]).MakeSibling();
  meshId_ = id;
  ResetRenderCache();
}

void Graphics::ApplyDepth(float depth) {
  // With the scale at 100, an offset of 0.5 and a depth of 2 give 100 * 2.5 = 250.
  GetMeshManager().SetDepth(ToInt(depthScale_ * (depthOffset_ + depth)));
}

void Graphics::SetDepth(float depth) {
  ApplyDepth(depth);
  setDepthValue_ = depth;
}

void Graphics::SetDepthOffset(float offset) {
  depthOffset_ = offset;
  SetDepth(0);
}

void Graphics::PushDepthOffset() { depthOffsetStack_.push_back(depthOffset_); }

// Relative, unlike SetDepthOffset: pushing 3 onto an offset of 2 gives 5. GetDepth keeps its old
// value, since only ApplyDepth runs.
void Graphics::PushDepthOffset(float offset) {
  PushDepthOffset();
  depthOffset_ += offset;
  ApplyDepth(0);
}

// The mesh manager learns of it only with the next depth that is set.
void Graphics::PopDepthOffset() {
  depthOffset_ = PopFrom(depthOffsetStack_).value_or(depthOffset_);
}

void Graphics::PushRenderQueue() { renderQueueStack_.push_back(state_.renderQueue); }

void Graphics::PushRenderQueue(int queue) {
  PushRenderQueue();
  SetRenderQueue(queue);
}

void Graphics::PopRenderQueue() {
  if (const auto queue = PopFrom(renderQueueStack_)) SetRenderQueue(*queue);
}

void Graphics::BeginGLRender(bool clipEnable) {
  // On other contexts `glRender_` stays false, so the matching EndGLRender does nothing either and
  // the clip-enable stack stays balanced.
  if (!isGUI_) return;
  if (glRender_) {
    // A nested bracket first draws what the outer one gathered, while the outer matrix still
    // holds. SetGLMatrix must follow this call, which resets the matrix.
    FlushGLRender(false);
  } else {
    ForMeshManagers(ALL_MESHES, &MeshManager::BeginMesh);
    painters_->text.DropQueuedLabels();
    glRender_ = true;
    state_.gui = false;
  }
  ++glRenderCount_;
  glMatrix_ = {};
  PushClipEnable(clipEnable);
}

void Graphics::EndGLRender(bool force) {
  if (!glRender_) return;
  PopClipEnable();
  ResetRenderCache();
  // After two begins, the first unforced end leaves a count of 1 and keeps batching; the second
  // reaches 0 and flushes.
  if (--glRenderCount_ > 0 && !force) return;

  // Runs after the flush, which would return at once if `glRender_` were already false.
  const ScopeExit leave([this] {
    glRenderCount_ = 0;
    glRender_ = false;
    state_.gui = true;
  });
  FlushGLRender(false);
}

void Graphics::FlushGLRender(bool meshOnly) {
  if (!glRender_) return;
  const auto sample = Profiler::BeginSample("FlushGLRender");
  // A camera depth of a quarter of DEPTH_MAX gives -25; less than a hundredth of it truncates to
  // 0.
  const int z = -cameraDepth_ * kScreenDepthUnits / MeshManager::DEPTH_MAX;
  const Matrix4 matrix = glMatrix_ * Matrix4::Translation({0, 0, static_cast<float>(z)});
  for (const auto& manager : meshManList_) {
    if (!manager) continue;
    manager->EndMesh();
    manager->RenderMesh(matrix);
  }
  // Labels follow all meshes so that they lie on top; a mesh-only flush leaves them for a later
  // full one.
  if (!meshOnly) painters_->text.DrawQueuedLabels();
  // What is drawn from here on must not hide behind what was just drawn.
  GLClear(true, false, false);
  ForMeshManagers(ALL_MESHES, &MeshManager::BeginMesh);
}

void Graphics::FlushBatches() {
  if (offscreen_) offscreen_->Flush();
  FlushGLRender(true);
}

// Begin and end each use the manager current at that moment, so it must not change in between.
void Graphics::BeginMeshRecord() { GetMeshManager().BeginMeshRecord(); }

MeshRecordPtr Graphics::EndMeshRecord() { return GetMeshManager().EndMeshRecord(); }

}  // namespace fw
