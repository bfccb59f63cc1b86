#pragma once

// The layouts' names of the windows that the play tests wait for and look for on top.

namespace play {

namespace windows {
inline constexpr const char* kBuildMenu = "SubFormBuildWindowSub";
inline constexpr const char* kShopWindow = "SubFormTenantInfoSub";
inline constexpr const char* kTalkWindow = "SubFormTalkSub";
inline constexpr const char* kMessageWindow = "SubFormEventMessegeSub";
inline constexpr const char* kRankUpWindow = "SubFormRankupSub";
}  // namespace windows

}  // namespace play
