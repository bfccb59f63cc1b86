#pragma once

// The odds of developing one of a shop's services.

namespace game {

class ClerkData;
class ServiceData;
class Tenant;
class TenantData;

namespace ServiceDevelopment {

inline constexpr int kHardest = 5;  // difficulties run from 0
inline constexpr int kPointsToRelease = 100;
enum PROCESS_RESULT : int { FAIL, SUCCESS, GREATSUCCESS };

const ServiceData& ServiceIn(const Tenant& origin, int slot);
// The clerk of the shop's floor does the work. Throws when there is none.
const ClerkData& DeveloperOf(const Tenant& origin);

int DifficultyOf(const ServiceData& service, const ClerkData& developer);
// `draw` is 1 to 100. A sale in its season may improve the odds.
PROCESS_RESULT ResultOf(int draw, int difficulty, const TenantData& shop);
int PointsFor(PROCESS_RESULT result, const ServiceData& service);

}  // namespace ServiceDevelopment
}  // namespace game
