/*
 * Turns a character's activity, movement and shopping flags into the animation and image to draw.
 * Choose looks for a special activity first and falls back to walking or standing, with or without
 * bags, then stores the result in seb_id and img_id. IsOutOfSight and ShowsLuggage use the same
 * lookup, so hiding and luggage agree with the pose chosen from the same flags.
 */
#include "game/customers/character_pose.h"

#include "framework/media/resource_manager.h"
#include "game/customers/character_kit.h"
#include "res/chara.h"

namespace game::CharacterPose {
namespace {

using namespace character_kit;
using C = Character;

// A pair of animations.
struct Pose {
  int right = 0;
  int left = 0;

  int For(const Character& person) const { return person.FacesRight() ? right : left; }
};

// The first entry whose bit is set shows.
struct Activity {
  // A zero mask matches nothing, so an entry fills in just the flag word it cares about.
  int animeBit = 0;
  int moveBit = 0;
  Pose pose;
};
constexpr int kOutOfSight = -1;
// Order is priority: someone at the register with a shopping basket shows the register animation,
// because that entry comes first.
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

// The sprite layer of the skiing animations that holds the skis.
constexpr int kSkisLayer = 1;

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
  // Comparing under the mask requires both bought bits set and FLG_NODISP_BAG clear; a customer
  // with only one of the two shows no bags.
  return AppData::FLG_SHOPPING_BAG &&
         (customer.flg_move & (kBought | C::FLG_NODISP_BAG)) == kBought;
}

int AnimationOf(const Character& customer) {
  if (const Activity* activity = ActivityOf(customer)) return activity->pose.For(customer);
  const bool walking = customer.flg_anime & C::ANIME_WALK;
  if (IsLaden(customer)) return (walking ? kWalkingLaden : kStandingLaden).For(customer);
  return (walking ? kWalking : kStanding).For(customer);
}

// `img_id` names the image of the animation's last sprite layer.
void ChooseImage(Character& customer) {
  const int layers = Deref(App().resChara().seb[customer.seb_id]).GetLayersNum();
  // A two-layer skiing animation asks for layer 1 and so gets the skis' image. Without layers the
  // former image stays.
  if (layers > 0) customer.img_id = ImageOfLayer(customer, layers - 1);
}

}  // namespace

void Choose(Character& person) {
  // A clerk with an assigned clerk_id keeps the animation it already has.
  if (person.IsClerk() && person.clerk_id != -1) return;
  // Must come before the assignment: kOutOfSight is -1, and ChooseImage would use it as an index.
  // The hidden character keeps its former animation.
  if (IsOutOfSight(person)) return;
  person.seb_id = AnimationOf(person);
  ChooseImage(person);
}

bool IsOutOfSight(const Character& customer) {
  const Activity* activity = ActivityOf(customer);
  return activity && activity->pose.right == kOutOfSight;
}

// A special activity hides the bags, even for a customer who is laden.
bool ShowsLuggage(const Character& customer) { return !ActivityOf(customer) && IsLaden(customer); }

int ImageOfLayer(const Character& customer, int layer) {
  const bool skis = layer == kSkisLayer && (customer.flg_anime & C::ANIME_SKI);
  return skis ? RESCHARA_IMG::CHARA_SKI : customer.Kind().img_;
}

}  // namespace game::CharacterPose
