// A character's body and what it carries.

#include "game/building/cell_painting.h"
#include "game/core/data/clerk_data.h"
#include "game/core/screen_bridge.h"
#include "game/customers/character_kit.h"
#include "game/customers/character_popups.h"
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

// A pair of animations.
struct Pose {
  int right = 0;
  int left = 0;

  int For(const Character& person) const { return person.FacesRight() ? right : left; }
};

// The first entry whose bit is set shows.
struct Activity {
  int animeBit = 0;
  int moveBit = 0;
  Pose pose;
};
constexpr int kOutOfSight = -1;
constexpr Activity kActivities[] = {
    {C::ANIME_USEREGI, 0, {RESCHARA_SEB::CH_USE_REGI_RIGHT, RESCHARA_SEB::CH_USE_REGI_RIGHT_U}},
    {0, C::FLG_SHOPPING_CAGO, {RESCHARA_SEB::CH_KAGO_RIGHT, RESCHARA_SEB::CH_KAGO_RIGHT_U}},
    {C::ANIME_JUMP, 0, {RESCHARA_SEB::CH_JUMP_RIGHT2, RESCHARA_SEB::CH_JUMP_RIGHT2_U}},
    {C::ANIME_TEATIME, 0, {RESCHARA_SEB::CH_EAT, RESCHARA_SEB::CH_EAT_U}},
    {C::ANIME_GETITEM, 0, {RESCHARA_SEB::CH_GET_ITEM_UP, RESCHARA_SEB::CH_GET_ITEM_UP_U}},
    {C::ANIME_ROTATE, 0, {RESCHARA_SEB::CH_ROTATE_UP, RESCHARA_SEB::CH_ROTATE_UP_U}},
    {C::ANIME_HAPPY, 0, {RESCHARA_SEB::CH_HAPPY_UP, RESCHARA_SEB::CH_HAPPY_UP_U}},
    {C::ANIME_TOLET, 0, {kOutOfSight, kOutOfSight}},
    {C::ANIME_REST, 0, {RESCHARA_SEB::CH_HAPPY_UP, RESCHARA_SEB::CH_HAPPY_UP_U}},
    {C::ANIME_REFRESH, 0, {RESCHARA_SEB::CH_SIT_RIGHT, RESCHARA_SEB::CH_SIT_UP_U}},
    {C::ANIME_SKI, 0, {RESCHARA_SEB::CH_SKI_RIGHT, RESCHARA_SEB::CH_SKI_RIGHT_U}},
};
constexpr Pose kStanding{RESCHARA_SEB::CH_WAIT_RIGHT, RESCHARA_SEB::CH_WAIT_RIGHT_U};
constexpr Pose kWalking{RESCHARA_SEB::CH_WALK_RIGHT, RESCHARA_SEB::CH_WALK_RIGHT_U};
constexpr Pose kStandingLaden{RESCHARA_SEB::CH_TAKE_ITEM_WAIT_RIGHT,
                              RESCHARA_SEB::CH_TAKE_ITEM_WAIT_RIGHT_U};
constexpr Pose kWalkingLaden{RESCHARA_SEB::CH_TAKE_ITEM_WALK_RIGHT,
                             RESCHARA_SEB::CH_TAKE_ITEM_WALK_RIGHT_U};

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

const Activity* ActivityOf(const Character& customer) {
  for (const Activity& activity : kActivities) {
    if ((customer.flg_anime & activity.animeBit) || (customer.flg_move & activity.moveBit)) {
      return &activity;
    }
  }
  return nullptr;
}

bool IsLaden(const Character& customer) {
  constexpr int kBought = C::FLG_BUY | C::FLG_SHOPPING_BAG;
  return AppData::FLG_SHOPPING_BAG &&
         (customer.flg_move & (kBought | C::FLG_NODISP_BAG)) == kBought;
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

void DrawBody(Graphics& g, Character& customer, Pixel at) {
  constexpr int kSkisLayer = 1;
  SetLayer(g, customer.layerDepth);
  if (!customer.flg_disp) return;

  const Translucency fading(g, customer.alpha);
  const Clip clip(g, StepClip(customer, at));
  const ResourceManager& people = App().resChara();
  const int layers = Deref(people.seb[customer.seb_id]).GetLayersNum();
  for (int layer = 0; layer < layers; ++layer) {
    const bool skis = layer == kSkisLayer && (customer.flg_anime & C::ANIME_SKI);
    customer.img_id = skis ? RESCHARA_IMG::CHARA_SKI : customer.Kind().img_;
    DrawLayer(g, people, {customer.seb_id, customer.img_id}, customer.frame_, layer, at);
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

void DrawCustomer(Graphics& g, Character& customer, Pixel at) {
  const bool walking = customer.flg_anime & C::ANIME_WALK;
  if (const Activity* activity = ActivityOf(customer)) {
    if (activity->pose.right == kOutOfSight) return;
    customer.seb_id = activity->pose.For(customer);
  } else if (IsLaden(customer)) {
    customer.seb_id = (walking ? kWalkingLaden : kStandingLaden).For(customer);
    if (customer.flg_disp) DrawLuggage(g, customer, at);
  } else {
    customer.seb_id = (walking ? kWalking : kStanding).For(customer);
  }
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
