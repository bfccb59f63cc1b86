#pragma once

// What the drawing of the building's cells shares.

#include "framework/graphics/graphics.h"
#include "framework/media/image.h"
#include "framework/media/resource_manager.h"
#include "framework/media/seb.h"
#include "game/building/tenant.h"
#include "game/core/res.h"
#include "game/store/store_viewer.h"

namespace game::CellPainting {

inline constexpr int kAllLayers = Seb::kAllLayers;
inline constexpr int kOpaque = 255;

// An animation of a resource set with the image that its sprites are cut from.
struct Picture {
  int seb = 0;
  int img = -1;  // -1 keeps the sprites' own images
};

void SetLayer(Graphics& g, int depthLayer);

void DrawLayer(Graphics& g, const ResourceManager& set, Picture picture, int frame, int layer,
               Pixel at, int flip = 0);
void DrawCommonImage(Graphics& g, int imageId, int depthLayer, Pixel at);
Image& CommonImage(int imageId);
int FrameCount(const ResourceManager& set, int sebId);

// The measures of the model in the tenant slot, in pixels. `at` is its origin cell's corner.
int ModelWidth(const Tenant& cell);
int ModelTop(const Tenant& cell, Pixel at);
int CentredX(const Tenant& cell, Pixel at, int width);

// The bounce that all shop icons share.
int IconJump();

// The screen that shows the store, whose state and view the drawing follows.
inline StoreViewer& Viewer() { return StoreViewer::Current(); }
inline void InsertGameObject(const GameObject& object) { Viewer().InsertGameObject(object); }

bool IsPlacingModel();         // the main screen's build and move modes
bool IsPlacingOverWalkways();  // the same, unless the model is a stair or an escalator

// Darkens what is drawn during its life, in the evening and when quality comes first.
class NightShade {
 public:
  NightShade(Graphics& g, int darkness, bool wanted = true);
  ~NightShade();
  NightShade(const NightShade&) = delete;
  NightShade& operator=(const NightShade&) = delete;

 private:
  Graphics& g_;
  bool active_;
};

// Clerks (tenant_draw_people.cpp).
void DrawClerkAnimation(Graphics& g, const Tenant& cell);
void DrawClerkStand(Graphics& g, const Tenant& cell);
void Draw_CustomerAnim(Graphics& g, const Tenant& cell, Pixel at);

// Signs, gauges and icons over a shop (tenant_draw_icons.cpp). The first is for the static layer,
// when performance comes first.
void DrawPriorityPerfomance(Graphics& g, const Tenant& cell);
void InsertStatusSigns(const Tenant& cell, Pixel at);
void DrawVehicleTenantIcon(Graphics& g, const Tenant& cell, Pixel at);
void DrawShopIcons(Graphics& g, const Tenant& cell, Pixel at);
// Whether this frame's draw of the cell shows the icons of its shop, and among them the icon
// that offers its next service slot.
bool ShowsShopIcons(const Tenant& cell);
bool ShowsServiceIcon(const Tenant& cell);
void Draw_money(const Tenant& cell, Pixel at);

}  // namespace game::CellPainting
