#include "game/online/pelmo_club.h"

#include "framework/native/pelmo_plugin.h"
#include "framework/online/server_settings.h"

namespace game::PelmoClub {

// Chosen once, as the constant it stands for.
const String& SITE_URL() {
  static const String url = ServerSettings::ClubGuidePage();
  return url;
}

bool FinishActivity() { return PelmoPlugin::ClosePelmoClub(); }

}  // namespace game::PelmoClub
