/*
 * Rates a clerk against a service, turns a draw into a failure, a success or a great success, and
 * turns that into development points. An attempt runs through it in order: the slot's service, the
 * floor's clerk, the difficulty between them, the result, the points. Nothing is kept here; adding
 * the points up is left to the caller.
 */
#include "game/store/service_development.h"

#include "framework/base/log.h"
#include "game/building/tenant.h"
#include "game/core/data/chip_model_data.h"
#include "game/core/data/clerk_data.h"
#include "game/core/data/data.h"
#include "game/core/data/sale_data.h"
#include "game/core/data/service_data.h"
#include "game/store/shortcuts.h"
#include "game/store/tenant_data.h"

namespace game::ServiceDevelopment {
namespace {

// By difficulty: the highest draw that fails, and the highest that merely succeeds.
constexpr FixedArray SUCCESSRATE{
    Define::SERVICE_SUCCESS_RATE_VERY_EASY, Define::SERVICE_SUCCESS_RATE_EASY,
    Define::SERVICE_SUCCESS_RATE_NORMAL,    Define::SERVICE_SUCCESS_RATE_MODERATE,
    Define::SERVICE_SUCCESS_RATE_HARD,      Define::SERVICE_SUCCESS_RATE_VERY_HARD};

// In percent: failure, success and great success.
void LogOdds(const FixedArray<int, 2>& thresholds) {
  const int failing = thresholds[FAIL];
  const int succeeding = thresholds[SUCCESS] - failing;
  const int excelling = kPointsToRelease - thresholds[SUCCESS];
  Log::Info(String("Success rate = ") + failing + " : " + succeeding + " : " + excelling);
}

}  // namespace

// Reads the slot from the shop's model, so a service can be tried before the shop itself holds it.
const ServiceData& ServiceIn(const Tenant& origin, int slot) {
  return Data::serviceData()[origin.Model().service_id[slot]];
}

const ClerkData& DeveloperOf(const Tenant& origin) {
  return Data::clerkData()[Store().GetClerkIdFromFloor(origin.floor)];
}

// The answer indexes the six rows of `SUCCESSRATE`, so it has to stay between 0 and `kHardest`.
int DifficultyOf(const ServiceData& service, const ClerkData& developer) {
  return Util::RateConvert(developer.tender_, 0, service.challenge_difficult_, kHardest, 0, true);
}

PROCESS_RESULT ResultOf(int draw, int difficulty, const TenantData& shop) {
  auto thresholds = SUCCESSRATE[difficulty];
  LogOdds(thresholds);
  const SaleData* sale = shop.RunningSale();
  if (sale && sale->season_bonus_type_ == SaleData::SB_SERVICE && sale->CheckSeasonBonus()) {
    // Lower thresholds are better odds: 30 and 80 with a bonus of 20 become 10 and 60, with a
    // bonus of 40 they become 1 and 40. The floor of 1 keeps a draw of 1 a failure.
    for (int& threshold : thresholds) threshold = std::max(threshold - sale->season_bonus_, 1);
  }
  PROCESS_RESULT result = GREATSUCCESS;
  if (draw <= thresholds[FAIL]) {
    result = FAIL;
  } else if (draw <= thresholds[SUCCESS]) {
    result = SUCCESS;
  }
  Log::Info(String("rand ") + draw + " result " + result);
  return result;
}

int PointsFor(PROCESS_RESULT result, const ServiceData& service) {
  return service.challenge_difficult_ == 0 ? 0 : Define::SERVICE_ADD_PERCENT[result];
}

}  // namespace game::ServiceDevelopment
