#pragma once

#include "game/customers/character.h"

namespace game {

// Chooses where a character goes next and plans the way: it gathers the places that qualify, ranks
// them, and takes the first that can be reached. `CharacterManager` inherits it.
class RoutePlanner {
 public:
  enum : int {
    ROUTE_MODE_GO,        // the first shop of a visit
    ROUTE_MODE_HASHIGO,   // a further shop, or else home
    ROUTE_MODE_RETURN,    // the nearest entrance
    ROUTE_MODE_FROMTRAIN  // a passenger's first shop
  };
  using Tenants = Vector<Tenant*>;

  // Sets the character's route and goal and queues the walk. False when it has nowhere to go.
  bool SetMoveRoute(Character& human, int route_mode);

  // The choice of shops (shop_choice.cpp). The candidates are origin cells, the best first.
  const Tenants& GetGoingTenantNew(int route_mode, Character& human);
  static bool Ch_goHashigo(Character& human);  // a yes lowers the chance of the next
  static void GetTenantTopicOrder(Tenants& tenants, int route_mode, const Character& human);
  static void GetTenantDistantOrder(Tenants& tenants, const Character& human);
  static void GetTenantRandomOrder(Tenants& tenants);
  // Entries i to j, ascending by `temp_param1`. How it orders equal keys decides who goes where.
  static void QuickSort(Tenants& a, int i, int j);

  // The route to the first of the tenants that can be reached from the character's cell.
  static std::optional<Route> GetMoveRouteDataGo(const Tenants& tenants, Character& human);
  // The ends of stairs, escalators and elevators that can be reached along the floor.
  static Vector<MovePoint*> GetMovePoint(Address from);
  static bool ChConnectRoad(Address from, Address to);

  static void SetReturnRouteFlg(Character& human);
  static void SetHashigoRouteFlg(Character& human);

 private:
  void GatherEntrances();
  void GatherShops(int route_mode, const Character& human);
  void PreferSale();

  Tenants goingTenants_;
};

}  // namespace game
