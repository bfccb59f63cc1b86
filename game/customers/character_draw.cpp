// A character's body and what it carries.

#include "game/building/cell_painting.h"
#include "game/core/data/clerk_data.h"
#include "game/core/screen_bridge.h"
#include "game/customers/character_kit.h"
#include "game/customers/character_popups.h"
#include "game/customers/character_pose.h"
#include "res/chara.h"
#include "res/clerk.h"
#include "res/com.h"

namespace game {

using namespace character_kit;

namespace {

using CellPainting::DrawLayer;
using CellPainting::kAllLayers;
using CellPainting::SetLayer;
using CharacterPopups::Translucency;
using C = Character;

// A clerk's pair of animations.
struct Pose {
  int right = 0;
  int left = 0;

  int For(const Character& person) const { return person.FacesRight() ? right : left; }
};

constexpr Pose kClerkStanding{RESCLERK_SEB::CH_WAIT_RIGHT, RESCLERK_SEB::CH_WAIT_RIGHT_U};
constexpr Pose kClerkWalking{RESCLERK_SEB::CH_WALK_RIGHT, RESCLERK_SEB::CH_WALK_RIGHT_U};
constexpr FixedArray<Pose, C::CLERKACT_VARIANTS> kClerkActions{
    {{RESCLERK_SEB::CH_BOW_RIGHT, RESCLERK_SEB::CH_BOW_RIGHT_U},
     {RESCLERK_SEB::CH_CLEAN_RIGHT, RESCLERK_SEB::CH_CLEAN_RIGHT_U},
     {RESCLERK_SEB::CH_CHECK_RIGHT, RESCLERK_SEB::CH_CHECK_RIGHT}}};

// Narrows the clip during its life, when there is a box.
class Clip {
 public:
  Clip(Graphics& g, const std::optional<BoxI>& box) : g_(g), active_(box.has_value()) {
    if (active_) g.ClipRect(box->x, box->y, box->width, box->height, true);
  }
  ~Clip() {
    if (active_) g_.PopClip();
  }
  Clip(const Clip&) = delete;
  Clip& operator=(const Clip&) = delete;

 private:
  Graphics& g_;
  bool active_;
};

// Between the first basement and the ground floor the steps pass behind the road: a climber loses
// its head first and shows it first again. The heights are those of the feet on the map.
void UpdateStepClip(Character& person) {
  constexpr int kHeight = C::CHARA_HEIGHT;
  constexpr int kRoadTop = 122;
  constexpr int kRoadBottom = 55;
  const float feet = person.screen_pos.y_;
  const bool onSteps =
      person.isPlayer || (person.flg_move & (C::FLG_STAIR_USE | C::FLG_ESCALATOR_USE));
  person.isEnableClip = onSteps && feet >= kRoadBottom - kHeight && feet < kRoadTop;

  const int belowTop = std::min(ToInt(kRoadTop - feet), kHeight);
  if (!person.isEnableClip) {
    person.offsetClipY = 0;
    person.offsetClipH = 0;
  } else if (person.pos.y_ < person.old_pos.y_) {
    person.offsetClipH = belowTop < kHeight ? -belowTop : 0;
    if (belowTop == kHeight) person.offsetClipY = kHeight - ToInt(kRoadBottom - feet);
  } else if (person.pos.y_ > person.old_pos.y_) {
    const bool underRoad = ToInt(feet) <= kRoadBottom;
    person.offsetClipY = underRoad ? ToInt(feet - (kRoadBottom - kHeight)) : 0;
    if (!underRoad) person.offsetClipH = -belowTop;
  }
}

std::optional<BoxI> StepClip(const Character& person, Pixel at) {
  if (!person.isEnableClip) return std::nullopt;
  return BoxI{at.x - C::CHARA_WIDTH / 2, at.y + person.offsetClipY - C::CHARA_HEIGHT - 1,
              C::CHARA_WIDTH, C::CHARA_HEIGHT + person.offsetClipH};
}

// Keeps the luggage of somebody in an elevator within the doorway.
std::optional<BoxI> ElevatorClip(const Character& person) {
  constexpr BoxI kDoorway{12, 12, 36, 34};
  if (person.layerDepth > LAYER_USETENANT || person.v.z_ != 0) return std::nullopt;
  const Pixel cell = person.address.InGrid() ? CellAt(person.address).disp_pos : Pixel{};
  return BoxI{cell.x + kDoorway.x, cell.y + kDoorway.y, kDoorway.width, kDoorway.height};
}

void DrawScopeMarker(Graphics& g, const Character& person, Pixel at) {
  constexpr Pixel kAnchor{8, 6};
  const Camera& camera = Camera::GetInstance();
  const bool following = camera.camera_mode == Camera::CAMERA_MODE_SCOPE_NORMAL ||
                         camera.camera_mode == Camera::CAMERA_MODE_SCOPE_FOLLOW;
  if (!following || camera.scope_obj != &person) return;
  g.DrawImage(Res::GetImage(RESCOM_IMG::PLAYER_CURSOR), at.x - kAnchor.x, at.y - kAnchor.y);
}

int ClerkAnimation(const Character& clerk) {
  if (clerk.flg_anime & C::ANIME_CLERKACT) return kClerkActions[clerk.clerkAction].For(clerk);
  return (clerk.flg_anime & C::ANIME_WALK ? kClerkWalking : kClerkStanding).For(clerk);
}

void DrawClerk(Graphics& g, const Character& clerk, Pixel at) {
  constexpr Pixel kShadowAnchor{10, 7};
  CharacterPopups::Draw_fukidashi(g, clerk, at);
  SetLayer(g, clerk.layerDepth);
  if (!clerk.flg_disp) return;

  const Translucency fading(g, clerk.alpha);
  const Clip clip(g, StepClip(clerk, at));
  if (App().IsPriorityDrawing()) {
    g.DrawImage(Res::GetImage(RESCLERK_IMG::CHARA_SHADOW), at.x - kShadowAnchor.x,
                at.y - kShadowAnchor.y);
  }
  DrawLayer(g, App().resClerk(), {ClerkAnimation(clerk), Data::clerkData()[clerk.clerk_id].img_},
            clerk.frame_, kAllLayers, at);
}

// A cart on the way to the next shop, a bag on the way home.
void DrawLuggage(Graphics& g, const Character& customer, Pixel at) {
  constexpr int kCartRightX = 3;
  constexpr int kCartLeftX = -21;
  constexpr int kCartHeight = 15;
  constexpr int kBagReach = 8;
  const bool right = customer.FacesRight();
  const int flip = right ? Graphics::FLIP_NONE : Graphics::FLIP_HORIZONTAL;
  SetLayer(g, customer.layerDepth + 1);
  const Clip onSteps(g, StepClip(customer, at));
  const Clip inElevator(g, ElevatorClip(customer));

  if (customer.flg_move & C::FLG_HASHIGO) {
    g.SetFlipMode(flip);
    g.DrawImage(Res::GetImage(RESCOM_IMG::SHOPPING_CART), at.x + (right ? kCartRightX : kCartLeftX),
                at.y - kCartHeight);
    g.SetFlipMode(Graphics::FLIP_NONE);
  } else if (customer.flg_move & C::FLG_RETURNROUTE) {
    const Translucency fading(g, customer.alpha);
    DrawLayer(g, App().resCom(), {RESCOM_SEB::SHOPPING_BAG, RESCOM_IMG::SHOPPING_BAG},
              customer.item_bag, kAllLayers,
              {at.x + (right ? kBagReach : -kBagReach), at.y - kBagReach}, flip);
  }
}

void DrawBody(Graphics& g, const Character& customer, Pixel at) {
  SetLayer(g, customer.layerDepth);
  if (!customer.flg_disp) return;

  const Translucency fading(g, customer.alpha);
  const Clip clip(g, StepClip(customer, at));
  const ResourceManager& people = App().resChara();
  const int layers = Deref(people.seb[customer.seb_id]).GetLayersNum();
  for (int layer = 0; layer < layers; ++layer) {
    const int image = CharacterPose::ImageOfLayer(customer, layer);
    DrawLayer(g, people, {customer.seb_id, image}, customer.frame_, layer, at);
  }
}

void DrawDebugText(Graphics& g, const Character& customer, Pixel at) {
  constexpr int kFontSize = 10;
  constexpr int kAboveFeet = 60;
  const String text = String("ID: ") + customer.id + "\nCID: " + customer.c_data_id +
                      "\nLD: " + customer.layerDepth + "\nﾊｼｺﾞ: " + customer.hashigo_rate;
  AppData::SetFontSize(g, kFontSize);
  g.SetColor(AppData::ColorWhite);
  g.DrawStringBold(text, at.x, at.y - kAboveFeet, AppData::ColorBlack,
                   Graphics::ANCHOR_CENTER | Graphics::ANCHOR_TOP);
  AppData::ResetFontSize(g);
}

// The store has chosen the customer's animation in its tick.
void DrawCustomer(Graphics& g, const Character& customer, Pixel at) {
  if (CharacterPose::IsOutOfSight(customer)) return;
  if (customer.flg_disp && CharacterPose::ShowsLuggage(customer)) DrawLuggage(g, customer, at);
  DrawBody(g, customer, at);
  CharacterPopups::DrawAll(g, customer, at);
  if (Config::DEBUG && ScreenRuntime::ShowsCharacterInfo()) DrawDebugText(g, customer, at);
}

}  // namespace

void Character::Draw(Graphics& g, int x, int y) {
  DrawScopeMarker(g, *this, {x, y});
  UpdateStepClip(*this);
  if (IsClerk() && clerk_id != -1) {
    DrawClerk(g, *this, {x, y});
  } else {
    DrawCustomer(g, *this, {x, y});
  }
}

}  // namespace game
