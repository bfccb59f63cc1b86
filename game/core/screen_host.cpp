/*
 * Holds the one screen host for the whole program; Install must come before the first Installed
 * call and destroys any earlier host.
 */
#include "game/core/screen_host.h"

#include <stdexcept>

namespace game {
namespace {

std::unique_ptr<ScreenHost> installed;

}  // namespace

ScreenHost& ScreenHost::Installed() {
  ScreenHost* host = installed.get();
  if (!host) throw std::logic_error("No screens are installed");
  return *host;
}

void ScreenHost::Install(std::unique_ptr<ScreenHost> host) { installed = std::move(host); }

}  // namespace game
