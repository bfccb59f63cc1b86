#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "framework/graphics/derived_versions.h"
#include "framework/graphics/hidden_triangles.h"
#include "framework/graphics/matrix.h"
#include "framework/graphics/mesh_manager.h"

namespace fw {

// Draws render-list entries in their order, so that each depth layer covers every lower one,
// whatever their depths. Clearing depth where the layer changes would cost a pass over all that
// the lower layers wrote; instead a layer is moved nearer than everything drawn before it, so
// each of its fragments passes the depth test wherever it would have passed after a clear. Depth
// is cleared only where that move would leave the depth range.
//
// A primitive's depth counts every primitive drawn before it, of any layer, so that one sprite
// more in an early layer would move every later primitive, and the GPU would redraw them all.
// Within a layer only the order of the depths matters, so a layer's depths are drawn at their
// ranks instead, where that keeps every depth test as it was and the picture allows it.
class LayerMeshRenderer {
 public:
  struct Entry {
    const MeshManager::LayerMesh* mesh = nullptr;
    const Matrix4* matrix = nullptr;  // null places the vertices as they are
    // Its opaque quads may stand in for what earlier layers drew under them, which is then left
    // out. Only for meshes that change seldom, so that what is left out stays the same.
    bool mayCover = false;
  };

  // A depth of an entry drawn anew each frame, as the last frame ranked it: the gap it lay in, a
  // digest of what was drawn there, by which the next frame knows it again, and its place in the
  // gap's room.
  struct HeldPlace {
    size_t gap = 0;
    uint64_t looks = 0;
    size_t place = 0;

    auto operator<=>(const HeldPlace&) const = default;
  };

  // The placed depths of a run of entries of one layer; smaller is nearer.
  struct DepthSpan {
    float nearest = 0;
    float farthest = 0;
    bool empty = true;
  };

  struct RankRoom;

 private:
  struct Ranking;

  // The depths that a run of one depth layer is drawn at: each distinct depth at its rank from
  // the farthest, the farthest just nearer than a clear, with the room that the static depths
  // keep for the dynamic ones among them, and each dynamic depth at its place in that room.
  class DepthRanks {
   public:
    // None where two depths of the run lie closer than a step, a primitive is not flat in depth,
    // or a matrix does more to depths than move them. The room grows to hold the run's dynamic
    // depths, and keeps where they were placed for the next frame.
    static Ranking Of(std::span<const Entry> run, RankRoom& room);
    // Of a depth as the entry's matrix places it.
    float Ranked(float placed) const;
    // To the nearest rank of the room, used or not.
    DepthSpan Span() const;

   private:
    DepthRanks(std::vector<float> depths, std::vector<size_t> ranks, size_t rankCount)
        : depths_(std::move(depths)), ranks_(std::move(ranks)), rankCount_(rankCount) {}

    std::vector<float> depths_;  // ascending, each once
    std::vector<size_t> ranks_;  // of each depth, counted from the farthest
    size_t rankCount_ = 0;
  };

  // What ranking a run found, and whether it left the room as it found it.
  struct Ranking {
    std::optional<DepthRanks> ranks;
    bool roomKept = true;
  };

  static constexpr size_t kMatrixValues = std::tuple_size_v<decltype(Matrix4::values)>;

  // A group of a run as it was ranked: its vertices and indices by their version, and all that
  // places its depths or tells what is drawn at them.
  struct RankedGroup {
    const Material* material = nullptr;
    bool mayCover = false;
    bool placed = false;                              // by a matrix
    std::array<uint32_t, kMatrixValues> matrix = {};  // its bits, where placed
    size_t nthOfEntry = 0;
    platform::DrawVersion version = platform::kUnversioned;

    bool operator==(const RankedGroup&) const = default;
  };

 public:
  // Where a layer's static entries leave room among their depths for the depths of the entries
  // drawn anew each frame: in each gap between two neighbouring static depths, and beyond the
  // farthest and the nearest, the most depths that the gap has held since the static depths
  // became what they are, and a quarter more to spare. A layer with no static entries is one
  // gap.
  struct RankRoom {
    std::vector<float> staticDepths;  // descending, each once
    std::vector<size_t> gaps;         // one more than the depths, the farthest first
    std::vector<HeldPlace> held;      // of the last frame, in order
    // The run last ranked in the room, group by group, and what its ranking found. Where that
    // ranking left the room as it found it, the same run ranks the same again.
    std::optional<std::vector<RankedGroup>> lastRun;
    Ranking last;
  };

  // What each depth layer of a target kept from the frames drawn into it before.
  //
  // Its move in the last frame: a layer's least move depends on the depths of all the layers
  // before it, so that one sprite that moves a little in an early layer would move every later
  // layer a step, and the GPU would redraw every draw of them. A layer keeps last frame's move
  // instead, for as long as that still sets it nearer than everything drawn before it.
  // A layer that a frame does not draw keeps its place too, as the frame before that drew it
  // placed it, so that the layers after it stay where they were while it comes and goes.
  //
  // Its rank room: the ranks of a layer's depths count the depths farther than each, so that a
  // sprite more among the layer's dynamic entries would move a rank every static depth nearer
  // than it, and the GPU would redraw those static draws. The static depths keep their ranks
  // instead, for as long as no gap holds more dynamic depths than it has before. Within a gap, a
  // sprite that comes or goes would likewise move every dynamic depth nearer than it, as a
  // shutter more moves all the later shutters of a layer that has nothing else: each dynamic
  // depth that shows what it showed in the last frame keeps its place in the room instead,
  // wherever the order of the depths allows.
  class KeptDepths {
   public:
    // Where a frame placed a layer: its move, and the span of its depths before the move.
    struct Place {
      float move = 0;
      DepthSpan span;
    };

    std::optional<float> Last(int layer) const;
    void Note(int layer, const Place& place) { places_[layer] = place; }
    // The layers placed in earlier frames that lie after `after` and before `before`, in order;
    // where `after` is none, all those before `before`.
    std::vector<std::pair<int, Place>> Between(std::optional<int> after, int before) const;
    RankRoom& RoomOf(int layer) { return rooms_[layer]; }

   private:
    std::map<int, Place> places_;  // by depth layer
    std::map<int, RankRoom> rooms_;
  };

  // Between depth layers, what a move leaves free for the GPU's rounding of depths.
  static constexpr float kLayerGap = 256;
  // Between neighbouring depths of a run drawn at their ranks; the depths of a run that lie closer
  // together are drawn as they are.
  static constexpr float kRankStep = 96;
  // Moves come in whole steps of this.
  static constexpr float kMoveStep = 4096;
  // How much nearer than it needs a layer may stay by keeping its move, so that kept moves use
  // up little more of the depth range than the least ones.
  static constexpr float kMostKeptSlack = 4 * kMoveStep;

  LayerMeshRenderer() = default;
  // With what finds the triangles that entries which may cover hide, what the layers kept from
  // the frames before, and the versions of the draws whose bytes are made anew each frame;
  // without them, all are drawn, each layer at its least move and its ranks without room, and
  // only the static draws of a group's own vertices and indices carry a version. Depths are
  // ranked only for a picture whose drawing keeps no depth in reserve for what follows, as a
  // scene's widget that comes and goes does: ranks would close the gap that it keeps.
  LayerMeshRenderer(HiddenTriangles& hidden, KeptDepths& kept, DerivedVersions& versions,
                    bool ranksDepths)
      : hidden_(&hidden), kept_(&kept), versions_(&versions), ranksDepths_(ranksDepths) {}

  void DrawAll(std::span<const Entry> entries);

 private:
  // Of each group of each entry in turn, the indices to draw; none where all are drawn.
  using KeptIndices = std::vector<std::optional<std::vector<uint32_t>>>;

  // Entries of one depth layer, all with something to draw.
  void DrawLayer(std::span<const Entry> run,
                 std::span<const std::optional<std::vector<uint32_t>>> kept);
  // The layers placed in frames before that lie between two layers that this frame draws.
  void HoldPlacesBetween(std::optional<int> after, int before);
  void HoldPlaceOf(int layer, const DepthSpan& span);
  KeptIndices FindHidden(std::span<const Entry> drawn);
  static DepthSpan SpanOf(std::span<const Entry> run);
  // How far the run of this depth layer moves nearer; none when it must be drawn over cleared
  // depth instead.
  std::optional<float> MoveFor(const DepthSpan& run, int layer) const;
  // With `toSpare` more between the run and what was drawn before it.
  std::optional<float> LeastMoveFor(const DepthSpan& run, float toSpare) const;
  bool StillFits(const DepthSpan& run, float move) const;
  // The ranks of a run's depths, kept in its room: as the last ranking found them where the run
  // and its room are as they were then.
  const std::optional<DepthRanks>& RanksOf(std::span<const Entry> run, RankRoom& room) const;
  // None where a group's bytes have no version.
  std::optional<std::vector<RankedGroup>> RankedRunOf(std::span<const Entry> run) const;
  void DrawRun(std::span<const Entry> run, float move,
               std::span<const std::optional<std::vector<uint32_t>>> kept,
               const std::optional<DepthRanks>& ranks);
  // The group's vertices with their depths at their ranks, placed by the entry's matrix.
  std::span<const platform::Vertex> RankedVertices(std::span<const platform::Vertex> vertices,
                                                   const Matrix4* matrix, const DepthRanks& ranks);
  static size_t GroupCount(std::span<const Entry> run);
  // Of the entry's nth group, with its vertices and indices as its builder left them.
  platform::DrawVersion BuiltVersionOf(const Entry& entry, size_t nthOfEntry) const;
  // Of a draw of the entry's nth group, made of its vertices and indices as given.
  platform::DrawVersion VersionOf(const Entry& entry, size_t nthOfEntry,
                                  std::span<const platform::Vertex> vertices,
                                  std::span<const uint32_t> indices) const;

  HiddenTriangles* hidden_ = nullptr;
  KeptDepths* kept_ = nullptr;
  DerivedVersions* versions_ = nullptr;
  bool ranksDepths_ = false;
  // The nearest depth drawn since depth was last cleared; none before the first layer.
  std::optional<float> nearestDrawn_;
  std::vector<platform::Vertex> ranked_;  // of the group being drawn
};

}  // namespace fw
